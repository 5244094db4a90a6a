#include <algorithm>
#include <string>

#include "pemberlux/model/klondike_table.h"
#include "numberdeck/steps.h"
#include "platform/core/units.h"

namespace pemberlux {

using namespace numberdeck;

namespace {

int Round(double v) { return static_cast<int>(platform::RoundEven(v)); }

PileLayout KlondikeLayout() {
  return PileLayout::Of({{PileRole::kColumn, KlondikeTable::kColumnCount},
                         {PileRole::kUnused, 2},
                         {PileRole::kStock, 1},
                         {PileRole::kUnused, 4},
                         {PileRole::kFoundation, kFoundations}});
}

// The stock-row markers 51-54 stand for free cells this table does not have, and so do the
// column markers 68 and 69.
constexpr int kHiddenMarkers[] = {51, 52, 53, 54, 68, 69};

}  // namespace

KlondikeTable::KlondikeTable() : Table(KlondikeLayout()) {
  AnimSteps = 10;
  CardWidth = 405;
  CardHeight = 375;
  BaseCardWidth = CardWidth;
  for (auto& label : Labels) {
    label.Width = CardWidth;
    label.Height = CardHeight;
  }
}

Outcome KlondikeTable::DealCards(platform::Random& random) {
  // Sorting the keys orders the deck; equal keys fall back to the card number.
  CardOrder.Clear();
  DrawShuffleKeys(random);
  for (const auto& key : List2.Items()) CardOrder.AddItem(key.substr(4));
  return DealOrder();
}

Outcome KlondikeTable::DealOrder() {
  Outcome out;
  out.accepted = true;
  for (int c = 0; c < kCards; ++c) {
    FaceUp[c] = false;
    Labels[c].FontUnderline = false;
    CardStack[c] = -1;
  }
  ClearPiles();

  const double w = CardWidth;
  const double g = ColumnGap;
  const double r = RowStep;
  int next = 0;
  for (int c = 0; c < kColumnCount; ++c) {
    const int x = Round(OriginLeft + c * (w + g));
    double y = OriginTop + 100;
    const int marker = MarkerOfPile(c);
    auto placeMarker = [&] {
      Labels[marker].Left = x;
      Labels[marker].Top = Round(y);
      SendToBack(marker);
      Labels[marker].Visible = true;
      CardStack[marker] = c;
      LabelLeft[marker] = x;
      LabelTop[marker] = Round(y);
    };
    if (c == 0) {
      y += r + r / 3;
      placeMarker();
      continue;
    }
    for (int row = 1; row <= c; ++row) {
      y = Round(y + r / 3 + (row == 1 ? r : 0));
      const int card = CardOfItem(CardOrder.List(next++));
      if (card < 0) continue;
      Labels[card].Left = x;
      Labels[card].Top = Round(y);
      Labels[card].Visible = true;
      BringToFront(card);
      PutOnPile(card, c);
      if (row == 1) placeMarker();
    }
  }
  // The stock row: the stock marker first, then the four markers this table leaves hidden.
  for (int f = 1; f <= 5; ++f) {
    LabelLeft[49 + f] = Round((g / 5 + w) * (f - 1) + OriginLeft);
    LabelTop[49 + f] = OriginTop;
  }
  // The last foundation stands above the last column; the others close up to its left.
  const int lastFoundationMarker = kFirstFoundationMarker + kFoundations - 1;
  LabelLeft[lastFoundationMarker] = Round((g + w) * 7 + OriginLeft);
  for (int m = kFirstFoundationMarker; m <= lastFoundationMarker; ++m) LabelTop[m] = OriginTop;
  for (int m = lastFoundationMarker - 1; m >= kFirstFoundationMarker; --m) {
    LabelLeft[m] = Round(LabelLeft[m + 1] - w - g / 2);
  }
  for (int m = kCards; m < kFirstColumnMarker; ++m) Labels[m].FontUnderline = false;

  for (int k = kColumnCards; k < kCards && k < CardOrder.ListCount(); ++k) {
    const int card = CardOfItem(CardOrder.List(k));
    if (card < 0) continue;
    Labels[card].Left = LabelLeft[kStockMarker];
    Labels[card].Top = LabelTop[kStockMarker];
    // A stock card shows once the stock shows it.
    Labels[card].Visible = false;
    PutOnPile(card, kStock);
    FaceUp[card] = true;
  }
  Stacks[kStock].AddItem(kEndOfPass);
  for (int c = 1; c < kColumnCount; ++c) {
    const int top = TopCardOf(c);
    if (top >= 0) FaceUp[top] = true;
  }
  Labels[kStockMarker].Visible = false;
  StockCaption = kEndOfPass;

  UndoList.Clear();
  out.steps.push_back(steps::Sound(kSoundShuffle));
  out.steps.push_back(steps::Signal(StepKind::LayOutAll));
  return out;
}

void KlondikeTable::SetStackPositions() {
  for (int c = 0; c < kColumns; ++c) {
    StackLeft[c] = Labels[MarkerOfPile(c)].Left;
    StackTop[c] = Labels[MarkerOfPile(c)].Top;
  }
  for (int p = kFirstCell; p < kPiles; ++p) {
    StackLeft[p] = LabelLeft[MarkerOfPile(p)];
    StackTop[p] = LabelTop[MarkerOfPile(p)];
  }
}

int KlondikeTable::ColumnTop(int column, int index) const {
  // Face-down cards lie a third of a row apart, so that a long column of them stays short.
  const auto& items = Stacks[column].Items();
  int top = StackTop[column];
  for (int j = 1; j <= index && j < static_cast<int>(items.size()); ++j) {
    const int below = CardOfItem(items[j - 1]);
    top = below >= 0 && FaceUp[below] ? top + RowStep : Round(top + RowStep / 3.0);
  }
  return top;
}

void KlondikeTable::ArrangeCards(double factor) {
  // The factor is a single-precision number wherever it comes from (configuration, resize ratio).
  const double f = static_cast<float>(factor);
  RowStep = Round(RowStep * f);
  CardWidth = Round(CardWidth * f);
  CardHeight = Round(CardHeight * f);
  // A very narrow window must still leave a font the labels can take.
  CardFontSize = std::max(1, Round(CardWidth / 32.0));
  for (int i = 0; i < kLabels; ++i) {
    // A card on a foundation shows its value underlined.
    Labels[i].FontUnderline = CardStack[i] >= kFirstFoundation;
    Labels[i].Width = CardWidth;
    Labels[i].Height = CardHeight;
  }
  for (int p = 0; p < kPiles; ++p) {
    StackLeft[p] = Round(StackLeft[p] * f);
    StackTop[p] = Round(StackTop[p] * f);
  }
  for (int p = 0; p < kPiles; ++p) {
    const int m = MarkerOfPile(p);
    if (Layout.Is(p, PileRole::kStock) || (p >= kFirstCell && p < kFirstFoundation)) continue;
    LabelLeft[m] = StackLeft[p];
    LabelTop[m] = StackTop[p];
    Labels[m].Left = StackLeft[p];
    Labels[m].Top = StackTop[p];
    if (Layout.Is(p, PileRole::kFoundation)) Labels[m].Visible = true;
  }
  for (int c = 0; c < kColumnCount; ++c) {
    const auto& items = Stacks[c].Items();
    for (int j = 0; j < static_cast<int>(items.size()); ++j) {
      const int card = CardOfItem(items[j]);
      if (card < 0) continue;
      Labels[card].Left = StackLeft[c];
      Labels[card].Top = ColumnTop(c, j);
      BringToFront(card);
    }
  }
  for (const int p : Layout.PilesOf(PileRole::kFoundation)) {
    for (const auto& item : Stacks[p].Items()) {
      const int card = CardOfItem(item);
      if (card < 0) continue;
      Labels[card].Left = StackLeft[p];
      Labels[card].Top = StackTop[p];
      FaceUp[card] = true;
      Labels[card].Visible = true;
      BringToFront(card);
    }
  }
  for (const auto& item : Stacks[kStock].Items()) {
    const int card = CardOfItem(item);
    if (card < 0) continue;
    Labels[card].Left = StackLeft[kStock];
    Labels[card].Top = StackTop[kStock];
  }
  // The drop test reads the stock's place from LabelLeft/LabelTop, so it follows the scale too.
  LabelLeft[kStockMarker] = StackLeft[kStock];
  LabelTop[kStockMarker] = StackTop[kStock];
  Labels[kStockMarker].Left = StackLeft[kStock];
  Labels[kStockMarker].Top = StackTop[kStock];
  StockCaption = kEndOfPass;
  for (const int m : kHiddenMarkers) Labels[m].Visible = false;
}

int KlondikeTable::TableWidth() const {
  return LabelLeft[kFirstFoundationMarker + kFoundations - 1] + CardWidth + 100;
}

Outcome KlondikeTable::ShowCardFace(int card) {
  Outcome out;
  if (!IsCard(card)) return out;
  FaceUp[card] = true;
  out.steps.push_back(steps::OfCard(StepKind::ShowFace, card));
  return out;
}

int KlondikeTable::ShownStockCard() const { return TopCardOf(kStock); }

Outcome KlondikeTable::ShowStockItem() {
  Outcome out;
  const int card = ShownStockCard();
  const int label = card >= 0 ? card : kStockMarker;
  // The marker at the end of a pass reads "..." again, also after an undo brought a card back
  // to a stock that was used up.
  if (label == kStockMarker) StockCaption = kEndOfPass;
  Labels[label].Visible = true;
  BringToFront(label);
  out.steps.push_back(steps::OfCard(StepKind::PlaceCard, label, Labels[label].Left, Labels[label].Top));
  return out;
}

Outcome KlondikeTable::StockForward() {
  auto& stock = Stacks[kStock];
  if (stock.ListCount() <= 1) {
    Outcome out;
    // A new string moved in: assigning the literal itself draws a false -Wrestrict from GCC 12's
    // optimiser.
    StockCaption = std::string(kStockUsedUp);
    Labels[kStockMarker].Visible = true;
    BringToFront(kStockMarker);
    out.steps.push_back(steps::OfCard(StepKind::PlaceCard, kStockMarker, Labels[kStockMarker].Left,
                                      Labels[kStockMarker].Top));
    return out;
  }
  const std::string last = stock.List(stock.ListCount() - 1);
  stock.RemoveItem(stock.ListCount() - 1);
  stock.AddItem(last, 0);
  return ShowStockItem();
}

Outcome KlondikeTable::StockBack() {
  auto& stock = Stacks[kStock];
  if (stock.ListCount() <= 1) {
    // Nothing to step through: the same as the step forward of a used-up stock.
    return StockForward();
  }
  const std::string first = stock.List(0);
  stock.RemoveItem(0);
  stock.AddItem(first);
  return ShowStockItem();
}

}  // namespace pemberlux
