#include <QLineEdit>

#include <functional>

#include "hestovar/model/puzzle_file.h"
#include "platform/dialogs.h"
#include "hestovar/ui/form3.h"
#include "hestovar/ui/sort_form.h"
#include "window_fixture.h"

namespace hestovar {
namespace {

using platform::vbNo;
using platform::vbOK;
using platform::vbYes;

class FileCommandsTest : public testing::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    StartOn("p.hvr", ShippedRecords(3), 2);
  }
  std::string P() const { return PathOf("p.hvr"); }
};

TEST_F(FileCommandsTest, LoadShowsTheFirstPuzzleOrKeepsTheCurrentOne) {
  WriteFile("q.hvr", ShippedRecords(2));
  dialogs->Then(vbOK, PathOf("q.hvr"), "OpenFile");
  form->mnuloadpuz_Click();
  EXPECT_EQ(form->PuzzleFileName, PathOf("q.hvr"));
  EXPECT_EQ(form->PuzzleNumber, 1);
  EXPECT_EQ(form->PuzzleCount, 2);
  EXPECT_EQ(form->windowTitle().toStdString(), "File: " + PathOf("q.hvr"));

  WriteFile("bad.hvr", "#1\r\ntitle\r\n 7, 7\r\nABC\r\n");
  dialogs->Then(vbOK, PathOf("bad.hvr"), "OpenFile").Then(vbOK, "", "MsgBox");
  form->mnuloadpuz_Click();
  EXPECT_EQ(form->PuzzleFileName, PathOf("q.hvr"));
  EXPECT_EQ(form->PuzzleNumber, 1);
  EXPECT_EQ(dialogs->LastPrompt(), "Unable to load puzzle file:\r\n" + PathOf("bad.hvr"));

  dialogs->Then(platform::vbCancel, "", "OpenFile");
  form->mnuloadpuz_Click();
  EXPECT_EQ(form->PuzzleFileName, PathOf("q.hvr"));
}

TEST_F(FileCommandsTest, SaveAddsTheBoardWithItsSolutionCardsToAnotherFile) {
  // A wrong card of the player is saved as the solution's card.
  Board& board = form->board();
  int open = 0;
  for (int i = 0; i < kCellSlots && open == 0; ++i) open = board.Grid[i] == kEmpty && board.Solution[i] > 0 ? i : 0;
  board.Grid[open] = board.Solution[open] == 1 ? 2 : 1;
  dialogs->Then(vbOK, PathOf("new.hvr"), "SaveFile").Then(vbOK, "", "MsgBox");
  form->mnusaveassli_Click();
  EXPECT_EQ(dialogs->LastPrompt(), "Puzzle number 1 added to file:\r\n" + PathOf("new.hvr"));
  const PuzzleLoadResult saved = LoadPuzzle(PathOf("new.hvr"), 1);
  ASSERT_TRUE(saved.ok);
  EXPECT_EQ(saved.record.grid[static_cast<std::size_t>(open)], board.Solution[open]);
  EXPECT_EQ(form->PuzzleFileName, P());

  // Saving adds to an existing file; nothing asks whether to replace it.
  dialogs->Then(vbOK, PathOf("new.hvr"), "SaveFile").Then(vbOK, "", "MsgBox");
  form->mnusaveassli_Click();
  EXPECT_EQ(dialogs->LastPrompt(), "Puzzle number 2 added to file:\r\n" + PathOf("new.hvr"));
  EXPECT_EQ(CountPuzzles(PathOf("new.hvr")), 2);
}

// The creator's output file is appended to and the sort's output gets the sort's own question, so
// neither file dialog asks about an existing file (an unscripted question would fail the test).
TEST_F(FileCommandsTest, OutputFilePickersTakeAnExistingFileWithoutAQuestion) {
  Form3& create = *form->CreateForm();
  SortForm& sort = *form->SortWindow();
  const struct {
    const char* window;
    std::function<void()> pick;
    QLineEdit* shown;
  } pickers[] = {
      {"Form3", [&create] { create.gf1_MouseUp(); }, create.FileNow},
      {"SortForm", [&sort] { sort.gf1_MouseUp(); }, sort.Text1},
  };
  for (const auto& picker : pickers) {
    dialogs->Then(vbOK, P(), "SaveFile");
    picker.pick();
    EXPECT_EQ(picker.shown->text().toStdString(), P()) << picker.window;
  }
  EXPECT_EQ(dialogs->Pending(), 0u);
}

TEST_F(FileCommandsTest, AppendWritesTheNextRecordAndShowsIt) {
  dialogs->Then(vbNo, "", "MsgBox");
  form->mnuappend_Click();
  EXPECT_EQ(CountPuzzles(P()), 3);
  dialogs->Then(vbYes, "", "MsgBox").Then(vbOK, "", "MsgBox");
  form->mnuappend_Click();
  EXPECT_EQ(dialogs->asked[1].prompt, "Append current puzzle to file:\r\n" + P());
  EXPECT_EQ(dialogs->LastPrompt(), "Puzzle#4 appended to file " + P());
  EXPECT_EQ(form->PuzzleNumber, 4);
  EXPECT_EQ(ReadFile("p.hvr").find("#4\r\n"), ShippedRecords(3).size());
}

TEST_F(FileCommandsTest, DeleteRemovesTheRecordShownNotTheNumberTyped) {
  const std::string third = LoadPuzzle(P(), 3).record.title;
  form->PuzNumNow->setText("3");
  dialogs->Then(vbYes, "", "MsgBox").Then(vbOK, "", "MsgBox");
  form->mnudelete_Click();
  EXPECT_EQ(dialogs->LastPrompt(), "Done");
  EXPECT_EQ(CountPuzzles(P()), 2);
  EXPECT_EQ(LoadPuzzle(P(), 2).record.title, third);
  EXPECT_EQ(form->PuzzleNumber, 1);
  EXPECT_EQ(ReadFile("p.hvr").find("#2"), std::string::npos);

  dialogs->Then(vbYes, "", "MsgBox").Then(vbOK, "", "MsgBox");
  form->mnudelete_Click();
  dialogs->Then(vbOK, "", "MsgBox");
  form->mnudelete_Click();
  EXPECT_EQ(dialogs->LastPrompt(), "There is only one puzzle in this file");
  EXPECT_EQ(CountPuzzles(P()), 1);
}

TEST_F(FileCommandsTest, ResetLoadsThePuzzleAgainAndDropsTheEdits) {
  Board& board = form->board();
  const auto givens = board.Grid;
  form->editing().SelectedCard = board.Remain[0].front();
  for (int r = 1; r <= 7 && form->editing().UndoList().empty(); ++r) {
    for (int c = 1; c <= 7 && form->editing().UndoList().empty(); ++c) form->editing().PlaceSelected(board, {r, c});
  }
  ASSERT_FALSE(form->editing().UndoList().empty());
  dialogs->Then(vbYes, "", "MsgBox");
  form->mnupuzreset_Click();
  EXPECT_EQ(dialogs->LastPrompt(), "Reset puzzle from file?");
  EXPECT_EQ(board.Grid, givens);
  EXPECT_TRUE(form->editing().UndoList().empty());
}

TEST_F(FileCommandsTest, CopyAsksBeforeOverwritingAndNeverCopiesOntoItself) {
  dialogs->Then(vbOK, PathOf("copy.hvr"), "SaveFile").Then(vbOK, "", "MsgBox");
  form->mnusaveas_Click();
  EXPECT_EQ(dialogs->LastPrompt(), "Puzzle file saved as:\r\n" + PathOf("copy.hvr"));
  EXPECT_EQ(ReadFile("copy.hvr"), ReadFile("p.hvr"));

  // One question, the command's own.
  WriteFile("other.hvr", "keep");
  const std::size_t asked = dialogs->asked.size();
  dialogs->Then(vbOK, PathOf("other.hvr"), "SaveFile").Then(vbNo, "", "MsgBox");
  form->mnusaveas_Click();
  EXPECT_EQ(dialogs->asked.size(), asked + 2);
  EXPECT_EQ(dialogs->LastPrompt(), "OverWrite file: " + PathOf("other.hvr") + " ?");
  EXPECT_EQ(ReadFile("other.hvr"), "keep");

  dialogs->Then(vbOK, P(), "SaveFile").Then(vbYes, "", "MsgBox").Then(vbOK, "", "MsgBox");
  form->mnusaveas_Click();
  EXPECT_EQ(dialogs->LastPrompt(), "Error saving to file:\r\n" + P());
  EXPECT_EQ(ReadFile("p.hvr"), ShippedRecords(3));
}

}  // namespace
}  // namespace hestovar
