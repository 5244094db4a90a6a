#include <string>

#include "platform/core/shown_value.h"
#include "trellimar/model/backup_file.h"
#include "trellimar/model/grid.h"
#include "trellimar/model/steps.h"

namespace trellimar {

namespace {

// Shuffle keys are four digits of a number from 0 to 9994.
constexpr int kKeyRange = 9995;

std::string FourDigits(int n) { return TwoDigits(n / 100) + TwoDigits(n % 100); }

}  // namespace

using steps::Signal;

void Grid::ShuffleCards(platform::Random& random) {
  // Each run of the program deals afresh.
  random.Randomize();
  platform::StringList cardKeys(true);
  platform::StringList blankKeys(true);
  for (int round = 0; round < kPositionCount; ++round) {
    cardKeys.Clear();
    blankKeys.Clear();
    for (int p = 1; p <= kPositionCount; ++p) {
      std::string key = FourDigits(random.Below(kKeyRange)) + " " + TwoDigits(p);
      (IsBlankAt(p) ? blankKeys : cardKeys).AddItem(std::move(key));
    }
    // Sorted keys put a random card and a random blank first; equal numbers fall to the lower
    // position.
    SwapPositions(std::stoi(cardKeys.List(0).substr(5, 2)), std::stoi(blankKeys.List(0).substr(5, 2)));
  }
  CardOrder.Clear();
  for (int p = 1; p <= kPositionCount; ++p) CardOrder.AddItem(ThreeDigits(CardAtPos[p]));
  BuildStacks();
  MovesLeft = kMoveBudget;
}

Outcome Grid::DealAgain(platform::Random& random) {
  Dealt = true;
  CardOrder.Clear();
  for (int c = 0; c < kControls; ++c) CardOrder.AddItem(ThreeDigits(c));
  MovesLeft = kMoveBudget;
  UndoList.clear();
  Dragging = 0;
  DragCard = kNoCard;
  Spacer.Visible = false;
  LayoutCards();
  ShuffleCards(random);
  inProgress_ = false;

  // The deal stays in memory too, so that a reset still finds it when the file could not be
  // written.
  deal_.clear();
  for (const auto& entry : CardOrder.Items()) deal_.push_back(std::stoi(entry));
  const platform::FileWriteResult written = WriteBackupFile();
  backupHoldsDeal_ = written.ok;

  Outcome out;
  out.accepted = true;
  out.steps.push_back(Signal(StepKind::LayOutAll));
  out.steps.push_back(Signal(StepKind::ShowMovesLeft, MovesLeft));
  if (!written.ok) {
    out.steps.push_back(steps::Message("Deal file:\r\n" + platform::ShownValue(BackupPath) + "\r\ncould not be written: " + written.error,
                                    "vbok+vbcritical"));
  }
  return out;
}

platform::FileWriteResult Grid::WriteBackupFile() const {
  return trellimar::WriteBackupFile(BackupPath, CardOrder.Items());
}

Outcome Grid::ResetCards() {
  Outcome out;
  if (!Dealt) return out;
  std::vector<int> order = deal_;
  if (backupHoldsDeal_) {
    // The file is read back, as it may have been replaced by another deal to play; anything but
    // a whole deal leaves the table as it is.
    const BackupRead read = ReadBackupFile(BackupPath);
    if (!read.ok) {
      out.steps.push_back(steps::Message("Deal file:\r\n" + platform::ShownValue(BackupPath) + "\r\nholds no deal (" + read.error +
                                          "), the cards stay as they are",
                                      "vbok+vbexclamation"));
      return out;
    }
    order = read.order;
  }
  if (order.size() != static_cast<std::size_t>(kPositionCount)) return out;
  deal_ = order;
  CardOrder.Clear();
  for (int c : order) CardOrder.AddItem(ThreeDigits(c));
  LayoutCards();
  UndoList.clear();
  MovesLeft = kMoveBudget;
  inProgress_ = false;
  out.accepted = true;
  out.steps.push_back(Signal(StepKind::LayOutAll));
  out.steps.push_back(Signal(StepKind::ShowMovesLeft, MovesLeft));
  return out;
}

void Grid::CountMove(Outcome& out) {
  MovesLeft -= 1;
  inProgress_ = true;
  out.steps.push_back(Signal(StepKind::ShowMovesLeft, MovesLeft));
  CheckBudgetAndWin(out);
}

void Grid::CheckBudgetAndWin(Outcome& out) {
  if (CheckWin() == kWon) {
    out.steps.push_back(steps::Message("Done", "vbok+vbhappy"));
    out.steps.push_back(Signal(StepKind::OfferHighScore, MovesLeft));
    ReLay(out);
    // The won game is scored; dealing again loses nothing.
    inProgress_ = false;
  } else if (MovesLeft <= 0) {
    out.steps.push_back(steps::Message("End of turns", "vbok+vbcritical"));
    ReLay(out);
  }
}

void Grid::ReLay(Outcome& out) {
  // The cards not dragged since the last laying out come first, the dragged ones follow in the
  // order of their last move.
  LayoutCards();
  UndoList.clear();
  MovesLeft = kMoveBudget;
  out.steps.push_back(Signal(StepKind::LayOutAll));
  out.steps.push_back(Signal(StepKind::ShowMovesLeft, MovesLeft));
}

}  // namespace trellimar
