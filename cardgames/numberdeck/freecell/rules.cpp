#include <algorithm>
#include <string>

#include "numberdeck/steps.h"
#include "numberdeck/freecell/free_cell_table.h"
#include "numberdeck/freecell/rules.h"

namespace numberdeck {

namespace {

constexpr int kLongColumn = 7;

}  // namespace

Outcome FreeCellTable::DropOnCell(int card, int marker) {
  if (!IsCard(card) || marker < kFirstCellMarker || marker >= kFirstCellMarker + kCells) return ErrorAndReturn();
  const int pile = PileOfMarker(marker);
  if (!freecell::CellTakes(*this, pile, DragList[0])) return ErrorAndReturn();
  UndoList.AddItem(MakeUndoRecord());
  Outcome out;
  out.accepted = true;
  Labels[card].Left = Labels[marker].Left;
  Labels[card].Top = Labels[marker].Top;
  BringToFront(card);
  MoveCardToPile(card, pile);
  out.steps.push_back(steps::OfCard(StepKind::PlaceCard, card, Labels[card].Left, Labels[card].Top));
  out.steps.push_back(steps::Sound(kSoundDropOnEmpty));
  return out;
}

Outcome FreeCellTable::DropOnSol(int marker, bool noUndo) {
  // Only one card at a time goes up; a run dropped here is refused as a whole rather than split.
  if (DragList[0] != 1 || marker < kFirstFoundationMarker || marker >= kFirstFoundationMarker + kFoundations) {
    return ErrorAndReturn();
  }
  const int c = DragList[1];
  if (!IsCard(c)) return ErrorAndReturn();
  const int pile = PileOfMarker(marker);
  if (!freecell::FitsOnFoundation(*this, c, pile)) return ErrorAndReturn();

  if (!noUndo) UndoList.AddItem(MakeUndoRecord());
  Outcome out;
  out.accepted = true;
  const int left = Labels[marker].Left;
  const int top = Labels[marker].Top;
  if (AnimSteps > 0) out.steps.push_back(steps::OfCard(StepKind::SlideCard, c, left, top));
  MoveCardToPile(c, pile);
  Labels[c].Left = left;
  Labels[c].Top = top;
  Labels[c].BorderStyle = 0;
  Labels[c].FontUnderline = true;
  BringToFront(c);
  out.steps.push_back(steps::OfCard(StepKind::PlaceCard, c, left, top));
  out.steps.push_back(steps::Sound(kSoundDropOnSol));
  return out;
}

int FreeCellTable::CountNinesInCells() const {
  int nines = 0;
  for (int p = kFirstCell; p < kFirstCell + kCells; ++p) {
    const int c = TopCardOf(p);
    if (c >= 0 && CardValue(c) == 9) ++nines;
  }
  return nines;
}

int FreeCellTable::CountEmptyColumns() const { return CountEmptyPiles(PileRole::kColumn); }

int FreeCellTable::CountEmptyCells() const { return CountEmptyPiles(PileRole::kCell); }

int FreeCellTable::FreeSpace(int grabbedCard) const {
  // Empty columns take only a 9, so they add room only as a place for a 9 that waits in a free
  // cell; a grabbed 9 needs that place itself.
  int free = CountEmptyCells();
  const int nines = CountNinesInCells();
  const int empty = CountEmptyColumns();
  if (nines > 0 && empty > 0) {
    free += std::min(nines, empty);
    if (CardValue(grabbedCard) == 9) --free;
  }
  return free;
}

bool FreeCellTable::CheckLongColumn(int pile) const {
  if (pile < 0 || pile >= kPiles) return false;
  const auto& list = Stacks[pile];
  return list.ListCount() > kLongColumn && CardValue(std::stoi(list.List(0))) != 9;
}

Outcome FreeCellTable::DropOnStack(int card, int target) {
  const int n = DragList[0];
  if (!IsCard(card) || target < 0 || target >= kLabels || n < 1 || n > kMaxRun) return ErrorAndReturn();
  const int s = CardStack[card];
  const int d = CardStack[target];
  if (!IsColumn(d)) return ErrorAndReturn();
  // Back onto its own column: nothing to say, the cards just go back.
  if (d == s) return ReturnCards();
  const int grabbed = DragList[1];
  const int top = DragList[n];
  // The run is laid reversed when its top card fits, in order when its grabbed card does.
  bool reversed = false;
  if (freecell::FitsOnColumn(*this, top, target)) {
    reversed = true;
  } else if (freecell::FitsOnColumn(*this, grabbed, target)) {
    if (FreeSpace(grabbed) < n - 1) {
      Outcome out = ErrorAndReturn();
      out.steps.push_back(steps::Signal(StepKind::BlinkRed));
      return out;
    }
  } else {
    return ErrorAndReturn();
  }

  UndoList.AddItem(MakeUndoRecord());
  Outcome out;
  out.accepted = true;
  const int x = Labels[target].Left;
  const int y0 = Labels[target].Top;
  const int baseRow = IsMarker(target) ? 1 : 0;
  for (int k = 1; k <= n; ++k) {
    // The reversed lay places the run's top card first, as if it moved card by card.
    const int c = reversed ? DragList[n - k + 1] : DragList[k];
    if (reversed && AnimSteps > 0) out.steps.push_back(steps::OfCard(StepKind::SlideCard, c, x, y0));
    MoveCardToPile(c, d);
    Labels[c].Left = x;
    Labels[c].Top = y0 + (k - baseRow) * RowStep;
    BringToFront(c);
    out.steps.push_back(steps::OfCard(StepKind::PlaceCard, c, x, Labels[c].Top));
  }
  if (CheckLongColumn(d)) out.steps.push_back(steps::Signal(StepKind::BlinkRed));
  out.steps.push_back(steps::Sound(n == 1 ? kSoundDropOne : kSoundDropOnStack));
  return out;
}

Outcome FreeCellTable::RightClickMove(int index) {
  // A right press starts no drag, so nothing may be "returned" to an earlier drag's start.
  DragStartLeft = -1;
  DragStartTop = -1;
  // Place markers have nothing to move.
  if (!IsCard(index)) return ErrorAndReturn();
  DragList.fill(0);
  DragList[0] = 1;
  DragList[1] = index;

  const int p = CardStack[index];
  if (p < 0 || p >= kPiles || Stacks[p].ListCount() == 0) return ErrorAndReturn();
  if (IsFoundation(p)) {
    Outcome out;
    out.steps.push_back(steps::Sound(kSoundError));
    return out;
  }
  if (TopCardOf(p) != index) return ErrorAndReturn();

  auto thenAuto = [](Outcome out) {
    out.runAutoMoves = true;
    return out;
  };

  const int v = CardValue(index);
  const int emptyColumn = FirstEmptyPile(PileRole::kColumn);
  const int emptyCell = FirstEmptyPile(PileRole::kCell);
  if (v == 9) {
    if (IsCell(p)) {
      if (emptyColumn >= 0) return thenAuto(DropOnStack(index, MarkerOfPile(emptyColumn)));
      return thenAuto(ErrorAndReturn());
    }
    if (Stacks[p].ListCount() > 1 && emptyColumn >= 0) return thenAuto(DropOnStack(index, MarkerOfPile(emptyColumn)));
    if (emptyCell >= 0) return thenAuto(DropOnCell(index, MarkerOfPile(emptyCell)));
  }
  for (const int k : Layout.PilesOf(PileRole::kColumn)) {
    const int t = TopCardOf(k);
    if (t >= 0 && freecell::FitsOnColumn(*this, index, t)) return thenAuto(DropOnStack(index, t));
  }
  if (IsColumn(p) && emptyCell >= 0) return thenAuto(DropOnCell(index, MarkerOfPile(emptyCell)));
  return ErrorAndReturn();
}

}  // namespace numberdeck
