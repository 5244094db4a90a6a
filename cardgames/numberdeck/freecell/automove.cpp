#include <string>

#include "numberdeck/steps.h"
#include "numberdeck/freecell/free_cell_table.h"
#include "numberdeck/freecell/rules.h"

namespace numberdeck {

FreeCellTable::AutoMove FreeCellTable::NextAutoMove() const {
  for (const int j : Layout.PilesOf(PileRole::kFoundation)) {
    // An empty foundation takes the 0 of the lowest-numbered pile that shows one.
    for (int k = 0; k < kFirstFoundation; ++k) {
      const int a = TopCardOf(k);
      if (a >= 0 && freecell::FitsOnFoundation(*this, a, j)) return {a, j};
    }
  }
  return {};
}

bool FreeCellTable::AnyFoundationMove() const { return NextAutoMove().card >= 0; }

Outcome FreeCellTable::AutoMoveToSol() {
  // Only a won table stops the moves up front; whether the table is blocked is decided after
  // them, or a card that could still go up would be missed.
  if (CardsOffFoundations() == 0) return CheckAllDone();

  Outcome out;
  int moved = 0;
  for (AutoMove next = NextAutoMove(); next.card >= 0; next = NextAutoMove()) {
    DragList.fill(0);
    DragList[0] = 1;
    DragList[1] = next.card;
    steps::Append(out, DropOnSol(MarkerOfPile(next.foundation), true));
    ++moved;
  }
  if (moved > 0) {
    for (int j = kFirstFoundation; j < kFirstFoundation + kFoundations; ++j) {
      for (const auto& item : Stacks[j].Items()) {
        const int c = std::stoi(item);
        BringToFront(c);
        out.steps.push_back(steps::OfCard(StepKind::RaiseCard, c));
      }
    }
  }
  steps::Append(out, CheckAllDone());
  return out;
}

Outcome FreeCellTable::CheckAllDone() {
  Outcome out;
  out.steps.push_back(steps::Signal(StepKind::HideIndicator));
  if (CardsOffFoundations() == 0) {
    out.allDone = kAllDoneWon;
    out.steps.push_back(steps::Signal(StepKind::BlinkDone));
    out.steps.push_back(steps::Sound(kSoundDone));
    return out;
  }
  out.allDone = kAllDoneOpen;
  if (CountEmptyCells() > 0) return out;
  // With every free cell taken, a move is left when a top card can go up, can go onto the card
  // one higher of its suit on a column, or is a 9 that an empty column would take. Runs need
  // no test of their own: a run that fits has a top card that fits, or needs room that only a 9
  // in a free cell beside an empty column gives.
  if (AnyFoundationMove()) return out;
  const bool emptyColumn = CountEmptyColumns() > 0;
  for (int p = 0; p < kFirstFoundation; ++p) {
    const int a = TopCardOf(p);
    if (a < 0) continue;
    const int v = CardValue(a);
    if (v == 9) {
      if (emptyColumn) return out;
      continue;
    }
    for (const int k : Layout.PilesOf(PileRole::kColumn)) {
      const int t = TopCardOf(k);
      if (t >= 0 && freecell::FitsOnColumn(*this, a, t)) return out;
    }
  }
  out.allDone = kAllDoneBlocked;
  out.steps.push_back(steps::Signal(StepKind::BlinkRed));
  return out;
}

}  // namespace numberdeck
