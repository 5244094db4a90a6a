/*
 * Stores the board as a fixed cells_[pile][level] array, of which only the current piles and
 * levels are read or written, and builds every query, move and text form on it. PositionStrings
 * and MoveStrings use comma-separated fields in the form Str writes. StringToBoard and ReadMove
 * read them back through SplitFields and FieldValue, which round each field and check that it fits
 * an int. MoveNumbers is the one way a block changes piles, and CheckSolved tests the result.
 */
#include "zolbery/model/pile_board.h"

#include <charconv>
#include <limits>
#include <vector>

#include "platform/core/leading_number.h"
#include "platform/core/units.h"

namespace zolbery {

namespace {

// The numeric value of one field: the number at its front, blanks before it skipped and what
// follows it ignored, to the nearest whole number. Nothing for a field without a number or with one
// beyond int.
std::optional<int> FieldValue(std::string_view field) {
  const std::optional<platform::LeadingNumber> number = platform::ReadLeadingNumber(field);
  if (!number) return std::nullopt;
  // Rounded into a long first, so a value beyond int is refused here instead of wrapping in the
  // cast.
  const long value = platform::RoundEven(number->value);
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(value);
}

// The fields of a comma-separated text, at most limit of them.
std::vector<std::string_view> SplitFields(std::string_view text, std::size_t limit) {
  std::vector<std::string_view> fields;
  // Stops at limit fields: with limit 3, " 1, 2, 3, 8, 0" gives " 1", " 2" and " 3", and the two
  // heights are never split off.
  while (fields.size() < limit) {
    const auto comma = text.find(',');
    fields.push_back(text.substr(0, comma));
    // With no comma left, the rest is the last field, so text without commas is one field and an
    // empty text gives one empty field, which FieldValue then refuses.
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return fields;
}

}  // namespace

std::string Str(long value) {
  return value < 0 ? std::to_string(value) : ' ' + std::to_string(value);
}

int DrawOneTo(platform::Random& random, int n) {
  random.Randomize();
  return random.Below(n) + 1;
}

std::string MoveString(int from, int to, int count, int fromHeight, int toHeight) {
  return Str(from) + ',' + Str(to) + ',' + Str(count) + ',' + Str(fromHeight) + ',' + Str(toHeight);
}

std::optional<PileMove> ReadMove(std::string_view moveString) {
  const auto fields = SplitFields(moveString, 3);
  // Text with fewer than two commas is refused.
  if (fields.size() < 3) return std::nullopt;
  const auto from = FieldValue(fields[0]);
  const auto to = FieldValue(fields[1]);
  const auto count = FieldValue(fields[2]);
  if (!from || !to || !count) return std::nullopt;
  return PileMove{*from, *to, *count};
}

// An invalid count is refused, which leaves the default 3 piles and the zeroed array.
PileBoard::PileBoard(int piles) { SetPileCount(piles); }

bool PileBoard::SetPileCount(int piles) {
  if (!ValidPileCount(piles)) return false;
  piles_ = piles;
  Clear();
  return true;
}

int PileBoard::Board(int pile, int level) const {
  return ValidPile(pile) && ValidLevel(level) ? cells_[pile][level] : 0;
}

void PileBoard::SetBoard(int pile, int level, int number) {
  if (ValidPile(pile) && ValidLevel(level)) cells_[pile][level] = number;
}

void PileBoard::Clear() {
  // The whole array, so that piles of an earlier, larger layout hold nothing either.
  for (auto& pile : cells_) pile.fill(0);
}

int PileBoard::DiscIndex(int pile, int level) const {
  return ValidPile(pile) && ValidLevel(level) ? (pile - 1) * MaxNumber() + level : 0;
}

int PileBoard::DiscPile(int index) const {
  // With 3 piles (MaxNumber 8), index 9 is pile 2 level 1, and index 8 is pile 1 level 8.
  return index >= 1 && index <= CellCount() ? (index - 1) / MaxNumber() + 1 : 0;
}

int PileBoard::DiscLevel(int index) const {
  return index >= 1 && index <= CellCount() ? (index - 1) % MaxNumber() + 1 : 0;
}

void PileBoard::ResetBoard(platform::Random& random) {
  Clear();
  const int q = DrawOneTo(random, piles_);
  const int max = MaxNumber();
  // Level 1 gets max and the top level gets 1; with 3 piles that is 8 up to 1, the pile
  // CheckSolved accepts.
  for (int l = 1; l <= max; ++l) cells_[q][l] = max - l + 1;
  LastFrom = 0;
  LastTo = 0;
  LastCount = 0;
}

int PileBoard::PileHeight(int pile) const {
  if (!ValidPile(pile)) return 0;
  const int max = MaxNumber();
  for (int l = 1; l <= max; ++l) {
    // The first empty level ends the count, so numbers above a gap are not counted.
    if (cells_[pile][l] == 0) return l - 1;
  }
  return max;
}

int PileBoard::CountFromPos(int pile, int level) const {
  if (!ValidPile(pile) || level < 1) return 0;
  int count = 0;
  // Stops at the first empty cell or at MaxNumber, so it never reads past the current levels.
  for (int l = level; l <= MaxNumber() && cells_[pile][l] != 0; ++l) ++count;
  return count;
}

PositionString PileBoard::BoardToString() const {
  // Written digit by digit: the creator writes a position after every move of a walk.
  PositionString position;
  // Room for a blank, two digits and a comma per cell; the numbers go no higher than 20, with 6
  // piles.
  position.reserve(static_cast<std::size_t>(CellCount()) * 4);
  const int max = MaxNumber();
  for (int p = 1; p <= piles_; ++p) {
    for (int l = 1; l <= max; ++l) {
      char digits[16];
      const auto end = std::to_chars(digits, digits + sizeof digits, cells_[p][l]).ptr;
      // Same form as Str: " 8," for 8, "-1," for -1.
      if (digits[0] != '-') position += ' ';
      position.append(digits, end);
      position += ',';
    }
  }
  return position;
}

bool PileBoard::StringToBoard(std::string_view position) {
  // Only the first CellCount fields are split off, so the empty text after the trailing comma is
  // never read.
  const auto fields = SplitFields(position, static_cast<std::size_t>(CellCount()));
  if (fields.size() < static_cast<std::size_t>(CellCount())) return false;
  // The cells are read into a copy that replaces cells_ only once every field has passed, so a bad
  // field changes nothing.
  auto read = cells_;
  const int max = MaxNumber();
  std::size_t k = 0;
  for (int p = 1; p <= piles_; ++p) {
    for (int l = 1; l <= max; ++l) {
      const auto value = FieldValue(fields[k++]);
      // Only the range 0..MaxNumber is checked; duplicates and an unsorted pile are accepted.
      if (!value || *value < 0 || *value > max) return false;
      read[p][l] = *value;
    }
  }
  cells_ = read;
  return true;
}

bool PileBoard::MoveNumbers(int from, int to, int count) {
  if (!ValidPile(from) || !ValidPile(to) || from == to) return false;
  if (count < kMinBlock || count > kMaxBlock) return false;
  const int hf = PileHeight(from);
  const int ht = PileHeight(to);
  // With 3 piles, a source of height 8, an empty target and count 3, levels 6..8 go to levels 1..3
  // of the target.
  if (hf < count || ht + count > MaxNumber()) return false;
  // The lowest number of the block lands on ht + 1, so what was on top stays on top.
  for (int i = 0; i < count; ++i) {
    cells_[to][ht + 1 + i] = cells_[from][hf - count + 1 + i];
    cells_[from][hf - count + 1 + i] = 0;
  }
  return true;
}

bool PileBoard::CheckSolved() const {
  int pile = 0;
  // A pile counts as holding numbers when its bottom cell does; a second such pile fails at once.
  for (int p = piles_; p >= 1; --p) {
    if (cells_[p][1] == 0) continue;
    if (pile != 0) return false;
    pile = p;
  }
  // An empty board is not solved.
  if (pile == 0) return false;
  for (int l = 1; l < MaxNumber(); ++l) {
    // Each number must be exactly 1 more than the one above it, all the way up to MaxNumber; with
    // 3 piles, a full pile 8 to 1 passes.
    if (cells_[pile][l] - cells_[pile][l + 1] != 1) return false;
  }
  return true;
}

}  // namespace zolbery
