// The main window at play: what a release does on the table, the steps of each move, the blink,
// the end of a game, undo and reset.

#include <QTimer>

#include "platform/widgets.h"
#include "common/box_control.h"
#include "common/module1.h"
#include "common/scores_box.h"
#include "platform/core/units.h"
#include "platform/dialogs.h"
#include "numberdeck/ui/card_label.h"
#include "quandrel/ui/form1.h"
#include "numberdeck/ui/indicator_shape.h"
#include "numberdeck/ui/window_support.h"

namespace quandrel {

using namespace numberdeck;

// --- A release on the table ---------------------------------------------------------------------

void Form1::ReleaseOnTable(int Index, int Button) {
  const Outcome outcome = state_.table.ReleaseCard(Index, Button);
  PlayOutcome(outcome);
  if (outcome.runAutoMoves) AutoMoveToSol();
}

void Form1::ReturnCards() { PlayOutcome(state_.table.ReturnCards()); }

// --- Steps of a move ------------------------------------------------------------------------------

void Form1::PlaceCard(int card, int left, int top, const Label& look) {
  CardLabel* label = cardy[static_cast<std::size_t>(card)];
  label->Move(left, top);
  label->SetBorderStyle(look.BorderStyle);
  label->SetFontUnderline(look.FontUnderline);
  label->raise();
}

void Form1::BlinkRed() { Blink(state_.AlertColor); }

void Form1::BlinkDone() { Blink(state_.DoneColor); }

void Form1::HideIndicator() { Shape1->hide(); }

void Form1::StopBlink() {
  Shape1->hide();
  Timer1->stop();
}

// --- The indicator --------------------------------------------------------------------------------

void Form1::Blink(platform::Color colour) {
  Shape1->SetFillColor(colour);
  Shape1->SetBorderColor(colour);
  Shape1->show();
  Shape1->raise();
  // Every blink gets its full count, also after one that a layout or an undo cut short.
  BlinkCount_ = kBlinkTicks;
  Timer1->start();
}

void Form1::Timer1_Timer() {
  Shape1->setVisible(Shape1->isHidden());
  --BlinkCount_;
  if (BlinkCount_ <= 0) {
    Shape1->hide();
    Timer1->stop();
    BlinkCount_ = kBlinkTicks;
  }
}

void Form1::PlayErrorSound() { common::PlayWav(state_.ctx, kSoundError); }

// --- End of game ----------------------------------------------------------------------------------

void Form1::AutoMoveToSol() {
  if (Ending()) return;
  const Outcome outcome = state_.table.AutoMoveToSol();
  PlayOutcome(outcome);
  if (outcome.allDone == kAllDoneWon) GameWon();
}

AllDoneResult Form1::CheckAllDone() {
  const Outcome outcome = state_.table.CheckAllDone();
  PlayOutcome(outcome);
  return outcome.allDone;
}

void Form1::GameWon() {
  // A program closed while the last cards went up neither announces nor counts the win.
  if (Ending()) return;
  Ask("Its all done!", "vbhappy+vbok");
  ActivityScope scope(activity_, Activity::Dealing);
  platform::SetMousePointer(platform::kHourglassPointer);
  Score1->SetWonSession(true);
  NewDeal();
  ArrangeCards(1.0f);
  platform::SetMousePointer(platform::kDefaultPointer);
}

// --- Undo and reset -------------------------------------------------------------------------------

void Form1::UndoMove() {
  ActivityScope scope(activity_, Activity::Dealing);
  PlayOutcome(state_.table.UndoMove());
}

void Form1::cmdundo_MouseUp(int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/) {
  if (activity_ != Activity::Idle) return;
  UndoMove();
}

void Form1::cmdreset_MouseUp(int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/) {
  if (activity_ != Activity::Idle) return;
  FreeCellTable& t = state_.table;
  if (t.UndoList.ListCount() == 0) {
    PlayErrorSound();
    return;
  }
  common::PlayWav(state_.ctx, kMenuSound);
  if (Ask("Reset cards?", "vbquestion+vbyesno") != platform::vbYes) return;
  ActivityScope scope(activity_, Activity::Dealing);
  platform::SetMousePointer(platform::kHourglassPointer);
  PlayOutcome(t.ResetToDeal());
  platform::SetMousePointer(platform::kDefaultPointer);
}

}  // namespace quandrel
