// The board of the main window: loading a puzzle onto it, drawing it, editing it with the mouse,
// the remaining-card lists, undo, the solution overlay, AutoSolve and Restore.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <algorithm>

#include "common/box_control.h"
#include "hestovar/model/puzzle_file.h"
#include "hestovar/model/solver.h"
#include "platform/dialogs.h"
#include "platform/core/shown_value.h"
#include "hestovar/ui/board_picture.h"
#include "hestovar/ui/form1.h"

namespace hestovar {

// The busy pointer covers only the file read; the result, whether it succeeded or not, goes back
// unchanged for ShowLoaded or LoadOrReport to judge.
PuzzleLoadResult Form1::ReadPuzzle(const std::string& file, int number) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  PuzzleLoadResult loaded = hestovar::LoadPuzzle(file, number);
  QApplication::restoreOverrideCursor();
  return loaded;
}

// Nothing is reported on failure, and PuzzleFileName is left as it was, so callers such as Load
// put back their own file, number and count.
bool Form1::LoadPuzzle(const std::string& file, int number, bool draw) {
  return ShowLoaded(file, number, ReadPuzzle(file, number), draw);
}

bool Form1::LoadOrReport(const std::string& file, int number) {
  const PuzzleLoadResult loaded = ReadPuzzle(file, number);
  if (ShowLoaded(file, number, loaded, true)) return true;
  // The count read describes the file that was asked for, so it replaces the count shown only when
  // that file is the current one.
  if (file == PuzzleFileName) ShowPuzzleCount(loaded.count);
  Message("Unable to load puzzle " + std::to_string(number) + " of file:\r\n" + platform::ShownValue(file) + "\r\n" +
          loaded.error);
  return false;
}

void Form1::ShowPuzzleCount(int count) {
  PuzzleCount = count;
  MaxPuzCount->setText(QString::fromStdString(" of" + SignedText(count)));
}

// The step order matters: the record kept here is what Delete later looks for, edits and the
// backup are dropped because they belong to the old grid, and held_number_ goes to 0 because a
// puzzle now shows; the caller sets PuzzleFileName.
bool Form1::ShowLoaded(const std::string& file, int number, const PuzzleLoadResult& loaded, bool draw) {
  if (!loaded.ok) return false;
  ApplyPuzzle(board_, loaded.record);
  shown_record_ = loaded.record;
  // Edits and the backup belong to the grid they were made on.
  edit_.Forget();
  BackupSlot.clear();
  PuzzleNumber = number;
  held_number_ = 0;
  PuzNumNow->setText(QString::number(number));
  ShowPuzzleCount(loaded.count);
  PuzTitle->setText(QString::fromStdString(loaded.record.title));
  PuzTitle->setToolTip(PuzTitle->text());
  ShowFileName(file);
  ShowRemain();
  if (draw) DrawBoard();
  return true;
}

void Form1::ShowFileName(const std::string& file) { setWindowTitle(QString::fromStdString("File: " + file)); }

void Form1::ShowRemain() {
  for (int i = 0; i < kSuits; ++i) {
    Remain[i]->clear();
    for (const std::string& name : board_.Remain[i]) Remain[i]->addItem(QString::fromStdString(name));
  }
}

void Form1::DrawBoard() { Picture1->DrawBoard(); }

void Form1::Picture1_MouseUp(int Button, double X, double Y) {
  // While creation or solving runs, a click only offers to cancel; it never edits the board.
  if (activity_ != Activity::Idle) {
    if (Message("Cancel Solution?", "vbYesNo") == platform::vbYes) cmdcancel_Click();
    return;
  }
  const CellPos cell = CellFromPoint(board_, X, Y);
  Label3->setText(QString::number(cell.r));
  Label4->setText(QString::number(cell.c));
  // A point that maps to row 0 and column 0 is shown in the labels but otherwise ignored.
  if (cell.r == 0 && cell.c == 0) return;
  if (Button == common::BoxControl::kRightButton) {
    // The board is redrawn only when ClearCell reports that it changed something.
    if (edit_.ClearCell(board_, cell)) {
      ShowRemain();
      DrawBoard();
    }
    return;
  }
  if (Button != common::BoxControl::kLeftButton) return;
  // Ignored leaves the board untouched; Done means the placement completed the grid, so it is
  // redrawn and then announced.
  const PlaceOutcome placed = edit_.PlaceSelected(board_, cell);
  if (placed == PlaceOutcome::Ignored) return;
  ShowRemain();
  DrawBoard();
  if (placed == PlaceOutcome::Done) Message("Done");
}

void Form1::Picture1_MouseMove(double X, double Y) {
  if (activity_ != Activity::Idle) return;
  pb->setText(QString::fromStdString(CellStatusText(board_, CellFromPoint(board_, X, Y))));
}

void Form1::Remain_Click(int Index) {
  if (activity_ != Activity::Idle) return;
  QListWidgetItem* item = Remain[Index]->currentItem();
  if (item == nullptr) return;
  // Only one card across the four lists stays selected, and its text in SelectedCard is what a
  // left click places.
  for (int i = 0; i < kSuits; ++i) {
    if (i != Index) Remain[i]->clearSelection();
  }
  item->setSelected(true);
  edit_.SelectedCard = item->text().toStdString();
}

void Form1::UndoEdit_Click() {
  if (RefuseWhileBusy()) return;
  // An empty CellPos from UndoLast means there was nothing to undo, so nothing is redrawn.
  if (edit_.UndoLast(board_) == CellPos{}) return;
  ShowRemain();
  DrawBoard();
}

void Form1::mnuviewsol_Click() {
  if (RefuseWhileBusy()) return;
  Picture1->ShowSolution();
}

void Form1::mnusolveall_Click() {
  if (RefuseWhileBusy()) return;
  const CheckResult check = board_.CheckGrid();
  if (check.result == kCheckDone) {
    Message("Puzzles appears to been solved!");
    return;
  }
  if (check.result == kCheckProblem) {
    Message(check.message);
    return;
  }
  // The grid is backed up only after CheckGrid passes, so Restore brings back the grid as it was
  // before solving.
  BackupSlot = BackupGrid(board_);
  SetActivity(Activity::Solving);
  const int solved = SolvePuzzle(board_, [] { common::DoEvents(); });
  SetActivity(Activity::Idle);
  // A close during solving sets quit_after_work_, so the window closes now instead of showing the
  // result.
  if (quit_after_work_) {
    close();
    return;
  }
  DrawBoard();
  if (solved == kSolved) {
    // The three cards the solution leaves out are all that remain.
    for (auto& list : board_.Remain) list.clear();
    ForEachCard(board_.UnusedCards(), [this](int card) { board_.Remain[SuitOfCard(card)].push_back(ShortName(card)); });
    for (auto& list : board_.Remain) std::sort(list.begin(), list.end());
    ShowRemain();
    Message("Done");
  } else {
    Message("No unique solution - please check the puzzle");
  }
}

void Form1::mnurestore_Click() {
  if (RefuseWhileBusy()) return;
  // A blank slot and a failed RestoreGrid give the same report, and the slot is cleared after a
  // successful restore, so a second Restore also reports it.
  if (QString::fromStdString(BackupSlot).trimmed().isEmpty() || !RestoreGrid(board_, BackupSlot)) {
    Message("Backup grid not found");
    return;
  }
  board_.GetOptions(true);
  ShowRemain();
  DrawBoard();
  BackupSlot.clear();
}

}  // namespace hestovar
