#include "common/window_icons.h"

#include <QCoreApplication>
#include <QEvent>
#include <QIcon>
#include <QWidget>

namespace common {

WindowIcons::WindowIcons(QWidget& mainWindow, QPixmap (*draw)()) : main_(mainWindow), draw_(draw) {
  // Every window of the program passes here as it is shown, whoever made it.
  if (draw_ && QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
}

WindowIcons::~WindowIcons() {
  if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

const QPixmap& WindowIcons::Icon() {
  if (icon_.isNull() && draw_) icon_ = draw_();
  return icon_;
}

void WindowIcons::GiveMainWindowItsIcon() {
  if (draw_) main_.setWindowIcon(QIcon(Icon()));
}

bool WindowIcons::eventFilter(QObject* watched, QEvent* event) {
  // The show event reaches a window after its window-system window is made and before it is
  // mapped, so the window manager sees the icon from the start. Menus, tooltips and other popups
  // carry no icon.
  if (event->type() == QEvent::Show && watched != &main_ && watched->isWidgetType()) {
    auto* window = static_cast<QWidget*>(watched);
    const Qt::WindowType type = window->windowType();
    if (window->isWindow() && (type == Qt::Window || type == Qt::Dialog) &&
        !window->testAttribute(Qt::WA_SetWindowIcon)) {
      window->setWindowIcon(QIcon(Icon()));
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace common
