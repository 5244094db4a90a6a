#include "zolbery/model/creator.h"

#include <vector>

namespace zolbery {

bool PuzzleCreator::NewPuzzle() {
  const PileBoard before = board_;
  const platform::StringList walkBefore = List1;
  Walks = 0;
  int r = 1;
  while (r != 0 && Walks < MaxWalks) {
    LetEventsRun();
    ++Walks;
    board_.ResetBoard(random_);
    r = ScrambleWalk(kWalkSteps);
    if (r == 0) {
      TrimPath();
      r = CheckPath();
    }
  }
  if (r != 0) {
    board_ = before;
    List1 = walkBefore;
    return false;
  }
  List2.Clear();
  for (int i = 1; i < List1.ListCount(); i += 2) List2.AddItem(List1.List(i), 0);
  StartPosition = board_.BoardToString();
  return true;
}

int PuzzleCreator::ScrambleWalk(int steps) {
  PileBoard& b = board_;
  const int piles = b.PileCount();
  const int max = b.MaxNumber();
  const PileBoard start = b;
  // Most walks fail the quality filter, so the texts of List1 are written only for a walk that
  // passes; writing them for every walk would cost more than the walks themselves.
  struct WalkMove {
    int from, to, count, hf, ht;
  };
  std::vector<WalkMove> walk;
  int lastTargetHeight = -1;
  for (int step = 1; step <= steps; ++step) {
    bool accepted = false;
    for (int candidate = 0; candidate < kMaxCandidates && !accepted; ++candidate) {
      LetEventsRun();
      // ResetBoard mixed the clock into the generator for this walk; mixing it in again before
      // every draw would cost three quarters of the creation and add nothing to the draws.
      const int from = random_.Below(piles) + 1;
      int to = random_.Below(piles) + 1;
      if (to == from) to = to + 1;
      if (to > piles) to = 1;
      int count = random_.Below(100) > 50 ? 3 : 2;
      const int hf = b.PileHeight(from);
      const int ht = b.PileHeight(to);
      if (ht == max) continue;
      if (hf < 2) continue;
      if (hf == 2) count = 2;
      // The walk alternates blocks of 2 and 3 and never repeats or reverses its previous move.
      if (count == b.LastCount) continue;
      if (from == b.LastFrom && to == b.LastTo) continue;
      if (from == b.LastTo && to == b.LastFrom) continue;
      if (hf == count && ht == 0) continue;
      if (from == b.LastTo && lastTargetHeight == 0) continue;
      b.LastFrom = from;
      b.LastTo = to;
      b.LastCount = count;
      lastTargetHeight = ht;
      walk.push_back({from, to, count, hf, ht});
      b.MoveNumbers(from, to, count);
      accepted = true;
    }
    if (!accepted) return 1;
    // List1 would hold 1 + 2 x moves items; the walk ends when that passes 4 x MaxNumber.
    if (1 + 2 * static_cast<int>(walk.size()) > 4 * max) break;
  }
  if (!PassesQualityFilter()) return 1;
  List1.Clear();
  PileBoard replay = start;
  List1.AddItem(replay.BoardToString());
  for (const WalkMove& m : walk) {
    List1.AddItem(MoveString(m.from, m.to, m.count, m.hf, m.ht));
    replay.MoveNumbers(m.from, m.to, m.count);
    List1.AddItem(replay.BoardToString());
  }
  return 0;
}

bool PuzzleCreator::PassesQualityFilter() const {
  const int max = board_.MaxNumber();
  for (int p = 1; p <= board_.PileCount(); ++p) {
    for (int l = 1; l <= max - 2; ++l) {
      const int a = board_.Board(p, l);
      const int b = board_.Board(p, l + 1);
      const int c = board_.Board(p, l + 2);
      if (a - b == 1 && board_.PileCount() < kMaxPiles && b > 0) return false;
      if (a - b == 1 && b - c == 1 && c > 0) return false;
    }
  }
  return true;
}

void PuzzleCreator::TrimPath() {
  bool cut = true;
  while (cut) {
    cut = false;
    const int bound = List1.ListCount();
    for (int i = 0; i < bound && !cut; i += 2) {
      for (int j = i + 2; j < List1.ListCount(); j += 2) {
        if (List1.List(i) != List1.List(j)) continue;
        for (int k = 0; k < j - i; ++k) List1.RemoveItem(i + 1);
        cut = true;
        break;
      }
    }
  }
}

int PuzzleCreator::CheckPath() {
  int result = 0;
  if (!board_.StringToBoard(List1.List(0))) return 1;
  for (int k = 1; k + 1 < List1.ListCount(); k += 2) {
    const auto move = ReadMove(List1.List(k));
    if (!move || !board_.MoveNumbers(move->from, move->to, move->count) ||
        board_.BoardToString() != List1.List(k + 1)) {
      result = 1;
    }
  }
  return result;
}

}  // namespace zolbery
