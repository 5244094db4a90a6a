// The file commands of the main window: Load and Copy of the File menu; Reset, Save, Append and
// Delete of the Puzzle menu.

#include <QApplication>
#include <QLineEdit>

#include "hestovar/model/puzzle_appender.h"
#include "hestovar/model/puzzle_file.h"
#include "hestovar/model/sort_file.h"
#include "platform/core/shown_value.h"
#include "platform/dialogs.h"
#include "hestovar/ui/form1.h"
#include "hestovar/ui/messages.h"

namespace hestovar {

void Form1::mnuloadpuz_Click() {
  if (RefuseWhileBusy()) return;
  const std::string chosen = AskPuzzleFile(ctx_, *gf1, "Select a Puzzle file to open", "OPEN");
  if (chosen.empty()) return;
  const std::string oldFile = PuzzleFileName;
  const int oldNumber = PuzzleNumber;
  const int oldCount = PuzzleCount;
  if (LoadPuzzle(chosen, 1, true)) {
    PuzzleFileName = chosen;
    PuzzleNumber = 1;
    return;
  }
  // The board never changed; the puzzle shown is loaded again as the file stands now.
  PuzzleFileName = oldFile;
  PuzzleNumber = oldNumber;
  PuzzleCount = oldCount;
  if (!oldFile.empty()) LoadPuzzle(oldFile, oldNumber, true);
  Message("Unable to load puzzle file:\r\n" + platform::ShownValue(chosen));
}

void Form1::mnupuzreset_Click() {
  if (RefuseWhileBusy()) return;
  if (Message("Reset puzzle from file?", "vbYesNo") != platform::vbYes) return;
  const int n = TypedPuzzleNumber();
  // Without a current file or a number there is nothing to reset from, and nothing failed.
  if (PuzzleFileName.empty() || n < 1) {
    Message("There is no puzzle to reset");
    return;
  }
  LoadOrReport(PuzzleFileName, n);
}

void Form1::mnusaveassli_Click() {
  if (RefuseWhileBusy()) return;
  const std::string chosen = AskPuzzleFile(ctx_, *gf1, "Select an output Puzzle file", "SAVE");
  if (chosen.empty()) return;
  const PuzzleAppendResult added = AppendPuzzle(chosen, board_, PuzTitle->text().toStdString());
  if (!added.ok) {
    Message("Error saving to file:\r\n" + platform::ShownValue(chosen));
    return;
  }
  // Saved into the current file, the count shown is the file's new one.
  if (!PuzzleFileName.empty() && NameTheSameFile(chosen, PuzzleFileName)) ShowPuzzleCount(CountPuzzles(PuzzleFileName));
  Message("Puzzle number" + SignedText(added.number) + " added to file:\r\n" + platform::ShownValue(chosen));
}

void Form1::mnuappend_Click() {
  if (RefuseWhileBusy()) return;
  if (PuzzleFileName.empty() || !board_.HoldsPuzzle()) {
    Message("There is no puzzle to append");
    return;
  }
  const std::string shown = platform::ShownValue(PuzzleFileName);
  if (Message("Append current puzzle to file:\r\n" + shown, "vbYesNo") != platform::vbYes) return;
  const PuzzleAppendResult added = AppendPuzzle(PuzzleFileName, board_, PuzTitle->text().toStdString());
  if (!added.ok) {
    Message("Error apending puzzle to file: " + shown);
    return;
  }
  // The board shows the record as written; when it cannot, the puzzle shown keeps its number.
  LoadOrReport(PuzzleFileName, added.number);
  Message("Puzzle#" + std::to_string(added.number) + " appended to file " + shown);
}

void Form1::mnudelete_Click() {
  if (RefuseWhileBusy()) return;
  if (PuzzleNumber == 0) {
    Message("There is no puzzle to delete");
    return;
  }
  if (PuzzleCount < 2) {
    Message("There is only one puzzle in this file");
    return;
  }
  const std::string shown = platform::ShownValue(PuzzleFileName);
  if (Message("Delete current puzzle from file:\r\n" + shown, "vbYesNo") != platform::vbYes) return;
  if (CountPuzzles(PuzzleFileName) == 1) {
    Message("There is only one puzzle in this file");
    return;
  }
  // The record shown is the one deleted, whatever has been typed into the number box since, and
  // wherever another program's change has moved it.
  const PuzzleDeleteResult deleted = DeletePuzzle(PuzzleFileName, PuzzleNumber, shown_record_);
  if (deleted.gone) {
    ShowPuzzleCount(CountPuzzles(PuzzleFileName));
    Message("The puzzle shown is no longer in the file:\r\n" + shown);
    return;
  }
  if (!deleted.ok) {
    Message("Error deleting puzzle from file:\r\n" + shown);
    return;
  }
  const int n = deleted.number;
  // The puzzle deleted is no record of the file any more: the one before it takes its place, or,
  // when that cannot be read, an empty board.
  ShowNoPuzzle();
  LoadOrReport(PuzzleFileName, n > 1 ? n - 1 : 1);
  Message("Done");
}

void Form1::mnusaveas_Click() {
  if (RefuseWhileBusy()) return;
  const std::string chosen = AskPuzzleFile(ctx_, *gf1, "Select an output Puzzle file", "SAVE");
  if (chosen.empty()) return;
  if (!ConfirmOverwrite(ctx_, this, chosen)) return;
  if (!CopyPuzzleFile(PuzzleFileName, chosen).ok) {
    Message("Error saving to file:\r\n" + platform::ShownValue(chosen));
    return;
  }
  Message("Puzzle file saved as:\r\n" + platform::ShownValue(chosen));
}

}  // namespace hestovar
