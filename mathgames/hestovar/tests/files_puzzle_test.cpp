/*
 * Tests reading, writing, appending, deleting and copying puzzle files in a scratch folder.
 * Records are built from kRecord by swapping its mark and title lines, then written with the
 * atomic replace. Checks either read files back byte for byte or load records onto a Board. Other
 * cases run two workers at once through RunAtOnce to show that concurrent appends and deletes lose
 * no record and mark each once. Failure paths are reached by switching to an ordinary user in a
 * death-test child, imposing a file system's lock rules, or limiting how many bytes writes may
 * take.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "hestovar/model/creator.h"
#include "hestovar/model/puzzle_appender.h"
#include "hestovar/model/puzzle_file.h"
#include "model_fixture.h"
#include "platform/core/file_io.h"
#include "platform/core/testing/lock_rules.h"
#include "platform/core/testing/scratch_files.h"

namespace hestovar {
namespace {

using testing::FixedRandom;
using testing::RowsOf;
using testing::Value;

// A 7 by 7 record: the first row gives the aces and deuces of the solution, the rest is open.
constexpr char kRecord[] =
    "#1\r\n"
    "Easy 12-13-2026 10:15:02\r\n"
    " 7, 7, 46\r\n"
    "ABC@@@@|ABCDEFG\r\n"
    "@@@@@@@|HIJKLMN\r\n"
    "@@@@@@@|OPQRSTU\r\n"
    "@@@@@@@|VWXYZ[\\\r\n"
    "@@@@@@@|]^_`abc\r\n"
    "@@@@@@@|defghij\r\n"
    "@@@@@@@|klmnopq\r\n";

class PuzzleFileTest : public platform::testing::ScratchFolderTest {
 protected:
  void Write(const std::string& name, const std::string& text) {
    ASSERT_TRUE(platform::ReplaceFileAtomically(Path(name), text).ok);
  }
  std::string Read(const std::string& name) { return platform::ReadWholeFile(Path(name)).text; }
  // A record with the given mark line and title, and the rows of kRecord.
  static std::string Record(const std::string& mark, const std::string& title) {
    std::string text = kRecord;
    // Everything before "Easy" is the mark line with its CR LF, so this swaps "#1" and its line
    // end for the given mark and a fresh CR LF.
    text.replace(0, text.find("Easy"), mark + "\r\n");
    // The whole title line is replaced by its full length, so the new title may be longer or
    // shorter than the old one.
    text.replace(text.find("Easy"), std::string("Easy 12-13-2026 10:15:02").size(), title);
    return text;
  }
  // Records marked 1 to count, titled old1, old2, ...
  static std::string OldRecords(int count) {
    std::string text;
    for (int n = 1; n <= count; ++n) text += Record("#" + std::to_string(n), "old" + std::to_string(n));
    return text;
  }
  // name + first, ..., name + last.
  static std::vector<std::string> Titles(const std::string& name, int first, int last) {
    std::vector<std::string> titles;
    for (int n = first; n <= last; ++n) titles.push_back(name + std::to_string(n));
    return titles;
  }
  // A program making count puzzles into p.hvr as Multiple Puzzles does, titled name1, name2, ...
  std::function<bool()> MakingPuzzles(const Board& board, const std::string& name, int count) const {
    // The closure copies board, name and count, so it does not depend on this call's locals once
    // it runs; this is captured only for Path.
    return [this, board, name, count] {
      // A clock that moves on at every look, so that a batch is due every few records.
      double now = 0;
      // With a step of 0.3, each look at the clock moves time on, so the run crosses a one-second
      // boundary after a few records and writes batches throughout.
      PuzzleAppender run(Path("p.hvr"), [&now] { return now += 0.3; });
      if (!run.Start().ok) return false;
      for (const std::string& title : Titles(name, 1, count)) {
        if (!run.Add(board, title).ok) return false;
      }
      // A run counts as failed unless every one of its count records was written.
      return run.Finish().ok && run.Written() == count;
    };
  }
  // The record of puzzle number of the file as it stands, as the window showing it holds it.
  PuzzleRecord Shown(const std::string& name, int number) {
    const PuzzleLoadResult loaded = LoadPuzzle(Path(name), number);
    // EXPECT is used and not ASSERT, because ASSERT cannot return a value; a failed load still
    // returns the default record.
    EXPECT_TRUE(loaded.ok) << loaded.error;
    return loaded.record;
  }
  Board Loaded(const std::string& name, int number) {
    const PuzzleLoadResult loaded = LoadPuzzle(Path(name), number);
    EXPECT_TRUE(loaded.ok) << loaded.error;
    Board board;
    ApplyPuzzle(board, loaded.record);
    return board;
  }
};

TEST_F(PuzzleFileTest, ReadsCellsSolutionAndTitle) {
  Write("p.hvr", kRecord);
  const PuzzleLoadResult loaded = LoadPuzzle(Path("p.hvr"), 1);
  ASSERT_TRUE(loaded.ok) << loaded.error;
  EXPECT_EQ(loaded.record.title, "Easy 12-13-2026 10:15:02");
  Board board;
  ApplyPuzzle(board, loaded.record);
  EXPECT_EQ(RowsOf(board).substr(0, 21), "1S 1H 1D .. .. .. ..\n");
  // The first solution row holds cards 1 to 7 in order, as its codes in kRecord say.
  for (int c = 1; c <= 7; ++c) EXPECT_EQ(board.Solution[CellIndex(1, c)], c);
  EXPECT_EQ(board.InitialGrid, board.Grid);
  EXPECT_EQ(board.InitialOptionMask, board.OptionMask);
  // A 7 by 7 solution holds 49 of the 52 cards, so 3 cards are left unused, and card 50 is one of
  // them.
  EXPECT_EQ(std::popcount(board.UnusedCards()), 3);
  EXPECT_EQ(board.CardName(50), "00X");
}

TEST_F(PuzzleFileTest, RecordsAreCountedByTheirMarks) {
  // Puzzles go by their place among the "#" lines, not by the number after "#": "#5" is puzzle 1
  // and the second "#1" is puzzle 3. The notes line belongs to no record.
  Write("p.hvr", "notes before\r\n" + Record("#5", "first") + Record("#1", "second") + Record("#1", "third"));
  EXPECT_EQ(CountPuzzles(Path("p.hvr")), 3);
  EXPECT_EQ(LoadPuzzle(Path("p.hvr"), 1).record.title, "first");
  EXPECT_EQ(LoadPuzzle(Path("p.hvr"), 3).record.title, "third");
  // Zero, negative numbers and numbers past the last record all fail.
  for (const int missing : {0, 4, -1}) EXPECT_FALSE(LoadPuzzle(Path("p.hvr"), missing).ok) << missing;
  // A load counts the whole file, past the record it stops at and when the record is not there.
  for (const int number : {1, 3, 0, 4}) EXPECT_EQ(LoadPuzzle(Path("p.hvr"), number).count, 3) << number;
  EXPECT_EQ(CountPuzzles(Path("none.hvr")), 0);
  EXPECT_FALSE(LoadPuzzle(Path("none.hvr"), 1).ok);
  // A missing file gives a count of 0 as well as a failure.
  EXPECT_EQ(LoadPuzzle(Path("none.hvr"), 1).count, 0);
}

TEST_F(PuzzleFileTest, LineFeedsAloneAreRead) {
  std::string text = kRecord;
  // Removes every CR, which leaves lines ended by LF alone.
  for (std::size_t at; (at = text.find('\r')) != std::string::npos;) text.erase(at, 1);
  Write("p.hvr", text);
  EXPECT_TRUE(LoadPuzzle(Path("p.hvr"), 1).ok);
}

TEST_F(PuzzleFileTest, MalformedRecordsAreRefusedWhole) {
  const std::string good = kRecord;
  struct Case {
    const char* what;
    std::string text;
  };
  // Each case changes a single spot of the good record, so its failure can come only from that
  // change.
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  const std::vector<Case> cases = {
      {"unknown cell code", replaced("ABC@@@@|", "ABC@@u@|")},
      {"unknown solution code", replaced("|HIJKLMN", "|HIJ?LMN")},
      {"bar inside the cells", replaced("ABC@@@@|ABCDEFG", "ABC|@@@@ABCDEFG")},
      {"short row", replaced("@@@@@@@|OPQRSTU", "@@@@@@")},
      {"short solution", replaced("|VWXYZ[\\", "|VWX")},
      {"size too large", replaced(" 7, 7, 46", " 10, 7, 41")},
      {"size of text", replaced(" 7, 7, 46", "seven, 7")},
      {"size without comma", replaced(" 7, 7, 46", " 7")},
      {"size with more than a number", replaced(" 7, 7, 46", " 7 rows, 7")},
      {"size in hexadecimal", replaced(" 7, 7, 46", " 0x7, 7, 46")},
      {"size beyond a whole number", replaced(" 7, 7, 46", " 4294967303, 7, 46")},
      {"missing rows", good.substr(0, good.find("@@@@@@@|defghij"))},
      {"a title that is a mark", replaced("Easy 12-13-2026 10:15:02", "#2")},
  };
  for (const Case& c : cases) {
    Write("bad.hvr", c.text);
    const PuzzleLoadResult loaded = LoadPuzzle(Path("bad.hvr"), 1);
    // Every case fails as a whole with a message; none hands out part of a record.
    EXPECT_FALSE(loaded.ok) << c.what;
    EXPECT_FALSE(loaded.error.empty()) << c.what;
  }
}

TEST_F(PuzzleFileTest, ASizeFieldIsANumberWithBlanksAroundIt) {
  // Blanks and tabs around fields are taken, the empty count may be left out, and fractions round,
  // so 7.4 and 6.6 both give 7.
  for (const char* size : {"7,7", "  7 ,\t7 , 46", " 7.0, 7.", " 7.4, 6.6"}) {
    std::string text = kRecord;
    // 9 is the length of " 7, 7, 46", so only the size line changes.
    text.replace(text.find(" 7, 7, 46"), 9, size);
    Write("p.hvr", text);
    const PuzzleLoadResult loaded = LoadPuzzle(Path("p.hvr"), 1);
    ASSERT_TRUE(loaded.ok) << size << ": " << loaded.error;
    EXPECT_EQ(loaded.record.rows, 7) << size;
    EXPECT_EQ(loaded.record.cols, 7) << size;
  }
}

TEST_F(PuzzleFileTest, ARowWithoutBarMakesTheSolutionUnknown) {
  std::string text = kRecord;
  // 15 characters cover the whole row with its bar and solution, so this row keeps its cells only.
  text.replace(text.find("@@@@@@@|OPQRSTU"), 15, "@@@@@@@");
  Write("p.hvr", text);
  const Board board = Loaded("p.hvr", 1);
  // One row without a bar makes the whole solution unknown: no card counts as unused, and the
  // solution cells are empty.
  EXPECT_FALSE(board.SolutionKnown());
  EXPECT_EQ(board.UnusedCards(), 0u);
  EXPECT_EQ(board.Solution[CellIndex(1, 1)], kEmpty);
}

TEST_F(PuzzleFileTest, CreatedPuzzlesRoundTripByteForByte) {
  auto random = FixedRandom(8);
  Board board;
  // A fixed seed makes the same puzzle on every run, so the written bytes can be compared.
  CreatePuzzle(board, random, kLevelHard);
  ASSERT_TRUE(WritePuzzle(Path("p.hvr"), 0, board, "Hard 12-13-2026 10:15:02").ok);
  const std::string first = Read("p.hvr");
  // 36 characters reach the comma after the column count, since the remaining count varies with
  // the puzzle.
  EXPECT_EQ(first.substr(0, 36), "#1\r\nHard 12-13-2026 10:15:02\r\n 7, 7,");
  EXPECT_EQ(CountPuzzles(Path("p.hvr")), 1);

  Board loaded = Loaded("p.hvr", 1);
  EXPECT_EQ(loaded.Grid, board.Grid);
  EXPECT_EQ(loaded.Solution, board.Solution);
  ASSERT_TRUE(WritePuzzle(Path("q.hvr"), 0, loaded, "Hard 12-13-2026 10:15:02").ok);
  // Writing the loaded board again gives identical bytes, so a load followed by a write loses
  // nothing.
  EXPECT_EQ(Read("q.hvr"), first);
}

TEST_F(PuzzleFileTest, WriterKeepsSolutionCardsMarksAndOneLineTitles) {
  Write("p.hvr", kRecord);
  Board board = Loaded("p.hvr", 1);
  board.Grid[CellIndex(2, 1)] = Value("KC");  // a wrong card of the player
  board.Grid[CellIndex(2, 2)] = Value("?H");  // a suit mark
  // The title opens with "#" and holds a CR LF, so it tests both the mark guard and the one-line
  // rule.
  ASSERT_TRUE(WritePuzzle(Path("out.hvr"), 0, board, "#not a mark\r\nsecond line").ok);
  const std::string text = Read("out.hvr");
  // The line break becomes two blanks and a blank is put before "#". The empty count falls from 46
  // to 44 because two more cells now hold something.
  EXPECT_NE(text.find(" #not a mark  second line\r\n 7, 7, 44\r\n"), std::string::npos) << text;
  // Row 2 keeps its solution card in the place of the player's card, and the suit mark as written.
  EXPECT_NE(text.find("\r\nH>@@@@@|HIJKLMN\r\n"), std::string::npos) << text;
  EXPECT_EQ(CountPuzzles(Path("out.hvr")), 1);
  EXPECT_TRUE(LoadPuzzle(Path("out.hvr"), 1).ok);
}

TEST_F(PuzzleFileTest, AppendNumbersAfterTheRecordsInTheFile) {
  Write("p.hvr", kRecord);
  const Board board = Loaded("p.hvr", 1);
  // A missing file is created, and its first record is marked #1.
  const PuzzleAppendResult created = AppendPuzzle(Path("new.hvr"), board, "t");
  EXPECT_TRUE(created.ok);
  EXPECT_EQ(created.number, 1);
  EXPECT_EQ(Read("new.hvr").substr(0, 4), "#1\r\n");

  // A last line without its line end keeps its record whole.
  std::string four = Record("#1", "a") + Record("#2", "b") + Record("#3", "c") + Record("#4", "d");
  // Drops the final CR LF, so the last row has no line end.
  four.resize(four.size() - 2);
  Write("four.hvr", four);
  const PuzzleAppendResult appended = AppendPuzzle(Path("four.hvr"), board, "e");
  EXPECT_EQ(appended.number, 5);
  EXPECT_EQ(CountPuzzles(Path("four.hvr")), 5);
  // The append puts a line end after the old last row before "#5", so that row and the new mark
  // stay on separate lines.
  EXPECT_NE(Read("four.hvr").find("klmnopq\r\n#5\r\ne\r\n"), std::string::npos);
  EXPECT_EQ(Loaded("four.hvr", 4).Solution, board.Solution);
  EXPECT_EQ(LoadPuzzle(Path("four.hvr"), 5).record.title, "e");
}

TEST_F(PuzzleFileTest, DeleteRemovesOneRecordAndKeepsTheOtherMarks) {
  const std::string three = Record("#1", "a") + Record("#2", "b") + Record("#3", "c");
  Write("p.hvr", three);
  // Deleting puzzle 2 takes out only its lines; "#3" keeps its written mark.
  ASSERT_TRUE(DeletePuzzle(Path("p.hvr"), 2, Shown("p.hvr", 2)).ok);
  EXPECT_EQ(Read("p.hvr"), Record("#1", "a") + Record("#3", "c"));
  // Puzzle 2 is now the record marked "#3", so this second delete leaves only "#1".
  ASSERT_TRUE(DeletePuzzle(Path("p.hvr"), 2, Shown("p.hvr", 2)).ok);
  EXPECT_EQ(Read("p.hvr"), Record("#1", "a"));
  // With one record left, the delete is refused and the file stays as it is.
  EXPECT_FALSE(DeletePuzzle(Path("p.hvr"), 1, Shown("p.hvr", 1)).ok);
  Write("p.hvr", three);
  ASSERT_TRUE(DeletePuzzle(Path("p.hvr"), 1, Shown("p.hvr", 1)).ok);
  // Deleting the first record leaves the remaining marks starting at "#2".
  EXPECT_EQ(Read("p.hvr"), Record("#2", "b") + Record("#3", "c"));
}

// Another copy of the program changed the file since puzzle 3, "c", was shown: Delete removes that
// puzzle wherever it stands now, the nearer one where it stands twice (the one before at a tie),
// and nothing where no record reads as it.
TEST_F(PuzzleFileTest, DeleteRemovesThePuzzleShownWhereverItStandsNow) {
  const std::string a = Record("#1", "a");
  const std::string b = Record("#2", "b");
  const std::string c = Record("#3", "c");
  const std::string d = Record("#4", "d");
  Write("shown.hvr", a + b + c + d);
  const PuzzleRecord shown = Shown("shown.hvr", 3);
  std::string otherCells = c;
  otherCells.replace(otherCells.find("ABC@"), 4, "AB@@");
  const std::string broken = "#2\r\nbroken\r\nno size\r\n";
  const struct {
    const char* what;
    std::string file;
    int number;
    int removed;
    std::string left;
  } cases[] = {
      {"where it was", a + b + c + d, 3, 3, a + b + d},
      {"after an earlier one was deleted", b + c + d, 3, 2, b + d},
      {"after puzzles were added", a + b + c + d + a + b, 3, 3, a + b + d + a + b},
      {"twice, as near each way", c + a + b + d + c, 3, 1, a + b + d + c},
      {"beyond a damaged record", a + broken + c, 2, 3, a + broken},
      {"shown beyond the file's end", a + b + c + d, 9, 3, a + b + d},
      {"deleted already", a + b + d, 3, 0, a + b + d},
      {"the same puzzle under another title", a + b + Record("#3", "cc") + d, 3, 0, a + b + Record("#3", "cc") + d},
      {"the same title with other cells", a + b + otherCells + d, 3, 0, a + b + otherCells + d},
  };
  // Worked example for "twice, as near each way": c stands at places 1 and 5, both 2 away from
  // place 3, so the tie takes the one before, place 1. For "shown beyond the file's end", 9 is
  // nearest to c at place 3.
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    Write("p.hvr", test.file);
    const PuzzleDeleteResult deleted = DeletePuzzle(Path("p.hvr"), test.number, shown);
    // ok, gone and number must agree: a removal gives its place, and no removal gives gone with
    // number 0.
    EXPECT_EQ(deleted.ok, test.removed != 0) << deleted.error;
    EXPECT_EQ(deleted.gone, test.removed == 0);
    EXPECT_EQ(deleted.number, test.removed);
    EXPECT_EQ(Read("p.hvr"), test.left);
  }
}

// Delete reads the file under its lock as each file system lets it: where the lock is mandatory
// (SMB), through the lock's own descriptor alone.
TEST_F(PuzzleFileTest, DeleteWorksOnEachFileSystemsLocks) {
  using platform::testing::LockRules;
  for (const LockRules rules : {LockRules::kNfs, LockRules::kSmb, LockRules::kNoLocks}) {
    Write("p.hvr", Record("#1", "a") + Record("#2", "b") + Record("#3", "c"));
    const PuzzleRecord shown = Shown("p.hvr", 2);
    // The lock rules take hold after the shown record is read, so only the delete runs under them.
    const platform::testing::FileSystemRules system(rules);
    const PuzzleDeleteResult deleted = DeletePuzzle(Path("p.hvr"), 2, shown);
    EXPECT_TRUE(deleted.ok) << deleted.error;
    EXPECT_EQ(Read("p.hvr"), Record("#1", "a") + Record("#3", "c"));
  }
}

TEST_F(PuzzleFileTest, CopyReplacesTheTargetButNeverItself) {
  Write("p.hvr", kRecord);
  Write("old.hvr", "old");
  ASSERT_TRUE(CopyPuzzleFile(Path("p.hvr"), Path("old.hvr")).ok);
  EXPECT_EQ(Read("old.hvr"), kRecord);
  EXPECT_FALSE(CopyPuzzleFile(Path("p.hvr"), Path("p.hvr")).ok);
  // The same file, named plainly or through "./", is refused, and p.hvr keeps its bytes.
  EXPECT_FALSE(CopyPuzzleFile(Path("p.hvr"), Path("./p.hvr")).ok);
  EXPECT_EQ(Read("p.hvr"), kRecord);
  // A missing source fails.
  EXPECT_FALSE(CopyPuzzleFile(Path("none.hvr"), Path("x.hvr")).ok);
}

TEST_F(PuzzleFileTest, FailedWritesLeaveTheFileWhole) {
  const std::string three = Record("#1", "a") + Record("#2", "b") + Record("#3", "c");
  Write("p.hvr", three);
  const Board board = Loaded("p.hvr", 1);
  {
    // Writes may take only 16 bytes, fewer than one record, so both the append and the delete
    // fail. The read for Shown is not a write and still works.
    platform::testing::FailingWrites failing(16);
    EXPECT_FALSE(AppendPuzzle(Path("p.hvr"), board, "x").ok);
    EXPECT_FALSE(DeletePuzzle(Path("p.hvr"), 2, Shown("p.hvr", 2)).ok);
  }
  // After both failures, the file holds exactly the three records it held before.
  EXPECT_EQ(Read("p.hvr"), three);
}

// A run writes its records a second's batch at a time, each batch after what the file holds then
// and marked from it: a record another program appended meanwhile stays, and a run that ends
// without Finish (as a killed program does) keeps every batch written before.
TEST_F(PuzzleFileTest, ARunWritesItsRecordsASecondsBatchAtATime) {
  const std::string two = Record("#1", "a") + Record("#7", "b");
  Write("p.hvr", two);
  const Board board = Loaded("p.hvr", 1);
  double now = 0;
  {
    // The clock stands still unless the test moves it, so only the values set below decide when a
    // batch is due.
    PuzzleAppender run(Path("p.hvr"), [&now] { return now; });
    ASSERT_TRUE(run.Start().ok);
    EXPECT_TRUE(run.Add(board, "first").ok);
    now = 0.9;
    EXPECT_TRUE(run.Add(board, "second").ok);
    EXPECT_TRUE(run.WriteIfDue().ok);
    // 0.9 seconds after the first Add no batch is due yet, so the file is unchanged.
    EXPECT_EQ(Read("p.hvr"), two);
    now = 1.0;
    // At 1.0 both held records come due and are marked after the file's 2 records, as #3 and #4,
    // even though b is marked #7.
    EXPECT_TRUE(run.WriteIfDue().ok);
    EXPECT_EQ(run.Written(), 2);
    EXPECT_EQ(CountPuzzles(Path("p.hvr")), 4);

    // Another writer appends between batches and takes number 5 after the 4 records.
    ASSERT_EQ(AppendPuzzle(Path("p.hvr"), board, "other").number, 5);
    now = 1.5;
    run.Add(board, "third");
    now = 2.5;
    // third at 1.5 is held. At 2.5 a second has passed since the write at 1.0, so third and fourth
    // go out as #6 and #7.
    run.Add(board, "fourth");
    EXPECT_EQ(run.Written(), 4);
    now = 3.4;
    run.Add(board, "lost");
    // lost at 3.4 is only held, and the run ends without Finish, so it is never written.
    EXPECT_EQ(run.Written(), 4);
  }
  const PuzzleFileReadResult read = ReadPuzzleRecords(Path("p.hvr"));
  ASSERT_TRUE(read.ok) << read.error;
  std::vector<std::string> marks;
  std::vector<std::string> titles;
  for (const PuzzleFileRecord& record : read.records) {
    marks.push_back(record.mark);
    titles.push_back(record.title);
  }
  EXPECT_EQ(titles, (std::vector<std::string>{"a", "b", "first", "second", "other", "third", "fourth"}));
  // New marks follow the count of records in the file, so a second "#7" appears; marks already
  // written are not rewritten.
  EXPECT_EQ(marks, (std::vector<std::string>{"#1", "#7", "#3", "#4", "#5", "#6", "#7"}));
  EXPECT_EQ(Read("p.hvr").substr(0, two.size()), two);
  // Puzzle 7, the last one written, loads whole with the board's solution.
  EXPECT_EQ(Loaded("p.hvr", 7).Solution, board.Solution);
  // No copy is left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), std::filesystem::directory_iterator()), 1);
}

// Two copies of the program making puzzles into one file at the same time, as Multiple Puzzles
// does in each: every record of both stays, and each mark stands once.
TEST_F(PuzzleFileTest, RunsOfTwoProgramsIntoOneFileKeepEveryRecordAndMarkEachOnce) {
  constexpr int kBefore = 1000;
  constexpr int kMade = 60;
  Write("p.hvr", OldRecords(kBefore));
  const Board board = Loaded("p.hvr", 1);
  // 1000 old records plus 60 from each run must give 1120 records, marked #1 to #1120 in file
  // order.
  platform::testing::RunAtOnce({MakingPuzzles(board, "A", kMade), MakingPuzzles(board, "B", kMade)});

  const PuzzleFileReadResult read = ReadPuzzleRecords(Path("p.hvr"));
  ASSERT_TRUE(read.ok) << read.error;
  ASSERT_EQ(read.records.size(), static_cast<std::size_t>(kBefore + 2 * kMade));
  std::vector<std::string> made[2];
  for (std::size_t i = 0; i < read.records.size(); ++i) {
    const PuzzleFileRecord& record = read.records[i];
    EXPECT_EQ(record.mark, "#" + std::to_string(i + 1));
    // Each title starts with its run's letter, which splits the made records by run so that each
    // run's order can be checked.
    if (i >= kBefore) made[record.title.front() == 'A' ? 0 : 1].push_back(record.title);
  }
  EXPECT_EQ(made[0], Titles("A", 1, kMade)) << "each copy's records, in the order made";
  EXPECT_EQ(made[1], Titles("B", 1, kMade));
}

TEST_F(PuzzleFileTest, DeletesWhileAnotherProgramMakesPuzzlesUndoNeither) {
  constexpr int kBefore = 1000;
  constexpr int kMade = 60;
  constexpr int kDeleted = 20;
  Write("p.hvr", OldRecords(kBefore));
  const Board board = Loaded("p.hvr", 1);
  const auto deleting = [this] {
    for (int i = 0; i < kDeleted; ++i) {
      // Each delete takes puzzle 1 as it stands at that moment, so 20 deletes remove old1 to
      // old20.
      if (!DeletePuzzle(Path("p.hvr"), 1, Shown("p.hvr", 1)).ok) return false;
    }
    return true;
  };
  platform::testing::RunAtOnce({MakingPuzzles(board, "A", kMade), deleting});

  const PuzzleFileReadResult read = ReadPuzzleRecords(Path("p.hvr"));
  ASSERT_TRUE(read.ok) << read.error;
  std::vector<std::string> titles;
  for (const PuzzleFileRecord& record : read.records) titles.push_back(record.title);
  // Expected are old21 to old1000 followed by A1 to A60: no delete removed a made record, and no
  // append brought back a deleted one.
  std::vector<std::string> expected = Titles("old", kDeleted + 1, kBefore);
  const std::vector<std::string> made = Titles("A", 1, kMade);
  expected.insert(expected.end(), made.begin(), made.end());
  EXPECT_EQ(titles, expected);
}

TEST_F(PuzzleFileTest, AWriteFailingInARunKeepsTheRecordsBeforeIt) {
  Write("p.hvr", kRecord);
  const Board board = Loaded("p.hvr", 1);
  // The byte size of one new record, used to set the write limit below.
  const std::size_t record = FormatPuzzleRecord(board, 2, "new").size();
  double now = 0;
  PuzzleAppender run(Path("p.hvr"), [&now] { return now; });
  {
    // Room for the old record, the first new one and half the second.
    platform::testing::FailingWrites failing(std::string(kRecord).size() + record + record / 2);
    ASSERT_TRUE(run.Start().ok);
    EXPECT_TRUE(run.Add(board, "new").ok);
    now = 1;
    // One second on, the first new record is due and fits within the limit.
    EXPECT_TRUE(run.WriteIfDue().ok);
    EXPECT_TRUE(run.Add(board, "new").ok);
    now = 2;
    // The second batch runs past the limit, so its write fails.
    EXPECT_FALSE(run.WriteIfDue().ok);
  }
  // The run takes no more records after its failure.
  EXPECT_FALSE(run.Add(board, "later").ok);
  EXPECT_FALSE(run.Finish().ok);
  EXPECT_EQ(run.Written(), 1);
  EXPECT_EQ(CountPuzzles(Path("p.hvr")), 2);
  // The file ends right after the first new record, with no half record left over.
  EXPECT_EQ(Read("p.hvr").size(), std::string(kRecord).size() + record);
  EXPECT_TRUE(LoadPuzzle(Path("p.hvr"), 2).ok);
}

TEST_F(PuzzleFileTest, AppendsReachALinkedFileAndAFolderThatTakesNoNewFiles) {
  const std::string two = Record("#1", "a") + Record("#2", "b");
  Write("p.hvr", kRecord);
  const Board board = Loaded("p.hvr", 1);
  const std::filesystem::path games = dir_ / "games";
  std::filesystem::create_directories(games);
  // Save, Append and a Multiple Puzzles run, each on a puzzles.hvr that links to the file.
  const std::function<bool(const std::string&)> appends[] = {
      [&](const std::string& path) { return AppendPuzzle(path, board, "c").number == 3; },
      [&](const std::string& path) { return WritePuzzle(path, 3, board, "c").ok; },
      [&](const std::string& path) {
        PuzzleAppender run(path);
        return run.Start().ok && run.Add(board, "c").ok && run.Finish().ok;
      },
  };
  for (const auto& append : appends) {
    for (const bool shut : {false, true}) {
      SCOPED_TRACE(shut ? "a folder that takes no new files" : "a folder that does");
      std::filesystem::remove(Path("puzzles.hvr"));
      Write("games/p.hvr", two);
      // puzzles.hvr is a symlink to games/p.hvr; each append must reach that file and leave the
      // link in place.
      std::filesystem::create_symlink("games/p.hvr", Path("puzzles.hvr"));
      if (shut) {
        // Root writes in any folder: the append is tried by nobody, for whom the folder (root's)
        // takes no new files while the file is writable.
        std::filesystem::permissions(games, std::filesystem::perms::owner_all | std::filesystem::perms::others_exec);
        ::chmod((games / "p.hvr").c_str(), 0666);
      }
      const auto run = [&] {
        std::optional<platform::testing::AsOrdinaryUser> user;
        if (shut) user.emplace();
        // The exit code carries the append's result out of the death-test child.
        std::_Exit(append(Path("puzzles.hvr")) ? 0 : 3);
      };
      EXPECT_EXIT(run(), ::testing::ExitedWithCode(0), "");
      // Owner rights come back, so the checks and the next case can use the folder.
      std::filesystem::permissions(games, std::filesystem::perms::owner_all);
      EXPECT_TRUE(std::filesystem::is_symlink(Path("puzzles.hvr")));
      const std::string text = Read("games/p.hvr");
      EXPECT_EQ(text.substr(0, two.size()), two);
      EXPECT_EQ(CountPuzzles(Path("puzzles.hvr")), 3);
      EXPECT_EQ(LoadPuzzle(Path("puzzles.hvr"), 3).record.title, "c");
      // games holds only p.hvr afterwards, so no file was left beside it.
      EXPECT_EQ(std::distance(std::filesystem::directory_iterator(games), std::filesystem::directory_iterator()), 1);
    }
  }
}

TEST_F(PuzzleFileTest, AHugeFileOfBlankLinesHoldsNoPuzzle) {
  // A million blank lines hold no mark, so the record after them is still puzzle 1.
  Write("p.hvr", std::string(1'000'000, '\n') + Record("#1", "a"));
  EXPECT_EQ(CountPuzzles(Path("p.hvr")), 1);
  EXPECT_EQ(LoadPuzzle(Path("p.hvr"), 1).record.title, "a");
  Write("blank.hvr", std::string(1'000'000, '\n'));
  // A file of blank lines alone has no puzzle 1 to load.
  EXPECT_FALSE(LoadPuzzle(Path("blank.hvr"), 1).ok);
}

TEST(ShippedPuzzles, EveryRecordLoadsAndSolvesToItsSolution) {
  // The shipped puzzle file is read from the data folder named by SUITE_TEST_DATA_DIRS.
  const std::string path = std::string(SUITE_TEST_DATA_DIRS) + "/" + kDefaultPuzzleFile;
  const int count = CountPuzzles(path);
  ASSERT_GE(count, 30);
  for (int n = 1; n <= count; ++n) {
    const PuzzleLoadResult loaded = LoadPuzzle(path, n);
    ASSERT_TRUE(loaded.ok) << n << ": " << loaded.error;
    Board board;
    ApplyPuzzle(board, loaded.record);
    ASSERT_TRUE(board.SolutionKnown()) << n;
    // The level is the title's first word, up to its first blank.
    const std::string level = loaded.record.title.substr(0, loaded.record.title.find(' '));
    const int blanks = board.CountBlanks();
    EXPECT_TRUE(level == "Easy" || level == "Hard" || level == "VHard") << n;
    // Easy puzzles must have exactly 14 blanks and Hard puzzles at most 18.
    EXPECT_TRUE(level != "Easy" || blanks == 14) << n;
    EXPECT_TRUE(level != "Hard" || blanks <= 18) << n;
    // Propagation alone must solve every shipped puzzle and reach the solution stored in the file.
    EXPECT_EQ(SolvePuzzle(board), kSolved) << n;
    EXPECT_EQ(board.Grid, board.Solution) << n;
  }
}

}  // namespace
}  // namespace hestovar
