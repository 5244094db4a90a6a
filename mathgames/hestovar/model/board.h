#pragma once

// The card grid of one puzzle without a window: the cells, the givens, the solution, the
// candidates of every open cell, the remaining-card lists and the consistency check.
//
// The three placement rules: a card may stand in a cell only when
//   1. no other cell of its row or its column holds a card of the same number;
//   2. its suit differs from the suit of each orthogonal neighbour holding a card or a suit mark;
//   3. its number differs by more than one (king and ace one apart) from each orthogonal
//      neighbour's card;
// and it is still in the pool: not placed elsewhere and not one of the cards the solution leaves
// out ("00X" once MarkUnusedCards has run).
//
// Candidates are kept as card masks (OptionMask); Options() gives the text the player sees
// (" 1S 2H TD": a blank and a short name per candidate, in card order).

#include <array>
#include <string>
#include <vector>

#include "hestovar/model/cards.h"

namespace hestovar {

inline constexpr int kCheckOk = 0;
inline constexpr int kCheckProblem = 1;
inline constexpr int kCheckDone = 99;

struct CheckResult {
  int result = kCheckOk;
  std::string message;
};

class Board {
 public:
  int NRows = kGridSide;
  int NCols = kGridSide;
  // Indexed r + 10 * c.
  std::array<int, kCellSlots> Grid{};
  std::array<int, kCellSlots> Solution{};
  // Nonzero on the givens of the loaded puzzle.
  std::array<int, kCellSlots> InitialGrid{};
  std::array<CardMask, kCellSlots> OptionMask{};
  // The candidates right after the puzzle was loaded: what the player's cards are checked against.
  std::array<CardMask, kCellSlots> InitialOptionMask{};
  // The creator's fixed blank pattern.
  std::array<bool, kCellSlots> Mask{};
  // The remaining cards by suit index (Spades, Hearts, Diamonds, Clubs), short names in text order.
  std::array<std::vector<std::string>, kSuits> Remain;

  // True while a solve runs; windows refuse what would disturb it.
  bool SolvingFlag = false;
  // Set by the window (inside the events that long work lets run) to stop a creation.
  bool CancelFlag = false;

  bool Inside(int r, int c) const { return r >= 1 && r <= NRows && c >= 1 && c <= NCols; }
  int Cells() const { return NRows * NCols; }
  // Cell numbers 1, 2, ... in row-major order, and back.
  int CellNo(int r, int c) const { return (r - 1) * NCols + c; }
  int CellRow(int cellNo) const { return (cellNo - 1) / NCols + 1; }
  int CellCol(int cellNo) const { return (cellNo - 1) % NCols + 1; }

  // "01S" .. "13C" for a card in play, "00S" .. "00C" for a suit mark, "00X" for a card the
  // solution leaves out; value 0 is "" until MarkUnusedCards first runs, then "00X".
  std::string CardName(int value) const;
  bool IsUnused(int card) const { return (unused_ & CardBit(card)) != 0; }
  CardMask UnusedCards() const { return unused_; }
  // Every card back in play (the creator starts each attempt with this).
  void ResetCardNames() { unused_ = 0; }
  // The solution's absent cards become "00X", and so leave every candidate and remaining list. A
  // solution that is not fully known marks no card, so that no needed card is withheld.
  void MarkUnusedCards();
  bool SolutionKnown() const;

  // 0 for an empty cell, a suit mark, a card marked "00X" or a place outside the grid.
  int CellNumber(int r, int c) const;
  // The suit letter of the cell's value as text; "" outside the grid, "X" for an empty cell once
  // MarkUnusedCards ran (and for a card marked "00X"); neither matches a suit.
  std::string CellSuit(int r, int c) const;

  // The rules' texts for a cell: the numbers it may not hold, as entries " n," (repeats allowed),
  // and the neighbours' suit letters.
  std::string ForbiddenNumbers(int r, int c) const;
  std::string ForbiddenSuits(int r, int c) const;

  // Cards neither placed nor marked "00X".
  CardMask PoolMask() const;
  // Recomputes the candidates of every cell; refill also rebuilds the remaining-card lists.
  void GetOptions(bool refill);
  std::string Options(int r, int c) const { return CandidateText(OptionMask[CellIndex(r, c)]); }
  std::string InitialOptions(int r, int c) const { return CandidateText(InitialOptionMask[CellIndex(r, c)]); }

  // Walks the cells in row-major order and stops at the first cell without a candidate or whose
  // card (or suit) the cell did not allow when loaded. A grid whose every cell holds a card and
  // that keeps every rule gives kCheckDone and "Done".
  CheckResult CheckGrid() const;
  // Whether any two placed cards (or marks) break a placement rule, or a card marked "00X" stands
  // in the grid.
  bool BreaksRule() const;
  // Cells holding exactly 0 (suit marks are not blanks).
  int CountBlanks() const;
  // Whether a puzzle is on the board: a cell holds a card or a mark, or the solution is known in
  // part. A fresh board holds none.
  bool HoldsPuzzle() const;

  // Empties every cell of all nine rows and columns.
  void ClearGrid();

 private:
  CardMask unused_ = 0;
  bool zeroMarked_ = false;
};

}  // namespace hestovar
