#pragma once

// Positions for the table's tests: a table laid out as the program lays it out, then given piles
// written as card codes ("07H 06H"), so that a test reads like the position it sets up.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>

#include "numberdeck/freecell/free_cell_table.h"
#include "platform/core/testing/fixed_clock.h"

namespace numberdeck::testing {

// Card number of a code such as "07H".
inline int Card(const std::string& code) {
  const std::string letters = kSuitLetters;
  const auto suit = letters.find(code.at(2));
  if (code.size() != 3 || suit == std::string::npos) ADD_FAILURE() << "bad card code " << code;
  return static_cast<int>(suit) * 10 + std::stoi(code.substr(0, 2));
}

// A table after the start-up: dealt, pile positions taken, laid out at scale 1.
inline FreeCellTable LaidOutTable(std::uint64_t seed = 1) {
  FreeCellTable t;
  auto random = platform::testing::FixedRandom(seed);
  t.DealCards(random);
  t.SetStackPositions();
  t.ArrangeCards(1.0);
  return t;
}

// Replaces the piles by the given ones (pile number -> codes bottom first). Cards not named are
// off the table. Cards are laid out on their piles; the undo list is emptied.
inline void SetPiles(Table& t, const std::map<int, std::string>& piles) {
  std::string record;
  for (int p = 0; p < kPiles; ++p) {
    auto it = piles.find(p);
    if (it != piles.end()) {
      std::istringstream in(it->second);
      std::string code;
      while (in >> code) record += TwoDigits(Card(code)) + ",";
    }
    record += "#";
  }
  ASSERT_TRUE(t.RestoreRecord(record)) << record;
  t.UndoList.Clear();
}

// Gives every column that piles leaves out, except those in empty, one card that the test does not
// name (the highest unused numbers first), so that only the chosen columns are empty.
inline std::map<int, std::string> WithFillers(std::map<int, std::string> piles, const std::set<int>& empty = {}) {
  std::set<int> used;
  for (const auto& [pile, codes] : piles) {
    std::istringstream in(codes);
    std::string code;
    while (in >> code) used.insert(Card(code));
  }
  int next = kCards - 1;
  for (int k = 0; k < kColumns; ++k) {
    if (piles.count(k) || empty.count(k)) continue;
    while (used.count(next)) --next;
    FreeCellTable names;
    piles[k] = names.CardCode[next];
    used.insert(next);
  }
  return piles;
}

// The codes of a pile, bottom first, blank-separated.
inline std::string PileCodes(const Table& t, int pile) {
  std::string out;
  for (const auto& item : t.Stacks[pile].Items()) {
    if (!out.empty()) out += ' ';
    out += t.CardCode[std::stoi(item)];
  }
  return out;
}

// Prepares a drag of the run that begins at code, as a left press does.
inline void Press(Table& t, const std::string& code) {
  ASSERT_TRUE(t.BeginDrag(Card(code), 1, 0)) << "cannot lift " << code << "\n" << t.Dump();
}

}  // namespace numberdeck::testing
