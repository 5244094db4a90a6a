/*
 * Tests of play in the main window: hand cards dragged onto board cells with synthetic mouse
 * events; End Turn, Undo, Hint and Halt/Resume; and games of automatic players driven by calling
 * the AutoTimer and SlideTimer handlers by hand through RunAutoTimers. PlayWindowTest adds helpers
 * that find a chair a card may take, drag a card and give a cell's centre. CommandLookTest checks
 * which commands and cards are enabled. Some tests wrap ctx->dialogs in PeekingDialogs to look at
 * the window while a box is up. Board positions are in twips, and dividing by 15 gives window
 * pixels.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ondravel/model/board.h"
#include "platform/qt_color.h"
#include "ondravel/tests/window_fixture.h"
#include "ondravel/ui/card_face.h"

namespace ondravel::testing {
namespace {

class PlayWindowTest : public WindowTest {
 protected:
  // A chair where hand card k may sit in the first turn, or 0.
  int ChairFor(int k) {
    const GameState& g = form->Game();
    // Cells are tried from 1 upwards; the first chair whose CheckPlacement returns no message
    // wins.
    for (int cell = 1; cell <= NumCells; ++cell)
      if (g.board.Cell(cell).Kind == Chair && g.board.CheckPlacement(g.HandSlots[k], cell).message.empty()) return cell;
    return 0;
  }

  // Presses card k, moves it over `over` (window twips) and lets it go at `at`.
  void Drag(int k, QPointF over, QPointF at) {
    HandCard* card = form->CardInHand[static_cast<std::size_t>(k)];
    // The press lands 10 pixels inside the card's corner.
    const QPoint press(10, 10);
    QTest::mousePress(card, Qt::LeftButton, {}, press);
    // Converts window twips to card-local pixels. For example, (1500, 750) twips becomes window
    // pixel (100, 50), which is then mapped into the card.
    const auto local = [&](QPointF twips) { return card->mapFrom(form.get(), (twips / 15.0).toPoint()); };
    // The move is sent directly so that it carries the held left button.
    QMouseEvent move(QEvent::MouseMove, local(over), card->mapToGlobal(local(over)), Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(card, &move);
    // The release point decides the drop; the move before it does not.
    QTest::mouseRelease(card, Qt::LeftButton, {}, local(at));
  }

  static QPointF Centre(const CellRecord& c) { return {c.X + CellWidth / 2.0, c.Y + CellHeight / 2.0}; }

  void SetBothAutomatic() {
    form->Option2->setChecked(true);
    form->Option4->setChecked(true);
    form->Option5->setChecked(true);
  }
};

TEST_F(PlayWindowTest, GuestIsSeatedWhereItIsLetGoAndTheClipboardIsLeftAlone) {
  StartWindow();
  QGuiApplication::clipboard()->setText("the user's text");
  const int chair = ChairFor(0);
  ASSERT_NE(chair, 0);
  const GameState& g = form->Game();
  // Passing over another cell on the way does not decide the drop.
  Drag(0, Centre(g.board.Cell(1)), Centre(g.board.Cell(chair)));
  EXPECT_EQ(g.board.Cell(chair).Nation, g.HandSlots[0].Nation);
  EXPECT_FALSE(g.HandVisible[0]);
  EXPECT_TRUE(form->EndTurn->Enabled());
  // The drag must not overwrite the user's clipboard text.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "the user's text");
  EXPECT_EQ(form->CurrentActivity(), Activity::Idle);
  EXPECT_TRUE(form->dragpic->isHidden());
}

TEST_F(PlayWindowTest, EndTurnWaitsForAGuestOfTheTurnOnTheBoard) {
  StartWindow();
  const GameState& g = form->Game();
  EXPECT_FALSE(form->EndTurn->Enabled());
  const int chair = ChairFor(0);
  ASSERT_NE(chair, 0);
  Drag(0, Centre(g.board.Cell(chair)), Centre(g.board.Cell(chair)));
  EXPECT_TRUE(form->EndTurn->Enabled());
  // Undoing the only guest of the turn takes End Turn away again; a hint does not give it back.
  Click(form->Undo);
  EXPECT_TRUE(g.UnDoList.empty());
  EXPECT_FALSE(form->EndTurn->Enabled());
  // The hint ends when its Timer4 tick is called; even then, End Turn must stay off.
  form->Hintx_MouseUp();
  form->Timer4_Timer();
  EXPECT_FALSE(form->EndTurn->Enabled());
  Drag(0, Centre(g.board.Cell(chair)), Centre(g.board.Cell(chair)));
  EXPECT_TRUE(form->EndTurn->Enabled());
}

TEST_F(PlayWindowTest, CardLetGoOffTheBoardGoesBackSilently) {
  StartWindow();
  const GameState& g = form->Game();
  // BoardLeft - 1 lies just left of the board.
  Drag(1, Centre(g.board.Cell(40)), QPointF(BoardLeft - 1, 500));
  EXPECT_TRUE(g.HandVisible[1]);
  EXPECT_TRUE(g.UnDoList.empty());
  // A drop off the board plays no sound, adds no undo entry and leaves the card not lifted.
  EXPECT_TRUE(Played().empty());
  EXPECT_FALSE(form->CardInHand[1]->Lifted());
}

TEST_F(PlayWindowTest, TwoAutomaticPlayersPlayToTheEndOnTickedTimers) {
  StartWindow();
  SetBothAutomatic();
  dialogs->Then(platform::vbOK, {}, "MsgBox");  // "First player is AutoMove, will begin"
  form->SetOpts_MouseUp();
  EXPECT_EQ(dialogs->LastPrompt(), "First player is AutoMove, will begin");
  EXPECT_EQ(form->CurrentActivity(), Activity::AutoTurn);

  // Part way through, the game commands do nothing; Halt holds the game until Resume.
  RunAutoTimers(40);
  const std::string log = form->Game().EventLog.front();
  form->EndTurn_MouseUp();
  form->Undo_MouseUp();
  form->Hintx_MouseUp();
  form->ResetBoardx_MouseUp();
  form->SetOpts_MouseUp();
  form->SetFlags_MouseUp();
  EXPECT_EQ(form->Game().EventLog.front(), log);
  form->HaltRes_MouseUp();
  EXPECT_TRUE(form->Halted());
  EXPECT_EQ(form->HaltRes->Caption(), "Resume");
  // While halted, both timers are stopped, so RunAutoTimers does nothing; calling the handlers
  // directly must not move the game either.
  EXPECT_EQ(RunAutoTimers(), 0);
  form->AutoTimer_Timer();
  form->SlideTimer_Timer();
  EXPECT_EQ(form->Game().EventLog.front(), log);
  form->HaltRes_MouseUp();
  EXPECT_FALSE(form->Halted());
  EXPECT_EQ(form->Msglab->text(), "Play Resumed...");

  // An OK is queued for the notice at the end of the game.
  dialogs->Then(platform::vbOK, {}, "MsgBox");  // the end of the game
  RunAutoTimers();
  const GameState& g = form->Game();
  ASSERT_TRUE(g.GameOver);
  EXPECT_GT(g.TurnNumber, 4);
  EXPECT_EQ(form->CurrentActivity(), Activity::Idle);
  EXPECT_EQ(form->HaltRes->Caption(), "NewGame");
  // A result of 0 from rfind(x, 0) means the prompt begins with x.
  EXPECT_EQ(dialogs->LastPrompt().rfind("The game has ended\r\n", 0), 0u);
  EXPECT_EQ(form->EventLog()->item(0)->text().toStdString(),
            "End:P#1 score=" + std::to_string(g.PlayerScore[0]) + ", P#2 score=" + std::to_string(g.PlayerScore[1]));
  EXPECT_FALSE(form->Undo->Enabled());
  EXPECT_FALSE(form->Hintx->Enabled());
  EXPECT_FALSE(form->EndTurn->Enabled());

  // A person takes player 1 again; the new game from Halt gives Undo and Hint back.
  form->Option1->setChecked(true);
  form->SetOpts_MouseUp();
  form->HaltRes_MouseUp();
  EXPECT_FALSE(form->Game().GameOver);
  EXPECT_EQ(form->HaltRes->Caption(), "Halt");
  EXPECT_TRUE(form->Undo->Enabled());
  EXPECT_TRUE(form->Hintx->Enabled());
}

TEST_F(PlayWindowTest, HaltedGameOfTwoAutomaticPlayersTakesResetOptionsAndCountries) {
  StartWindow();
  SetBothAutomatic();
  dialogs->Then(platform::vbOK, {}, "MsgBox");
  form->SetOpts_MouseUp();
  RunAutoTimers(40);
  form->HaltRes_MouseUp();
  ASSERT_TRUE(form->Halted());
  const std::vector<std::string> log = form->Game().EventLog;

  // Each asks as usual; No and Cancel leave the game halted where it stood.
  dialogs->Then(platform::vbNo, {}, "MsgBox");
  form->ResetBoardx_MouseUp();
  EXPECT_EQ(dialogs->LastPrompt(), "Reset Board?");
  // The flag box is answered OK with "X"; the test checks only that the box was shown and that the
  // game stays halted with its log unchanged.
  dialogs->Then(platform::vbOK, "X", "Form2");
  form->SetFlags_MouseUp();
  EXPECT_EQ(dialogs->asked.back().kind, "Form2");
  EXPECT_TRUE(form->Halted());
  EXPECT_EQ(form->Game().EventLog, log);
  EXPECT_EQ(RunAutoTimers(), 0);

  // Reset starts the game anew, running.
  dialogs->Then(platform::vbYes, {}, "MsgBox").Then(platform::vbOK, {}, "MsgBox");
  form->ResetBoardx_MouseUp();
  EXPECT_EQ(dialogs->LastPrompt(), "First player is AutoMove, will begin");
  EXPECT_FALSE(form->Halted());
  EXPECT_EQ(form->HaltRes->Caption(), "Halt");
  EXPECT_EQ(form->Game().TurnNumber, 1);
  EXPECT_EQ(form->CurrentActivity(), Activity::AutoTurn);

  // Halted again, a person takes player 1 with a new hand size: the game stops for the person.
  RunAutoTimers(5);
  ASSERT_EQ(form->CurrentActivity(), Activity::Sliding);
  form->HaltRes_MouseUp();
  form->Option1->setChecked(true);
  form->Text2->setText("6");
  dialogs->Then(platform::vbYes, {}, "MsgBox");
  form->SetOpts_MouseUp();
  EXPECT_EQ(dialogs->LastPrompt(), "Board will be reset, proceed?");
  EXPECT_FALSE(form->Halted());
  EXPECT_EQ(form->Game().CardsPerPlayer, 6);
  EXPECT_EQ(form->CurrentActivity(), Activity::Idle);
  // The card that was sliding is not left on show after the switch to a person.
  EXPECT_TRUE(form->CardPicture->isHidden());
  EXPECT_EQ(RunAutoTimers(), 0);
}

// The notices of a new game ("First player is AutoMove, will begin" among them) stand over the new
// board: the window's drawing is never held back while a box is up.
TEST_F(PlayWindowTest, NoticesOfANewGameStandOverTheWindowDrawnAgain) {
  std::vector<std::string> heldUnder;
  std::size_t shown = 0;
  // Each box shown is counted, and any box shown while the window's drawing is turned off or the
  // update lock is held is recorded.
  ctx->dialogs = std::make_unique<PeekingDialogs>(std::move(ctx->dialogs), [&] {
    ++shown;
    if (form && (!form->updatesEnabled() || ctx->updateLock.Holder()))
      heldUnder.push_back("box " + std::to_string(shown));
  });
  const std::string firstAuto = "First player is AutoMove, will begin";
  struct Case {
    const char* name;
    std::function<void()> run;
    std::string notice;
  };
  const std::vector<Case> cases = {
      {"the start with a blank line in countries.txt",
       [this] {
         WriteFile("countries.txt", "austria.gif\r\n\r\n");
         dialogs->Then(platform::vbOK, {}, "MsgBox");
         StartWindow();
         // The file is removed so later cases start with the default countries.
         std::remove(PathOf("countries.txt").c_str());
       },
       "Line 2 of countries.txt is empty\nDefault flags will be used"},
      {"Set Options with a new hand size",
       [this] {
         StartWindow();
         form->Option2->setChecked(true);
         form->Text2->setText("6");
         dialogs->Then(platform::vbYes, {}, "MsgBox").Then(platform::vbOK, {}, "MsgBox");
         form->SetOpts_MouseUp();
       },
       firstAuto},
      {"Set Flags with new countries",
       [this] {
         StartWindow();
         form->Option2->setChecked(true);
         dialogs->Then(platform::vbOK, {}, "MsgBox");
         form->SetOpts_MouseUp();
         form->HaltRes_MouseUp();
         // The flag box is answered OK with "Y", then the notice of the new game with OK.
         dialogs->Then(platform::vbOK, "Y", "Form2").Then(platform::vbOK, {}, "MsgBox");
         form->SetFlags_MouseUp();
       },
       firstAuto},
      {"the start with ten flags",
       [this] {
         const std::vector<std::string> flags = UsableFlagFiles(ctx->AppPath);
         // Only the first 10 flag files remain. This case comes last, so the flags it deletes do
         // not affect the earlier cases.
         for (std::size_t i = 10; i < flags.size(); ++i) std::remove(PathOf(flags[i]).c_str());
         dialogs->Then(platform::vbOK, {}, "MsgBox");
         StartWindow();
       },
       "Countries list not complete ( 10)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The peek checks form before using it, since form is reset here and remade inside run.
    form.reset();
    heldUnder.clear();
    shown = 0;
    c.run();
    EXPECT_EQ(dialogs->LastPrompt(), c.notice);
    EXPECT_EQ(heldUnder, std::vector<std::string>{});
    EXPECT_TRUE(form->updatesEnabled());
  }
}

TEST_F(PlayWindowTest, ABoxOpenedInAnAutomaticTurnHoldsItUntilItIsClosed) {
  std::function<void()> whileUp;
  // whileUp is set only for the call that opens the box, so boxes opened while the game is being
  // set up are not checked.
  ctx->dialogs = std::make_unique<PeekingDialogs>(std::move(ctx->dialogs), [&] {
    if (whileUp) whileUp();
  });
  struct Case {
    const char* name;
    std::function<void()> open;
  };
  const std::vector<Case> cases = {
      {"Exit answered No",
       [this] {
         dialogs->Then(platform::vbNo, {}, "MsgBox");
         Click(form->Exitx);
         EXPECT_EQ(dialogs->LastPrompt(), "Exit?");
       }},
      {"About closed",
       [this] {
         dialogs->Then(platform::vbOK, {}, "AboutForm");
         Click(form->Aboutx);
       }},
      {"the web link's question answered No",
       [this] {
         form->SiteAddress = "https://example.org/games";
         dialogs->Then(platform::vbNo, {}, "MsgBox");
         form->website_MouseUp();
       }},
  };
  for (const Case& c : cases) {
    // Three boxes times two states of the automatic turn make six games, each played to its end.
    for (const Activity doing : {Activity::AutoTurn, Activity::Sliding}) {
      SCOPED_TRACE(std::string(c.name) + (doing == Activity::Sliding ? ", a card sliding" : ", between steps"));
      form.reset();
      StartWindow();
      SetBothAutomatic();
      dialogs->Then(platform::vbOK, {}, "MsgBox");  // "First player is AutoMove, will begin"
      form->SetOpts_MouseUp();
      // Some way into the game, then on to the state wanted.
      RunAutoTimers(20);
      // One tick at a time, for at most 1000 ticks, until the wanted state comes up.
      for (int tick = 0; tick < 1000 && form->CurrentActivity() != doing; ++tick) RunAutoTimers(1);
      ASSERT_EQ(form->CurrentActivity(), doing);
      const std::vector<std::string> log = form->Game().EventLog;
      const QPoint card = form->CardPicture->pos();

      // This captures log and card by reference; whileUp is cleared before they go out of scope.
      whileUp = [&] {
        EXPECT_EQ(form->CurrentActivity(), Activity::Asking);
        // The turn's timers come due while the box is up, again and again.
        for (int tick = 0; tick < 50; ++tick) {
          if (form->AutoTimer->isActive()) {
            // Stopping the timer and then calling its handler acts as if it had come due.
            form->AutoTimer->stop();
            form->AutoTimer_Timer();
          }
          if (form->SlideTimer->isActive()) form->SlideTimer_Timer();
        }
        EXPECT_EQ(form->Game().EventLog, log);
        EXPECT_EQ(form->CardPicture->pos(), card);
      };
      c.open();
      whileUp = nullptr;
      EXPECT_EQ(dialogs->Pending(), 0u);
      EXPECT_EQ(quits, 0);

      // Closed, the turn goes on where it stood.
      EXPECT_EQ(form->CurrentActivity(), doing);
      // Once the box closes, the timer of the state that stood before is running again.
      EXPECT_TRUE((doing == Activity::Sliding ? form->SlideTimer : form->AutoTimer)->isActive());
      EXPECT_EQ(form->Game().EventLog, log);
      dialogs->Then(platform::vbOK, {}, "MsgBox");  // the end of the game
      RunAutoTimers();
      EXPECT_TRUE(form->Game().GameOver);
      EXPECT_EQ(dialogs->LastPrompt().rfind("The game has ended\r\n", 0), 0u);
    }
  }
}

TEST_F(PlayWindowTest, AHintStaysWhileTheAboutBoxIsUp) {
  bool peeked = false;
  ctx->dialogs = std::make_unique<PeekingDialogs>(std::move(ctx->dialogs), [&] {
    // The peek acts only once the window reports that it is asking, that is, while the About box
    // is up.
    if (!form || form->CurrentActivity() != Activity::Asking) return;
    peeked = true;
    // The hint's time runs out while the box is up.
    ASSERT_TRUE(form->Timer4->isActive());
    form->Timer4->stop();
    form->Timer4_Timer();
    EXPECT_FALSE(form->HintLines().empty());
  });
  StartWindow();
  form->Hintx_MouseUp();
  ASSERT_EQ(form->CurrentActivity(), Activity::Hinting);
  dialogs->Then(platform::vbOK, {}, "AboutForm");
  Click(form->Aboutx);
  EXPECT_TRUE(peeked);
  EXPECT_EQ(form->CurrentActivity(), Activity::Hinting);
  EXPECT_FALSE(form->HintLines().empty());
  // The hint timer is still running after the box closes, and its next tick ends the hint.
  ASSERT_TRUE(form->Timer4->isActive());
  form->Timer4_Timer();
  EXPECT_TRUE(form->HintLines().empty());
  EXPECT_EQ(form->CurrentActivity(), Activity::Idle);
}

TEST_F(PlayWindowTest, FiveHintsAGameEachShownUntilItsTimerTicks) {
  StartWindow();
  for (int i = 0; i < 5; ++i) {
    form->Hintx_MouseUp();
    EXPECT_EQ(form->CurrentActivity(), Activity::Hinting);
    EXPECT_EQ(form->Msglab->text(), "Player 1 Hint...\r\nFirst turn may take a bit longer");
    EXPECT_FALSE(form->HintLines().empty());
    EXPECT_TRUE(form->Timer4->isActive());
    // Each hint stands for 3500 ms.
    EXPECT_EQ(form->Timer4->interval(), 3500);
    // The hint holds the game: a drop is not taken meanwhile.
    form->EndTurn_MouseUp();
    EXPECT_TRUE(form->Game().UnDoList.empty());
    form->Timer4_Timer();
    EXPECT_TRUE(form->HintLines().empty());
    EXPECT_EQ(form->Msglab->text(), "");
    EXPECT_EQ(form->CurrentActivity(), Activity::Idle);
  }
  dialogs->Then(platform::vbOK, {}, "MsgBox");
  // The sixth hint of the game is refused with a notice.
  form->Hintx_MouseUp();
  EXPECT_EQ(dialogs->LastPrompt(), "Cannot have more than 5 hints during a game");
  EXPECT_EQ(form->CurrentActivity(), Activity::Idle);
}

TEST_F(PlayWindowTest, PersonAgainstTheAutomaticPlayer) {
  StartWindow();
  const int chair = ChairFor(0);
  ASSERT_NE(chair, 0);
  Drag(0, Centre(form->Game().board.Cell(chair)), Centre(form->Game().board.Cell(chair)));
  Click(form->EndTurn);
  // Player index 1 is the automatic player; the person gets the turn back once its timers run out.
  EXPECT_EQ(form->Game().CurrentPlayer, 1);
  EXPECT_EQ(form->CurrentActivity(), Activity::AutoTurn);
  EXPECT_FALSE(form->Hintx->Enabled());
  RunAutoTimers();
  EXPECT_EQ(form->Game().CurrentPlayer, 0);
  EXPECT_EQ(form->CurrentActivity(), Activity::Idle);
  EXPECT_TRUE(form->Hintx->Enabled());
  EXPECT_EQ(form->Msglab->text(), "P#1 - Place your Guests");
}

}  // namespace
}  // namespace ondravel::testing

namespace ondravel::testing {
namespace {

// Which commands show as available: Reset, Set Options and Set Flags; Hint; Undo; End Turn; and
// picking up a card of player 1.
struct Look {
  // restart covers the three buttons Reset, Set Options and Set Flags together; cards covers
  // player 1's visible hand cards.
  bool restart, hint, undo, endTurn, cards;
};

class CommandLookTest : public PlayWindowTest {
 protected:
  void ExpectLook(const char* when, Look look) {
    // The three restart buttons must all agree with one flag.
    for (Bx* b : {form->ResetBoardx, form->SetOpts, form->SetFlags})
      EXPECT_EQ(b->Enabled(), look.restart) << when << ": " << b->Caption().toStdString();
    EXPECT_EQ(form->Hintx->Enabled(), look.hint) << when << ": Hint";
    EXPECT_EQ(form->Undo->Enabled(), look.undo) << when << ": Undo";
    EXPECT_EQ(form->EndTurn->Enabled(), look.endTurn) << when << ": End Turn";
    const GameState& g = form->Game();
    // Cards already placed are hidden and skipped; only cards FirstCard(0) to LastCard(0) that are
    // still in the hand are checked.
    for (int k = g.FirstCard(0); k <= g.LastCard(0); ++k) {
      if (!g.HandVisible[k]) continue;
      EXPECT_EQ(form->CardInHand[static_cast<std::size_t>(k)]->isEnabled(), look.cards) << when << ": card " << k;
    }
  }
};

TEST_F(CommandLookTest, CommandsAreGreyedForExactlyAsLongAsTheyCannotAct) {
  // turn: everything but End Turn; placed: End Turn as well; held: nothing at all, as during a
  // hint or an automatic turn; halted: only the restart commands.
  constexpr Look turn{true, true, true, false, true};
  constexpr Look placed{true, true, true, true, true};
  constexpr Look held{false, false, false, false, false};
  constexpr Look halted{true, false, false, false, false};
  StartWindow();
  const GameState& g = form->Game();
  ExpectLook("a person's turn", turn);

  form->Hintx_MouseUp();
  ASSERT_EQ(form->CurrentActivity(), Activity::Hinting);
  ExpectLook("a hint showing", held);
  form->Timer4_Timer();
  ExpectLook("after the hint", turn);

  // A card that cannot be picked up shows faded towards the ground.
  const auto fromGround = [this](HandCard* card) {
    // Sums the absolute red, green and blue differences of every pixel from scheme colour 2, so a
    // card faded towards the ground gives a smaller sum.
    const QImage image = card->grab().toImage();
    const QColor ground = platform::ToQColor(ctx->SchemeColors[2]);
    long sum = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        sum += std::abs(c.red() - ground.red()) + std::abs(c.green() - ground.green()) + std::abs(c.blue() - ground.blue());
      }
    return sum;
  };
  const long lit = fromGround(form->CardInHand[0]);
  form->HaltRes_MouseUp();
  ExpectLook("a person's turn halted", halted);
  // Halted, the card must be less than 60% as far from the ground as when lit, and back to exactly
  // that distance on resume.
  EXPECT_LT(fromGround(form->CardInHand[0]), lit * 6 / 10);
  form->HaltRes_MouseUp();
  EXPECT_EQ(fromGround(form->CardInHand[0]), lit);
  ExpectLook("resumed", turn);

  // A card being dragged keeps the pointer, and the look of the turn, until it is let go.
  const int chair = ChairFor(0);
  ASSERT_NE(chair, 0);
  // A press with no release leaves the card being dragged.
  QTest::mousePress(form->CardInHand[0], Qt::LeftButton, {}, QPoint(10, 10));
  ASSERT_EQ(form->CurrentActivity(), Activity::Dragging);
  ExpectLook("a card dragged", turn);
  // Centre of the chair in twips, turned into a point local to the card.
  const QPoint onChair = form->CardInHand[0]->mapFrom(form.get(), (Centre(g.board.Cell(chair)) / 15.0).toPoint());
  QTest::mouseRelease(form->CardInHand[0], Qt::LeftButton, {}, onChair);
  ASSERT_FALSE(g.HandVisible[0]);
  ExpectLook("a guest placed", placed);

  Click(form->EndTurn);
  ASSERT_EQ(form->CurrentActivity(), Activity::AutoTurn);
  ExpectLook("an automatic turn", held);
  // Two ticks into the automatic turn, halting and resuming must give halted and then held.
  RunAutoTimers(2);
  form->HaltRes_MouseUp();
  ExpectLook("an automatic turn halted", halted);
  form->HaltRes_MouseUp();
  ExpectLook("the automatic turn resumed", held);

  RunAutoTimers();
  ASSERT_EQ(g.CurrentPlayer, 0);
  ExpectLook("the person's next turn", turn);
}

TEST_F(PlayWindowTest, MessageLineNamesThePlayerWhoseLabelIsLit) {
  StartWindow();
  const int chair = ChairFor(0);
  ASSERT_NE(chair, 0);
  Drag(0, Centre(form->Game().board.Cell(chair)), Centre(form->Game().board.Cell(chair)));
  // From a person to the automatic player: announced with the click, before any pause.
  Click(form->EndTurn);
  // The message comes with the click itself, before any timer tick.
  EXPECT_EQ(form->Msglab->text(), "Player 2 Automove...");
  EXPECT_EQ(form->PlayerMode[1]->palette().color(QPalette::Window), platform::ToQColor(Form1::Player2Color));

  // From one automatic player to the other, on every step of a whole game.
  RunAutoTimers();
  SetBothAutomatic();
  form->SetOpts_MouseUp();
  dialogs->Then(platform::vbOK, {}, "MsgBox");  // the end of the game
  const GameState& g = form->Game();
  int turns = 0;
  // The game is stepped one tick at a time so that every state is checked; turns counts the
  // changes of current player, and the loop stops when no timer runs.
  for (int previous = g.CurrentPlayer; !g.GameOver; previous = g.CurrentPlayer) {
    // While the game runs, the player named is the one whose label is lit.
    const std::string who = "Player " + std::to_string(g.CurrentPlayer + 1) + " Automove...";
    EXPECT_EQ(form->Msglab->text().toStdString().substr(0, who.size()), who) << "turn " << g.TurnNumber;
    const platform::Color lit = g.CurrentPlayer == 0 ? Form1::Player1Color : Form1::Player2Color;
    EXPECT_EQ(form->PlayerMode[g.CurrentPlayer]->palette().color(QPalette::Window), platform::ToQColor(lit));
    if (form->SlideTimer->isActive()) form->SlideTimer_Timer();
    else if (form->AutoTimer->isActive()) form->AutoTimer_Timer();
    else break;
    if (g.CurrentPlayer != previous) ++turns;
    // Stops at the first failure rather than repeating it on every later tick.
    if (HasFailure()) break;
  }
  EXPECT_TRUE(g.GameOver);
  EXPECT_GT(turns, 4);
}

TEST_F(PlayWindowTest, ThirdGuestIsRefusedWhereverItIsLetGo) {
  StartWindow();
  // Sound is turned on, then the record is cleared, so only the refusal sounds are counted.
  form->Soundon_MouseUp();
  sounds->played.clear();
  // The turn's quota of guests is already used, so any drop is refused.
  form->Game().GuestsThisTurn = kGuestsPerTurn;
  const GameState& g = form->Game();
  // One drop off the board and one on cell 16: both give the message and keep the card in the
  // hand.
  for (QPointF at : {QPointF(BoardLeft - 1, 500), Centre(g.board.Cell(16))}) {
    Drag(2, at, at);
    EXPECT_EQ(form->Msglab->text(), "Only 2 guests in one turn");
    EXPECT_TRUE(g.HandVisible[2]);
    form->Msglab->clear();
  }
  EXPECT_EQ(Played(), (std::vector<std::string>{"error.wav", "error.wav"}));
}

}  // namespace
}  // namespace ondravel::testing
