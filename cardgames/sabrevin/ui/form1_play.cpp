// The main window at play: what a release and a double click do on the table, the steps of each
// move, the automatic moves, the end of a game, undo and reset.

#include "platform/widgets.h"
#include "common/scores_box.h"
#include "platform/dialogs.h"
#include "sabrevin/ui/face_card.h"
#include "sabrevin/ui/form1.h"

namespace sabrevin {

using namespace numberdeck;

// --- Mouse on the cards ---------------------------------------------------------------------------

void Form1::ReleaseOnTable(int Index, int Button) {
  // The table turns the card index and mouse button into an outcome; its steps are played first,
  // and the automatic moves follow only when the outcome asks for them.
  const SabrevinOutcome outcome = state_.table.ReleaseCard(Index, Button);
  PlayOutcome(outcome);
  if (outcome.runAutoMoves) AfterMove();
}

void Form1::Cardy_DblClick(int Index) {
  // While the scope lives the activity is Sliding, so every handler that returns unless idle
  // ignores clicks during the move and its automatic moves.
  if (activity_ != Activity::Idle) return;
  ActivityScope scope(activity_, Activity::Sliding);
  const SabrevinOutcome outcome = state_.table.DoubleClick(Index);
  PlayOutcome(outcome);
  if (outcome.runAutoMoves) AfterMove();
}

void Form1::AfterMove() {
  // Nothing runs once Ending() holds; otherwise the table's own follow-up moves are played, and a
  // result of kAllDoneWon leads to GameWon.
  if (Ending()) return;
  const SabrevinOutcome outcome = state_.table.AfterMove();
  PlayOutcome(outcome);
  if (outcome.allDone == kAllDoneWon) GameWon();
}

void Form1::GameWon() {
  if (Ending()) return;
  Ask(kAllDone, "vbhappy+vbok");
  // The message comes first; the session is marked won and the new deal made under Dealing.
  ActivityScope scope(activity_, Activity::Dealing);
  platform::SetMousePointer(platform::kHourglassPointer);
  Score1->SetWonSession(true);
  NewDeal();
  platform::SetMousePointer(platform::kDefaultPointer);
}

// --- Steps of a move ------------------------------------------------------------------------------

void Form1::PlayOutcome(const Outcome& outcome) {
  PlaySteps(outcome, state_.table, *this);
  // PlaceCard raises each moved card over the rest, so the overlays are raised again afterwards
  // unless the window is ending.
  if (!Ending()) KeepOverlaysInFront();
}

void Form1::PlayOutcome(const SabrevinOutcome& outcome) {
  PlayOutcome(static_cast<const Outcome&>(outcome));
  // The table's message, when there is one, is shown as an error once its steps are played.
  if (!Ending() && !outcome.message.empty()) Ask(outcome.message, "vbcritical+vbok");
}

void Form1::PlaceCard(int card, int left, int top, const Label& /*look*/) {
  FaceCard* face = Cardy[static_cast<std::size_t>(card)];
  face->Move(left, top);
  face->raise();
}

// --- Undo and reset -------------------------------------------------------------------------------

void Form1::UndoMove() {
  // cmdundo_MouseUp checks for idle first; with an empty undo list nothing is played.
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
  // With no move made there is nothing to reset, so no question is asked.
  if (t.UndoList.ListCount() == 0) return;
  if (Ask("Reset cards?", "vbquestion+vbyesno") != platform::vbYes) return;
  ActivityScope scope(activity_, Activity::Dealing);
  platform::SetMousePointer(platform::kHourglassPointer);
  PlayOutcome(t.ResetToDeal());
  platform::SetMousePointer(platform::kDefaultPointer);
}

void Form1::cmdnewgame_MouseUp(int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/) {
  if (activity_ != Activity::Idle) return;
  // A won game is left without the question; any other needs a Yes, and giving it up then counts
  // as a lost session.
  if (state_.table.CheckGameState() != kAllDoneWon && Ask("Abandon current game?", "vbquestion+vbyesno") != platform::vbYes)
    return;
  ActivityScope scope(activity_, Activity::Dealing);
  platform::SetMousePointer(platform::kHourglassPointer);
  Score1->SetLostSession(true);
  NewDeal();
  platform::SetMousePointer(platform::kDefaultPointer);
}

}  // namespace sabrevin
