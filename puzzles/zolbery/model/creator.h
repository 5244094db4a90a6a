#pragma once

// The puzzle creator: it walks backwards from the solved pile by random legal moves, cuts the
// cycles out of the walk, proves the walk by replaying it, and keeps the walk read backwards as
// the solution.

#include <functional>
#include <string>

#include "platform/core/random.h"
#include "platform/core/string_list.h"
#include "zolbery/model/pile_board.h"

namespace zolbery {

inline constexpr char kGaveUpText[] = "No puzzle found, please try again";

class PuzzleCreator {
 public:
  // Moves of one walk at most; the walk ends far earlier, after 2 x MaxNumber moves.
  static constexpr int kWalkSteps = 100;
  // A creation gives up after this many walks instead of hanging; a walk is dropped when this many
  // candidates in a row fail, which a board with no acceptable move would otherwise never end.
  static constexpr int kMaxWalks = 5000;
  static constexpr int kMaxCandidates = 1000;

  // Both outlive the creator.
  PuzzleCreator(PileBoard& board, platform::Random& random) : board_(board), random_(random) {}

  // Called before every walk and every candidate move, where the window lets pending events run.
  std::function<void()> PendingEvents;

  // A puzzle for the board's pile count: the board is left in its start position, List2 and
  // StartPosition hold the solution and the start. When no walk passes within MaxWalks, the
  // board, the lists and StartPosition stay as they were and the result is false.
  bool NewPuzzle();
  // One walk of at most steps moves from the board's current position, then the quality filter.
  // 0 accepted, with the walk in List1; 1 rejected. The board is left in the walk's last position.
  int ScrambleWalk(int steps);
  // Cuts every cycle out of List1.
  void TrimPath();
  // Replays List1 from its first position: 0 when every position matches, 1 otherwise. The board
  // is left in the last position of List1.
  int CheckPath();

  // The walk: PositionStrings at even indexes, MoveStrings at odd ones, ending with a position.
  platform::StringList List1;
  // The solution: the MoveStrings of the walk, its last move first.
  platform::StringList List2;
  PositionString StartPosition;
  // Walks made by the last NewPuzzle, and how many it may make.
  int Walks = 0;
  int MaxWalks = kMaxWalks;

 private:
  // Whether the final board passes: no number directly on the one above it with 3 to 5 piles,
  // never three in a row with 6.
  bool PassesQualityFilter() const;
  void LetEventsRun() const {
    if (PendingEvents) PendingEvents();
  }

  PileBoard& board_;
  platform::Random& random_;
};

}  // namespace zolbery
