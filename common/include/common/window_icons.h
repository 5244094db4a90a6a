#pragma once

#include <QObject>
#include <QPixmap>

class QWidget;

namespace common {

// The program's icon on every window of the program. The main window takes it on its first turn
// (the program shell says when: drawing the icon starts the font system, which the first frame need
// not wait for); every other window of the program, from message boxes and start-up notices to the
// about box, the help window and the platform's own dialogs, takes it as it is shown, before the
// window manager maps it, whether or not it has an owner and whether or not the main window has
// its icon yet.
class WindowIcons : public QObject {
 public:
  // draw draws the icon; without one no window gets an icon.
  WindowIcons(QWidget& mainWindow, QPixmap (*draw)());
  ~WindowIcons() override;
  WindowIcons(const WindowIcons&) = delete;
  WindowIcons& operator=(const WindowIcons&) = delete;

  // The icon, drawn on first use; null without a drawing.
  const QPixmap& Icon();
  // Gives the main window its icon.
  void GiveMainWindowItsIcon();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& main_;
  QPixmap (*draw_)();
  QPixmap icon_;
};

}  // namespace common
