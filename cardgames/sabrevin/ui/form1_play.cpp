// The main window at play: the mouse on the cards, the steps of each move, slides, the automatic
// moves, the end of a game, undo and reset.

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QTimer>

#include "platform/widgets.h"
#include "common/module1.h"
#include "common/scores_box.h"
#include "platform/core/units.h"
#include "platform/dialogs.h"
#include "numberdeck/ui/window_support.h"
#include "ui/face_card.h"
#include "ui/form1.h"

namespace sabrevin {

using namespace numberdeck;

namespace {

constexpr int kLeftButton = 1;

}  // namespace

// --- Mouse on the cards ---------------------------------------------------------------------------

void Form1::Cardy_MouseDown(int Index, int Button, int Shift, QPoint global) {
  SabrevinTable& t = state_.table;
  if (activity_ == Activity::Dragging && Button == kLeftButton) {
    // A left press while a drag runs means its release never came: that drag's cards go back first.
    pressesTaken_ &= ~kLeftButton;
    t.Dragging = kNotDragging;
    activity_ = Activity::Idle;
    PlayOutcome(t.ReturnCards());
  }
  // During a drag the other buttons are ignored: a press would forget where the drag began.
  if (activity_ != Activity::Idle) return;
  pressesTaken_ |= Button;
  if (!t.BeginDrag(Index, Button, Shift)) return;
  for (int i = 1; i <= t.DragList[0] && i <= kMaxRun; ++i) Cardy[static_cast<std::size_t>(t.DragList[i])]->raise();
  KeepOverlaysInFront();
  LastCursor = global;
  activity_ = Activity::Dragging;
}

void Form1::Cardy_MouseMove(int /*Index*/, int /*Button*/, int /*Shift*/, QPoint global) {
  if (activity_ != Activity::Dragging) return;
  SabrevinTable& t = state_.table;
  const int dx = (global.x() - LastCursor.x()) * platform::kTwipsPerPixel;
  const int dy = (global.y() - LastCursor.y()) * platform::kTwipsPerPixel;
  LastCursor = global;
  t.CarryDrag(dx, dy);
  for (int i = 1; i <= t.DragList[0] && i <= kMaxRun; ++i) {
    const auto c = static_cast<std::size_t>(t.DragList[i]);
    Cardy[c]->Move(t.Labels[c].Left, t.Labels[c].Top);
  }
}

void Form1::Cardy_MouseUp(int Index, int Button, int /*Shift*/, QPoint /*global*/) {
  const bool taken = (pressesTaken_ & Button) != 0;
  pressesTaken_ &= ~Button;
  // A release whose press the table did not take (a double click's, or one made while busy)
  // belongs to no command.
  if (!taken) return;
  if (activity_ == Activity::Dragging) {
    if (Button != kLeftButton) return;
    activity_ = Activity::Idle;
  } else if (activity_ != Activity::Idle) {
    return;
  }
  ActivityScope scope(activity_, Activity::Sliding);
  const SabrevinOutcome outcome = state_.table.ReleaseCard(Index, Button);
  PlayOutcome(outcome);
  if (outcome.runAutoMoves) AfterMove();
}

void Form1::Cardy_DblClick(int Index) {
  if (activity_ != Activity::Idle) return;
  ActivityScope scope(activity_, Activity::Sliding);
  const SabrevinOutcome outcome = state_.table.DoubleClick(Index);
  PlayOutcome(outcome);
  if (outcome.runAutoMoves) AfterMove();
}

void Form1::AfterMove() {
  if (ending_) return;
  const SabrevinOutcome outcome = state_.table.AfterMove();
  PlayOutcome(outcome);
  if (outcome.allDone == kAllDoneWon) GameWon();
}

void Form1::GameWon() {
  if (ending_) return;
  Ask(kAllDone, "vbhappy+vbok");
  ActivityScope scope(activity_, Activity::Dealing);
  platform::SetMousePointer(platform::kHourglassPointer);
  Score1->SetWonSession(true);
  NewDeal();
  platform::SetMousePointer(platform::kDefaultPointer);
}

// --- Steps of a move ------------------------------------------------------------------------------

void Form1::PlayOutcome(const SabrevinOutcome& outcome) {
  PlaySteps(outcome, state_.table, *this);
  if (ending_) return;
  KeepOverlaysInFront();
  if (!outcome.message.empty()) Ask(outcome.message, "vbcritical+vbok");
}

void Form1::PlaceCard(int card, int left, int top, const Label& /*look*/) {
  FaceCard* face = Cardy[static_cast<std::size_t>(card)];
  face->Move(left, top);
  face->raise();
}

void Form1::ReturnCard(int card, int left, int top) { Cardy[static_cast<std::size_t>(card)]->Move(left, top); }

void Form1::RaiseCard(int card) { Cardy[static_cast<std::size_t>(card)]->raise(); }

void Form1::SlideCard(int card, int left, int top) {
  if (!IsCard(card)) return;
  ActivityScope scope(activity_, Activity::Sliding);
  SlideLabel(*Cardy[static_cast<std::size_t>(card)], state_.table.AnimSteps, left, top, [this] {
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

// --- Undo and reset -------------------------------------------------------------------------------

void Form1::UndoMove() {
  ActivityScope scope(activity_, Activity::Dealing);
  if (state_.table.UndoList.ListCount() == 0) return;
  PlayOutcome(state_.table.UndoMove());
}

void Form1::cmdundo_MouseUp(int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/) {
  if (activity_ != Activity::Idle) return;
  UndoMove();
}

void Form1::CmdReset_MouseUp(int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/) {
  if (activity_ != Activity::Idle) return;
  SabrevinTable& t = state_.table;
  if (t.UndoList.ListCount() == 0) return;
  if (Ask("Reset cards?", "vbquestion+vbyesno") != platform::vbYes) return;
  ActivityScope scope(activity_, Activity::Dealing);
  platform::SetMousePointer(platform::kHourglassPointer);
  PlayOutcome(t.ResetToDeal());
  platform::SetMousePointer(platform::kDefaultPointer);
}

void Form1::cmdnewgame_MouseUp(int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/) {
  if (activity_ != Activity::Idle) return;
  if (state_.table.CheckGameState() != kAllDoneWon && Ask("Abandon current game?", "vbquestion+vbyesno") != platform::vbYes)
    return;
  ActivityScope scope(activity_, Activity::Dealing);
  platform::SetMousePointer(platform::kHourglassPointer);
  Score1->SetLostSession(true);
  NewDeal();
  platform::SetMousePointer(platform::kDefaultPointer);
}

// --- Shared helpers -------------------------------------------------------------------------------

int Form1::MsgboxA(const std::string& prompt, const std::string& typ) { return MsgForm.MsgboxA(prompt, typ); }

int Form1::Ask(const std::string& prompt, const std::string& typ) {
  ActivityScope scope(activity_, Activity::Asking);
  const int answer = MsgboxA(prompt, typ);
  DoEvents();
  return answer;
}

}  // namespace sabrevin
