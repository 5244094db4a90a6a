// The main window at play: the mouse on the cards, the steps of each move, slides and waits, the
// blink, the end of a game, undo and reset.

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QTimer>

#include "platform/widgets.h"
#include "common/box_control.h"
#include "common/module1.h"
#include "common/scores_box.h"
#include "platform/core/units.h"
#include "platform/dialogs.h"
#include "numberdeck/ui/card_label.h"
#include "ui/form1.h"
#include "numberdeck/ui/indicator_shape.h"
#include "numberdeck/ui/window_support.h"

namespace quandrel {

using namespace numberdeck;

namespace {

constexpr int kLeftButton = 1;

}  // namespace

// --- Mouse on the cards ---------------------------------------------------------------------------

void Form1::cardy_MouseDown(int Index, int Button, int Shift, QPoint global) {
  FreeCellTable& t = state_.table;
  if (activity_ == Activity::Dragging && Button == kLeftButton) {
    // A new left press while a drag runs means its release never reached us (the mouse was taken
    // away mid-drag): end that drag by putting its cards back before taking the press.
    pressesTaken_ &= ~kLeftButton;
    t.Dragging = kNotDragging;
    activity_ = Activity::Idle;
    ReturnCards();
  }
  // During a drag the other buttons are ignored: a press would reset where the drag began, and
  // a refused drop could then not put the cards back.
  if (activity_ != Activity::Idle) return;
  pressesTaken_ |= Button;
  if (!t.BeginDrag(Index, Button, Shift)) return;
  for (int i = 1; i <= t.DragList[0] && i <= kMaxRun; ++i) cardy[static_cast<std::size_t>(t.DragList[i])]->raise();
  KeepOverlaysInFront();
  LastCursor = global;
  activity_ = Activity::Dragging;
}

void Form1::cardy_MouseMove(int /*Index*/, int /*Button*/, int /*Shift*/, QPoint global) {
  if (activity_ != Activity::Dragging) return;
  FreeCellTable& t = state_.table;
  // The cursor, not the event's place on the label, leads: the run follows it even where it
  // leaves the pressed label behind.
  const int dx = (global.x() - LastCursor.x()) * PixelTwipsX;
  const int dy = (global.y() - LastCursor.y()) * PixelTwipsY;
  LastCursor = global;
  t.CarryDrag(dx, dy);
  for (int i = 1; i <= t.DragList[0] && i <= kMaxRun; ++i) {
    const int c = t.DragList[i];
    cardy[static_cast<std::size_t>(c)]->Move(t.Labels[static_cast<std::size_t>(c)].Left,
                                             t.Labels[static_cast<std::size_t>(c)].Top);
  }
}

void Form1::cardy_MouseUp(int Index, int Button, int /*Shift*/, QPoint /*global*/) {
  const bool taken = (pressesTaken_ & Button) != 0;
  pressesTaken_ &= ~Button;
  // A release whose press came while the table was busy belongs to no command.
  if (!taken) return;
  if (activity_ == Activity::Dragging) {
    if (Button != kLeftButton) return;
    activity_ = Activity::Idle;
  } else if (activity_ != Activity::Idle) {
    return;
  }
  ActivityScope scope(activity_, Activity::Sliding);
  const Outcome outcome = state_.table.ReleaseCard(Index, Button);
  PlayOutcome(outcome);
  if (outcome.runAutoMoves) AutoMoveToSol();
}

void Form1::ReturnCards() { PlayOutcome(state_.table.ReturnCards()); }

// --- Steps of a move ------------------------------------------------------------------------------

void Form1::PlayOutcome(const Outcome& outcome) {
  // The close box may end the program during a slide or a wait; what the move had still to show
  // or sound is dropped with the window.
  const bool returned = PlaySteps(outcome, state_.table, *this);
  if (ending_) return;
  KeepOverlaysInFront();
  if (returned) {
    ActivityScope scope(activity_, Activity::Returning);
    DoEvents();
  }
}

void Form1::PlaySound(const std::string& sound) { common::PlayWav(state_.ctx, sound); }

void Form1::PlaceCard(int card, int left, int top, const Label& look) {
  CardLabel* label = cardy[static_cast<std::size_t>(card)];
  label->Move(left, top);
  label->SetBorderStyle(look.BorderStyle);
  label->SetFontUnderline(look.FontUnderline);
  label->raise();
}

void Form1::ReturnCard(int card, int left, int top) { cardy[static_cast<std::size_t>(card)]->Move(left, top); }

void Form1::RaiseCard(int card) { cardy[static_cast<std::size_t>(card)]->raise(); }

void Form1::BlinkRed() { Blink(state_.AlertColor); }

void Form1::BlinkDone() { Blink(state_.DoneColor); }

void Form1::HideIndicator() { Shape1->hide(); }

void Form1::StopBlink() {
  Shape1->hide();
  Timer1->stop();
}

void Form1::LayOutAll() { ShowAllLabels(); }

void Form1::SlideCard(int card, int left, int top) {
  if (!IsCard(card)) return;
  ActivityScope scope(activity_, Activity::Sliding);
  SlideLabel(*cardy[static_cast<std::size_t>(card)], state_.table.AnimSteps, left, top, [this] {
    WaitTimer2(kSlidePause);
    return !ending_;
  });
}

void Form1::WaitTimer2(int ms) {
  ActivityScope scope(activity_, Activity::Waiting);
  WaitForTick(*Timer2, ms, waitPump_);
}

void Form1::Timer2_Timer() { Timer2->stop(); }

void Form1::DoEvents() { QCoreApplication::processEvents(); }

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
  if (ending_) return;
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
  if (ending_) return;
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

void Form1::Score1_MouseUp(int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/) { Score1->hide(); }

// --- Shared helpers -------------------------------------------------------------------------------

int Form1::MsgboxA(const std::string& prompt, const std::string& typ) { return MsgForm.MsgboxA(prompt, typ); }

}  // namespace quandrel
