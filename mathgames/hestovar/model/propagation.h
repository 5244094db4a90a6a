#pragma once

// The candidates of a grid, for Board::GetOptions and for every sweep of the solver. Not for the
// windows: they read candidates from the Board.

#include <array>
#include <bit>
#include <cstdint>

#include "hestovar/model/board.h"

namespace hestovar {

constexpr int kMaxCells = kMaxSide * kMaxSide;

// The grid of one solve, packed cell after cell, with what each cell's rules depend on kept up to
// date as cards are placed: the numbers of every row and column, the numbers and suits next to
// every cell, the cards placed. Recomputing the candidates then takes a few operations a cell,
// which the solver needs, since it recomputes them after every pass.
class Propagation {
 public:
  explicit Propagation(const Board& board) : cols_(board.NCols), count_(board.Cells()) {
    usable_ = kAllCards & ~board.UnusedCards();
    for (int k = 0; k < count_; ++k) {
      const int r = k / cols_ + 1;
      const int c = k % cols_ + 1;
      row_[k] = static_cast<std::uint8_t>(r);
      col_[k] = static_cast<std::uint8_t>(c);
      int n = 0;
      // Missing neighbours point at the spare cell after the grid, which adds nothing.
      for (const auto [dr, dc] : {std::array<int, 2>{0, -1}, {-1, 0}, {1, 0}, {0, 1}}) {
        neighbours_[k][n++] = board.Inside(r + dr, c + dc) ? static_cast<std::uint8_t>(k + dr * cols_ + dc)
                                                           : static_cast<std::uint8_t>(count_);
      }
      value_[k] = board.Grid[CellIndex(r, c)];
      if (value_[k] <= 0) open_[openCount_++] = static_cast<std::uint8_t>(k);
      Contribute(k);
    }
    for (int k = 0; k < count_; ++k) {
      for (const int j : neighbours_[k]) {
        nearNumbers_[j] |= adjacent_[k];
        nearSuits_[j] |= suit_[k];
      }
    }
  }

  void Recompute() {
    const CardMask pool = usable_ & ~placed_;
    int kept = 0;
    for (int n = 0; n < openCount_; ++n) {
      const int k = open_[n];
      if (value_[k] > 0) {
        options_[k] = 0;
        continue;
      }
      open_[kept++] = static_cast<std::uint8_t>(k);
      const NumberMask numbers = rowNumbers_[row_[k]] | colNumbers_[col_[k]] | nearNumbers_[k];
      options_[k] = pool & ~CardsOfNumbers(numbers) & ~CardsOfSuits(nearSuits_[k]);
    }
    openCount_ = kept;
  }

  // Cells with exactly one candidate take it, from the lists as they stand: two cells left with
  // the same single card both get it.
  int PlaceSingleCandidates() {
    int placed = 0;
    for (int n = 0; n < openCount_; ++n) {
      const int k = open_[n];
      const CardMask m = options_[k];
      if (m != 0 && (m & (m - 1)) == 0) {
        Place(k, std::countr_zero(m));
        ++placed;
      }
    }
    return placed;
  }

  // Cards named by exactly one list go to that cell; when one cell is the only place of two
  // cards, the higher card is placed last and stays.
  int PlaceSingleCells() {
    CardMask once = 0;
    CardMask twice = 0;
    for (int n = 0; n < openCount_; ++n) {
      const CardMask m = options_[open_[n]];
      twice |= once & m;
      once |= m;
    }
    const CardMask single = once & ~twice;
    if (single == 0) return 0;
    int placed = 0;
    for (int n = 0; n < openCount_; ++n) {
      const int k = open_[n];
      const CardMask m = options_[k] & single;
      if (m == 0) continue;
      Place(k, 63 - std::countl_zero(m));
      placed += CountCards(m);
    }
    return placed;
  }

  // The candidates of the last Recompute (none for a cell holding a card), and the cells.
  void CopyOptionsTo(Board& board) const {
    for (int k = 0; k < count_; ++k) board.OptionMask[CellIndex(row_[k], col_[k])] = value_[k] > 0 ? 0 : options_[k];
  }
  void CopyTo(Board& board) const {
    for (int k = 0; k < count_; ++k) board.Grid[CellIndex(row_[k], col_[k])] = value_[k];
    CopyOptionsTo(board);
  }

 private:
  // What a cell's value adds to the rules of the others.
  void Contribute(int k) {
    const int v = value_[k];
    adjacent_[k] = 0;
    suit_[k] = 0;
    if (v > 0 && v <= kDeckSize) {
      placed_ |= CardBit(v);
      if ((usable_ & CardBit(v)) == 0) return;
      const int number = NumberOfCard(v);
      adjacent_[k] = NumberAndNeighbours(number);
      suit_[k] = static_cast<SuitMask>(1 << SuitOfCard(v));
      rowNumbers_[row_[k]] |= static_cast<NumberMask>(1 << number);
      colNumbers_[col_[k]] |= static_cast<NumberMask>(1 << number);
    } else if (v < 0 && v >= -kSuits) {
      suit_[k] = static_cast<SuitMask>(1 << (-v - 1));
    }
  }

  void Place(int k, int card) {
    const SuitMask before = suit_[k];
    value_[k] = card;
    options_[k] = 0;
    Contribute(k);
    for (const int j : neighbours_[k]) nearNumbers_[j] |= adjacent_[k];
    if (before == 0) {
      for (const int j : neighbours_[k]) nearSuits_[j] |= suit_[k];
      return;
    }
    // A suit mark gave way to a card, perhaps of another suit: its neighbours lose the mark's suit.
    for (const int j : neighbours_[k]) {
      if (j == count_) continue;
      SuitMask near = 0;
      for (const int m : neighbours_[j]) near |= suit_[m];
      nearSuits_[j] = near;
    }
  }

  int cols_;
  int count_;
  CardMask usable_ = 0;
  CardMask placed_ = 0;
  int openCount_ = 0;
  std::array<std::uint8_t, kMaxCells> open_{};
  std::array<int, kMaxCells + 1> value_{};
  std::array<std::uint8_t, kMaxCells> row_{};
  std::array<std::uint8_t, kMaxCells> col_{};
  std::array<std::array<std::uint8_t, 4>, kMaxCells> neighbours_{};
  std::array<NumberMask, kMaxCells + 1> adjacent_{};
  std::array<SuitMask, kMaxCells + 1> suit_{};
  std::array<NumberMask, kMaxCells + 1> nearNumbers_{};
  std::array<SuitMask, kMaxCells + 1> nearSuits_{};
  std::array<NumberMask, kMaxSide + 1> rowNumbers_{};
  std::array<NumberMask, kMaxSide + 1> colNumbers_{};
  std::array<CardMask, kMaxCells> options_{};
};

}  // namespace hestovar
