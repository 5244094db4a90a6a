#pragma once

// Grids for the model's tests, written as rows of short names ("KS", "TD"), "?H" for a suit mark
// and ".." for an empty cell, so that a test reads like the grid it sets up; and plain versions of
// the solver and the creator that work step by step on candidate texts, against which the fast
// ones, on card masks, are held.

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "hestovar/model/board.h"
#include "hestovar/model/creator.h"
#include "hestovar/model/solver.h"
#include "platform/core/random.h"
#include "platform/core/testing/fixed_clock.h"

namespace hestovar::testing {

using platform::testing::FixedRandom;

// 12-14-2026 12:05:09, the time stamp of the files tests write.
inline std::tm Noon() { return platform::testing::TimeOf(2026, 12, 14, 12, 5, 9); }

inline int Value(const std::string& code) {
  if (code == "..") return kEmpty;
  if (code[0] == '?') return -(SuitIndex(code.substr(1)) + 1);
  const int card = CardIndex(code);
  EXPECT_EQ(code.size(), 2u);
  EXPECT_GT(card, 0) << code;
  return card;
}

// Sets the grid's size and cells from the rows; every other slot is emptied.
inline void SetRows(Board& board, const std::vector<std::string>& rows) {
  board.ClearGrid();
  board.NRows = static_cast<int>(rows.size());
  board.NCols = 0;
  for (int r = 1; r <= board.NRows; ++r) {
    std::istringstream in(rows[static_cast<std::size_t>(r - 1)]);
    std::string code;
    int c = 0;
    while (in >> code) board.Grid[CellIndex(r, ++c)] = Value(code);
    board.NCols = std::max(board.NCols, c);
  }
}

inline std::string RowsOf(const Board& board) {
  std::string text;
  for (int r = 1; r <= board.NRows; ++r) {
    for (int c = 1; c <= board.NCols; ++c) {
      const int v = board.Grid[CellIndex(r, c)];
      text += v == 0 ? ".." : v < 0 ? std::string("?") + SuitLetter(-v - 1) : ShortName(v);
      text += c == board.NCols ? "\n" : " ";
    }
  }
  return text;
}

using OptionTexts = std::array<std::string, kCellSlots>;

// The candidate texts built from the rules' texts: the pool of cards not marked "00X" and not
// in the grid, and for each open cell the pool cards whose number and suit its forbidden texts
// leave.
inline OptionTexts PlainOptions(const Board& board) {
  std::vector<int> pool;
  for (int card = 1; card <= kDeckSize; ++card) {
    bool placed = false;
    for (int r = 1; r <= board.NRows; ++r) {
      for (int c = 1; c <= board.NCols; ++c) placed = placed || board.Grid[CellIndex(r, c)] == card;
    }
    if (board.CardName(card) != "00X" && !placed) pool.push_back(card);
  }
  OptionTexts lists;
  for (int r = 1; r <= board.NRows; ++r) {
    for (int c = 1; c <= board.NCols; ++c) {
      if (board.Grid[CellIndex(r, c)] > 0) continue;
      const std::string numbers = board.ForbiddenNumbers(r, c);
      const std::string suits = board.ForbiddenSuits(r, c);
      for (const int card : pool) {
        const std::string name = board.CardName(card);
        if (numbers.find(" " + std::to_string(std::stoi(name.substr(0, 2))) + ",") != std::string::npos) continue;
        if (suits.find(name[2]) != std::string::npos) continue;
        lists[static_cast<std::size_t>(CellIndex(r, c))] += " " + ShortName(card);
      }
    }
  }
  return lists;
}

// The solver on candidate texts: singles found by the length of the trimmed text, counts per card,
// lists recomputed only between the two passes.
inline int PlainSolve(Board& board, OptionTexts* finalLists = nullptr) {
  OptionTexts lists = PlainOptions(board);
  for (;;) {
    int placed = 0;
    for (int r = 1; r <= board.NRows; ++r) {
      for (int c = 1; c <= board.NCols; ++c) {
        std::string& list = lists[static_cast<std::size_t>(CellIndex(r, c))];
        if (list.size() != 3) continue;
        board.Grid[CellIndex(r, c)] = CardIndex(list.substr(1));
        list.clear();
        ++placed;
      }
    }
    lists = PlainOptions(board);
    std::vector<int> count(kDeckSize + 1, 0);
    std::vector<int> cell(kDeckSize + 1, 0);
    for (int i = 0; i < kCellSlots; ++i) {
      const std::string& list = lists[static_cast<std::size_t>(i)];
      for (std::size_t at = 1; at < list.size(); at += 3) {
        const int card = CardIndex(list.substr(at, 2));
        ++count[static_cast<std::size_t>(card)];
        cell[static_cast<std::size_t>(card)] = i;
      }
    }
    for (int card = 1; card <= kDeckSize; ++card) {
      if (count[static_cast<std::size_t>(card)] != 1) continue;
      board.Grid[cell[static_cast<std::size_t>(card)]] = card;
      lists[static_cast<std::size_t>(cell[static_cast<std::size_t>(card)])].clear();
      ++placed;
    }
    if (placed == 0) break;
  }
  if (finalLists != nullptr) *finalLists = lists;
  if (board.CountBlanks() > 0) return kNotSolved;
  return board.BreaksRule() ? kNotSolved : kSolved;
}

inline int PlainDraw(platform::Random& random, int n) {
  random.Randomize();
  return std::min(static_cast<int>(random.Rnd() * n) + 1, n);
}

// The creator on texts: a pool list of "01S01" entries, the forbidden texts of the rules, a sorted
// removal list of "07 12" entries.
inline Creation PlainCreate(Board& board, platform::Random& random, int level) {
  board.NRows = board.NCols = kGridSide;
  for (;;) {
    board.ResetCardNames();
    board.ClearGrid();
    board.Solution.fill(kEmpty);
    std::vector<std::string> pool;
    for (int card = 1; card <= kDeckSize; ++card)
      pool.push_back(FullCardName(card) + (card < 10 ? "0" : "") + std::to_string(card));
    bool full = true;
    for (int c = 1; c <= kGridSide && full; ++c) {
      bool done = false;
      for (int tries = 1; tries <= kColumnTries && !done; ++tries) {
        for (int r = 1; r <= kGridSide; ++r) board.Grid[CellIndex(r, c)] = kEmpty;
        done = true;
        for (int r = kGridSide; r >= 1; --r) {
          const std::string numbers = board.ForbiddenNumbers(r, c);
          const std::string suits = board.ForbiddenSuits(r, c);
          std::vector<std::string> allowed;
          for (const std::string& entry : pool) {
            const bool numberOut =
                numbers.find(" " + std::to_string(std::stoi(entry.substr(0, 2))) + ",") != std::string::npos;
            if (!numberOut && suits.find(entry[2]) == std::string::npos) allowed.push_back(entry);
          }
          if (allowed.empty()) {
            done = false;
            break;
          }
          const std::string pick =
              allowed[static_cast<std::size_t>(PlainDraw(random, static_cast<int>(allowed.size())) - 1)];
          pool.erase(std::find(pool.begin(), pool.end(), pick));
          board.Grid[CellIndex(r, c)] = std::stoi(pick.substr(3));
        }
      }
      full = done;
    }
    if (!full) continue;
    board.Solution = board.Grid;
    board.MarkUnusedCards();
    BlankPattern(board);
    if (PlainSolve(board) == kSolved) break;
  }
  BlankPattern(board);
  if (level == kLevelRandom) level = PlainDraw(random, 3) - 1;
  if (level == kLevelEasy) return {false, level};
  std::vector<std::string> order;
  for (int r = 1; r <= kGridSide; ++r) {
    for (int c = 1; c <= kGridSide; ++c) {
      const int key = PlainDraw(random, 98);
      if (board.Grid[CellIndex(r, c)] > 0)
        order.push_back((key < 10 ? "0" : "") + std::to_string(key) + " " + std::to_string(board.CellNo(r, c)));
    }
  }
  std::sort(order.begin(), order.end());
  int removed = 0;
  for (const std::string& entry : order) {
    const int cellNo = std::stoi(entry.substr(2));
    const int i = CellIndex(board.CellRow(cellNo), board.CellCol(cellNo));
    const auto saved = board.Grid;
    board.Grid[i] = kEmpty;
    const int solved = PlainSolve(board);
    board.Grid = saved;
    if (solved != kSolved) continue;
    board.Grid[i] = kEmpty;
    if (++removed == kHardRemovals && level == kLevelHard) break;
  }
  return {false, level};
}

}  // namespace hestovar::testing
