// The finder's marker: in front of the found card, behind the cards over it, gone after 500 ms.

#include <gtest/gtest.h>

#include <QTimer>
#include <QWidget>

#include "cardtable/card_finder.h"

namespace cardtable {
namespace {

// The surface's children from back to front.
int StackIndex(QWidget* surface, QWidget* w) { return static_cast<int>(surface->children().indexOf(w)); }

TEST(CardFinder, MarksBetweenTheFoundCardAndTheCardsOverItUntilTheTick) {
  QWidget surface;
  auto* found = new QWidget(&surface);
  auto* over = new QWidget(&surface);
  auto* elsewhere = new QWidget(&surface);
  QPixmap back(71, 96);
  back.fill(Qt::blue);
  CardFinder finder(&surface, back);
  surface.show();
  elsewhere->raise();

  finder.Mark(QRect(10, 20, 71, 96), {over});
  EXPECT_TRUE(finder.Showing());
  EXPECT_EQ(finder.Block()->geometry(), QRect(10, 20, 71, 96));
  EXPECT_GT(StackIndex(&surface, finder.Block()), StackIndex(&surface, found));
  EXPECT_GT(StackIndex(&surface, finder.Block()), StackIndex(&surface, elsewhere));
  EXPECT_GT(StackIndex(&surface, over), StackIndex(&surface, finder.Block()));
  // The wait is the timer's, not a loop: Mark has returned with the timer running.
  EXPECT_TRUE(finder.Timer1()->isActive());
  EXPECT_EQ(finder.Timer1()->interval(), 500);

  // A second find moves the marker; one tick ends the showing.
  finder.Mark(QRect(100, 20, 71, 96), {});
  EXPECT_EQ(finder.Block()->x(), 100);
  EXPECT_GT(StackIndex(&surface, finder.Block()), StackIndex(&surface, over));
  finder.Timer1_Timer();
  EXPECT_FALSE(finder.Showing());
  EXPECT_FALSE(finder.Timer1()->isActive());
}

}  // namespace
}  // namespace cardtable
