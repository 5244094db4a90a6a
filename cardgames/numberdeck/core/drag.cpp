/*
 * Drag handling for the table. BeginDrag picks up a card together with every card above it,
 * provided they form a run, and records where the card started. CarryDrag moves the lifted cards.
 * FindDropTarget decides what the dragged card was dropped on. ReturnCards puts the cards back and
 * records a step for each, and ErrorAndReturn adds an error sound before those steps. DragList[0]
 * holds the count, and DragList[1..] holds the cards from the bottom up.
 */
#include <string>

#include "numberdeck/steps.h"
#include "numberdeck/table.h"
#include "platform/core/units.h"

namespace numberdeck {

namespace {

// Strictly between, as the drop bounds are.
bool Inside(double low, double v, double high) { return low < v && v < high; }

}  // namespace

bool Table::BeginDrag(int card, int button, int shift) {
  // The start is cleared first, so after a refused drag ReturnCards does nothing.
  DragStartLeft = -1;
  DragStartTop = -1;
  // Only button 1 with no shift state starts a drag.
  if (!IsCard(card) || CardCode[card].empty() || shift != 0 || button != 1) return false;
  if (!CanPickUpRun(card)) return false;
  const auto& list = Stacks[CardStack[card]];
  const int p = list.Find(TwoDigits(card));
  // Counts from the card to the top: in a list of 5 with the card at index 2, 3 cards are lifted.
  const int n = list.ListCount() - p;
  DragList.fill(0);
  DragList[0] = n;
  for (int i = 0; i < n; ++i) {
    DragList[i + 1] = std::stoi(list.List(p + i));
    // Each card is raised in turn from the bottom up, so the top of the run ends frontmost.
    BringToFront(DragList[i + 1]);
  }
  Dragging = kDragging;
  DragStartLeft = Labels[card].Left;
  DragStartTop = Labels[card].Top;
  return true;
}

// A run has one suit and steps of exactly 1, either all falling or all rising. For example 5, 4, 3
// is a run and 5, 4, 5 is not; a single card is a run.
bool Table::IsRunFrom(int pile, int position) const {
  if (pile < 0 || pile >= kPiles) return false;
  const auto& list = Stacks[pile];
  const int count = list.ListCount();
  if (position < 0 || position >= count) return false;
  auto at = [&list](int i) { return CardOfItem(list.List(i)); };
  const std::string suit = CardSuit(at(position));
  bool falling = true;
  bool rising = true;
  for (int i = position; i + 1 < count; ++i) {
    // Any item that is not a card breaks the run.
    if (at(i + 1) < 0 || CardSuit(at(i + 1)) != suit) return false;
    const int step = CardValue(at(i + 1)) - CardValue(at(i));
    falling = falling && step == -1;
    rising = rising && step == 1;
  }
  return falling || rising;
}

void Table::CarryDrag(int dx, int dy) {
  if (Dragging == kNotDragging) return;
  // Never moves more than kMaxRun cards, whatever DragList[0] says.
  for (int i = 1; i <= DragList[0] && i <= kMaxRun; ++i) {
    Labels[DragList[i]].Left += dx;
    Labels[DragList[i]].Top += dy;
  }
}

DropTarget Table::FindDropTarget(int card) const {
  if (card < 0 || card >= kLabels) return {};
  const double x = Labels[card].Left;
  const double w = CardWidth;
  // Cells are checked first, then foundations, then columns; the first hit wins.
  for (const int p : Layout.PilesOf(PileRole::kCell)) {
    const int m = MarkerOfPile(p);
    if (m != card && LiesOverMarker(card, m)) return {DropKind::Cell, m};
  }
  for (const int p : Layout.PilesOf(PileRole::kFoundation)) {
    const int m = MarkerOfPile(p);
    if (m != card && LiesOverMarker(card, m)) return {DropKind::Foundation, m};
  }
  // Columns are long, so only the horizontal position decides.
  for (const int k : Layout.PilesOf(PileRole::kColumn)) {
    // The band starts a quarter card left of the column and is 1.1 cards wide. For w = 1000 and
    // StackLeft 2000, it accepts 1750 < x < 2850.
    const double fx = static_cast<double>(platform::RoundEven(StackLeft[k] - w / 4));
    if (Inside(fx, x, fx + w + w / 10)) {
      const int top = TopCardOf(k);
      // The target is the column's top card, or its marker when the column is empty.
      return {DropKind::Column, top >= 0 ? top : MarkerOfPile(k)};
    }
  }
  return {};
}

bool Table::LiesOverMarker(int card, int marker) const {
  if (card < 0 || card >= kLabels || marker < 0 || marker >= kLabels) return false;
  const double x = Labels[card].Left;
  const double y = Labels[card].Top;
  const double w = CardWidth;
  const double h = CardHeight;
  // The box starts half a card left of and above the marker and is 1.5 cards wide and tall. For a
  // marker at left 3000 and w = 1000, it accepts 2500 < x < 4000.
  const double ex = static_cast<double>(platform::RoundEven(LabelLeft[marker] - w * 0.5));
  const double ey = static_cast<double>(platform::RoundEven(LabelTop[marker] - h * 0.5));
  return Inside(ex, x, ex + w * 1.5) && Inside(ey, y, ey + h * 1.5);
}

Outcome Table::ReturnCards() {
  Outcome out;
  // Without a drag start there is nothing to return.
  if (DragStartLeft == -1) return out;
  int top = DragStartTop;
  for (int i = 1; i <= DragList[0] && i <= kMaxRun; ++i) {
    const int c = DragList[i];
    // Each later card goes RowStep below the card before it, whose Top has just been set; the
    // first card goes to DragStartTop.
    if (i > 1) top = Labels[DragList[i - 1]].Top + RowStep;
    Labels[c].Left = DragStartLeft;
    Labels[c].Top = top;
    out.steps.push_back(steps::OfCard(StepKind::ReturnCard, c, DragStartLeft, top));
  }
  return out;
}

Outcome Table::ErrorAndReturn() {
  Outcome out;
  out.steps.push_back(steps::Sound(kSoundError));
  // The error sound comes before the return steps.
  steps::Append(out, ReturnCards());
  return out;
}

}  // namespace numberdeck
