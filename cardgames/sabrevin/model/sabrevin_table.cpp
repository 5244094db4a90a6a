/*
 * Plays the number-deck free-cell game on a fixed layout, on top of FreeCellTable's piles, labels,
 * drag list and undo list. DealCards shuffles, deals five cards to each column, places every
 * pile's marker at fixed twip positions and leaves the deal as the only undo record. ReleaseCard
 * and DoubleClick choose a target and route to MoveToColumn, MoveToFreeCell or MoveToFoundation,
 * which wrap the base drops and return a SabrevinOutcome with an optional notice. AfterMove then
 * runs the automatic foundation moves and, only after them, tests for a blocked table.
 */
#include "sabrevin/model/sabrevin_table.h"

#include <string>

#include "numberdeck/freecell/rules.h"
#include "numberdeck/steps.h"
#include "platform/core/units.h"

namespace sabrevin {

using namespace numberdeck;

namespace {

// Deal position k goes to column k / 5, so positions 0-4 fill column 0 and positions 5-9 fill
// column 1.
constexpr int kCardsPerColumn = 5;

// Every computed place and hit-box edge goes through this rounding, so the places set by
// PlaceMarkers and the bounds used by FindDropStack agree.
int Round(double v) { return static_cast<int>(platform::RoundEven(v)); }

}  // namespace

// Sets the card size and the fixed layout, and sizes every label, markers included, as a card. It
// then places the markers, so a table has its piles in place even before a deal.
SabrevinTable::SabrevinTable() {
  CardWidth = 1065;
  CardHeight = 1440;
  BaseCardWidth = CardWidth;
  OriginLeft = kOrigin;
  OriginTop = kOrigin;
  RowStep = kRowStep;
  ColumnGap = kColumnGap;
  ShuffleKeyRange = kShuffleKeys;
  ZeroRuleDepth = kZeroDepth;
  for (Label& label : Labels) {
    label.Width = CardWidth;
    label.Height = CardHeight;
  }
  PlaceMarkers();
}

void SabrevinTable::PlaceMarkers() {
  // Every deal computes the same places; the layout never scales.
  const double cellStep = ColumnGap / 4.0 + CardWidth;
  for (int k = 0; k < kColumns; ++k) {
    StackLeft[k] = OriginLeft + (CardWidth + ColumnGap) * k;
    // Each column's marker is 150 + 1200 + 400 = 1750 down, which is the place of its first card.
    StackTop[k] = OriginTop + kColumnDrop + RowStep;
  }
  for (int k = 0; k < kCells; ++k) {
    // Cell k is at 150 + 1115 * k, which gives 150, 1265, 2380, 3495 and 4610.
    StackLeft[kFirstCell + k] = Round(cellStep * k + OriginLeft);
    StackTop[kFirstCell + k] = OriginTop;
  }
  for (int k = 0; k < kFoundations; ++k) {
    // The first foundation is at 1115 * 6 + 150 + 225 = 7065, and each one after it is 1115
    // further, so 8180, 9295 and so on.
    StackLeft[kFirstFoundation + k] = Round(cellStep * (k + 6) + OriginLeft + kFoundationShift);
    StackTop[kFirstFoundation + k] = OriginTop;
  }
  for (int p = 0; p < kPiles; ++p) {
    const int m = MarkerOfPile(p);
    LabelLeft[m] = StackLeft[p];
    LabelTop[m] = StackTop[p];
    Labels[m].Left = StackLeft[p];
    Labels[m].Top = StackTop[p];
    Labels[m].Visible = true;
    // Tying the marker to its pile through CardStack lets FindDropStack and MoveToFoundation read
    // a pile from a marker the same way they read it from a card.
    CardStack[m] = p;
    // A column marker shares its place with the column's first card, so it goes behind the cards.
    if (IsColumn(p)) SendToBack(m);
  }
}

Outcome SabrevinTable::DealCards(platform::Random& random) {
  // The layout values are reset before each shuffle, so every deal starts from the fixed layout
  // whatever they held before.
  OriginLeft = kOrigin;
  OriginTop = kOrigin;
  RowStep = kRowStep;
  ColumnGap = kColumnGap;
  ShuffleCards(random);
  ClearPiles();
  // CardOrder holds card numbers as text, in deal order.
  for (int k = 0; k < CardOrder.ListCount(); ++k) PutOnPile(std::stoi(CardOrder.List(k)), k / kCardsPerColumn);
  PlaceMarkers();
  // This runs after PlaceMarkers has sent the column markers back, and brings the markers in the
  // range starting at kFirstCellMarker forward.
  for (int m = kFirstCellMarker; m < kFirstColumnMarker; ++m) BringToFront(m);
  LayOutPiles();
  for (int c = 0; c < kCards; ++c) Labels[c].Visible = true;

  // The deal becomes the only undo record, and UndoMove and ResetToDeal return to it.
  UndoList.Clear();
  UndoList.AddItem(MakeUndoRecord());
  Outcome out;
  out.accepted = true;
  // The window gets a single LayOutAll signal instead of one step per card.
  out.steps.push_back(steps::Signal(StepKind::LayOutAll));
  return out;
}

// The candidates are tried in a fixed order: other columns' top cards, empty columns' markers,
// free cells, then foundations. The first hit wins.
DropTarget SabrevinTable::FindDropStack(int card) const {
  if (card < 0 || card >= kLabels) return {};
  const int x = Labels[card].Left;
  const int y = Labels[card].Top;
  const double w = CardWidth;
  const double h = CardHeight;
  auto hits = [&](int left, int top) {
    // With w = 1065 at left 150, l = -382 and the right bound is -382 + 1597.5. So a corner at x
    // from -381 to 1215 hits, while x = -382 misses.
    const int l = Round(left - w / 2);
    const int t = Round(top - h / 2);
    return l < x && x < l + 1.5 * w && t < y && y < t + 1.5 * h;
  };
  for (int k = 0; k < kColumns; ++k) {
    const int top = TopCardOf(k);
    // The card's own column is skipped, so a card released near where it started finds nothing
    // rather than itself.
    if (top >= 0 && k != CardStack[card] && hits(Labels[top].Left, Labels[top].Top)) return {DropKind::Column, top};
  }
  for (int k = 0; k < kColumns; ++k) {
    const int m = MarkerOfPile(k);
    // A column that still holds cards is hit only at its top card above, never at its marker.
    if (TopCardOf(k) < 0 && hits(LabelLeft[m], LabelTop[m])) return {DropKind::Column, m};
  }
  for (int p = kFirstCell; p < kFirstCell + kCells; ++p) {
    const int m = MarkerOfPile(p);
    // A free cell is found whether or not it holds a card, and MoveToFreeCell is left to decide
    // whether the move is allowed.
    if (hits(LabelLeft[m], LabelTop[m])) return {DropKind::Cell, m};
  }
  for (int p = kFirstFoundation; p < kFirstFoundation + kFoundations; ++p) {
    const int m = MarkerOfPile(p);
    if (hits(LabelLeft[m], LabelTop[m])) return {DropKind::Foundation, m};
  }
  return {};
}

SabrevinOutcome SabrevinTable::MoveToFreeCell(int card, int marker) { return DropOnCell(card, marker); }

SabrevinOutcome SabrevinTable::MoveToFoundation(int target, bool noUndo) {
  // target may be a foundation's marker or a card on it, and CardStack gives the pile for either.
  // Anything else is passed on as MarkerOfPile(-1).
  const int pile = target >= 0 && target < kLabels ? CardStack[target] : -1;
  return DropOnSol(MarkerOfPile(IsFoundation(pile) ? pile : -1), noUndo);
}

SabrevinOutcome SabrevinTable::MoveToColumn(int card, int target) {
  // DragList[0] is the run length n, DragList[1] is the grabbed card and DragList[n] is the run's
  // top card. The check below keeps these indices inside 1..kMaxRun.
  const int n = DragList[0];
  if (IsCard(card) && target >= 0 && target < kLabels && n >= 1 && n <= kMaxRun) {
    const int column = CardStack[target];
    const int grabbed = DragList[1];
    const int top = DragList[n];
    // Laid in order, a run parks all but one of its cards in the free cells on the way; this table
    // gives the empty columns no share in that.
    const bool inOrder = IsColumn(column) && column != CardStack[grabbed] && !freecell::FitsOnColumn(*this, top, target) &&
                         freecell::FitsOnColumn(*this, grabbed, target);
    // For example, the run 08S 07S 06S laid in order onto 09S has n = 3, so it needs two empty
    // free cells. With one, the cards go back and the notice is set.
    if (inOrder && CountEmptyCells() < n - 1) {
      SabrevinOutcome out = ReturnCards();
      out.message = kNotEnoughSpaces;
      return out;
    }
  }
  return DropOnStack(card, target);
}

void SabrevinTable::TakeOneCard(int card) {
  // Clearing first drops any run an earlier drag left behind, so only this one card moves.
  DragList.fill(0);
  DragList[0] = 1;
  DragList[1] = card;
}

SabrevinOutcome SabrevinTable::ReleaseCard(int index, int button) {
  SabrevinOutcome out;
  // Button 2 with no drag in progress is the right click, and button 1 during a drag is a drop.
  if (button == 2 && Dragging == kNotDragging) {
    // A right press lifts nothing, so a refusal has nothing to put back.
    DragStartLeft = -1;
    DragStartTop = -1;
    const int cell = FirstEmptyPile(PileRole::kCell);
    // Only the top card of its pile moves, and only when some free cell is empty. A foundation's
    // top card also qualifies, because the pile's kind is not checked.
    if (cell < 0 || !IsCard(index) || TopCardOf(CardStack[index]) != index) return out;
    TakeOneCard(index);
    out = MoveToFreeCell(index, MarkerOfPile(cell));
  } else if (button == 1 && Dragging == kDragging) {
    Dragging = kNotDragging;
    const DropTarget t = FindDropStack(index);
    // A drop over no pile puts the run back without asking for automatic moves.
    if (t.target == -1) return ReturnCards();
    switch (t.kind) {
      case DropKind::Column:
        out = MoveToColumn(index, t.target);
        break;
      case DropKind::Cell:
        out = MoveToFreeCell(index, t.target);
        break;
      case DropKind::Foundation:
        out = MoveToFoundation(t.target, false);
        break;
    }
  }
  // This is reached after every right-click move and every drop that found a target, and also by a
  // release that matches neither branch. The refusals above return without the flag.
  out.runAutoMoves = true;
  return out;
}

SabrevinOutcome SabrevinTable::DoubleClick(int index) {
  SabrevinOutcome out;
  if (!IsCard(index)) return out;
  const int pile = CardStack[index];
  // Only a column or a free cell qualifies, since both piles come before kFirstFoundation, and
  // only its top card.
  if (pile < 0 || pile >= kFirstFoundation || TopCardOf(pile) != index) return out;
  // The double click lifts nothing: the card moves from where it lies.
  DragStartLeft = -1;
  DragStartTop = -1;
  TakeOneCard(index);
  // Foundations are tried first, in order, so a card that could go both up and onto a column goes
  // up.
  for (int f = kFirstFoundation; f < kFirstFoundation + kFoundations; ++f) {
    if (freecell::FitsOnFoundation(*this, index, f)) {
      out = MoveToFoundation(MarkerOfPile(f), false);
      out.runAutoMoves = true;
      return out;
    }
  }
  for (int c = 0; c < kColumns; ++c) {
    const int top = TopCardOf(c);
    // An empty column is aimed at through its marker, and the first column that fits is taken.
    const int target = top >= 0 ? top : MarkerOfPile(c);
    if (freecell::FitsOnColumn(*this, index, target)) {
      out = MoveToColumn(index, target);
      out.runAutoMoves = true;
      return out;
    }
  }
  // When nothing fits, no move is tried and runAutoMoves stays unset.
  return out;
}

SabrevinOutcome SabrevinTable::AfterMove() {
  // The blocked test follows the automatic moves, or a card that could still go up would be missed.
  SabrevinOutcome out = AutoMoveToSol();
  if (out.allDone == kAllDoneBlocked) out.message = kNoMoreMoves;
  return out;
}

// Unlike AfterMove, this runs no automatic moves and sets no notice.
AllDoneResult SabrevinTable::CheckGameState() { return CheckAllDone().allDone; }

}  // namespace sabrevin
