/*
 * Drives the board picture with real mouse events and reads back painted pixels. A fixture builds
 * a BoardController on a shown host widget, with a fixed-clock generator and a first puzzle. It
 * also turns layout twips into pixel points for cells, and renders the controller's scene into an
 * image. The tests replay the creator's recorded solution through presses, releases and clicks,
 * check that a click on the bare board drops a drag, and check the colours of lifted and unlifted
 * cells under each grid style.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <memory>

#include "platform/core/random.h"
#include "platform/core/units.h"
#include "platform/qt_color.h"
#include "zolbery/board/board_controller.h"
#include "zolbery/board/board_painter.h"
#include "zolbery/board/board_picture.h"

namespace zolbery {
namespace {

class BoardPictureTest : public ::testing::Test {
 protected:
  // Builds the controller on the shown host and stops the test at once unless a first puzzle is
  // made.
  void SetUp() override {
    ctl = std::make_unique<BoardController>(random, &host);
    ctl->PendingEvents = nullptr;
    host.resize(500, 600);
    host.show();
    ASSERT_TRUE(ctl->NewPuzzle());
  }

  // The middle of a cell in the picture's pixels.
  QPoint Cell(int pile, int level) const {
    // Adds half a disc's width and height to the disc's top-left corner while still in twips, then
    // turns both into pixels, so the point lands inside the disc.
    const BoardLayout& l = ctl->Layout();
    return {platform::TwipsToPixels(l.DiscLeft(pile, level) + BoardLayout::kDiscWidth / 2),
            platform::TwipsToPixels(l.DiscTop(pile, level) + BoardLayout::kDiscHeight / 2)};
  }

  // Paints the controller's scene with the shared painter function into an image the size of the
  // first picture, so each pixel can be read back.
  QImage Render() const {
    QImage image(ctl->Picture1->size(), QImage::Format_RGB32);
    QPainter painter(&image);
    PaintBoardPicture(painter, ctl->Scene());
    return image;
  }

  QWidget host;
  // Seed 4 and a clock that always answers 1000.0, so each run builds the same puzzle.
  platform::Random random{4, [] { return 1000.0; }};
  std::unique_ptr<BoardController> ctl;
};

TEST_F(BoardPictureTest, TheMouseSolvesThePuzzleByItsRecordedSolution) {
  QSignalSpy solved(ctl.get(), &BoardController::solved);
  BoardPicture* picture = ctl->Picture1;
  const auto& steps = ctl->Creator().List2.Items();
  bool first = true;
  for (const std::string& moveString : steps) {
    const auto step = ReadMove(moveString);
    // Each recorded step is replayed backwards: its to field is the pile taken from and its from
    // field the pile put onto, as in the creator's own replay.
    const int from = step->to;
    const int to = step->from;
    // The pressed cell is the lowest number of the top block: with a source of height 5 and a
    // count of 2 this is level 4, so the block covers levels 4 and 5.
    const QPoint block = Cell(from, ctl->Board().PileHeight(from) - step->count + 1);
    QTest::mouseMove(picture, block);
    QTest::mousePress(picture, Qt::LeftButton, {}, block);
    // Only the first step tests a release away from the pressed cell; later steps press and
    // release on the block itself.
    if (first) {
      // Let go over the target pile: the release still reaches the pressed cell and moves nothing.
      QTest::mouseRelease(picture, Qt::LeftButton, {}, Cell(to, ctl->Board().MaxNumber()));
      // After the first release the drag is still armed, waiting for the click on a target.
      EXPECT_EQ(ctl->Drag().State(), DragState::Dragging);
      first = false;
    } else {
      QTest::mouseRelease(picture, Qt::LeftButton, {}, block);
    }
    // The click on the target pile's top level lands on an empty cell above its numbers, which is
    // enough to drop the block there.
    QTest::mouseClick(picture, Qt::LeftButton, {}, Cell(to, ctl->Board().MaxNumber()));
  }
  // Every step must have moved for the board to end solved, and the solved signal must fire
  // exactly once, not once per move.
  EXPECT_TRUE(ctl->Board().CheckSolved());
  EXPECT_EQ(solved.count(), 1);
}

TEST_F(BoardPictureTest, AClickOnTheBareBoardCancelsTheDrag) {
  const PileBoard& b = ctl->Board();
  // Finds the first pile with at least two numbers; the level one below its top starts a block of
  // two, a size that may be dragged.
  int pile = 1;
  while (b.PileHeight(pile) < 2) ++pile;
  QTest::mouseMove(ctl->Picture1, Cell(pile, b.PileHeight(pile) - 1));
  QTest::mouseClick(ctl->Picture1, Qt::LeftButton, {}, Cell(pile, b.PileHeight(pile) - 1));
  ASSERT_EQ(ctl->Drag().State(), DragState::Dragging);
  // Pixel (2, 2) is taken as a point of the bare board, outside the cells.
  QTest::mouseClick(ctl->Picture1, Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_EQ(ctl->Drag().State(), DragState::Idle);
}

TEST_F(BoardPictureTest, GridStylesAndTheLiftedBlock) {
  const PileBoard& b = ctl->Board();
  int pile = 1;
  while (b.PileHeight(pile) < 3) ++pile;
  const int top = b.PileHeight(pile);
  // Hovering the level below the top lifts the top two numbers, so levels top-1 and top are drawn
  // raised while top-2 stays in place.
  ctl->DiscMouseMove(b.DiscIndex(pile, top - 1), {});
  const BoardLayout& l = ctl->Layout();
  auto px = [](double twips) { return platform::TwipsToPixels(twips); };
  // A point near the left edge of a cell, clear of its digits and edges.
  auto inside = [&](int level, int lift) {
    // The lift moves the point up by the same twips a lifted disc is drawn higher, so it still
    // lands inside the lifted disc.
    return QPoint(px(l.DiscLeft(pile, level) + 80), px(l.DiscTop(pile, level) - lift + 100));
  };
  // Whether a colour shows on the row of a cell's top edge near its left end.
  auto topEdgeShows = [&](const QImage& image, int level, QColor colour) {
    // Checks the edge row and one pixel above and below it, allowing a pixel either way when twips
    // are turned into pixels.
    const int x = px(l.DiscLeft(pile, level) + 150);
    const int y = px(l.DiscTop(pile, level));
    for (int dy = -1; dy <= 1; ++dy) {
      if (image.pixelColor(x, y + dy) == colour) return true;
    }
    return false;
  };
  const BoardLook base = ctl->Look();
  const QColor white = platform::ToQColor(base.DiscColor);
  const QColor dark = platform::ToQColor(base.DarkColor);
  const QColor bright = platform::ToQColor(base.BrightColor);
  // For each style, the unlifted cell keeps the disc colour and the lifted cell shows the dark
  // colour. The top edge is bright only for the raised style and dark for flat and sunk.
  for (int style : {kFlat, kRaised, kSunk}) {
    BoardLook look = base;
    look.GridStyle = style;
    ctl->SetLook(look);
    const QImage image = Render();
    EXPECT_EQ(image.pixelColor(inside(top - 2, 0)), white) << style;
    EXPECT_EQ(image.pixelColor(inside(top, BoardLayout::kLiftHeight)), dark) << "lifted, style " << style;
    EXPECT_TRUE(topEdgeShows(image, top - 2, style == kRaised ? bright : dark)) << style;
  }
}

}  // namespace
}  // namespace zolbery
