// Playing on the main window with the mouse: drags to free cells, columns and foundations, refused
// drops, input during a slide, the red signal, undo and reset, and a game won to the end.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/box_control.h"
#include "common/scores_box.h"
#include "common/testing/program_folder_test.h"
#include "numberdeck/testing/positions.h"
#include "window_fixture.h"
#include "platform/core/units.h"
#include "platform/dialogs.h"
#include "numberdeck/ui/card_label.h"
#include "quandrel/ui/form1.h"
#include "numberdeck/ui/indicator_shape.h"

namespace quandrel {

using namespace numberdeck;
namespace {

using numberdeck::testing::Card;
using numberdeck::testing::PileCodes;

class WindowPlayTest : public testing::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    WriteCfg(SoundOnSettings());
    StartWindow("quandrel", true);
  }

  FreeCellTable& table() { return form->table(); }

  // Lays out a position: the named piles (pile -> codes bottom first); every card not named lies
  // on the foundation of its suit, which must then hold 0 upwards without a gap.
  void LoadPosition(const std::map<int, std::string>& piles) {
    std::array<std::vector<int>, kPiles> cards;
    std::set<int> named;
    for (const auto& [pile, codes] : piles) {
      std::istringstream in(codes);
      std::string code;
      while (in >> code) {
        cards[static_cast<std::size_t>(pile)].push_back(Card(code));
        named.insert(Card(code));
      }
    }
    for (int suit = 0; suit < kSuits; ++suit) {
      bool gap = false;
      for (int value = 0; value < kValues; ++value) {
        const int c = suit * 10 + value;
        if (named.count(c)) {
          gap = true;
        } else {
          ASSERT_FALSE(gap) << "foundation of suit " << suit + 1 << " would have a gap";
          cards[static_cast<std::size_t>(kFirstFoundation + suit)].push_back(c);
        }
      }
    }
    std::string record;
    for (const auto& pile : cards) {
      for (int c : pile) record += TwoDigits(c) + ",";
      record += "#";
    }
    ASSERT_TRUE(table().RestoreRecord(record));
    table().UndoList.Clear();
    table().UndoList.AddItem(record);
    form->ArrangeCards(1.0f);
    sounds->played.clear();
    waits = 0;
  }

  // Drags a card with the left button so that its top-left corner lands on (left, top) twips of
  // the table, as near as whole pixels allow.
  void DragTo(int card, int left, int top) {
    CardLabel* label = form->cardy[static_cast<std::size_t>(card)];
    const Label& l = table().Labels[static_cast<std::size_t>(card)];
    const QPoint start = label->rect().center();
    const QPoint startGlobal = label->mapToGlobal(start);
    const QPoint delta(static_cast<int>(platform::RoundEven((left - l.Left) / 15.0)),
                       static_cast<int>(platform::RoundEven((top - l.Top) / 15.0)));
    QTest::mousePress(label, Qt::LeftButton, {}, start);
    for (const QPoint& g : {startGlobal + delta / 2, startGlobal + delta}) {
      QTest::mouseMove(label, label->mapFromGlobal(g));
    }
    QTest::mouseRelease(label, Qt::LeftButton, {}, label->mapFromGlobal(startGlobal + delta));
  }

  void DragOnto(const std::string& code, int targetLabel) {
    const Label& target = table().Labels[static_cast<std::size_t>(targetLabel)];
    DragTo(Card(code), target.Left, target.Top);
  }

  // The label shows the card where the table has it.
  void ExpectShownInPlace(const std::string& code) {
    const int c = Card(code);
    const Label& l = table().Labels[static_cast<std::size_t>(c)];
    const QRect r = form->cardy[static_cast<std::size_t>(c)]->geometry();
    EXPECT_EQ(r.topLeft(), QPoint(platform::TwipsToPixels(l.Left), platform::TwipsToPixels(l.Top))) << code;
  }
};

// Column 0 ends 05S 04S; the 03S lies buried, so nothing goes to the foundations by itself.
const std::map<int, std::string> kFreeCellPosition = {{0, "09S 05S 04S"}, {1, "03S 08S"}, {2, "06S 07S"}};

TEST_F(WindowPlayTest, ACardGoesToAFreeCellAndBackOntoItsColumn) {
  LoadPosition(kFreeCellPosition);
  const int marker = kFirstCellMarker;
  DragOnto("04S", marker);
  EXPECT_EQ(PileCodes(table(), kFirstCell), "04S");
  EXPECT_EQ(PileCodes(table(), 0), "09S 05S");
  EXPECT_EQ(table().Labels[Card("04S")].Left, table().Labels[marker].Left);
  ExpectShownInPlace("04S");
  EXPECT_EQ(Played(), std::vector<std::string>{"_droponempty.wav"});
  EXPECT_EQ(table().UndoList.ListCount(), 2);
  EXPECT_EQ(form->CurrentActivity(), Activity::Idle);

  sounds->played.clear();
  DragOnto("04S", Card("05S"));
  EXPECT_EQ(PileCodes(table(), 0), "09S 05S 04S");
  EXPECT_EQ(PileCodes(table(), kFirstCell), "");
  EXPECT_EQ(table().Labels[Card("04S")].Top, table().Labels[Card("05S")].Top + table().RowStep);
  ExpectShownInPlace("04S");
  EXPECT_EQ(waits, 4) << "a card laid on a column slides in four steps";
  EXPECT_EQ(Played(), std::vector<std::string>{"_dropone.wav"});
  EXPECT_EQ(table().UndoList.ListCount(), 3);
}

TEST_F(WindowPlayTest, ARefusedDropPutsTheCardBack) {
  struct Case {
    const char* what;
    int left;
    int top;
  };
  LoadPosition(kFreeCellPosition);
  const FreeCellTable& t = table();
  const std::vector<Case> cases = {
      {"onto a column whose top is not one higher", t.Labels[Card("08S")].Left, t.Labels[Card("08S")].Top},
      {"onto a foundation it does not fit", t.Labels[kFirstFoundationMarker].Left, t.Labels[kFirstFoundationMarker].Top},
      {"beside every pile", t.LabelLeft[69] + 2 * t.CardWidth, t.StackTop[9]},
  };
  const std::string before = table().MakeUndoRecord();
  const QRect shownBefore = form->cardy[Card("04S")]->geometry();
  for (const Case& c : cases) {
    sounds->played.clear();
    DragTo(Card("04S"), c.left, c.top);
    EXPECT_EQ(Played(), std::vector<std::string>{"_error.wav"}) << c.what;
    EXPECT_EQ(table().MakeUndoRecord(), before) << c.what;
    EXPECT_EQ(form->cardy[Card("04S")]->geometry(), shownBefore) << c.what;
    EXPECT_EQ(table().UndoList.ListCount(), 1) << c.what;
    EXPECT_EQ(form->CurrentActivity(), Activity::Idle) << c.what;
  }
}

TEST_F(WindowPlayTest, OtherButtonsDuringADragLeaveItsStartAlone) {
  LoadPosition(kFreeCellPosition);
  CardLabel* label = form->cardy[Card("04S")];
  const QRect shownBefore = label->geometry();
  const QPoint start = label->rect().center();
  const QPoint away = label->mapToGlobal(start) + QPoint(400, 0);

  QTest::mousePress(label, Qt::LeftButton, {}, start);
  QTest::mouseMove(label, label->mapFromGlobal(away));
  // A right click in the middle of the drag must not forget where the drag began.
  QTest::mousePress(label, Qt::RightButton, Qt::NoModifier, label->mapFromGlobal(away));
  QTest::mouseRelease(label, Qt::RightButton, Qt::NoModifier, label->mapFromGlobal(away));
  EXPECT_EQ(form->CurrentActivity(), Activity::Dragging);
  QTest::mouseRelease(label, Qt::LeftButton, {}, label->mapFromGlobal(away));

  EXPECT_EQ(Played(), std::vector<std::string>{"_error.wav"});
  EXPECT_EQ(label->geometry(), shownBefore);
  EXPECT_EQ(PileCodes(table(), 0), "09S 05S 04S");

  // A drag whose release never came ends with its cards back when the next press arrives.
  QTest::mousePress(label, Qt::LeftButton, {}, start);
  QTest::mouseMove(label, label->mapFromGlobal(away));
  QTest::mousePress(form->cardy[Card("08S")], Qt::LeftButton);
  EXPECT_EQ(label->geometry(), shownBefore);
  EXPECT_EQ(table().DragList[1], Card("08S"));
  QTest::mouseRelease(form->cardy[Card("08S")], Qt::LeftButton);
  EXPECT_EQ(form->CurrentActivity(), Activity::Idle);
  EXPECT_EQ(table().MakeUndoRecord(), table().UndoList.List(0));
}

TEST_F(WindowPlayTest, NoInputActsWhileACardSlides) {
  // The 04S goes up by a slide; a right click or a drag could move the 08S.
  LoadPosition({{0, "09S 05S 04S"}, {1, "06S 07S 08S"}});
  const std::string unchanged = "06S 07S 08S";
  bool injected = false;
  duringWait = [&] {
    if (injected) return;
    injected = true;
    EXPECT_NE(form->CurrentActivity(), Activity::Idle);
    CardLabel* other = form->cardy[Card("08S")];
    const QRect otherShown = other->geometry();
    QTest::mouseClick(other, Qt::RightButton);
    DragOnto("08S", kFirstCellMarker + 1);
    // No command runs either: none asks, opens a window, writes a file or ends the program.
    for (common::BoxControl* b : form->Buttons()) QTest::mouseClick(b, Qt::LeftButton);
    form->Command2_Click();
    form->Timer3_Timer();
    EXPECT_TRUE(dialogs->asked.empty());
    EXPECT_TRUE(form->Score1->isHidden());
    EXPECT_EQ(form->Shell().HelpForm(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(PathOf("savedgame;01.gam")));
    EXPECT_EQ(quits, 0);
    EXPECT_EQ(PileCodes(table(), 1), unchanged);
    EXPECT_EQ(other->geometry(), otherShown);
    EXPECT_EQ(table().UndoList.ListCount(), 2);
  };

  DragOnto("04S", kFirstFoundationMarker);
  ASSERT_TRUE(injected) << "the drop made no slide";
  // The drop and the automatic move of the 05S, nothing of what came during the slide.
  EXPECT_EQ(PileCodes(table(), kFirstFoundation), "00S 01S 02S 03S 04S 05S");
  EXPECT_EQ(PileCodes(table(), 0), "09S");
  EXPECT_EQ(PileCodes(table(), 1), unchanged);
  EXPECT_EQ(PileCodes(table(), kFirstCell + 1), "");
  EXPECT_EQ(table().UndoList.ListCount(), 2);
  EXPECT_EQ(Played(), (std::vector<std::string>{"_droponsol.wav", "_droponsol.wav"}));
  ExpectShownInPlace("04S");
  ExpectShownInPlace("05S");
  EXPECT_EQ(form->CurrentActivity(), Activity::Idle);
  // The table takes input again: a right click lays the 08S on the 09S.
  QTest::mouseClick(form->cardy[Card("08S")], Qt::RightButton);
  EXPECT_EQ(PileCodes(table(), 0), "09S 08S");
}

TEST_F(WindowPlayTest, TheCloseBoxDuringASlideEndsTheProgramWithNothingMore) {
  // The last card goes up with a slide; the window is closed while it moves.
  LoadPosition({{0, "09S"}});
  bool closed = false;
  duringWait = [&] {
    if (closed) return;
    closed = true;
    form->close();
  };
  DragOnto("09S", kFirstFoundationMarker);
  ASSERT_TRUE(closed) << "the drop made no slide";
  EXPECT_EQ(quits, 1);
  EXPECT_EQ(waits, 1) << "the slide stops with the window";
  // Neither the drop's sound nor the end of the game: no blink, no question, no win counted.
  EXPECT_TRUE(Played().empty());
  EXPECT_TRUE(dialogs->asked.empty());
  EXPECT_FALSE(form->Timer1->isActive());
  EXPECT_FALSE(form->Score1->WonSession());
}

TEST_F(WindowPlayTest, ALongColumnNotBasedOnANineBlinksRed) {
  LoadPosition({{0, "01H 09H 08H 07H 06H 05H 04H"}, {1, "03H"}, {2, "02H 08S 09S"}});
  DragOnto("03H", Card("04H"));
  EXPECT_EQ(table().Stacks[0].ListCount(), 8);
  EXPECT_TRUE(form->Timer1->isActive());
  EXPECT_EQ(form->Shape1->FillColor(), form->State().AlertColor);
  // The end-of-move test hides the light; the running blink shows it again on its next tick.
  form->Timer1_Timer();
  EXPECT_FALSE(form->Shape1->isHidden());
}

TEST_F(WindowPlayTest, NewGameOnABlockedTableBlinksRedBeforeItsQuestion) {
  // Every free cell holds a 9 and no column is empty; each column shows a 6 on its 5 or an 8 on
  // its 7, so no top card has anywhere to go.
  LoadPosition({{0, "05S 06S"}, {1, "05H 06H"}, {2, "05D 06D"}, {3, "05C 06C"}, {4, "05O 06O"},
                {5, "07S 08S"}, {6, "07H 08H"}, {7, "07D 08D"}, {8, "07C 08C"}, {9, "07O 08O"},
                {10, "09S"}, {11, "09H"}, {12, "09D"}, {13, "09C"}, {14, "09O"}});
  const std::string blocked = table().MakeUndoRecord();

  dialogs->Then(platform::vbNo, "", "MsgboxA");
  Click(form->cmdnewgame);
  EXPECT_EQ(dialogs->LastPrompt(), "Abandon current game?");
  EXPECT_TRUE(form->Timer1->isActive());
  EXPECT_EQ(form->Shape1->FillColor(), form->State().AlertColor);
  EXPECT_EQ(table().MakeUndoRecord(), blocked);
  EXPECT_EQ(form->Score1->ThisSession(1)->text(), "0");
  EXPECT_EQ(Played(), std::vector<std::string>{"_menu.wav"});
}

TEST_F(WindowPlayTest, UndoAndResetTakeMovesBack) {
  LoadPosition(kFreeCellPosition);
  const std::string loaded = table().MakeUndoRecord();
  DragOnto("04S", kFirstCellMarker);
  DragOnto("07S", kFirstCellMarker + 1);
  ASSERT_EQ(table().UndoList.ListCount(), 3);

  sounds->played.clear();
  Click(form->cmdundo);
  EXPECT_EQ(PileCodes(table(), kFirstCell + 1), "");
  EXPECT_EQ(PileCodes(table(), 2), "06S 07S");
  ExpectShownInPlace("07S");
  EXPECT_EQ(Played(), std::vector<std::string>{"_undo.wav"});

  dialogs->Then(platform::vbNo, "", "MsgboxA");
  Click(form->cmdreset);
  EXPECT_EQ(dialogs->LastPrompt(), "Reset cards?");
  EXPECT_EQ(dialogs->asked.back().style, "vbquestion+vbyesno");
  EXPECT_EQ(PileCodes(table(), kFirstCell), "04S");

  sounds->played.clear();
  dialogs->Then(platform::vbYes, "", "MsgboxA");
  Click(form->cmdreset);
  EXPECT_EQ(table().MakeUndoRecord(), loaded);
  EXPECT_EQ(table().UndoList.ListCount(), 0);
  for (const char* code : {"04S", "05S", "07S"}) ExpectShownInPlace(code);
  EXPECT_EQ(Played(), (std::vector<std::string>{"_menu.wav", "_undo.wav", "_shuf.wav"}));

  // Nothing left to take back: the error sound and no question.
  sounds->played.clear();
  const std::size_t questions = dialogs->asked.size();
  Click(form->cmdreset);
  Click(form->cmdundo);
  EXPECT_EQ(Played(), (std::vector<std::string>{"_error.wav", "_error.wav"}));
  EXPECT_EQ(dialogs->asked.size(), questions);
}

TEST_F(WindowPlayTest, AGameWonByTheMouseIsCountedAndDealtAnew) {
  // Played on a table enlarged at start-up, so that the new deal must land on scaled places.
  form->ArrangeCards(1.5f);
  // Two moves from the end: the 08H onto the 09H frees the 07H, and after the hearts have gone
  // up, the 09S to a free cell frees the 08S.
  LoadPosition({{0, "08S 09S"}, {1, "07H 08H"}, {2, "09H"}});
  DragOnto("08H", Card("09H"));
  EXPECT_EQ(PileCodes(table(), kFirstFoundation + 1), "00H 01H 02H 03H 04H 05H 06H 07H 08H 09H");
  EXPECT_EQ(PileCodes(table(), 0), "08S 09S");
  EXPECT_TRUE(dialogs->asked.empty());

  dialogs->Then(platform::vbOK, "", "MsgboxA");
  DragOnto("09S", kFirstCellMarker);
  ASSERT_EQ(dialogs->asked.size(), 1u);
  EXPECT_EQ(dialogs->asked[0].prompt, "Its all done!");
  EXPECT_EQ(dialogs->asked[0].style, "vbhappy+vbok");

  const std::vector<std::string> played = Played();
  const std::vector<std::string> tail(played.end() - 5, played.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"_droponempty.wav", "_droponsol.wav", "_droponsol.wav", "_done.wav",
                                            "_shuf.wav"}));

  EXPECT_TRUE(form->Score1->WonSession());
  EXPECT_EQ(form->Score1->ThisSession(2)->text(), "1");
  EXPECT_EQ(form->Score1->ThisSession(1)->text(), "1");

  // A new deal, laid out on the enlarged table.
  const FreeCellTable& t = table();
  for (int k = 0; k < kColumns; ++k) {
    EXPECT_EQ(t.Stacks[static_cast<std::size_t>(k)].ListCount(), 5) << "column " << k;
    const int bottom = std::stoi(t.Stacks[static_cast<std::size_t>(k)].List(0));
    EXPECT_EQ(t.Labels[static_cast<std::size_t>(bottom)].Left, t.StackLeft[k]);
    EXPECT_EQ(t.Labels[static_cast<std::size_t>(bottom)].Top, t.StackTop[k]);
    ExpectShownInPlace(t.CardCode[static_cast<std::size_t>(bottom)]);
  }
  EXPECT_EQ(t.StackLeft[1], 772);
  EXPECT_EQ(t.CardWidth, 600);
  EXPECT_EQ(t.UndoList.ListCount(), 1);
  EXPECT_EQ(form->CurrentActivity(), Activity::Idle);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace quandrel
