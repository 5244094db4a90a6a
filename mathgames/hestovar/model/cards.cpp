/*
 * Turns card values 1 .. 52 into the texts the player and files use, and back. Names derive number
 * and suit with NumberOfCard and SuitOfCard; CardIndex reverses ShortName by scanning lookup
 * entries.
 */
#include "hestovar/model/cards.h"

namespace hestovar {

namespace {

// Indexed by number + 1, so -1 is "?", 0 a blank and 13 "K".
constexpr std::array<std::string_view, 15> kNumSym = {"?", " ", "1", "2", "3", "4", "5", "6",
                                                      "7", "8", "9", "T", "J", "Q", "K"};

std::string LookupEntry(int card) {
  std::string entry = ShortName(card);
  // The card's two digits follow the short name: card 14 gives "4H14".
  entry += static_cast<char>('0' + card / 10);
  entry += static_cast<char>('0' + card % 10);
  return entry;
}

}  // namespace

std::string_view NumSym(int number) {
  if (number < -1 || number > kNumbers) return "";
  return kNumSym[static_cast<std::size_t>(number + 1)];
}

char SuitLetter(int suitIndex) { return suitIndex >= 0 && suitIndex < kSuits ? kSuitLetters[suitIndex] : 'X'; }

int SuitIndex(std::string_view letter) {
  if (letter.size() != 1) return -1;
  const std::string_view letters = kSuitLetters;
  const auto at = letters.find(letter[0]);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

std::string FullCardName(int card) {
  const int number = NumberOfCard(card);
  std::string name;
  name += static_cast<char>('0' + number / 10);
  name += static_cast<char>('0' + number % 10);
  name += SuitLetter(SuitOfCard(card));
  return name;
}

std::string ShortName(int card) {
  std::string name(NumSym(NumberOfCard(card)));
  name += SuitLetter(SuitOfCard(card));
  return name;
}

int CardIndex(std::string_view shortName) {
  for (int card = 1; card <= kDeckSize; ++card) {
    const std::string entry = LookupEntry(card);
    // A prefix match: "T" alone finds card 37, "TS37", the first ten.
    if (std::string_view(entry).starts_with(shortName)) return std::stoi(entry.substr(2));
  }
  return -1;
}

std::string CandidateText(CardMask cards) {
  std::string text;
  ForEachCard(cards, [&](int card) {
    text += ' ';
    text += ShortName(card);
  });
  return text;
}

std::string SignedText(long value) {
  const std::string digits = std::to_string(value);
  // Zero and positive values get a leading blank; negatives keep their minus.
  return value < 0 ? digits : " " + digits;
}

}  // namespace hestovar
