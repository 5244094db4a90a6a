#include "platform/window_place.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "platform/dialogs.h"
#include "platform/shown_text.h"

namespace platform {
namespace {

TEST(CentredFrameOrigin, CentresTheOuterRectangleAndKeepsItInsideTheArea) {
  const QRect screen(0, 0, 1280, 1000);
  const QMargins titleBar(1, 20, 1, 1);
  const struct {
    const char* what;
    QSize client;
    QMargins frame;
    QRect over;
    QRect area;
    QPoint origin;
  } cases[] = {
      // 361 x 136 outside: the frame's middle is the screen's, not the client area's.
      {"on the screen, frame counted", {359, 115}, titleBar, screen, screen, {459, 432}},
      {"on the screen, no frame", {361, 136}, {}, screen, screen, {459, 432}},
      {"on a screen with a panel on top", {359, 115}, titleBar, QRect(0, 30, 1280, 970), QRect(0, 30, 1280, 970),
       {459, 447}},
      {"over an owner", {100, 50}, titleBar, QRect(100, 200, 400, 300), screen, {249, 314}},
      {"over an owner in the bottom-right corner", {200, 100}, titleBar, QRect(1100, 900, 300, 200), screen,
       {1078, 879}},
      {"over an owner partly above and left of the screen", {200, 100}, titleBar, QRect(-200, -100, 200, 100), screen,
       {0, 0}},
      {"larger than the screen", {2000, 1200}, titleBar, screen, screen, {0, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CentredFrameOrigin(c.client, c.frame, c.over, c.area), c.origin) << c.what;
  }
}

TEST(FrameMarginsBeforeShowing, NoneWhereThePlatformDrawsNoFrame) {
  QWidget window;
  EXPECT_EQ(FrameMarginsBeforeShowing(&window), QMargins());
}

TEST(CenterOnScreen, AWindowPlacedBeforeItsFirstShowingOpensInTheMiddle) {
  QWidget window;
  window.resize(300, 200);
  CenterOnScreen(&window);
  window.show();
  QCoreApplication::processEvents();
  const QRect area = AvailableScreenArea(&window);
  EXPECT_LE((window.frameGeometry().center() - area.center()).manhattanLength(), 1);
}

// Windows that open without a place of their own take the boxes' placement on their first showing;
// the main window, a window placed by code and a window shown before stay where they are.
TEST(FirstShowingPlacer, CentresWindowsOpenedWithoutAPlaceOnTheirFirstShowingOnly) {
  const QRect area = AvailableScreenArea(nullptr);
  QWidget main;
  main.setGeometry(area.left() + 40, area.top() + 30, 500, 400);
  const FirstShowingPlacer placer(main);
  const auto window = [](QWidget* owner) {
    auto* w = new QWidget(owner, Qt::Window);
    w->resize(200, 100);
    return w;
  };
  const auto near = [](QPoint a, QPoint b) { return (a - b).manhattanLength() <= 1; };

  QWidget* beforeOwner = window(&main);
  beforeOwner->show();
  EXPECT_TRUE(near(beforeOwner->frameGeometry().center(), area.center())) << "the owner not shown yet: on the screen";
  main.show();
  EXPECT_EQ(main.geometry(), QRect(area.left() + 40, area.top() + 30, 500, 400)) << "the main window stays";

  QWidget* options = window(&main);
  options->show();
  EXPECT_TRUE(near(options->frameGeometry().center(), main.frameGeometry().center())) << "over its owner";
  options->hide();
  options->move(area.topLeft() + QPoint(5, 6));
  options->show();
  EXPECT_EQ(options->pos(), area.topLeft() + QPoint(5, 6)) << "a later showing stays where it was";

  QWidget* placed = window(&main);
  placed->move(area.topLeft() + QPoint(7, 8));
  placed->show();
  EXPECT_EQ(placed->pos(), area.topLeft() + QPoint(7, 8)) << "placed by code";
}

// What a plain box shows of itself when it is up, read before it is answered.
struct ShownBox {
  QRect frame;
  int widthAfterLayout = 0;
  // The width the prompt needs on one line, and the width it has.
  int textNeeds = 0;
  int textHas = 0;
  // The narrowest and widest the box lets the window system make it, after the window system
  // reported an older, narrower size and the box laid itself out again.
  int leastWidthAfterStaleSize = 0;
  int mostWidthAfterStaleSize = 0;
};

ShownBox AskPlainBox(QWidget* owner, const std::string& prompt, const std::string& title) {
  ModalDialogs dialogs;
  ShownBox shown;
  QTimer::singleShot(0, [&shown] {
    QWidget* box = QApplication::activeModalWidget();
    ASSERT_NE(box, nullptr);
    shown.frame = box->frameGeometry();
    // The box sizes itself again on every layout request; the title's room must stay.
    QCoreApplication::postEvent(box, new QEvent(QEvent::LayoutRequest));
    QCoreApplication::processEvents();
    shown.widthAfterLayout = box->width();
    const QLabel* text = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(text, nullptr);
    shown.textNeeds = text->fontMetrics().horizontalAdvance(text->text());
    shown.textHas = text->contentsRect().width();
    // A window manager may report a size it gave the window before the box sized itself; the box
    // must not take that width for its own.
    box->windowHandle()->resize(100, box->height());
    QCoreApplication::processEvents();
    QCoreApplication::postEvent(box, new QEvent(QEvent::LayoutRequest));
    QCoreApplication::processEvents();
    shown.leastWidthAfterStaleSize = box->minimumWidth();
    shown.mostWidthAfterStaleSize = box->maximumWidth();
    box->close();
  });
  StandardMsgBox(dialogs, owner, prompt, vbOKOnly, title);
  return shown;
}

TEST(StandardMsgBox, AShortNoticeIsWideEnoughForItsTitle) {
  const ShownBox done = AskPlainBox(nullptr, "Done", "Hestovar");
  EXPECT_GE(done.frame.width(), TitleBarWidth("Hestovar"));
  EXPECT_GE(done.widthAfterLayout, TitleBarWidth("Hestovar"));
  EXPECT_GE(done.leastWidthAfterStaleSize, TitleBarWidth("Hestovar"));
  EXPECT_GT(TitleBarWidth("A much longer title than that"), TitleBarWidth("Hestovar"));
}

TEST(StandardMsgBox, ALongNoticeUnderAShortTitleShowsItsWholeText) {
  const std::string prompt = "No printer is installed, so the page went to /tmp/a-folder/hestovar-puzzle;01.pdf";
  const ShownBox done = AskPlainBox(nullptr, prompt, "Done");
  EXPECT_GE(done.textHas, done.textNeeds);
  EXPECT_GE(done.widthAfterLayout, TitleBarWidth("Done"));
  EXPECT_EQ(done.leastWidthAfterStaleSize, done.widthAfterLayout);
  EXPECT_GE(done.mostWidthAfterStaleSize, done.widthAfterLayout);
}

TEST(StandardMsgBox, OpensOverItsOwnerWhileTheOwnerIsShownElseInTheMiddleOfTheScreen) {
  const QRect area = AvailableScreenArea(nullptr);
  QWidget owner;
  owner.setGeometry(area.left() + 20, area.top() + 30, 500, 400);
  const struct {
    bool ownerShown;
    QPoint centre;
  } cases[] = {{false, area.center()}, {true, owner.geometry().center()}};
  for (const auto& c : cases) {
    if (c.ownerShown) owner.show();
    const ShownBox box = AskPlainBox(&owner, "Cell 1, 1 - invalid value", "Hestovar");
    EXPECT_LE((box.frame.center() - c.centre).manhattanLength(), 2) << c.ownerShown;
  }
}

}  // namespace
}  // namespace platform
