// The creator commands of the main window: One Puzzle and Multiple Puzzles (through Form3), with
// the progress frame and Cancel.

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include "hestovar/model/creator.h"
#include "hestovar/model/puzzle_appender.h"
#include "hestovar/model/puzzle_file.h"
#include "platform/core/leading_number.h"
#include "platform/core/shown_value.h"
#include "platform/core/units.h"
#include "hestovar/ui/form1.h"
#include "hestovar/ui/form3.h"

namespace hestovar {

bool Form1::CreateInto(Board& scratch, int& level, const std::function<void()>& meanwhile) {
  creating_ = &scratch;
  SetActivity(Activity::Creating);
  const Creation made = CreatePuzzle(scratch, ctx_.random, level, [&meanwhile] {
    if (meanwhile) meanwhile();
    common::DoEvents();
  });
  SetActivity(Activity::Idle);
  creating_ = nullptr;
  level = made.level;
  return !made.cancelled;
}

bool Form1::EndCreation(const QString& status) {
  Frame1->hide();
  pb->setText(status);
  QApplication::restoreOverrideCursor();
  if (!quit_after_work_) return false;
  close();
  return true;
}

void Form1::ShowCreated(const Board& scratch, int level) {
  const std::string title = CreatorTitle(level, Now());
  const PuzzleAppendResult added = AppendPuzzle(TempPuzzleFile(), scratch, title);
  if (!added.ok) {
    Message("Error apending puzzle to file: " + platform::ShownValue(TempPuzzleFile()));
    return;
  }
  // The file becomes current once its new puzzle shows; until then the board keeps the old one.
  if (!LoadOrReport(TempPuzzleFile(), added.number)) return;
  PuzzleFileName = TempPuzzleFile();
  Message("Done - " + LevelName(level));
}

void Form1::mnunewrandpuzx_Click() {
  if (RefuseWhileBusy()) return;
  QApplication::setOverrideCursor(Qt::BusyCursor);
  Board scratch;
  int level = kLevelRandom;
  bool made = false;
  // A cancel drops the puzzle under construction and starts another; only closing the window ends
  // the command without a puzzle.
  while (!made && !quit_after_work_) {
    NewLab->setText("Creating New Puzzle...");
    pb->setText(" This may take a bit of time...");
    Frame1->show();
    level = kLevelRandom;
    made = CreateInto(scratch, level);
  }
  if (EndCreation("")) return;
  ShowCreated(scratch, level);
}

void Form1::mnumultipuzx_Click() {
  if (RefuseWhileBusy()) return;
  Form3& dialog = *CreateForm();
  dialog.FileNow->setText(QString::fromStdString(PuzzleFileName));
  dialog.ShowModal();
  common::DoEvents();
  if (dialog.Tag() != "Y") return;
  QApplication::setOverrideCursor(Qt::BusyCursor);
  pb->clear();
  Frame1->show();
  Frame1->raise();
  board_.CancelFlag = false;
  const int chosenLevel = dialog.Level();
  if (dialog.Check1->isChecked()) {
    NewLab->setText("Creating Puzzle");
    Board scratch;
    int level = chosenLevel;
    const bool made = CreateInto(scratch, level);
    if (EndCreation("")) return;
    // A cancelled creation is no puzzle: the board keeps the current one.
    if (made) ShowCreated(scratch, level);
    return;
  }

  const std::string output = dialog.FileNow->text().trimmed().toStdString();
  const QString caption = windowTitle();
  const int requested = platform::WholePart(platform::LeadingValue(dialog.Text1->text().toStdString()));
  const std::string typedTitle = dialog.Text4->text().toStdString();
  // The puzzles reach the file a second's batch at a time, also while the next one is being made.
  PuzzleAppender run(output);
  const bool started = run.Start().ok;
  bool failed = !started;
  for (int i = 1; !failed && i <= requested && !board_.CancelFlag && !quit_after_work_; ++i) {
    const std::string counter = SignedText(i) + " of" + SignedText(requested);
    setWindowTitle(QString::fromStdString("New" + counter));
    pb->setText(QString::fromStdString(" New" + counter));
    NewLab->setText(
        QString::fromStdString("Creating Puzzle" + counter + "\nOutput File: " + platform::ShownValue(output)));
    Board scratch;
    int level = chosenLevel;
    if (!CreateInto(scratch, level, [&run] { run.WriteIfDue(); })) break;
    const std::string title =
        QString::fromStdString(typedTitle).trimmed().isEmpty() ? CreatorTitle(level, Now()) : typedTitle;
    if (!run.Add(scratch, title).ok) {
      failed = true;
      break;
    }
  }
  if (started && !run.Finish().ok) failed = true;
  // The puzzles written before a failed write are kept with the old ones.
  const int done = run.Written();
  setWindowTitle(caption);
  board_.CancelFlag = false;
  if (EndCreation(" Done")) return;
  // The board still shows the puzzle that was current; the file may have grown.
  if (!PuzzleFileName.empty()) ShowPuzzleCount(CountPuzzles(PuzzleFileName));
  std::string report = SignedText(done) + " new puzzles added to file:\r\n" + platform::ShownValue(output);
  if (failed) report += "\r\nError apending puzzle to file: " + platform::ShownValue(output);
  Message(report);
}

}  // namespace hestovar
