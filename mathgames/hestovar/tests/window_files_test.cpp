#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

#include <filesystem>
#include <functional>

#include "common/box_control.h"
#include "hestovar/model/puzzle_file.h"
#include "platform/core/shown_value.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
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
  // Starts on puzzle number of b.hvr: five puzzles, the fourth of which cannot be read.
  void StartOnBrokenFourth(int number) {
    StartOn("b.hvr", ShippedRecords(3) + "#4\r\nbroken\r\n 7, 7\r\nABC\r\n" + ShippedRecords(1), number);
  }
  std::string B() const { return PathOf("b.hvr"); }
  std::string CannotLoadFourth() const { return "Unable to load puzzle 4 of file:\r\n" + B() + "\r\n"; }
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

  // Saved into the current file, the count shown is the file's new one.
  dialogs->Then(vbOK, P(), "SaveFile").Then(vbOK, "", "MsgBox");
  form->mnusaveassli_Click();
  EXPECT_EQ(dialogs->LastPrompt(), "Puzzle number 4 added to file:\r\n" + P());
  EXPECT_EQ(form->MaxPuzCount->text(), " of 4");
  EXPECT_EQ(form->PuzzleNumber, 2);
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

// Another copy of the program shows the same file and deletes a puzzle meanwhile: Delete removes
// the puzzle this window shows wherever it stands now, and where the other copy deleted that very
// puzzle, removes nothing and says so.
TEST_F(FileCommandsTest, DeleteRemovesOnlyThePuzzleShownWhenAnotherCopyDeletedOne) {
  const std::string first = ShippedRecords(1);
  const std::string second = ShippedRecords(2).substr(first.size());
  const std::string third = ShippedRecords(3).substr(first.size() + second.size());
  ASSERT_EQ(form->PuzzleNumber, 2);
  const PuzzleRecord shown = LoadPuzzle(P(), 2).record;

  ASSERT_TRUE(DeletePuzzle(P(), 2, shown).ok);
  dialogs->Then(vbYes, "", "MsgBox").Then(vbOK, "", "MsgBox");
  form->mnudelete_Click();
  EXPECT_EQ(dialogs->LastPrompt(), "The puzzle shown is no longer in the file:\r\n" + P());
  EXPECT_EQ(ReadFile("p.hvr"), first + third);
  EXPECT_EQ(form->PuzzleNumber, 2);
  EXPECT_EQ(form->MaxPuzCount->text(), " of 2");

  WriteFile("p.hvr", first + second + third);
  ASSERT_TRUE(DeletePuzzle(P(), 1, LoadPuzzle(P(), 1).record).ok);
  dialogs->Then(vbYes, "", "MsgBox").Then(vbOK, "", "MsgBox");
  form->mnudelete_Click();
  EXPECT_EQ(dialogs->LastPrompt(), "Done");
  EXPECT_EQ(ReadFile("p.hvr"), third);
  EXPECT_EQ(form->PuzzleNumber, 1);
}

// The puzzle before the one deleted cannot be read: the player is told why, the count is the
// file's new one, and the board is empty, as at a start without a puzzle. With no puzzle shown,
// the commands on the puzzle shown say there is none, and change nothing.
TEST_F(FileCommandsTest, DeleteSaysWhenThePuzzleBeforeCannotBeShown) {
  StartOnBrokenFourth(5);
  const std::size_t asked = dialogs->asked.size();
  dialogs->Then(vbYes, "", "MsgBox").Then(vbOK, "", "MsgBox").Then(vbOK, "", "MsgBox");
  form->mnudelete_Click();
  ASSERT_EQ(dialogs->asked.size(), asked + 3);
  EXPECT_EQ(dialogs->asked[asked + 1].prompt.rfind(CannotLoadFourth(), 0), 0u) << dialogs->asked[asked + 1].prompt;
  EXPECT_EQ(dialogs->LastPrompt(), "Done");
  EXPECT_EQ(CountPuzzles(B()), 4);
  EXPECT_EQ(form->PuzzleCount, 4);
  EXPECT_EQ(form->MaxPuzCount->text(), " of 4");
  EXPECT_EQ(form->PuzzleNumber, 0);
  EXPECT_EQ(form->PuzNumNow->text(), "");
  EXPECT_FALSE(form->board().HoldsPuzzle());
  EXPECT_EQ(form->PuzTitle->text().toStdString(), "");
  EXPECT_EQ(form->PuzzleFileName, B());

  const std::string left = ReadFile("b.hvr");
  const struct {
    const char* notice;
    std::function<void()> run;
  } commands[] = {
      {"There is no puzzle to delete",
       [this] {
         dialogs->Then(vbOK, "", "MsgBox");
         form->mnudelete_Click();
       }},
      {"There is no puzzle to reset",
       [this] {
         dialogs->Then(vbYes, "", "MsgBox").Then(vbOK, "", "MsgBox");
         form->mnupuzreset_Click();
       }},
      {"There is no puzzle to append",
       [this] {
         dialogs->Then(vbOK, "", "MsgBox");
         form->mnuappend_Click();
       }},
  };
  for (const auto& c : commands) {
    c.run();
    EXPECT_EQ(dialogs->Pending(), 0u) << c.notice;
    EXPECT_EQ(dialogs->LastPrompt(), c.notice);
    EXPECT_EQ(ReadFile("b.hvr"), left) << c.notice;
  }
}

// Neither the puzzle asked for nor the one shown can be read any more: the board is empty.
TEST_F(FileCommandsTest, APuzzleThatCannotBeReadAgainLeavesTheBoard) {
  StartOnBrokenFourth(3);
  const std::string fourthOn = ReadFile("b.hvr").substr(ShippedRecords(3).size());
  WriteFile("b.hvr", ShippedRecords(2) + "#3\r\nbroken\r\n 7, 7\r\nABC\r\n" + fourthOn);
  dialogs->Then(vbOK, "", "MsgBox");
  form->arrows_Click(2, common::BoxControl::kLeftButton);
  EXPECT_EQ(dialogs->LastPrompt().rfind(CannotLoadFourth(), 0), 0u) << dialogs->LastPrompt();
  EXPECT_FALSE(form->board().HoldsPuzzle());
  EXPECT_EQ(form->PuzzleNumber, 0);
  EXPECT_EQ(form->PuzTitle->text().toStdString(), "");
}

// A puzzle that cannot be read is named with the reason; the puzzle shown stays, with its number
// and the file's count.
TEST_F(FileCommandsTest, CommandsThatCannotShowAPuzzleSaySo) {
  StartOnBrokenFourth(3);
  const auto title = form->PuzTitle->text();
  const struct {
    const char* command;
    std::function<void()> run;
  } commands[] = {
      {"next",
       [this] {
         dialogs->Then(vbOK, "", "MsgBox");
         form->arrows_Click(2, common::BoxControl::kLeftButton);
       }},
      {"number box",
       [this] {
         dialogs->Then(vbOK, "", "MsgBox");
         form->PuzNumNow->setText("4");
         form->PuzNumNow_KeyPress(13);
       }},
      {"reset",
       [this] {
         dialogs->Then(vbYes, "", "MsgBox").Then(vbOK, "", "MsgBox");
         form->PuzNumNow->setText("4");
         form->mnupuzreset_Click();
       }},
  };
  for (const auto& c : commands) {
    c.run();
    EXPECT_EQ(dialogs->Pending(), 0u) << c.command;
    EXPECT_EQ(dialogs->LastPrompt().rfind(CannotLoadFourth(), 0), 0u) << c.command << ": " << dialogs->LastPrompt();
    EXPECT_EQ(form->PuzzleNumber, 3) << c.command;
    EXPECT_EQ(form->PuzTitle->text(), title) << c.command;
    EXPECT_EQ(form->MaxPuzCount->text(), " of 5") << c.command;
  }
}

// Sorted into the current file, other puzzles stand under its numbers: the board shows the one now
// under the number shown, and the file's count.
TEST_F(FileCommandsTest, SortIntoTheCurrentFileShowsWhatItNowHolds) {
  WriteFile("q.hvr", ShippedRecords(4));
  dialogs->ThenShow("SortForm");
  QTimer::singleShot(0, [this] {
    SortForm& sort = *form->SortWindow();
    sort.Text2->setText(QString::fromStdString(PathOf("q.hvr")));
    sort.Text1->setText(QString::fromStdString(P()));
    sort.Option2->setChecked(true);
    dialogs->Then(vbYes, "", "MsgBox").Then(vbOK, "", "MsgBox");
    sort.Command1_MouseUp();
    sort.Command2_Click();
  });
  form->mnusortpuz_Click();
  EXPECT_EQ(dialogs->LastPrompt(), "4 puzzles sorted to file:\r\n" + P());
  EXPECT_EQ(form->PuzzleNumber, 2);
  EXPECT_EQ(form->MaxPuzCount->text(), " of 4");
  const PuzzleLoadResult third = LoadPuzzle(PathOf("q.hvr"), 3);
  EXPECT_EQ(form->PuzTitle->text().toStdString(), third.record.title);
  EXPECT_EQ(form->board().InitialGrid, third.record.grid);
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

// The main window's questions come in a box with Yes and No, its notices with OK alone.
TEST_F(FileCommandsTest, QuestionsOfferYesAndNoAndNoticesOk) {
  const std::string yesNo = std::to_string(platform::vbYesNo);
  const struct {
    const char* prompt;
    std::function<void()> ask;
    std::string style;
  } cases[] = {
      {"Reset puzzle from file?", [this] { form->mnupuzreset_Click(); }, yesNo},
      {"Append current puzzle to file:", [this] { form->mnuappend_Click(); }, yesNo},
      {"Delete current puzzle from file:", [this] { form->mnudelete_Click(); }, yesNo},
      {"Exit?", [this] { form->cmdexit_Click(); }, yesNo},
  };
  for (const auto& c : cases) {
    dialogs->Then(vbNo, "", "MsgBox");
    c.ask();
    ASSERT_FALSE(dialogs->asked.empty());
    EXPECT_TRUE(dialogs->LastPrompt().starts_with(c.prompt)) << dialogs->LastPrompt();
    EXPECT_EQ(dialogs->asked.back().style, c.style) << c.prompt;
  }
  dialogs->Then(vbYes, "", "MsgBox").Then(vbOK, "", "MsgBox");
  form->mnuappend_Click();
  EXPECT_TRUE(dialogs->LastPrompt().starts_with("Puzzle#")) << dialogs->LastPrompt();
  EXPECT_EQ(dialogs->asked.back().style, std::to_string(platform::vbOKOnly));
}

// A path in a long folder is cut in its middle, so that the file name at its end stays in view.
TEST_F(FileCommandsTest, ALongPathKeepsItsFileNameInView) {
  const std::string folder(123, 'f');
  std::filesystem::create_directory(PathOf(folder));
  StartOn(folder + "/p.hvr", ShippedRecords(3), 2);
  const auto shown = [this, &folder](const std::string& name) {
    return platform::ShownValue(PathOf(folder + "/" + name));
  };
  ASSERT_TRUE(shown("p.hvr").ends_with("/p.hvr"));
  ASSERT_LT(shown("p.hvr").size(), PathOf(folder + "/p.hvr").size());

  dialogs->Then(vbYes, "", "MsgBox").Then(vbOK, "", "MsgBox");
  form->mnuappend_Click();
  EXPECT_EQ(dialogs->asked[dialogs->asked.size() - 2].prompt, "Append current puzzle to file:\r\n" + shown("p.hvr"));
  EXPECT_EQ(dialogs->LastPrompt(), "Puzzle#4 appended to file " + shown("p.hvr"));

  dialogs->Then(vbOK, PathOf(folder + "/q.hvr"), "SaveFile").Then(vbOK, "", "MsgBox");
  form->mnusaveassli_Click();
  EXPECT_EQ(dialogs->LastPrompt(), "Puzzle number 1 added to file:\r\n" + shown("q.hvr"));

  form->SetPrinterFactory([&](const std::string&) { return platform::OpenPdfPrinter(PathOf(folder + "/out.pdf")); });
  dialogs->Then(vbYes, "", "MsgBox").Then(vbOK, "", "MsgBox");
  form->mnuprintcurrentpuz_Click();
  EXPECT_EQ(dialogs->LastPrompt(), "Done\r\nNo printer is installed; printed to the file:\r\n" + shown("out.pdf"));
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
