// The main window at play: what a release does on the table, the stock buttons, the steps of each
// move, the win and the stock undo.

#include "platform/widgets.h"
#include "common/box_control.h"
#include "common/module1.h"
#include "common/scores_box.h"
#include "numberdeck/ui/card_label.h"
#include "numberdeck/ui/window_support.h"
#include "pemberlux/ui/form1.h"

namespace pemberlux {

using namespace numberdeck;

// --- A release on the table and the stock buttons --------------------------------------------------

void Form1::ReleaseOnTable(int Index, int Button) {
  const Outcome outcome = state_.table.ReleaseCard(Index, Button);
  PlayOutcome(outcome);
  if (outcome.allDone == kAllDoneWon) GameWon();
}

void Form1::NextCard_MouseUp(int Index) {
  if (activity_ != Activity::Idle) return;
  ActivityScope scope(activity_, Activity::Sliding);
  common::PlayWav(state_.ctx, KlondikeTable::kSoundNextCard);
  PlayOutcome(Index == 1 ? state_.table.StockForward() : state_.table.StockBack());
}

// --- Steps of a move ------------------------------------------------------------------------------

void Form1::PlaceCard(int card, int left, int top, const Label& look) {
  CardLabel* label = cardy[static_cast<std::size_t>(card)];
  label->Move(left, top);
  label->SetBorderStyle(look.BorderStyle);
  label->SetFontUnderline(look.FontUnderline);
  PaintLabel(card);
  label->setVisible(look.Visible);
  label->raise();
}

void Form1::ShowFace(int card) { PaintLabel(card); }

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
  if (Ending()) return;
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

}  // namespace pemberlux
