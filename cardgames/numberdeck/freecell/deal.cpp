/*
 * Deals the free-cell table and scales its layout. ShuffleCards draws sorted shuffle keys into
 * List2, lets ApplyZeroRule move 0s off the column tops, and copies the card numbers into
 * CardOrder. DealCards then lays them out as ten columns of five, places the markers and restarts
 * undo from the dealt position. SetStackPositions reads the pile places from those markers, so it
 * must follow a deal. ArrangeCards multiplies the current sizes and pile places by its factor, so
 * each call scales from the result of the previous one.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "numberdeck/steps.h"
#include "numberdeck/freecell/free_cell_table.h"
#include "platform/core/units.h"

namespace numberdeck {

namespace {

constexpr int kCardsPerColumn = 5;

// A List2 item is a four-digit key followed by the card number, so the card starts at index 4.
int CardOfKey(const std::string& item) { return std::stoi(item.substr(4)); }

int Round(double v) { return static_cast<int>(platform::RoundEven(v)); }

}  // namespace

void FreeCellTable::ApplyZeroRule() {
  // One test a column, so a second 0 just below the moved one becomes the top.
  for (int p = kCards - 1; p >= kCardsPerColumn - 1; p -= kCardsPerColumn) {
    const std::string item = List2.List(p);
    if (item.size() > 4 && CardValue(CardOfKey(item)) == 0) {
      List2.RemoveItem(p);
      List2.AddItem(item, p - ZeroRuleDepth);
    }
  }
}

void FreeCellTable::ShuffleCards(platform::Random& random) {
  CardOrder.Clear();
  DrawShuffleKeys(random, ShuffleKeyRange);
  ApplyZeroRule();
  for (int p = 0; p < List2.ListCount(); ++p) CardOrder.AddItem(List2.List(p).substr(4));
}

Outcome FreeCellTable::DealCards(platform::Random& random) {
  ShuffleCards(random);
  ClearPiles();
  int next = 0;
  for (int i = 1; i <= kColumns; ++i) {
    const int x = OriginLeft + (i - 1) * (CardWidth + ColumnGap);
    // y is advanced before each card. With OriginTop 100 and RowStep 375, the first card stands at
    // 575 and the second at 950; with default sizes, column 3 has x = 40 + 2 * 475 = 990.
    int y = OriginTop + 100;
    for (int j = 1; j <= kCardsPerColumn; ++j) {
      y += RowStep;
      const int c = std::stoi(CardOrder.List(next++));
      Label& card = Labels[c];
      card.Left = x;
      card.Top = y;
      card.Visible = true;
      BringToFront(c);
      card.BorderStyle = 1;
      card.FontUnderline = false;
      PutOnPile(c, i - 1);
      // The column's marker takes the place of the column's first card and is sent behind it, so a
      // column that is emptied later still has a label to drop on.
      if (j == 1) {
        const int m = kFirstColumnMarker + i - 1;
        Labels[m].Left = x;
        Labels[m].Top = y;
        CardStack[m] = i - 1;
        SendToBack(m);
        Labels[m].Visible = true;
        LabelLeft[m] = x;
        LabelTop[m] = y;
      }
    }
  }
  for (int k = 0; k < kCells; ++k) {
    const int m = kFirstCellMarker + k;
    // Dividing ColumnGap by 5 packs the cells closer together than the columns: with default
    // sizes, cell 2 stands at 415 * 2 + 40 = 870.
    LabelLeft[m] = Round((CardWidth + ColumnGap / 5.0) * k + OriginLeft);
    LabelTop[m] = OriginTop;
    CardStack[m] = kFirstCell + k;
  }
  for (int k = 0; k < kFoundations; ++k) {
    const int m = kFirstFoundationMarker + k;
    LabelLeft[m] = OriginLeft + (CardWidth + ColumnGap) * (k + 5);
    LabelTop[m] = OriginTop;
    CardStack[m] = kFirstFoundation + k;
  }
  // The last foundation stands above the last column; the others close up to its left.
  for (int m = kFirstFoundationMarker + kFoundations - 2; m >= kFirstFoundationMarker; --m) {
    // With default sizes, the last foundation stands at 40 + 475 * 9 = 4315, over column 10. Each
    // foundation to its left stands 437.5 further left before rounding, so the next one is at
    // 3877.5.
    LabelLeft[m] = Round(LabelLeft[m + 1] - CardWidth - ColumnGap / 2.0);
  }
  for (int m = kFirstCellMarker; m < kFirstColumnMarker; ++m) {
    Labels[m].BorderStyle = 1;
    Labels[m].FontUnderline = false;
  }

  // The dealt position becomes the only undo record, which is the position ResetToDeal goes back
  // to.
  RestartUndo();

  Outcome out;
  out.accepted = true;
  out.steps.push_back(steps::Sound(kSoundShuffle));
  out.steps.push_back(steps::Signal(StepKind::LayOutAll));
  return out;
}

void FreeCellTable::SetStackPositions() {
  for (int k = 0; k < kColumns; ++k) {
    StackLeft[k] = Labels[MarkerOfPile(k)].Left;
    StackTop[k] = Labels[MarkerOfPile(k)].Top;
  }
  for (int k = kFirstCell; k < kPiles; ++k) {
    StackLeft[k] = LabelLeft[MarkerOfPile(k)];
    StackTop[k] = LabelTop[MarkerOfPile(k)];
  }
}

void FreeCellTable::ArrangeCards(double factor) {
  // The factor is a single-precision number wherever it comes from (configuration, resize ratio).
  const double f = static_cast<float>(factor);
  // The sizes are multiplied, not set. A factor of 1.5 turns CardWidth 400 into 600, and a later
  // call with 1 leaves it at 600; the font size then becomes 600 / 32 = 18.75, which rounds to 19.
  RowStep = Round(RowStep * f);
  CardWidth = Round(CardWidth * f);
  CardHeight = Round(CardHeight * f);
  // A very narrow window must still leave a font the labels can take.
  CardFontSize = std::max(1, Round(CardWidth / 32.0));
  for (auto& label : Labels) {
    label.Visible = false;
    label.Width = CardWidth;
    label.Height = CardHeight;
  }
  // Column 0 keeps its margin and the top row keeps its height; everything else scales.
  for (int k = 1; k < kPiles; ++k) StackLeft[k] = Round(StackLeft[k] * f);
  for (int k = 0; k < kColumns; ++k) StackTop[k] = Round(StackTop[k] * f);

  for (int k = 0; k < kColumns; ++k) {
    const auto& items = Stacks[k].Items();
    for (std::size_t p = 0; p < items.size(); ++p) {
      const int c = std::stoi(items[p]);
      Labels[c].Left = StackLeft[k];
      Labels[c].Top = StackTop[k] + static_cast<int>(p) * RowStep;
      BringToFront(c);
    }
  }
  for (int k = kFirstCell; k < kPiles; ++k) {
    for (const auto& item : Stacks[k].Items()) {
      const int c = std::stoi(item);
      Labels[c].Left = StackLeft[k];
      Labels[c].Top = StackTop[k];
      BringToFront(c);
    }
  }
  for (int k = kFirstCell; k < kPiles; ++k) {
    LabelLeft[MarkerOfPile(k)] = StackLeft[k];
    // Cell and foundation markers keep the unscaled top row, matching their StackTop, which the
    // scaling above leaves alone.
    LabelTop[MarkerOfPile(k)] = OriginTop;
  }
  for (int k = 0; k < kColumns; ++k) {
    LabelLeft[MarkerOfPile(k)] = StackLeft[k];
    LabelTop[MarkerOfPile(k)] = StackTop[k];
  }
  for (int m = kFirstCellMarker; m < kLabels; ++m) {
    Labels[m].Left = LabelLeft[m];
    Labels[m].Top = LabelTop[m];
    // Markers are sent behind every card, so a card lying on a pile covers that pile's marker.
    SendToBack(m);
  }
  for (auto& label : Labels) label.Visible = true;
}

// The right edge of the last foundation plus a margin of 100 twips.
int FreeCellTable::TableWidth() const { return LabelLeft[kFirstFoundationMarker + kFoundations - 1] + CardWidth + 100; }

}  // namespace numberdeck
