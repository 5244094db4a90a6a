#pragma once

// Layouts for the grid's tests, written as the player sees them: 63 tokens, row by row. A card is
// its rank (A, 2-9, T, J, Q, K) and suit letter ("KH"), "." a blank and "*" any card that the
// layout does not name, taken in rank order across the suits so that fillers form no runs.

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "trellimar/model/grid.h"
#include "platform/core/random.h"
#include "platform/core/testing/fixed_clock.h"

namespace trellimar::testing {

using platform::testing::FixedRandom;
using platform::testing::FixedTime;

// Card index of a token such as "KH" or "TD".
inline int Card(const std::string& token) {
  const std::string ranks = "A23456789TJQK";
  const std::string suits = kSuitLetters;
  const auto rank = token.size() == 2 ? ranks.find(token[0]) : std::string::npos;
  const auto suit = token.size() == 2 ? suits.find(token[1]) : std::string::npos;
  if (rank == std::string::npos || suit == std::string::npos) {
    ADD_FAILURE() << "bad card " << token;
    return 0;
  }
  return CardIndex(static_cast<int>(suit), static_cast<int>(rank) + 1);
}

// The 63 card indices of a layout.
inline std::vector<int> Order(const std::string& layout) {
  std::istringstream in(layout);
  std::vector<std::string> tokens;
  for (std::string t; in >> t;) tokens.push_back(t);
  EXPECT_EQ(tokens.size(), static_cast<std::size_t>(kPositionCount)) << layout;
  std::set<int> named;
  for (const auto& t : tokens) {
    if (t != "." && t != "*") {
      EXPECT_TRUE(named.insert(Card(t)).second) << "twice: " << t;
    }
  }
  std::vector<int> fillers;
  for (int rank = 1; rank <= kRanks; ++rank) {
    for (int suit = 0; suit < 4; ++suit) {
      if (!named.count(CardIndex(suit, rank))) fillers.push_back(CardIndex(suit, rank));
    }
  }
  std::vector<int> order;
  int blank = kFirstBlank;
  std::size_t filler = 0;
  for (const auto& t : tokens) {
    if (t == ".") {
      order.push_back(blank++);
    } else if (t == "*") {
      EXPECT_LT(filler, fillers.size()) << "more fillers than cards left";
      order.push_back(filler < fillers.size() ? fillers[filler++] : 0);
    } else {
      order.push_back(Card(t));
    }
  }
  EXPECT_EQ(blank, kFirstBlank + kBlanksLaidOut) << "a layout holds 11 blanks";
  return order;
}

// A dealt grid showing the layout, with an empty undo list and a full budget.
inline Grid LaidOut(const std::string& layout) {
  Grid g;
  g.Dealt = true;
  g.CardOrder.Clear();
  for (int c : Order(layout)) g.CardOrder.AddItem(ThreeDigits(c));
  g.LayoutCards();
  return g;
}

// Drags the card at position from onto the blank at position to, releasing in its middle.
inline Outcome Drag(Grid& g, int from, int to) {
  const int c = g.CardAtPos[from];
  g.BeginDrag(c, kLeftButton, 0);
  g.CarryDrag(g.PosLeft[to] - g.PosLeft[from], g.PosTop[to] - g.PosTop[from]);
  return g.ReleaseCard(c, kLeftButton, 0, g.CardWidth / 2, g.CardHeight / 2);
}

}  // namespace trellimar::testing
