#include "trellimar/model/grid.h"
#include "trellimar/model/steps.h"

namespace trellimar {

using steps::OfCard;
using steps::Signal;

bool Grid::CanMove(int p, int q) const {
  if (!IsPosition(p) || !IsPosition(q) || p == q || !IsBlankAt(q)) return false;
  // The two ends of the line take any card.
  if (q == 1 || q == kPositionCount) return true;
  const std::string s = SuitAtPos(p);
  const int r = RankAtPos(p);
  const int before = q - 1;
  const int after = q + 1;
  auto holds = [this](int at, const std::string& suit, int rank) {
    return !IsBlankAt(at) && SuitAtPos(at) == suit && RankAtPos(at) == rank;
  };
  // Before its successor or after its predecessor.
  if (holds(after, s, r + 1)) return true;
  if (holds(before, s, r - 1)) return true;
  // One step sideways into a blank that has a blank beyond it.
  if (q == p - 1 && IsBlankAt(before)) return true;
  if (q == p + 1 && IsBlankAt(after)) return true;
  // An Ace may follow any King and a King precede any Ace, whatever their suits, so runs of
  // different suits can meet there.
  if ((RankAtPos(before) == kRanks && r == 1) || (RankAtPos(after) == 1 && r == kRanks)) return true;
  // A blank between two blanks takes any card, from position 3 on.
  if (q >= 3 && IsBlankAt(before) && IsBlankAt(after)) return true;
  // The cards at the ends of the line may step inwards.
  return (p == kPositionCount && q == kPositionCount - 1) || (p == 1 && q == 2);
}

std::vector<int> Grid::HintTargets(int p) const {
  std::vector<int> targets;
  for (int q = 1; q <= kPositionCount; ++q) {
    if (q != p && IsBlankAt(q) && CanMove(p, q)) targets.push_back(q);
  }
  return targets;
}

Outcome Grid::BeginDrag(int c, int button, int shift) {
  Outcome out;
  if (!Dealt || !IsPlayingCard(c) || !Cards[c].Visible || shift != 0 || button != kLeftButton) return out;
  Dragging = -1;
  DragCard = c;
  const int p = PosOfCard[c];
  Spacer = {PosLeft[p], PosTop[p], true};
  Step spacer = Signal(StepKind::ShowSpacer);
  spacer.left = Spacer.Left;
  spacer.top = Spacer.Top;
  out.steps.push_back(spacer);
  out.steps.push_back(OfCard(StepKind::RaiseCard, c));
  return out;
}

void Grid::CarryDrag(int dx, int dy) {
  if (Dragging == 0 || !IsPlayingCard(DragCard)) return;
  Cards[DragCard].Left += dx;
  Cards[DragCard].Top += dy;
}

int Grid::FindDropCard(int c, int x, int y) const {
  for (int i = CardOrder.ListCount() - 1; i >= 0; --i) {
    const int t = std::stoi(CardOrder.List(i));
    if (t == c || t < 0 || t >= kControls) continue;
    const CardPlace& place = Cards[t];
    if (place.Left < x && x < place.Left + CardWidth && place.Top < y && y < place.Top + CardHeight) return t;
  }
  return kNoCard;
}

Outcome Grid::ReleaseCard(int c, int button, int shift, int x, int y) {
  Outcome out;
  if (!Dealt || c < 0 || c >= kControls) return out;
  if (shift == kShiftKey) {
    // A drag released with Shift goes back to its place before the hint, or the card would be
    // left lying across the table.
    if (Dragging != 0 && IsPlayingCard(DragCard)) {
      SnapBack(DragCard);
      PlacePositions(PosOfCard[DragCard], PosOfCard[DragCard], out);
      out.steps.push_back(Signal(StepKind::HideSpacer));
    }
    Dragging = 0;
    DragCard = kNoCard;
    for (int q : HintTargets(PosOfCard[c])) out.steps.push_back(OfCard(StepKind::FlashBlank, CardAtPos[q]));
    return out;
  }
  if (button != kLeftButton || Dragging != -1 || c != DragCard) return out;
  Dragging = 0;
  DragCard = kNoCard;

  const int t = FindDropCard(c, Cards[c].Left + x, Cards[c].Top + y);
  const int from = PosOfCard[c];
  const int to = IsBlankCard(t) ? PosOfCard[t] : kNoPosition;
  if (to == kNoPosition || !CanMove(from, to)) {
    SnapBack(c);
    PlacePositions(from, from, out);
    out.steps.push_back(Signal(StepKind::HideSpacer));
    return out;
  }

  SwapPositions(from, to);
  // CardOrder lists the cards in the order of the next re-lay: unplayed cards first, then the
  // played ones in the order of their last move.
  CardOrder.RemoveItem(CardOrder.Find(ThreeDigits(c)));
  CardOrder.AddItem(ThreeDigits(c));
  BuildStacks();
  UndoList.push_back({UndoEntry::Kind::Move, to, from});
  out.accepted = true;
  PlacePositions(to, to, out);
  PlacePositions(from, from, out);
  out.steps.push_back(Signal(StepKind::HideSpacer));
  CountMove(out);
  return out;
}

int Grid::ShiftRunRight(int p, Outcome& out) {
  int n = -1;
  const int k = RunOfPos[p];
  if ((CanMove(p, p + 1) || IsBlankAt(p + 2)) && k > 0) {
    // p is the run's last member and p + 1 the blank, which travels to the run's old first place.
    const std::vector<int> members = Stacks[k - 1];
    for (auto m = members.rbegin(); m != members.rend(); ++m) SwapPositions(*m, *m + 1);
    n = members.front();
    PlacePositions(n, members.back() + 1, out);
  }
  BuildStacks();
  return n;
}

int Grid::ShiftRunLeft(int p, Outcome& out) {
  int n = -1;
  const int k = RunOfPos[p];
  if ((CanMove(p, p - 1) || IsBlankAt(p - 2)) && k > 0) {
    const std::vector<int> members = Stacks[k - 1];
    for (int m : members) SwapPositions(m, m - 1);
    n = members.back();
    PlacePositions(members.front() - 1, n, out);
  }
  BuildStacks();
  return n;
}

Outcome Grid::DoubleClick(int c) {
  Outcome out;
  if (!Dealt || c < 0 || c >= kControls || !Cards[c].Visible) return out;
  const int p = PosOfCard[c];
  int side = 0;
  if (IsBlankAt(p - 1)) side = 1;
  if (IsBlankAt(p + 1)) side = 2;
  const bool card = !IsBlankAt(p);
  if (side == 2 && card && p != kPositionCount) {
    const int n = ShiftRunRight(p, out);
    if (n > 0) {
      UndoList.push_back({UndoEntry::Kind::ShiftRight, n + 1, p + 1});
      out.accepted = true;
      CountMove(out);
    }
  } else if (side == 1 && card && p > 1) {
    const int n = ShiftRunLeft(p, out);
    if (n > 0) {
      UndoList.push_back({UndoEntry::Kind::ShiftLeft, p - 1, n - 1});
      out.accepted = true;
      CountMove(out);
    }
  }
  return out;
}

Outcome Grid::Undo() {
  Outcome out;
  if (UndoList.empty()) return out;
  const UndoEntry e = UndoList.back();
  UndoList.pop_back();
  const bool inLine = IsPosition(e.first) && IsPosition(e.last) && e.first <= e.last;
  switch (e.kind) {
    case UndoEntry::Kind::Move:
      if (IsPosition(e.first) && IsPosition(e.last)) {
        SwapPositions(e.first, e.last);
        PlacePositions(e.first, e.first, out);
        PlacePositions(e.last, e.last, out);
        out.accepted = true;
      }
      break;
    case UndoEntry::Kind::ShiftRight:
      // Exactly the recorded stretch goes back, even when a neighbouring run of its suit has
      // joined it since.
      if (inLine && IsBlankAt(e.first - 1)) {
        for (int m = e.first; m <= e.last; ++m) SwapPositions(m, m - 1);
        PlacePositions(e.first - 1, e.last, out);
        out.accepted = true;
      }
      break;
    case UndoEntry::Kind::ShiftLeft:
      if (inLine && IsBlankAt(e.last + 1)) {
        for (int m = e.last; m >= e.first; --m) SwapPositions(m, m + 1);
        PlacePositions(e.first, e.last + 1, out);
        out.accepted = true;
      }
      break;
  }
  BuildStacks();
  out.steps.push_back(Signal(StepKind::HideSpacer));
  // The undo gives no move back, but a layout it restores may be a won one.
  if (out.accepted) CheckBudgetAndWin(out);
  return out;
}

}  // namespace trellimar
