/*
 * Drives a BoardController through its public handlers, using a Random built from 11 and a clock
 * that always gives 36000, with PendingEvents off so that a creation runs without yielding. The
 * tests play the solution replay tick by tick with Timer2_Timer. They check that commands are
 * refused while a replay or a creation is running and that a creation which gives up keeps the old
 * puzzle. They also check that another pile count lays the board out again.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/random.h"
#include "zolbery/board/board_controller.h"
#include "zolbery/board/board_picture.h"
#include "zolbery/board/status_line.h"

namespace zolbery {
namespace {

class BoardControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ctl = std::make_unique<BoardController>(random, &host);
    // Cleared after construction so NewPuzzle runs straight through; one test sets it again to act
    // in the middle of a creation.
    ctl->PendingEvents = nullptr;
  }

  // Clicks the first movable block onto another pile through the controller's mouse handlers.
  void PlayOneMove() {
    const PileBoard& b = ctl->Board();
    int from = 1;
    while (b.PileHeight(from) < 2) ++from;
    // The next pile, wrapping from the last to pile 1: with 3 piles, 3 goes to 1.
    const int to = from % b.PileCount() + 1;
    // The second number from the top, so the pressed block is the pile's top two numbers.
    const int block = b.DiscIndex(from, b.PileHeight(from) - 1);
    // The target's top level is empty unless that pile is full, so the press there keeps the drag
    // and the release moves the block.
    const int target = b.DiscIndex(to, b.MaxNumber());
    ctl->DiscMouseMove(block, {});
    ctl->DiscMouseDown(block, {});
    // The release of the first press lands on the same cell, so the drag stays on.
    ctl->DiscMouseUp(block);
    ctl->DiscMouseDown(target, {});
    ctl->DiscMouseUp(target);
  }

  // Ticks Timer2 until the replay ends; the arrows of the steps in order.
  std::vector<Arrow> RunReplay() {
    std::vector<Arrow> arrows;
    while (ctl->Activity() == BoardActivity::Replaying) {
      EXPECT_TRUE(ctl->Timer2->isActive());
      // The arrow is recorded before the tick that plays its step.
      arrows.push_back(*ctl->ShownArrow());
      ctl->Timer2_Timer();
    }
    return arrows;
  }

  QWidget host;
  platform::Random random{11, [] { return 36000.0; }};
  std::unique_ptr<BoardController> ctl;
};

TEST_F(BoardControllerTest, ReplayStepsOnTimer2AndAClickShortensTheLaterPauses) {
  ASSERT_TRUE(ctl->NewPuzzle());
  // 3 piles give a maximum number of 4 x 3 - 4 = 8.
  EXPECT_EQ(ctl->Picture2->Text(), " 3 piles, maximum number 8");
  const PositionString start = ctl->Creator().StartPosition;
  PlayOneMove();
  ASSERT_NE(ctl->Board().BoardToString(), start);

  QSignalSpy busy(ctl.get(), &BoardController::busyChanged);
  ASSERT_TRUE(ctl->ShowSolution());
  EXPECT_EQ(ctl->Board().BoardToString(), start) << "the replay starts from the puzzle, not the player's board";
  EXPECT_FALSE(ctl->Picture1->isEnabled());
  EXPECT_EQ(ctl->Timer2->interval(), BoardController::kPauseTime);
  EXPECT_EQ(ctl->Picture2->Text(), "Step 1 click here to cancel pause");
  const auto first = ReadMove(ctl->Creator().List2.List(0));
  // The arrow runs from the move's target back to its source: List2 holds the walk's MoveStrings,
  // last first, and each step undoes one of them.
  EXPECT_EQ(*ctl->ShownArrow(), ctl->Layout().StepArrow(ctl->Board(), first->to, first->from, first->count));

  // The click shortens the pauses that follow, not the one under way.
  QTest::mouseClick(ctl->Picture2, Qt::LeftButton);
  EXPECT_EQ(ctl->PauseTime(), BoardController::kShortPause);
  EXPECT_EQ(ctl->Timer2->interval(), BoardController::kPauseTime) << "the pause under way runs to its end";
  ctl->Timer2_Timer();
  EXPECT_EQ(ctl->Picture2->Text(), "Step 2 click here to cancel pause");
  EXPECT_EQ(ctl->Timer2->interval(), BoardController::kShortPause);

  const auto rest = RunReplay();
  // The first step was played by the tick above, hence the + 1.
  EXPECT_EQ(static_cast<int>(rest.size()) + 1, ctl->Creator().List2.ListCount());
  EXPECT_TRUE(ctl->Board().CheckSolved());
  EXPECT_EQ(ctl->Picture2->Text(), "Solved");
  EXPECT_EQ(ctl->Activity(), BoardActivity::Replayed);
  EXPECT_FALSE(ctl->BoardEnabled());
  EXPECT_FALSE(ctl->ShownArrow());
  EXPECT_EQ(ctl->PauseTime(), BoardController::kPauseTime);
  // busyChanged fires twice: true as the replay starts and false as it ends.
  ASSERT_EQ(busy.count(), 2);
  EXPECT_TRUE(busy.at(0).at(0).toBool());
  EXPECT_FALSE(busy.at(1).at(0).toBool());

  // A second replay starts with the long pause and shows the same steps.
  ASSERT_TRUE(ctl->ShowSolution());
  EXPECT_EQ(ctl->Timer2->interval(), BoardController::kPauseTime);
  ctl->Timer2_Timer();
  // After its first tick, the second replay gives the same arrows as the first, since it also
  // starts from StartPosition.
  std::vector<Arrow> again = RunReplay();
  EXPECT_EQ(again, rest);
}

TEST_F(BoardControllerTest, NoCommandActsDuringAReplayButAResetAnsweredYes) {
  ASSERT_TRUE(ctl->NewPuzzle());
  const PositionString start = ctl->Creator().StartPosition;
  ASSERT_TRUE(ctl->ShowSolution());
  // One tick, so the replay is part way through.
  ctl->Timer2_Timer();
  const PositionString midway = ctl->Board().BoardToString();
  EXPECT_FALSE(ctl->NewPuzzle());
  EXPECT_FALSE(ctl->ShowSolution());
  EXPECT_FALSE(ctl->SetPileCount(4));
  // A move tried during the replay leaves the board as the replay left it.
  PlayOneMove();
  EXPECT_EQ(ctl->Board().BoardToString(), midway);
  EXPECT_EQ(ctl->Creator().StartPosition, start);

  // The replay holds still while the question is open; No lets it go on from where it stood.
  const auto question = [&](bool answer) {
    // The callback checks, from inside the question, that the replay timer is stopped and the
    // controller is busy.
    return [&, answer] {
      EXPECT_FALSE(ctl->Timer2->isActive()) << "the replay went on under the question";
      EXPECT_TRUE(ctl->Busy());
      return answer;
    };
  };
  EXPECT_FALSE(ctl->ResetPuzzle(question(false)));
  EXPECT_EQ(ctl->Activity(), BoardActivity::Replaying);
  EXPECT_TRUE(ctl->Timer2->isActive());
  EXPECT_EQ(ctl->Board().BoardToString(), midway);
  EXPECT_EQ(ctl->Picture2->Text(), "Step 2 click here to cancel pause");
  EXPECT_TRUE(ctl->ShownArrow());
  ctl->Timer2_Timer();
  // The step that was pending when the question opened is still step 2.
  EXPECT_EQ(ctl->ReplayStep(), 2);
  RunReplay();
  EXPECT_TRUE(ctl->Board().CheckSolved());
  EXPECT_EQ(ctl->Picture2->Text(), "Solved");

  // Yes, asked in the middle of a replay: it ends there and the board goes back to the start.
  ASSERT_TRUE(ctl->ShowSolution());
  // The click shortens the pauses; the Yes answer below has to bring them back to kPauseTime.
  QTest::mouseClick(ctl->Picture2, Qt::LeftButton);
  ctl->Timer2_Timer();
  EXPECT_TRUE(ctl->ResetPuzzle(question(true)));
  EXPECT_FALSE(ctl->Timer2->isActive());
  EXPECT_FALSE(ctl->ShownArrow());
  EXPECT_EQ(ctl->PauseTime(), BoardController::kPauseTime);
  EXPECT_EQ(ctl->Board().BoardToString(), start);
  EXPECT_EQ(ctl->Picture2->Text(), "Puzzle restored");
  EXPECT_TRUE(ctl->BoardEnabled());
}

TEST_F(BoardControllerTest, NoCommandActsDuringACreation) {
  ASSERT_TRUE(ctl->NewPuzzle());
  int accepted = 0;
  int calls = 0;
  ctl->PendingEvents = [&] {
    // Only the first call acts: from inside the creation, every command must return false and the
    // clicked move must change nothing.
    if (calls++ > 0) return;
    EXPECT_EQ(ctl->Activity(), BoardActivity::Creating);
    accepted += ctl->NewPuzzle() + ctl->ShowSolution() + ctl->SetPileCount(5) +
                ctl->ResetPuzzle([] { return true; });
    PlayOneMove();
  };
  QSignalSpy busy(ctl.get(), &BoardController::busyChanged);
  ASSERT_TRUE(ctl->NewPuzzle());
  EXPECT_EQ(accepted, 0);
  // The board ends in the new start position, untouched by the move tried during the creation.
  EXPECT_EQ(ctl->Board().BoardToString(), ctl->Creator().StartPosition);
  // busyChanged fires twice: once as the creation starts and once as it ends.
  EXPECT_EQ(busy.count(), 2);
}

TEST_F(BoardControllerTest, AGivenUpCreationKeepsThePuzzleAndSaysSo) {
  ASSERT_TRUE(ctl->NewPuzzle());
  const PositionString start = ctl->Creator().StartPosition;
  // With MaxWalks 0 no walk can pass, so NewPuzzle gives up.
  ctl->Creator().MaxWalks = 0;
  EXPECT_FALSE(ctl->NewPuzzle());
  EXPECT_EQ(ctl->Picture2->Text(), kGaveUpText);
  EXPECT_EQ(ctl->Board().BoardToString(), start);
  EXPECT_TRUE(ctl->BoardEnabled());
}

TEST_F(BoardControllerTest, AnotherPileCountLaysTheBoardOutAgain) {
  QSignalSpy layout(ctl.get(), &BoardController::layoutChanged);
  ASSERT_TRUE(ctl->SetPileCount(6));
  EXPECT_EQ(ctl->Picture1->height(), 501);
  // 7510 + 1100 = 8610 for 6 piles.
  EXPECT_EQ(ctl->Layout().FormHeight(), 8610);
  ASSERT_TRUE(ctl->NewPuzzle());
  const TwipsPoint sixth{ctl->Layout().DiscLeft(6, 1) + 10, ctl->Layout().DiscTop(6, 1) + 10};
  ASSERT_TRUE(ctl->SetPileCount(3));
  EXPECT_EQ(ctl->Picture1->height(), 247);
  // 3700 + 1100 = 4800 for 3 piles.
  EXPECT_EQ(ctl->Layout().FormHeight(), 4800);
  EXPECT_EQ(layout.count(), 2);
  // CellAt scans only the current piles, so a point in pile 6 lies over no cell once the board has
  // 3 piles.
  EXPECT_EQ(ctl->Layout().CellAt(sixth), 0) << "a cell of the six-pile board still takes the mouse";
  // The new pile count drops the puzzle, so there is no solution to show.
  EXPECT_FALSE(ctl->HasPuzzle());
  EXPECT_FALSE(ctl->ShowSolution());
  // 7 lies outside 3..6 and is refused.
  EXPECT_FALSE(ctl->SetPileCount(7));
}

}  // namespace
}  // namespace zolbery
