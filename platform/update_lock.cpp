/*
 * Keeps at most one window with painting suspended; locking another restores the previous one, and
 * Release repaints.
 */
#include "platform/update_lock.h"

namespace platform {

void UpdateLock::Lock(QWidget* window) {
  if (holder_ && holder_ != window) Release();
  holder_ = window;
  if (window) window->setUpdatesEnabled(false);
}

void UpdateLock::Release() {
  if (holder_) {
    holder_->setUpdatesEnabled(true);
    holder_->update();
  }
  holder_ = nullptr;
}

}  // namespace platform
