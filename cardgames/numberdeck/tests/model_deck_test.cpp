/*
 * Tests how the table names and places single cards. It covers the code, value and suit that come
 * from a label index, the look of the marker labels, TopCardOf on empty and filled piles, the
 * order PutOnPile keeps, and how RemoveFromStack handles a card that is not where CardStack says.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "numberdeck/freecell/free_cell_table.h"
#include "numberdeck/testing/positions.h"

namespace numberdeck {
namespace {

using testing::Card;
using testing::PileCodes;
using testing::SetPiles;

TEST(DeckTest, CodesValuesAndSuits) {
  FreeCellTable t;
  // Card number = 10 × suit + value, with suits S, H, D, C, O in that order: 17 is 07H, 27 is 07D
  // and 49 is 09O.
  EXPECT_EQ(t.CardCode[0], "00S");
  EXPECT_EQ(t.CardCode[7], "07S");
  EXPECT_EQ(t.CardCode[17], "07H");
  EXPECT_EQ(t.CardCode[27], "07D");
  EXPECT_EQ(t.CardCode[49], "09O");
  EXPECT_EQ(t.CardValue(27), 7);
  EXPECT_EQ(t.CardSuit(27), "D");
  // Labels from kCards up to kLabels are markers: they have no code or suit, and their value is
  // kMarkerValue.
  for (int m = kCards; m < kLabels; ++m) {
    EXPECT_EQ(t.CardCode[m], "") << m;
    EXPECT_EQ(t.CardValue(m), kMarkerValue) << m;
    EXPECT_EQ(t.CardSuit(m), "") << m;
  }
}

TEST(DeckTest, MarkersLookAndCardsDoNotDependOnPlace) {
  FreeCellTable t = testing::LaidOutTable();
  for (int m = kFirstCellMarker; m < kLabels; ++m) {
    EXPECT_EQ(t.Labels[m].BorderStyle, 1) << m;
    const bool foundation = m >= kFirstFoundationMarker && m < kFirstColumnMarker;
    // Foundation markers have appearance 0; cell and column markers have 1.
    EXPECT_EQ(t.Labels[m].Appearance, foundation ? 0 : 1) << m;
  }
  SetPiles(t, {{15, "00H 01H"}, {10, "05S"}});
  // Value and suit come from the card alone, whether it lies on a foundation (01H) or in a free
  // cell (05S).
  EXPECT_EQ(t.CardValue(Card("01H")), 1);
  EXPECT_EQ(t.CardSuit(Card("01H")), "H");
  EXPECT_EQ(t.CardValue(Card("05S")), 5);
}

TEST(DeckTest, TopCardOf) {
  FreeCellTable t = testing::LaidOutTable();
  SetPiles(t, {{0, "05S"}, {1, "09H 08H"}});
  EXPECT_EQ(t.TopCardOf(0), Card("05S"));
  EXPECT_EQ(t.TopCardOf(1), Card("08H"));
  // An empty column, free cell or foundation has no top card and gives -1.
  for (int pile : {2, 10, 15}) EXPECT_EQ(t.TopCardOf(pile), -1) << pile;
}

TEST(DeckTest, FoundationListsStayAscendingWhateverTheOrderOfArrival) {
  FreeCellTable t;
  t.ClearPiles();
  // On foundation 16 the cards arrive as 02H, 00H, 01H but are kept as 10, 11, 12, so the top is
  // always the highest.
  for (const char* code : {"02H", "00H", "01H"}) t.PutOnPile(Card(code), 16);
  EXPECT_EQ(t.Stacks[16].Items(), (std::vector<std::string>{"10", "11", "12"}));
  EXPECT_EQ(t.TopCardOf(16), Card("02H"));
  // Other piles keep the order of arrival.
  for (const char* code : {"02S", "00S"}) t.PutOnPile(Card(code), 3);
  EXPECT_EQ(t.Stacks[3].Items(), (std::vector<std::string>{"02", "00"}));
}

TEST(DeckTest, RemoveFromStackReportsAMissingCardOnceAndRemovesNothing) {
  FreeCellTable t = testing::LaidOutTable();
  SetPiles(t, {{3, "05S 04S"}, {4, "07D"}});
  std::vector<std::string> messages;
  t.OnStackMessage = [&messages](const std::string& m) { messages.push_back(m); };

  // CardStack now points to pile 3 while 07D lies in pile 4, so RemoveFromStack searches the wrong
  // pile.
  t.CardStack[Card("07D")] = 3;  // names the wrong pile
  EXPECT_FALSE(t.RemoveFromStack(Card("07D")));
  // The message names card number 27 and the pile it was looked for in, and it is sent only once.
  EXPECT_EQ(messages, std::vector<std::string>{" 27 not in stack 3, cannot be removed"});
  EXPECT_EQ(PileCodes(t, 3), "05S 04S");
  EXPECT_EQ(PileCodes(t, 4), "07D");

  EXPECT_TRUE(t.RemoveFromStack(Card("05S")));
  EXPECT_EQ(PileCodes(t, 3), "04S");
  // RemoveFromStack takes the card out of the pile but leaves its CardStack entry.
  EXPECT_EQ(t.CardStack[Card("05S")], 3) << "the caller moves CardStack on";
  EXPECT_EQ(messages.size(), 1u);
}

}  // namespace
}  // namespace numberdeck
