#include "common/window_icons.h"

#include <QCoreApplication>
#include <QEvent>
#include <QIcon>
#include <QWidget>

#include "platform/window_place.h"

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
  // Set before the window is mapped, so the window manager sees the icon from the start. Menus,
  // tooltips and other popups carry no icon.
  QWidget* window = platform::OtherWindowShowing(watched, event, main_);
  if (window && !window->testAttribute(Qt::WA_SetWindowIcon)) window->setWindowIcon(QIcon(Icon()));
  return QObject::eventFilter(watched, event);
}

}  // namespace common
