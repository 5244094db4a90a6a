/*
 * Core state of the numberdeck table. Each label holds a card or a pile marker: cards are numbered
 * suit by suit and markers follow the cards. Piles are lists of two-digit card items. CardStack
 * maps each label to its pile, and PutOnPile and RemoveFromStack keep it in step with the lists.
 * The file also keeps z-order ranks, draws shuffle keys, and counts empty piles and cards off the
 * foundations. Dump renders all of this as text.
 */
#include <algorithm>
#include <numeric>
#include <sstream>

#include <cmath>

#include "numberdeck/table.h"

namespace numberdeck {

namespace {

// Pads to four digits and leaves longer numbers as they are: 7 gives "0007", 12345 stays "12345".
std::string FourDigits(int n) {
  std::string s = std::to_string(n);
  return std::string(4 - std::min<std::size_t>(4, s.size()), '0') + s;
}

const char* RoleName(PileRole role) {
  switch (role) {
    case PileRole::kColumn:
      return "column";
    case PileRole::kCell:
      return "cell";
    case PileRole::kFoundation:
      return "found";
    case PileRole::kStock:
      return "stock";
    case PileRole::kWaste:
      return "waste";
    case PileRole::kUnused:
      break;
  }
  // kUnused and any value outside the switch both give "unused".
  return "unused";
}

}  // namespace

// Cards are labels 0..kCards-1, and markers fill kCards..kLabels-1.
bool IsCard(int label) { return label >= 0 && label < kCards; }
bool IsMarker(int label) { return label >= kCards && label < kLabels; }

// Accepts only one or two decimal digits: "07" and "7" give 7, while "123", "-1" and "" give -1,
// as does any number at or above kCards.
int CardOfItem(const std::string& item) {
  if (item.empty() || item.size() > 2) return -1;
  int card = 0;
  for (const char ch : item) {
    if (ch < '0' || ch > '9') return -1;
    card = card * 10 + (ch - '0');
  }
  return card < kCards ? card : -1;
}

std::string TwoDigits(int n) {
  std::string s = std::to_string(n);
  // Only a single character gets a leading zero: 5 gives "05", and -1 stays "-1".
  return s.size() < 2 ? "0" + s : s;
}

// Keeps the order of the steps and any repeated names.
std::vector<std::string> Outcome::Sounds() const {
  std::vector<std::string> names;
  for (const auto& s : steps) {
    if (s.kind == StepKind::PlaySound) names.push_back(s.sound);
  }
  return names;
}

bool Outcome::Has(StepKind kind) const {
  return std::any_of(steps.begin(), steps.end(), [kind](const Step& s) { return s.kind == kind; });
}

Table::Table(const PileLayout& layout) : Layout(layout) {
  // -1 means the card is on no pile; each marker is recorded as lying on its own pile.
  CardStack.fill(-1);
  for (int p = 0; p < kPiles; ++p) CardStack[MarkerOfPile(p)] = p;
  CreateCards();
}

int Table::CardValue(int n) const {
  // Every label at or above kCards counts as a marker, even one past kLabels.
  if (n >= kCards) return kMarkerValue;
  if (n < 0) return -1;
  const std::string& code = CardCode[n];
  if (code.size() < 2) return -1;
  // The value is read from the first two characters of the code: "07H" gives 7.
  return (code[0] - '0') * 10 + (code[1] - '0');
}

std::string Table::CardSuit(int n) const {
  // The suit is the third character of the code; a label with no code gives "".
  if (n < 0 || n >= kLabels || CardCode[n].size() < 3) return "";
  return CardCode[n].substr(2, 1);
}

int Table::TopCardOf(int pile) const {
  if (pile < 0 || pile >= kPiles) return -1;
  const auto& list = Stacks[pile];
  if (list.ListCount() == 0) return -1;
  // The last item in the list is the top card.
  return CardOfItem(list.List(list.ListCount() - 1));
}

bool Table::RemoveFromStack(int card) {
  // A card on no pile, or one missing from its recorded pile, is reported and left alone.
  const int pile = (card >= 0 && card < kLabels) ? CardStack[card] : -1;
  const int at = (pile >= 0 && pile < kPiles) ? Stacks[pile].Find(TwoDigits(card)) : -1;
  if (at < 0) {
    if (OnStackMessage) {
      // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on the chained operator+ here.
      std::string message = " ";
      message.append(std::to_string(card)).append(" not in stack ").append(std::to_string(pile));
      // For example, " 5 not in stack -1, cannot be removed".
      OnStackMessage(message.append(", cannot be removed"));
    }
    return false;
  }
  Stacks[pile].RemoveItem(at);
  return true;
}

void Table::SetUpCard(int card, int value, int suit) {
  if (!IsCard(card) || value < 0 || value >= kValues || suit < 1 || suit > kSuits) return;
  // The code is the two-digit value followed by the suit's letter: value 7 of suit 2 gives "07"
  // plus kSuitLetters[1].
  CardCode[card] = TwoDigits(value) + kSuitLetters[suit - 1];
}

void Table::CreateCards() {
  // Card number = (suit - 1) * kValues + value.
  int number = 0;
  for (int suit = 1; suit <= kSuits; ++suit) {
    for (int value = 0; value < kValues; ++value) {
      SetUpCard(number, value, suit);
      Labels[number].BorderStyle = 1;
      Labels[number].Appearance = 0;
      ++number;
    }
  }
  for (int m = kCards; m < kLabels; ++m) {
    Labels[m].BorderStyle = 1;
    Labels[m].Appearance = 1;
  }
  // Foundation markers take Appearance 0, and every other marker keeps 1.
  for (const int p : Layout.PilesOf(PileRole::kFoundation)) Labels[MarkerOfPile(p)].Appearance = 0;
}

void Table::PutOnPile(int card, int pile) {
  if (!IsCard(card) || pile < 0 || pile >= kPiles) return;
  auto& list = Stacks[pile];
  const std::string item = TwoDigits(card);
  // Other piles append the card at the end, on top.
  int at = list.ListCount();
  if (Layout.Is(pile, PileRole::kFoundation)) {
    // Foundation lists stay ascending so that their last item is the top card even when a pile
    // is rebuilt out of order.
    at = 0;
    while (at < list.ListCount() && list.List(at) <= item) ++at;
  }
  list.AddItem(item, at);
  // Nothing is removed here, so a card already on a pile must go through MoveCardToPile or it
  // appears twice.
  CardStack[card] = pile;
}

void Table::MoveCardToPile(int card, int pile) {
  RemoveFromStack(card);
  PutOnPile(card, pile);
}

void Table::ClearPiles() {
  // Only the lists are emptied; CardStack still names each card's old pile.
  for (auto& list : Stacks) list.Clear();
}

void Table::BringToFront(int label) {
  // Each call gives a higher rank than any before, so the latest card brought forward lies in
  // front; SendToBack works the same way downward.
  if (label >= 0 && label < kLabels) Labels[label].ZOrder = ++frontRank_;
}

void Table::SendToBack(int label) {
  if (label >= 0 && label < kLabels) Labels[label].ZOrder = --backRank_;
}

std::vector<int> Table::DrawingOrder() const {
  std::vector<int> order(kLabels);
  std::iota(order.begin(), order.end(), 0);
  // Sorts back to front by rank; the stable sort keeps label order among equal ranks.
  std::stable_sort(order.begin(), order.end(), [this](int a, int b) { return Labels[a].ZOrder < Labels[b].ZOrder; });
  return order;
}

void Table::DrawShuffleKeys(platform::Random& random, int keyRange) {
  // Each card gets a random key; sorting the keys orders the deck. Equal keys fall back to the
  // card number, since whole items are compared.
  List2.Clear();
  // Every card is taken off its pile record, and List2 gets one item per card: key 42 for card 7
  // gives "004207".
  for (int c = kCards - 1; c >= 0; --c) {
    CardStack[c] = -1;
    random.Randomize();
    // The key is the floor of Rnd() times keyRange.
    const int key = static_cast<int>(std::floor(random.Rnd() * keyRange));
    List2.AddItem(FourDigits(key) + TwoDigits(c));
  }
}

int Table::CardsOffFoundations() const {
  int count = 0;
  for (int p = 0; p < kPiles; ++p) {
    // Unused piles count too, since only foundations are skipped.
    if (!Layout.Is(p, PileRole::kFoundation)) count += Stacks[p].ListCount();
  }
  return count;
}

int Table::FirstEmptyPile(PileRole role) const {
  // Piles are checked in PilesOf order; -1 means none of that role is empty.
  for (const int p : Layout.PilesOf(role)) {
    if (Stacks[p].ListCount() == 0) return p;
  }
  return -1;
}

int Table::CountEmptyPiles(PileRole role) const {
  int empty = 0;
  for (const int p : Layout.PilesOf(role)) {
    if (Stacks[p].ListCount() == 0) ++empty;
  }
  return empty;
}

std::string Table::Dump() const {
  std::ostringstream out;
  for (int p = 0; p < kPiles; ++p) {
    if (Layout.Is(p, PileRole::kUnused)) continue;
    // One line per pile, such as "column 03: 07H 08H"; unused piles are left out.
    out << RoleName(Layout.RoleOf(p)) << ' ' << TwoDigits(p) << ":";
    for (const auto& item : Stacks[p].Items()) {
      const int card = CardOfItem(item);
      if (card < 0) {
        // An item that is not a card is printed as it stands.
        out << ' ' << item;
        continue;
      }
      out << ' ' << CardCode[card];
      // Flags a card whose CardStack names a different pile from the one it is listed in.
      if (CardStack[card] != p) out << "(!stack " << CardStack[card] << ")";
    }
    out << '\n';
  }
  out << "undo records: " << UndoList.ListCount() << '\n';
  return out.str();
}

}  // namespace numberdeck
