#pragma once

// Cards and cells of the card grid.
//
// A cell value is 0 for an empty cell, 1 .. 52 for a card ((number - 1) * 4 + suit, suits S, H, D,
// C = 1 .. 4, so 1 is the ace of spades and 52 the king of clubs) and -1 .. -4 for a suit mark (a
// cell known to hold a spade, heart, diamond or club whose number is not shown). A cell is
// addressed by r + 10 * c, so every grid array has room for 9 by 9 cells.
//
// Sets of cards are bit masks with bit k for card k; the candidates of a cell, the pool and the
// cards left out of a puzzle are all held that way, and turned into text only for the player.

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

namespace hestovar {

inline constexpr int kDeckSize = 52;
inline constexpr int kSuits = 4;
inline constexpr int kNumbers = 13;
inline constexpr int kMaxSide = 9;
inline constexpr int kCellSlots = 100;
// The size the creator makes, and the number of cards a complete puzzle uses.
inline constexpr int kGridSide = 7;
inline constexpr int kCardsUsed = kGridSide * kGridSide;

inline constexpr int kEmpty = 0;
inline constexpr char kSuitLetters[] = "SHDC";

using CardMask = std::uint64_t;
// Bit n for number n (1 .. 13).
using NumberMask = std::uint16_t;
// Bit s for suit index s (0 = S .. 3 = C).
using SuitMask = std::uint8_t;

constexpr int CellIndex(int r, int c) { return r + 10 * c; }
constexpr CardMask CardBit(int card) { return CardMask{1} << card; }
constexpr int CardOf(int number, int suitIndex) { return (number - 1) * 4 + suitIndex + 1; }
// Number 1 .. 13 and suit index 0 .. 3 of a card 1 .. 52.
constexpr int NumberOfCard(int card) { return (card + 3) / 4; }
constexpr int SuitOfCard(int card) { return (card - 1) % 4; }

inline constexpr CardMask kAllCards = ((CardMask{1} << kDeckSize) - 1) << 1;

// The four cards of a number.
constexpr CardMask NumberCards(int number) { return CardMask{0xF} << (4 * number - 3); }
// The thirteen cards of a suit index.
constexpr CardMask SuitCards(int suitIndex) {
  CardMask mask = 0;
  for (int n = 1; n <= kNumbers; ++n) mask |= CardBit(CardOf(n, suitIndex));
  return mask;
}

namespace detail {
// Numbers 0 .. 6 and 7 .. 13 as two small tables, so a number mask turns into cards in two looks.
struct NumberTables {
  std::array<CardMask, 128> low{};
  std::array<CardMask, 128> high{};
  constexpr NumberTables() {
    for (int bits = 0; bits < 128; ++bits) {
      for (int i = 0; i < 7; ++i) {
        if ((bits >> i & 1) == 0) continue;
        if (i >= 1) low[bits] |= NumberCards(i);
        high[bits] |= NumberCards(i + 7);
      }
    }
  }
};
inline constexpr NumberTables kNumberTables;

inline constexpr std::array<CardMask, 16> kSuitTable = [] {
  std::array<CardMask, 16> table{};
  for (int bits = 0; bits < 16; ++bits) {
    for (int s = 0; s < kSuits; ++s) {
      if (bits >> s & 1) table[bits] |= SuitCards(s);
    }
  }
  return table;
}();
}  // namespace detail

// The cards of every number in the mask.
constexpr CardMask CardsOfNumbers(NumberMask numbers) {
  return detail::kNumberTables.low[numbers & 0x7F] | detail::kNumberTables.high[(numbers >> 7) & 0x7F];
}
// The cards of every suit in the mask.
constexpr CardMask CardsOfSuits(SuitMask suits) { return detail::kSuitTable[suits & 0xF]; }
// A number with the numbers one above and one below it, king and ace counting as one apart.
constexpr NumberMask NumberAndNeighbours(int number) {
  const int above = number == kNumbers ? 1 : number + 1;
  const int below = number == 1 ? kNumbers : number - 1;
  return static_cast<NumberMask>((1 << number) | (1 << above) | (1 << below));
}

// The number of cards in a mask. Written out because without a popcount instruction in the target
// std::popcount becomes a library call, and the creator counts on every draw.
constexpr int CountCards(CardMask mask) {
  mask = mask - ((mask >> 1) & 0x5555555555555555ULL);
  mask = (mask & 0x3333333333333333ULL) + ((mask >> 2) & 0x3333333333333333ULL);
  mask = (mask + (mask >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
  return static_cast<int>((mask * 0x0101010101010101ULL) >> 56);
}

// The k-th card (from 1) of a mask in card order; the mask holds at least k cards.
constexpr int NthCard(CardMask mask, int k) {
  for (int i = 1; i < k; ++i) mask &= mask - 1;
  return std::countr_zero(mask);
}

// Cards of a mask in card order.
template <typename F>
void ForEachCard(CardMask mask, F&& f) {
  while (mask != 0) {
    f(std::countr_zero(mask));
    mask &= mask - 1;
  }
}

// The symbol shown for a number -1 .. 13: "?", " ", "1" .. "9", "T", "J", "Q", "K".
std::string_view NumSym(int number);
// "S", "H", "D", "C" for 0 .. 3.
char SuitLetter(int suitIndex);
// 0 .. 3 for "S", "H", "D", "C"; -1 for any other text.
int SuitIndex(std::string_view letter);
// The name a card has while it is in play: "01S" .. "13C".
std::string FullCardName(int card);
// The short name the player sees: "1S", "TD", "KC".
std::string ShortName(int card);
// The card whose lookup entry ("1S01" .. "KC52", in card order) is the first to begin with text;
// -1 when none does. A two-character short name finds only its own card.
int CardIndex(std::string_view shortName);
// The candidate text of a set of cards: each card as a blank and its short name, in card order.
std::string CandidateText(CardMask cards);
// A whole number as the signed number-to-text form writes it: " 7", "-2".
std::string SignedText(long value);

}  // namespace hestovar
