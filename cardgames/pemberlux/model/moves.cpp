#include <string>
#include <string_view>

#include "pemberlux/model/klondike_table.h"
#include "numberdeck/steps.h"
#include "platform/core/leading_number.h"
#include "platform/core/units.h"

namespace pemberlux {

using namespace numberdeck;

namespace {

constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;

// The whole number at the front of a field of a stock-move record (" 10, 3, 27").
int FieldNumber(std::string_view field) { return platform::WholePart(platform::LeadingValue(field)); }

// A release that lifts nothing: the error sound alone.
Outcome ErrorSound() {
  Outcome out;
  out.steps.push_back(steps::Sound(kSoundError));
  return out;
}

}  // namespace

bool KlondikeTable::FitsOnFoundation(int card, int foundation) const {
  if (!IsCard(card) || !Layout.Is(foundation, PileRole::kFoundation)) return false;
  const int top = TopCardOf(foundation);
  if (top < 0) return CardValue(card) == 0;
  return CardSuit(card) == CardSuit(top) && CardValue(card) == CardValue(top) + 1;
}

bool KlondikeTable::FitsOnColumnTop(int card, int top) const {
  return IsCard(card) && IsCard(top) && CardSuit(card) == CardSuit(top) && CardValue(top) == CardValue(card) + 1;
}

bool KlondikeTable::CanPickUpRun(int card) const {
  if (!IsCard(card) || !FaceUp[card]) return false;
  const int pile = CardStack[card];
  // Only the card the stock shows can be taken from it.
  if (pile == kStock) return ShownStockCard() == card;
  if (!Layout.Is(pile, PileRole::kColumn)) return false;
  return IsRunFrom(pile, Stacks[pile].Find(TwoDigits(card)));
}

Outcome KlondikeTable::ReleaseCard(int index, int button) {
  if (button == kLeftButton && Dragging == kDragging) {
    Dragging = kNotDragging;
    const int from = CardStack[index];
    // Over the stock's own place the cards go back without a word.
    if (LiesOverMarker(index, kStockMarker)) return ReturnCards();
    const DropTarget t = FindDropTarget(index);
    if (t.target == -1) return ErrorAndReturn();
    if (t.kind == DropKind::Column) {
      Outcome out = DropOnStack(index, t.target);
      // A move of a column card ends what the stock undo can take back; a refused one does not.
      if (out.accepted && from != kStock) UndoList.Clear();
      steps::Append(out, CheckAllDone());
      return out;
    }
    Outcome out = DropOnSol(t.target);
    if (from == kStock) {
      steps::Append(out, CheckAllDone());
    } else if (out.accepted) {
      steps::Append(out, AutoMoveToSol(from, CardStack[t.target]));
      UndoList.Clear();
    }
    return out;
  }
  if (button == kRightButton && Dragging == kNotDragging) return RightClickMove(index);
  return CheckAllDone();
}

void KlondikeTable::RecordStockMove(int source, int destination, int card) {
  // Appended piece by piece: the chain of + draws a false -Wrestrict from GCC 12's optimiser.
  std::string record = " ";
  for (const int part : {source, destination}) record.append(std::to_string(part)).append(", ");
  UndoList.AddItem(record.append(std::to_string(card)));
}

Outcome KlondikeTable::RemoveAndTurnUp(int card) {
  Outcome out;
  const int pile = IsCard(card) ? CardStack[card] : -1;
  // A card missing from its pile is reported and stays where the table has it.
  if (!RemoveFromStack(card)) return out;
  out.accepted = true;
  if (Stacks[pile].ListCount() == 0) return out;
  if (pile == kStock) {
    steps::Append(out, StockForward());
  } else {
    steps::Append(out, ShowCardFace(TopCardOf(pile)));
  }
  return out;
}

Outcome KlondikeTable::PlaceOnFoundation(int card, int marker) {
  Outcome out;
  const int left = Labels[marker].Left;
  const int top = Labels[marker].Top;
  if (AnimSteps > 0) out.steps.push_back(steps::OfCard(StepKind::SlideCard, card, left, top));
  const Outcome removed = RemoveAndTurnUp(card);
  steps::Append(out, removed);
  if (!removed.accepted) {
    steps::Append(out, ErrorAndReturn());
    out.accepted = false;
    return out;
  }
  PutOnPile(card, PileOfMarker(marker));
  Labels[card].Left = left;
  Labels[card].Top = top;
  Labels[card].FontUnderline = true;
  Labels[card].Visible = true;
  BringToFront(card);
  out.steps.push_back(steps::OfCard(StepKind::PlaceCard, card, left, top));
  out.steps.push_back(steps::Sound(kSoundDropOnSol));
  return out;
}

Outcome KlondikeTable::DropOnSol(int marker) {
  // Cards go up one at a time: a run dropped here goes back whole.
  if (DragList[0] != 1 || PileOfMarker(marker) < 0 || !Layout.Is(PileOfMarker(marker), PileRole::kFoundation)) {
    return ErrorAndReturn();
  }
  const int card = DragList[1];
  if (!FitsOnFoundation(card, PileOfMarker(marker))) return ErrorAndReturn();
  const int source = CardStack[card];
  Outcome out = PlaceOnFoundation(card, marker);
  if (out.accepted && source == kStock) RecordStockMove(source, PileOfMarker(marker), card);
  return out;
}

Outcome KlondikeTable::DropOnStack(int card, int target) {
  const int n = DragList[0];
  if (!IsCard(card) || target < 0 || target >= kLabels || n < 1 || n > kMaxRun) return ErrorAndReturn();
  const int source = CardStack[card];
  const int d = CardStack[target];
  if (!Layout.Is(d, PileRole::kColumn)) return ErrorAndReturn();
  // Back onto its own column: the cards just go back.
  if (source == d) return ReturnCards();
  const int first = DragList[1];
  const int last = DragList[n];
  const bool onMarker = IsMarker(target);
  if (Stacks[d].ListCount() > 0 && CardSuit(last) != CardSuit(target)) return ErrorAndReturn();
  // An empty column takes any card or run, in the order it comes.
  const int wanted = onMarker ? CardValue(first) : CardValue(target) - 1;
  if (wanted != CardValue(first) && wanted != CardValue(last)) return ErrorAndReturn();
  // The run is laid reversed when its last card fits (as if moved card by card), else in order.
  const bool reversed = wanted == CardValue(last);

  Outcome out;
  out.accepted = true;
  const int x = Labels[target].Left;
  const int y0 = Labels[target].Top;
  const int baseRow = onMarker ? 1 : 0;
  for (int k = 1; k <= n; ++k) {
    const int c = reversed ? DragList[n - k + 1] : DragList[k];
    if (reversed && AnimSteps > 0) out.steps.push_back(steps::OfCard(StepKind::SlideCard, c, x, y0));
    const Outcome removed = RemoveAndTurnUp(c);
    steps::Append(out, removed);
    if (!removed.accepted) {
      steps::Append(out, ErrorAndReturn());
      out.accepted = k > 1;
      return out;
    }
    PutOnPile(c, d);
    Labels[c].Left = x;
    Labels[c].Top = y0 + (k - baseRow) * RowStep;
    Labels[c].Visible = true;
    BringToFront(c);
    out.steps.push_back(steps::OfCard(StepKind::PlaceCard, c, x, Labels[c].Top));
  }
  if (source == kStock) RecordStockMove(source, d, first);
  out.steps.push_back(steps::Sound(n == 1 ? kSoundDropOne : kSoundDropOnStack));
  return out;
}

Outcome KlondikeTable::CheckAllDone() {
  Outcome out;
  int off = CardsOffFoundations();
  if (Stacks[kStock].Find(kEndOfPass) >= 0) --off;
  if (off == 0) {
    out.allDone = kAllDoneWon;
    out.steps.push_back(steps::Sound(kSoundDone));
  }
  return out;
}

Outcome KlondikeTable::AutoMoveToSol(int pile, int foundation) {
  Outcome out = CheckAllDone();
  if (out.allDone == kAllDoneWon || pile == kStock || !Layout.Is(foundation, PileRole::kFoundation)) return out;
  // The column's next cards follow while they fit; each one turned up may be the next.
  for (int t = TopCardOf(pile); t >= 0 && FitsOnFoundation(t, foundation); t = TopCardOf(pile)) {
    DragList.fill(0);
    DragList[0] = 1;
    DragList[1] = t;
    const Outcome moved = PlaceOnFoundation(t, MarkerOfPile(foundation));
    steps::Append(out, moved);
    if (!moved.accepted) break;
  }
  steps::Append(out, CheckAllDone());
  return out;
}

Outcome KlondikeTable::RightClickMove(int index) {
  // A right press lifts nothing, so nothing may be put back to an earlier drag's start.
  DragStartLeft = -1;
  DragStartTop = -1;
  if (index < 0 || index >= kLabels) return ErrorSound();
  const int p = CardStack[index];
  if (p < 0 || p >= kPiles || Stacks[p].ListCount() == 0) return ErrorSound();
  if (Layout.Is(p, PileRole::kFoundation)) return ErrorSound();
  const bool isStockMarker = index == kStockMarker;
  // Only the top of a pile moves; the end-of-pass item stands for the stock marker.
  const bool onTop = isStockMarker ? ShownStockCard() < 0 : TopCardOf(p) == index && IsCard(index) && FaceUp[index];
  if (!onTop || (IsMarker(index) && !isStockMarker)) return ErrorSound();
  if (isStockMarker) return {};

  // Exactly the card clicked moves, whatever an earlier drag left behind.
  DragList.fill(0);
  DragList[0] = 1;
  DragList[1] = index;

  const bool fromStock = p == kStock;
  auto finish = [&](Outcome out) {
    if (!out.accepted) return out;
    if (fromStock) {
      steps::Append(out, StockForward());
    } else {
      UndoList.Clear();
    }
    steps::Append(out, CheckAllDone());
    return out;
  };
  for (const int f : Layout.PilesOf(PileRole::kFoundation)) {
    if (!FitsOnFoundation(index, f)) continue;
    Outcome out = DropOnSol(MarkerOfPile(f));
    if (fromStock) return finish(out);
    steps::Append(out, AutoMoveToSol(p, f));
    UndoList.Clear();
    return out;
  }
  for (const int k : Layout.PilesOf(PileRole::kColumn)) {
    const int t = TopCardOf(k);
    if (t >= 0 && FitsOnColumnTop(index, t)) return finish(DropOnStack(index, t));
  }
  // A lone column card has nowhere better to go than the empty column it stands for already.
  const int empty = FirstEmptyPile(PileRole::kColumn);
  if (empty >= 0 && (fromStock || Stacks[p].ListCount() > 1)) return finish(DropOnStack(index, MarkerOfPile(empty)));
  return ErrorSound();
}

Outcome KlondikeTable::UndoMove() {
  if (UndoList.ListCount() == 0) return ErrorSound();
  const int lastRecord = UndoList.ListCount() - 1;
  const std::string record = UndoList.List(lastRecord);
  UndoList.RemoveItem(lastRecord);
  const std::size_t comma1 = record.find(',');
  const std::size_t comma2 = comma1 == std::string::npos ? comma1 : record.find(',', comma1 + 1);
  if (comma2 == std::string::npos) return ErrorSound();
  const std::string_view fields(record);
  const int source = FieldNumber(fields.substr(0, comma1));
  const int destination = FieldNumber(fields.substr(comma1 + 1, comma2 - comma1 - 1));
  const int card = FieldNumber(fields.substr(comma2 + 1));
  // The table writes every record itself; one that does not match the table is dropped.
  if (source != kStock || destination < 0 || destination >= kPiles || !IsCard(card) || TopCardOf(destination) != card) {
    return ErrorSound();
  }
  Outcome out;
  out.accepted = true;
  out.steps.push_back(steps::Sound(kSoundUndo));
  Stacks[destination].RemoveItem(Stacks[destination].ListCount() - 1);
  Stacks[kStock].AddItem(TwoDigits(card));
  CardStack[card] = kStock;
  Labels[card].Left = StackLeft[kStock];
  Labels[card].Top = StackTop[kStock];
  Labels[card].FontUnderline = false;
  Labels[card].Visible = true;
  BringToFront(card);
  // The marker behind the card is the end of a pass again, not a used-up stock.
  StockCaption = kEndOfPass;
  // The marker first, so that the card shows in front of it.
  out.steps.push_back(steps::OfCard(StepKind::PlaceCard, kStockMarker, Labels[kStockMarker].Left,
                                    Labels[kStockMarker].Top));
  out.steps.push_back(steps::OfCard(StepKind::PlaceCard, card, Labels[card].Left, Labels[card].Top));
  steps::Append(out, ShowCardFace(card));
  return out;
}

}  // namespace pemberlux
