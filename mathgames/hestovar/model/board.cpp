/*
 * Implements the board's card naming, the marking of cards a known solution leaves out, the rule
 * texts for one cell, the pool of free cards and the grid checks. GetOptions computes candidates
 * with a Propagation over the board, copies them back, and can then rebuild the remaining-card
 * lists from PoolMask. unused_ and zeroMarked_, set by MarkUnusedCards, are read by CardName,
 * IsUnused, CellNumber, CellSuit and PoolMask, so marking changes every one of them together.
 */
#include "hestovar/model/board.h"

#include <algorithm>

#include "hestovar/model/propagation.h"

namespace hestovar {

namespace {

// The four orthogonal neighbours in the order the forbidden numbers list them.
constexpr std::array<std::array<int, 2>, 4> kNumberOrder = {{{0, -1}, {-1, 0}, {1, 0}, {0, 1}}};
// The suits list left, up, right, down.
constexpr std::array<std::array<int, 2>, 4> kSuitOrder = {{{0, -1}, {-1, 0}, {0, 1}, {1, 0}}};

// Appends one entry; SignedText gives positive numbers a leading blank, so 7 becomes " 7,".
void AddEntry(std::string& text, int number) {
  text += SignedText(number);
  text += ',';
}

}  // namespace

std::string Board::CardName(int value) const {
  // Marks -1 .. -4 map to suit indices 0 .. 3: -2 gives "00H".
  if (value < 0 && value >= -kSuits) return std::string("00") + SuitLetter(-value - 1);
  if (value == 0) return zeroMarked_ ? "00X" : "";
  if (value > kDeckSize) return "";
  // Card 14 is number 4, suit index 1, so its name is "04H".
  return IsUnused(value) ? "00X" : FullCardName(value);
}

bool Board::SolutionKnown() const {
  for (int r = 1; r <= NRows; ++r) {
    for (int c = 1; c <= NCols; ++c) {
      const int v = Solution[CellIndex(r, c)];
      // A zero, a suit mark or an out-of-range value in any cell means the solution is only partly
      // known.
      if (v < 1 || v > kDeckSize) return false;
    }
  }
  return true;
}

void Board::MarkUnusedCards() {
  // Set before the early return, so an empty cell names as "00X" from here on even when no card
  // gets marked.
  zeroMarked_ = true;
  unused_ = 0;
  if (!SolutionKnown()) return;
  CardMask used = 0;
  for (int r = 1; r <= NRows; ++r) {
    for (int c = 1; c <= NCols; ++c) used |= CardBit(Solution[CellIndex(r, c)]);
  }
  // The deck minus every card the solution places.
  unused_ = kAllCards & ~used;
}

int Board::CellNumber(int r, int c) const {
  if (!Inside(r, c)) return 0;
  const int v = Grid[CellIndex(r, c)];
  // Only cards still in play have a number; marks and "00X" cards forbid no number.
  return v > 0 && v <= kDeckSize && !IsUnused(v) ? NumberOfCard(v) : 0;
}

std::string Board::CellSuit(int r, int c) const {
  if (!Inside(r, c)) return "";
  const std::string name = CardName(Grid[CellIndex(r, c)]);
  // The third character of the name: "04H" gives "H"; an empty cell gives "X" once zeroMarked_ is
  // set and "" before.
  return name.size() >= 3 ? name.substr(2, 1) : "";
}

std::string Board::ForbiddenNumbers(int r, int c) const {
  std::string text;
  // A neighbour forbids its own number and the ones above and below, wrapping: a king adds " 13,
  // 1, 12,".
  for (const auto& [dr, dc] : kNumberOrder) {
    const int n = CellNumber(r + dr, c + dc);
    if (n < 1) continue;
    AddEntry(text, n);
    AddEntry(text, n == kNumbers ? 1 : n + 1);
    AddEntry(text, n == 1 ? kNumbers : n - 1);
  }
  // Every other card of the column, then of the row, adds its number; repeats stay in the text.
  for (int i = 1; i <= NRows; ++i) {
    if (i != r && CellNumber(i, c) > 0) AddEntry(text, CellNumber(i, c));
  }
  for (int j = 1; j <= NCols; ++j) {
    if (j != c && CellNumber(r, j) > 0) AddEntry(text, CellNumber(r, j));
  }
  return text;
}

std::string Board::ForbiddenSuits(int r, int c) const {
  std::string text;
  // Letters come left, up, right, down; cells outside the grid add nothing.
  for (const auto& [dr, dc] : kSuitOrder) text += CellSuit(r + dr, c + dc);
  return text;
}

CardMask Board::PoolMask() const {
  // Suit marks remove no card from the pool; only placed cards do.
  CardMask pool = kAllCards & ~unused_;
  for (int r = 1; r <= NRows; ++r) {
    for (int c = 1; c <= NCols; ++c) {
      const int v = Grid[CellIndex(r, c)];
      if (v > 0 && v <= kDeckSize) pool &= ~CardBit(v);
    }
  }
  return pool;
}

void Board::GetOptions(bool refill) {
  Propagation grid(*this);
  grid.Recompute();
  grid.CopyOptionsTo(*this);
  if (!refill) return;
  // The lists are cleared first, so a grid with no empty cell keeps them empty.
  for (auto& list : Remain) list.clear();
  bool open = false;
  for (int r = 1; r <= NRows && !open; ++r) {
    for (int c = 1; c <= NCols && !open; ++c) open = Grid[CellIndex(r, c)] < 1;
  }
  if (!open) return;
  // Sorting as text puts "JS" before "KS", "QS" and "TS".
  ForEachCard(PoolMask(), [&](int card) { Remain[SuitOfCard(card)].push_back(ShortName(card)); });
  for (auto& list : Remain) std::sort(list.begin(), list.end());
}

CheckResult Board::CheckGrid() const {
  int cards = 0;
  for (int r = 1; r <= NRows; ++r) {
    for (int c = 1; c <= NCols; ++c) {
      const int i = CellIndex(r, c);
      const int v = Grid[i];
      // An empty cell with no candidate cannot be filled; suit marks are not tested this way.
      if (v == 0 && OptionMask[i] == 0) {
        return {kCheckProblem, "Cell" + SignedText(r) + "," + SignedText(c) + " - invalid value"};
      }
      if (v != 0 && InitialOptionMask[i] != 0) {
        const bool allowed =
            v > 0 ? (InitialOptionMask[i] & CardBit(v)) != 0 : (InitialOptionMask[i] & SuitCards(-v - 1)) != 0;
        if (!allowed) {
          const std::string name = CardName(v);
          const std::string shown =
              v < 0 ? name.substr(2) : std::string(NumSym(std::stoi(name.substr(0, 2)))) + name.substr(2);
          return {kCheckProblem,
                  "No match at" + SignedText(r) + SignedText(c) + "\r\n" + shown + "\r\n" + InitialOptions(r, c)};
        }
      }
      if (v > 0) ++cards;
    }
  }
  // Anything short of a full, rule-keeping grid returns the default: kCheckOk with no message.
  if (cards == Cells() && !BreaksRule()) return {kCheckDone, "Done"};
  return {};
}

bool Board::BreaksRule() const {
  CardMask seen = 0;
  std::array<NumberMask, kMaxSide + 1> rowNumbers{};
  std::array<NumberMask, kMaxSide + 1> colNumbers{};
  for (int r = 1; r <= NRows; ++r) {
    for (int c = 1; c <= NCols; ++c) {
      const int v = Grid[CellIndex(r, c)];
      if (v > kDeckSize || v < -kSuits) return true;
      if (v > 0) {
        if (IsUnused(v) || (seen & CardBit(v)) != 0) return true;
        seen |= CardBit(v);
        // Bit n for number n, so one row or column may not hold two cards of a number.
        const auto bit = static_cast<NumberMask>(1 << NumberOfCard(v));
        if ((rowNumbers[r] & bit) != 0 || (colNumbers[c] & bit) != 0) return true;
        rowNumbers[r] |= bit;
        colNumbers[c] |= bit;
      }
      if (v == 0) continue;
      // Marks join the suit rule with their own suit index; only cards join the number rule.
      const int suit = v > 0 ? SuitOfCard(v) : -v - 1;
      // Each neighbouring pair is looked at once, from its upper or left cell.
      for (const auto& [dr, dc] : {std::array<int, 2>{0, 1}, std::array<int, 2>{1, 0}}) {
        if (!Inside(r + dr, c + dc)) continue;
        const int w = Grid[CellIndex(r + dr, c + dc)];
        if (w == 0 || w > kDeckSize || w < -kSuits) continue;
        if ((w > 0 ? SuitOfCard(w) : -w - 1) == suit) return true;
        // Adjacent cards fail when their numbers match or differ by one, wrapping: a king beside
        // an ace fails.
        if (v > 0 && w > 0 && (NumberAndNeighbours(NumberOfCard(v)) & (1 << NumberOfCard(w))) != 0) return true;
      }
    }
  }
  return false;
}

int Board::CountBlanks() const {
  int blanks = 0;
  for (int r = 1; r <= NRows; ++r) {
    for (int c = 1; c <= NCols; ++c) blanks += Grid[CellIndex(r, c)] == 0 ? 1 : 0;
  }
  return blanks;
}

bool Board::HoldsPuzzle() const {
  const auto filled = [](int value) { return value != kEmpty; };
  // Any nonzero value counts, slots outside the grid included, so a lone mark or a single solution
  // cell is enough.
  return std::any_of(Grid.begin(), Grid.end(), filled) || std::any_of(Solution.begin(), Solution.end(), filled);
}

void Board::ClearGrid() {
  // Solution, InitialGrid and Mask stay; only the played cells and their candidates go.
  Grid.fill(kEmpty);
  OptionMask.fill(0);
}

}  // namespace hestovar
