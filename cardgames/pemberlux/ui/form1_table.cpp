// The main window at play: the mouse on the cards, the stock buttons, the steps of each move,
// slides and waits, the win and the stock undo.

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QTimer>

#include "platform/widgets.h"
#include "common/box_control.h"
#include "common/module1.h"
#include "common/scores_box.h"
#include "numberdeck/ui/card_label.h"
#include "numberdeck/ui/window_support.h"
#include "ui/form1.h"

namespace pemberlux {

using namespace numberdeck;

namespace {

constexpr int kLeftButton = 1;

}  // namespace

// --- Mouse on the cards ---------------------------------------------------------------------------

void Form1::cardy_MouseDown(int Index, int Button, int Shift, QPoint global) {
  KlondikeTable& t = state_.table;
  if (activity_ == Activity::Dragging && Button == kLeftButton) {
    // A left press during a drag means its release never arrived: the cards go back first.
    pressesTaken_ &= ~kLeftButton;
    t.Dragging = kNotDragging;
    activity_ = Activity::Idle;
    PlayOutcome(t.ReturnCards());
  }
  // Other presses during a drag would reset where it began, and a refused drop could then not put
  // the cards back.
  if (activity_ != Activity::Idle) return;
  pressesTaken_ |= Button;
  if (!t.BeginDrag(Index, Button, Shift)) return;
  for (int i = 1; i <= t.DragList[0] && i <= kMaxRun; ++i) cardy[static_cast<std::size_t>(t.DragList[i])]->raise();
  LastCursor = global;
  activity_ = Activity::Dragging;
}

void Form1::cardy_MouseMove(int /*Index*/, int /*Button*/, int /*Shift*/, QPoint global) {
  if (activity_ != Activity::Dragging) return;
  KlondikeTable& t = state_.table;
  // The cursor leads, so the run follows it even where it leaves the pressed label behind.
  t.CarryDrag((global.x() - LastCursor.x()) * PixelTwipsX, (global.y() - LastCursor.y()) * PixelTwipsY);
  LastCursor = global;
  for (int i = 1; i <= t.DragList[0] && i <= kMaxRun; ++i) {
    const auto c = static_cast<std::size_t>(t.DragList[i]);
    cardy[c]->Move(t.Labels[c].Left, t.Labels[c].Top);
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
  Outcome outcome;
  {
    ActivityScope scope(activity_, Activity::Sliding);
    outcome = state_.table.ReleaseCard(Index, Button);
    PlayOutcome(outcome);
  }
  if (outcome.allDone == kAllDoneWon) GameWon();
}

void Form1::NextCard_MouseUp(int Index) {
  if (activity_ != Activity::Idle) return;
  ActivityScope scope(activity_, Activity::Sliding);
  common::PlayWav(state_.ctx, KlondikeTable::kSoundNextCard);
  PlayOutcome(Index == 1 ? state_.table.StockForward() : state_.table.StockBack());
}

// --- Steps of a move ------------------------------------------------------------------------------

void Form1::PlayOutcome(const Outcome& outcome) {
  // The close box may end the program during a slide; what the move had still to show is dropped.
  const bool returned = PlaySteps(outcome, state_.table, *this);
  if (ending_) return;
  if (!Score1->isHidden()) Score1->raise();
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
  PaintLabel(card);
  label->setVisible(look.Visible);
  label->raise();
}

void Form1::ReturnCard(int card, int left, int top) { cardy[static_cast<std::size_t>(card)]->Move(left, top); }

void Form1::RaiseCard(int card) { cardy[static_cast<std::size_t>(card)]->raise(); }

void Form1::LayOutAll() { ShowAllLabels(); }

void Form1::ShowFace(int card) { PaintLabel(card); }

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

// --- The win and the undo -------------------------------------------------------------------------

void Form1::DealNewGame() {
  ActivityScope scope(activity_, Activity::Dealing);
  NewDeal();
  ArrangeCards(1.0f);
  PlayOutcome(state_.table.StockForward());
  SaveCardOrder(DealOrderPath());
}

void Form1::GameWon() {
  // A program closed while the last card went up neither announces nor counts the win.
  if (ending_) return;
  for (const int p : state_.table.Layout.PilesOf(PileRole::kFoundation)) {
    for (const auto& item : state_.table.Stacks[static_cast<std::size_t>(p)].Items()) {
      const int c = CardOfItem(item);
      if (c < 0) continue;
      state_.table.BringToFront(c);
      cardy[static_cast<std::size_t>(c)]->raise();
    }
  }
  Ask("Its all done!", "vbhappy+vbok");
  platform::SetMousePointer(platform::kHourglassPointer);
  Score1->SetWonSession(true);
  DealNewGame();
  platform::SetMousePointer(platform::kDefaultPointer);
}

void Form1::UndoMove() {
  ActivityScope scope(activity_, Activity::Dealing);
  PlayOutcome(state_.table.UndoMove());
}

void Form1::cmdundo_MouseUp(int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/) {
  // With nothing to take back the button does nothing at all.
  if (activity_ != Activity::Idle || state_.table.UndoList.ListCount() == 0) return;
  UndoMove();
}

int Form1::MsgboxA(const std::string& prompt, const std::string& typ) { return MsgForm.MsgboxA(prompt, typ); }

}  // namespace pemberlux
