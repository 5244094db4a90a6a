// The main window at play: the mouse on the cards, the steps of each command, the hint flash,
// undo, the deal and the reset.

#include <QLabel>
#include <QTimer>

#include "platform/widgets.h"
#include "common/module1.h"
#include "platform/core/units.h"
#include "platform/dialogs.h"
#include "trellimar/ui/card_surface.h"
#include "trellimar/ui/form1.h"

namespace trellimar {

namespace {

// The hint shows each blank in standard palette colour 2.
constexpr int kHintColour = 2;

}  // namespace

// --- Mouse on the cards ---------------------------------------------------------------------------

void Form1::Cardy_MouseDown(int Index, int Button, int Shift, QPoint global) {
  Grid& g = state_.grid;
  if (activity_ == Activity::Dragging && Button == kLeftButton && g.DragCard != Index) {
    // A new left press while a drag runs means its release never reached the card (the mouse was
    // taken away mid-drag): that card goes back to its place before the press is taken.
    g.SnapBack(g.DragCard);
    Cardy[g.DragCard]->Move(g.Cards[g.DragCard].Left, g.Cards[g.DragCard].Top);
    Spacer->hide();
    g.Dragging = 0;
    g.DragCard = kNoCard;
    activity_ = Activity::Idle;
  }
  if (activity_ != Activity::Idle) return;
  const Outcome outcome = g.BeginDrag(Index, Button, Shift);
  if (g.Dragging == 0) return;
  PlayOutcome(outcome);
  LastCursor = global;
  activity_ = Activity::Dragging;
}

void Form1::Cardy_MouseMove(int /*Index*/, int /*Button*/, int /*Shift*/, QPoint global) {
  if (activity_ != Activity::Dragging) return;
  Grid& g = state_.grid;
  // The cursor leads, not the point on the card, so the card follows it wherever it goes.
  const int dx = (global.x() - LastCursor.x()) * platform::kTwipsPerPixel;
  const int dy = (global.y() - LastCursor.y()) * platform::kTwipsPerPixel;
  LastCursor = global;
  g.CarryDrag(dx, dy);
  if (IsPlayingCard(g.DragCard)) Cardy[g.DragCard]->Move(g.Cards[g.DragCard].Left, g.Cards[g.DragCard].Top);
}

void Form1::Cardy_MouseUp(int Index, int Button, int Shift, int X, int Y) {
  if (activity_ != Activity::Idle && activity_ != Activity::Dragging) return;
  Grid& g = state_.grid;
  const Outcome outcome = g.ReleaseCard(Index, Button, Shift, X, Y);
  // Another button's release leaves a drag running.
  activity_ = g.Dragging != 0 ? Activity::Dragging : Activity::Idle;
  if (activity_ == Activity::Idle) PlayOutcome(outcome);
}

void Form1::Cardy_DblClick(int Index) {
  Grid& g = state_.grid;
  // Where the second press of a double click comes as a press too, it has started a drag of the
  // card; that drag ends where it began before the shift.
  if (activity_ == Activity::Dragging && g.DragCard == Index) {
    const Outcome back = g.ReleaseCard(Index, kLeftButton, 0, g.CardWidth / 2, g.CardHeight / 2);
    activity_ = Activity::Idle;
    PlayOutcome(back);
  }
  if (activity_ != Activity::Idle) return;
  PlayOutcome(g.DoubleClick(Index));
}

// --- Steps ----------------------------------------------------------------------------------------

void Form1::PlayOutcome(const Outcome& outcome) {
  pending_.insert(pending_.end(), outcome.steps.begin(), outcome.steps.end());
  if (activity_ != Activity::Playing) PlaySteps();
}

void Form1::PlaySteps() {
  activity_ = Activity::Playing;
  while (!pending_.empty() && !shell_.Ending()) {
    const Step step = pending_.front();
    pending_.pop_front();
    CardSurface* card = step.card >= 0 && step.card < kControls ? Cardy[step.card] : nullptr;
    switch (step.kind) {
      case StepKind::PlaceCard:
        if (card) {
          ShowFaces();
          card->Move(step.left, step.top);
          card->show();
        }
        break;
      case StepKind::RaiseCard:
        if (card) card->raise();
        break;
      case StepKind::ShowSpacer:
        Spacer->Move(step.left, step.top);
        Spacer->show();
        Spacer->raise();
        break;
      case StepKind::HideSpacer:
        Spacer->hide();
        break;
      case StepKind::FlashBlank:
        if (card) {
          // The rest of the steps wait for Timer1; the window takes no input meanwhile.
          flashing_ = step.card;
          flashColour_ = card->BackColor();
          card->SetBackColor(platform::QBColor(kHintColour));
          Timer1->start();
          return;
        }
        break;
      case StepKind::ShowMovesLeft:
        Label2->setText(QString::number(step.number));
        break;
      case StepKind::Message:
        MsgboxA(step.text, step.style);
        common::DoEvents();
        break;
      case StepKind::OfferHighScore:
        CheckHighScore(step.number);
        break;
      case StepKind::LayOutAll:
        common::LockUpdate(state_.ctx, Picture2, true);
        ShowAllCards();
        common::LockUpdate(state_.ctx, Picture2, false);
        break;
    }
  }
  activity_ = Activity::Idle;
}

void Form1::Timer1_Timer() {
  Timer1->stop();
  if (flashing_ != kNoCard) {
    Cardy[flashing_]->SetBackColor(flashColour_);
    flashing_ = kNoCard;
    PlaySteps();
  } else if (activity_ == Activity::Marking) {
    Block->hide();
    activity_ = Activity::Idle;
  }
}

// --- Undo, deal and reset -------------------------------------------------------------------------

void Form1::cmdUndo_MouseUp(int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/) {
  if (activity_ != Activity::Idle) return;
  PlayOutcome(state_.grid.Undo());
}

void Form1::Label3_Click() { DealAgain_MouseUp(1, 0, 0, 0); }

void Form1::DealAgain_MouseUp(int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/) {
  if (activity_ != Activity::Idle) return;
  Label3->hide();
  if (state_.grid.GameInProgress() && Ask("Cancel current game?", "vbyesno+vbquestion") != platform::vbYes) return;
  platform::SetMousePointer(platform::kHourglassPointer);
  const Outcome outcome = state_.grid.DealAgain(state_.ctx.random);
  platform::SetMousePointer(platform::kDefaultPointer);
  PlayOutcome(outcome);
}

void Form1::ResetCards_MouseUp(int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/) {
  if (activity_ != Activity::Idle) return;
  PlayOutcome(state_.grid.ResetCards());
}

}  // namespace trellimar
