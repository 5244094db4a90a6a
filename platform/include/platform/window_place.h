#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

class QEvent;
class QString;
class QWidget;

namespace platform {

// Where the windows of a program open. A window is placed by its outer rectangle: the client area
// together with the frame (title bar and borders) that the window manager puts around it. The
// window manager frames a window only as it maps it, so before a window's first showing its frame
// is not known: it is taken from another framed window of the program (a window manager frames the
// windows of one program alike), else from kFrameEstimate, and once the window is first exposed,
// by which time the window manager has framed it, it is placed again by the frame it really has.

// The frame assumed while no window of the program has been framed: a title bar and thin borders.
inline constexpr QMargins kFrameEstimate(2, 24, 2, 2);

// The frame of a window before it is shown: its own when it was framed before, else another's
// that was, else the estimate; none where the platform draws no frames.
QMargins FrameMarginsBeforeShowing(const QWidget* window);

// The top-left corner of the outer rectangle of a window (client plus frame) centred in over,
// moved inside area where it would stand out of it; a window larger than the area keeps its
// top-left corner in the area's.
QPoint CentredFrameOrigin(QSize client, const QMargins& frame, const QRect& over, const QRect& area);

// Centres a top-level window on the available area of its screen (of the primary screen when it
// has none), frame counted. Called before the window is shown (its showEvent will do), the window
// is placed again when first exposed, with its real frame.
void CenterOnScreen(QWidget* window);

// The same, centred over the outer rectangle of owner instead, inside the available area of the
// owner's screen.
void CenterOver(QWidget* window, const QWidget* owner);

// Where a box opens: centred over its owner (its parent) while the owner is shown, else centred on
// the screen.
void CenterOverOwnerOrScreen(QWidget* box);

// The window of the program other than mainWindow that event shows, before it is mapped: a framed
// window or dialog, not a menu, tooltip or other popup; null for any other event.
QWidget* OtherWindowShowing(QObject* watched, const QEvent* event, const QWidget& mainWindow);

// Gives every window of the program that opens without a place of its own (an options window, an
// entry box, a file dialog) the placement of the boxes on its first showing: centred over its owner
// while the owner is shown, else on the screen, frame counted. The main window, windows placed by
// code before they show, and later showings (a window stays where it was last) are left alone.
// Watches the program's windows as they show from construction until it is destroyed.
class FirstShowingPlacer final : public QObject {
 public:
  explicit FirstShowingPlacer(const QWidget& mainWindow);
  ~FirstShowingPlacer() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  const QWidget& main_;
};

// Room that a title bar takes beside its title: the window's icon, the window manager's buttons and
// the gaps between them.
inline constexpr int kTitleBarControlsWidth = 112;

// The width in pixels that a window needs for its title bar to show title whole: the title in bold
// application font, and the controls beside it.
int TitleBarWidth(const QString& title);

}  // namespace platform
