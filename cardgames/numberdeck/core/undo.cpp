#include <array>
#include <string>
#include <vector>

#include "numberdeck/steps.h"
#include "numberdeck/table.h"

namespace numberdeck {

std::string Table::MakeUndoRecord() const {
  std::string record;
  for (const auto& pile : Stacks) {
    for (const auto& item : pile.Items()) {
      record += item;
      record += ',';
    }
    record += '#';
  }
  return record;
}

namespace {

// Splits a record into its 20 piles of card numbers; false for anything that is not a record of
// distinct cards 0-49.
bool ParseRecord(const std::string& record, std::array<std::vector<int>, kPiles>& piles) {
  std::array<bool, kCards> seen{};
  std::size_t pos = 0;
  for (int p = 0; p < kPiles; ++p) {
    const std::size_t end = record.find('#', pos);
    if (end == std::string::npos) return false;
    const std::string field = record.substr(pos, end - pos);
    pos = end + 1;
    std::size_t at = 0;
    while (at < field.size()) {
      const std::size_t comma = field.find(',', at);
      if (comma == std::string::npos) return false;
      const int card = CardOfItem(field.substr(at, comma - at));
      at = comma + 1;
      if (card < 0 || seen[card]) return false;
      seen[card] = true;
      piles[p].push_back(card);
    }
  }
  return pos == record.size();
}

}  // namespace

void Table::LayOutPiles() {
  for (int p = 0; p < kPiles; ++p) {
    const auto& items = Stacks[p].Items();
    for (std::size_t j = 0; j < items.size(); ++j) {
      const int c = std::stoi(items[j]);
      Label& label = Labels[c];
      label.Left = StackLeft[p];
      label.Top = Layout.Is(p, PileRole::kColumn) ? StackTop[p] + static_cast<int>(j) * RowStep : StackTop[p];
      // Cards on a foundation show no border and an underlined value.
      const bool up = Layout.Is(p, PileRole::kFoundation);
      label.BorderStyle = up ? 0 : 1;
      label.FontUnderline = up;
      BringToFront(c);
    }
  }
}

bool Table::RestoreRecord(const std::string& record) {
  std::array<std::vector<int>, kPiles> piles;
  if (!ParseRecord(record, piles)) return false;
  for (int c = 0; c < kCards; ++c) CardStack[c] = -1;
  ClearPiles();
  for (int p = 0; p < kPiles; ++p) {
    for (int c : piles[p]) PutOnPile(c, p);
  }
  LayOutPiles();
  return true;
}

void Table::RestartUndo() {
  UndoList.Clear();
  UndoList.AddItem(MakeUndoRecord());
}

Outcome Table::UndoMove() {
  Outcome out;
  if (UndoList.ListCount() == 0) {
    out.steps.push_back(steps::Sound(kSoundError));
    return out;
  }
  out.steps.push_back(steps::Signal(StepKind::StopBlink));
  out.steps.push_back(steps::Sound(kSoundUndo));
  const int last = UndoList.ListCount() - 1;
  out.accepted = RestoreRecord(UndoList.List(last));
  UndoList.RemoveItem(last);
  out.steps.push_back(steps::Signal(StepKind::LayOutAll));
  return out;
}

Outcome Table::ResetToDeal() {
  if (UndoList.ListCount() == 0) {
    Outcome out;
    out.steps.push_back(steps::Sound(kSoundError));
    return out;
  }
  while (UndoList.ListCount() > 1) UndoList.RemoveItem(UndoList.ListCount() - 1);
  Outcome out = UndoMove();
  // Underlines go, except on the cards that the first position (a loaded game) has on the
  // foundations, which keep the look a load gives them. The window plays the steps once the
  // model is final, so the undo's LayOutAll already shows this.
  for (int label = 0; label < kLabels; ++label) {
    const int pile = IsCard(label) ? CardStack[label] : -1;
    Labels[label].FontUnderline = Layout.Is(pile, PileRole::kFoundation);
  }
  UndoList.Clear();
  out.steps.push_back(steps::Sound(kSoundShuffle));
  return out;
}

}  // namespace numberdeck
