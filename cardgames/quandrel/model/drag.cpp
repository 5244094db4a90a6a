/*
 * Carries a run of cards with the mouse on the table model. BeginDrag checks the run and records
 * where it started, CarryDrag moves its labels, and ReleaseCard sends a release either to
 * ReleaseDrag or to RightClickMove. ReleaseDrag finds the pile under the card and hands the drop
 * on. Dragging is -1 while a drag is in progress and 0 otherwise. DragList holds the carried
 * cards, and DragStartLeft and DragStartTop let ReturnCards put them back.
 */
#include <string>

#include "model/steps.h"
#include "model/table.h"
#include "platform/core/units.h"

namespace quandrel {

namespace {

// Strictly between, as the drop bounds are.
bool Inside(double low, double v, double high) { return low < v && v < high; }

}  // namespace

// A card can be picked up with the cards above it when it lies in a pile numbered below
// kFirstFoundation, every card above it shares its suit, and the values all step by one in the
// same direction. 7, 6, 5 and 7, 8 pass; 7, 6, 8 does not. A card on top of its pile always
// passes, since no step clears either flag.
bool Table::CanPickUpRun(int card) const {
  if (!IsCard(card)) return false;
  const int pile = CardStack[card];
  if (pile < 0 || pile >= kFirstFoundation) return false;
  const auto& list = Stacks[pile];
  const int p = list.Find(TwoDigits(card));
  if (p < 0) return false;
  const int count = list.ListCount();
  auto at = [&list](int i) { return std::stoi(list.List(i)); };
  const std::string suit = CardSuit(card);
  for (int i = p + 1; i < count; ++i) {
    if (CardSuit(at(i)) != suit) return false;
  }
  bool falling = true;
  bool rising = true;
  for (int i = p; i + 1 < count; ++i) {
    const int step = CardValue(at(i + 1)) - CardValue(at(i));
    falling = falling && step == -1;
    rising = rising && step == 1;
  }
  return falling || rising;
}

bool Table::BeginDrag(int card, int button, int shift) {
  // Reset first, so that a refused drag leaves ReturnCards with nothing to put back.
  DragStartLeft = -1;
  DragStartTop = -1;
  if (!IsCard(card) || CardCode[card].empty() || shift != 0 || button != 1) return false;
  if (!CanPickUpRun(card)) return false;
  const auto& list = Stacks[CardStack[card]];
  const int p = list.Find(TwoDigits(card));
  const int n = list.ListCount() - p;
  // DragList[0] holds the count, followed by the cards from the picked one to the top of the pile;
  // bringing each to the front in that order leaves the top card frontmost.
  DragList.fill(0);
  DragList[0] = n;
  for (int i = 0; i < n; ++i) {
    DragList[i + 1] = std::stoi(list.List(p + i));
    BringToFront(DragList[i + 1]);
  }
  // ReleaseCard treats a left release as a drop only while this is -1.
  Dragging = -1;
  DragStartLeft = Labels[card].Left;
  DragStartTop = Labels[card].Top;
  return true;
}

void Table::CarryDrag(int dx, int dy) {
  if (Dragging == 0) return;
  for (int i = 1; i <= DragList[0] && i <= kMaxRun; ++i) {
    Labels[DragList[i]].Left += dx;
    Labels[DragList[i]].Top += dy;
  }
}

DropTarget Table::FindDropTarget(int card) const {
  if (card < 0 || card >= kLabels) return {};
  const double x = Labels[card].Left;
  const double y = Labels[card].Top;
  const double w = CardWidth;
  const double h = CardHeight;
  // A marker accepts the card when the card's top-left corner lies strictly inside a box that
  // starts half a card left of and above the marker and is one and a half cards wide and high.
  // With a width of 400 and a marker at left 1000, x must lie between 800 and 1400.
  auto overMarker = [&](int m) {
    const double ex = static_cast<double>(platform::RoundEven(LabelLeft[m] - w * 0.5));
    const double ey = static_cast<double>(platform::RoundEven(LabelTop[m] - h * 0.5));
    return Inside(ex, x, ex + w * 1.5) && Inside(ey, y, ey + h * 1.5);
  };
  // Free cells are tried before foundations and columns, and the first match wins; m != card keeps
  // a label from matching itself.
  for (int m = kFirstCellMarker; m < kFirstCellMarker + kCells; ++m) {
    if (m != card && overMarker(m)) return {DropKind::Cell, m};
  }
  for (int m = kFirstFoundationMarker; m < kFirstFoundationMarker + kFoundations; ++m) {
    if (m != card && overMarker(m)) return {DropKind::Foundation, m};
  }
  // Columns are long, so only the horizontal position decides.
  for (int k = 0; k < kColumns; ++k) {
    // With a width of 400, a column at left 2000 takes x strictly between 1900 and 2340.
    const double fx = static_cast<double>(platform::RoundEven(StackLeft[k] - w / 4));
    if (Inside(fx, x, fx + w + w / 10)) {
      const int top = TopCardOf(k);
      // An empty column is aimed at through its marker.
      return {DropKind::Column, top >= 0 ? top : MarkerOfPile(k)};
    }
  }
  return {};
}

Outcome Table::ReturnCards() {
  Outcome out;
  if (DragStartLeft == -1) return out;
  int top = DragStartTop;
  for (int i = 1; i <= DragList[0] && i <= kMaxRun; ++i) {
    const int c = DragList[i];
    // Each card goes RowStep below the top just given to the card before it, so the run lies back
    // as a column from the start point; each move also becomes a ReturnCard step for the view.
    if (i > 1) top = Labels[DragList[i - 1]].Top + RowStep;
    Labels[c].Left = DragStartLeft;
    Labels[c].Top = top;
    out.steps.push_back(steps::OfCard(StepKind::ReturnCard, c, DragStartLeft, top));
  }
  return out;
}

Outcome Table::ReleaseCard(int index, int button) {
  // A left release counts only during a drag, and a right release only outside one; any other
  // release still asks for automatic moves.
  if (button == 1 && Dragging == -1) return ReleaseDrag(index);
  if (button == 2 && Dragging == 0) return RightClickMove(index);
  Outcome out;
  out.runAutoMoves = true;
  return out;
}

Outcome Table::ReleaseDrag(int card) {
  // The drag ends here, whatever the drop gives.
  Dragging = 0;
  const DropTarget t = FindDropTarget(card);
  Outcome out;
  if (t.target == -1) return ErrorAndReturn();
  switch (t.kind) {
    case DropKind::Column:
      out = DropOnStack(card, t.target);
      break;
    case DropKind::Cell:
      // A card from a free cell dropped on a free cell just goes back.
      if (!IsColumn(CardStack[card])) return ReturnCards();
      out = DropOnCell(card, t.target);
      break;
    case DropKind::Foundation:
      out = DropOnSol(card, t.target, 0);
      break;
  }
  // Only the three drops ask for automatic moves; the early returns hand on their outcome
  // unchanged.
  out.runAutoMoves = true;
  return out;
}

}  // namespace quandrel
