#pragma once

// Klondike positions for the tests: a table dealt and laid out as the program does it, or given
// piles written as card codes ("07H 06H", bottom first; a code after "-" lies face down).

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "pemberlux/model/klondike_table.h"
#include "platform/core/testing/fixed_clock.h"
#include "numberdeck/testing/positions.h"

namespace pemberlux::testing {

using numberdeck::testing::Card;

// The table after the start-up: dealt, pile places taken, laid out at scale 1, first stock card
// shown.
inline KlondikeTable StartedTable(std::uint64_t seed = 1) {
  KlondikeTable t;
  auto random = platform::testing::FixedRandom(seed);
  t.DealCards(random);
  t.SetStackPositions();
  t.ArrangeCards(1.0);
  t.StockForward();
  return t;
}

// Replaces the piles: pile number -> codes bottom first ("-" before a face-down card). The stock
// (pile 10) gets the end-of-pass item before its cards, as after the start-up's first step, so its
// last named card is the one shown.
// Cards not named are off the table. The stock-undo list is emptied.
inline void SetPiles(KlondikeTable& t, const std::map<int, std::string>& piles) {
  std::string record;
  std::map<int, bool> faceUp;
  for (int p = 0; p < numberdeck::kPiles; ++p) {
    auto it = piles.find(p);
    if (it != piles.end()) {
      std::istringstream in(it->second);
      std::string code;
      while (in >> code) {
        const bool down = code[0] == '-';
        if (down) code = code.substr(1);
        faceUp[Card(code)] = !down;
        record += numberdeck::TwoDigits(Card(code)) + ",";
      }
    }
    record += "#";
  }
  ASSERT_TRUE(t.RestoreRecord(record)) << record;
  t.FaceUp.fill(false);
  for (const auto& [card, up] : faceUp) {
    t.FaceUp[card] = up;
    t.Labels[card].Visible = true;
  }
  t.Stacks[KlondikeTable::kStock].AddItem(KlondikeTable::kEndOfPass, 0);
  t.ArrangeCards(1.0);
  t.UndoList.Clear();
}

// The codes of a pile, bottom first ("-" before a face-down card, the end-of-pass item as "...").
inline std::string PileCodes(const KlondikeTable& t, int pile) {
  std::string out;
  for (const auto& item : t.Stacks[pile].Items()) {
    if (!out.empty()) out += ' ';
    const int card = numberdeck::CardOfItem(item);
    if (card < 0) {
      out += item;
      continue;
    }
    if (!t.FaceUp[card]) out += '-';
    out += t.CardCode[card];
  }
  return out;
}

// Carries the pressed card (with its run) so that its top-left corner lies on the label's place,
// as a left drag does, and releases it there.
inline Outcome DragOnto(KlondikeTable& t, const std::string& code, int label) {
  const int card = Card(code);
  EXPECT_TRUE(t.BeginDrag(card, 1, 0)) << "cannot lift " << code << "\n" << t.Dump();
  t.CarryDrag(t.Labels[label].Left - t.Labels[card].Left + 10, t.Labels[label].Top - t.Labels[card].Top + 10);
  return t.ReleaseCard(card, 1);
}

}  // namespace pemberlux::testing
