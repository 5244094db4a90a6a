#pragma once

#include <QPointer>
#include <QWidget>

namespace platform {

// Holds back the drawing of one window at a time. Taking the lock on a window releases any other
// window that held it; releasing frees whichever window holds it.
class UpdateLock {
 public:
  UpdateLock() = default;
  UpdateLock(const UpdateLock&) = delete;
  UpdateLock& operator=(const UpdateLock&) = delete;
  ~UpdateLock() { Release(); }

  void Lock(QWidget* window);
  void Release();
  QWidget* Holder() const { return holder_.data(); }

 private:
  QPointer<QWidget> holder_;
};

}  // namespace platform
