/*
 * Tests the settings file and the puzzle-file sorter on files in a scratch folder. FilesTest
 * writes its inputs through the same atomic replace that the program uses and reads outputs back
 * whole. The config tests pin the exact bytes written under the fixed time Noon gives, and check
 * that reading refuses damaged files. The sort tests run SortPuzzleFile over a three-record source
 * and compare the output's marks and titles through Marks and Titles. They also check refusals,
 * and failed writes that must leave the source and any output as they were.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "hestovar/model/config_file.h"
#include "hestovar/model/sort_file.h"
#include "model_fixture.h"
#include "platform/core/file_io.h"
#include "platform/core/shown_value.h"
#include "platform/core/testing/scratch_files.h"

namespace hestovar {
namespace {

using testing::Noon;

class FilesTest : public platform::testing::ScratchFolderTest {
 protected:
  void Write(const std::string& name, const std::string& text) {
    // ASSERT_TRUE in a void helper ends only this helper, not the test that called it.
    ASSERT_TRUE(platform::ReplaceFileAtomically(Path(name), text).ok);
  }
  std::string Read(const std::string& name) { return platform::ReadWholeFile(Path(name)).text; }
};

TEST_F(FilesTest, ConfigDefaultBytesAndRoundTrip) {
  HestovarConfig first;
  // An empty puzzle file name is written as an empty line, which is the third line of the expected
  // bytes.
  first.PuzzleFileName = "";
  ASSERT_TRUE(CfgFile().Save(Path(kCfgFileName), first, Noon).ok);
  EXPECT_EQ(Read(kCfgFileName), "12-14-2026 12:05:09\r\ndefault.col\r\n\r\n1\r\n");

  // The fields run scheme, puzzle file, number, in the same order as the lines they are saved to.
  const HestovarConfig config{"ocean.col", "/tmp/my puzzles.hvr", 17};
  ASSERT_TRUE(CfgFile().Save(Path(kCfgFileName), config, Noon).ok);
  const auto read = CfgFile().Read(Path(kCfgFileName));
  ASSERT_TRUE(read.ok);
  EXPECT_EQ(read.settings, config);
}

TEST_F(FilesTest, ConfigReadTakesFieldsAndRefusesDamage) {
  // The scheme line is cut at its comma and trimmed, the blank line gives an empty file name, and
  // the padded -3 is expected to read back as 0.
  Write("a.cfg", "x\nsea.col, old\n\n -3 \n");
  const auto read = CfgFile().Read(Path("a.cfg"));
  ASSERT_TRUE(read.ok);
  EXPECT_EQ(read.settings, (HestovarConfig{"sea.col", "", 0}));
  // A blank scheme line falls back to the default scheme name, even though the read succeeds.
  Write("b.cfg", "x\n \nf\n2\n");
  EXPECT_EQ(CfgFile().Read(Path("b.cfg")).settings.SchemeName, "default.col");
  // Three lines with no number, or a fourth line that is not a number, fail the whole read.
  for (const char* bad : {"x\ny\nz\n", "x\ny\nz\nseven\n"}) {
    Write("c.cfg", bad);
    EXPECT_FALSE(CfgFile().Read(Path("c.cfg")).ok) << bad;
  }
  EXPECT_FALSE(CfgFile().Read(Path("missing.cfg")).ok);
}

// Format is checked on its own: names are written unchanged, blanks and commas included, and the
// int extremes print in full.
TEST(ConfigBytes, OddSettingsAreWrittenByteForByte) {
  const struct {
    HestovarConfig config;
    std::string bytes;
  } cases[] = {
      {{"", " /a b/p,q.hvr ", 0}, "12-14-2026 12:05:09\r\n\r\n /a b/p,q.hvr \r\n0\r\n"},
      {{" sea.col, old ", "", -2147483647 - 1}, "12-14-2026 12:05:09\r\n sea.col, old \r\n\r\n-2147483648\r\n"},
      {{"default.col", "puzzles.hvr", 2147483647},
       "12-14-2026 12:05:09\r\ndefault.col\r\npuzzles.hvr\r\n2147483647\r\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(CfgFile().Format(c.config, Noon()), c.bytes);
}

// Three 2 by 2 records: marks 10, 2, 7; blanks 1, 3, 2.
constexpr char kSource[] =
    "#10\r\nBeta\r\n 2, 2\r\nA@|AF\r\nKL|KL\r\n"
    "#2\r\nalpha\r\n 2, 2, 3\r\n@@|AF\r\nK@|KL\r\n"
    "#7\r\nGamma\r\n 2, 2, 9\r\nA@|AF\r\n@L|KL\r\n";

// Collects each line that begins with '#', in file order, so the result is the marks as written.
std::vector<std::string> Marks(const std::string& text) {
  std::vector<std::string> marks;
  for (const std::string& line : platform::SplitLines(text)) {
    if (!line.empty() && line[0] == '#') marks.push_back(line);
  }
  return marks;
}

// A mark's title is the line right after it; the i + 1 bound skips a mark that stands on the last
// line.
std::vector<std::string> Titles(const std::string& text) {
  std::vector<std::string> titles;
  const auto lines = platform::SplitLines(text);
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    if (!lines[i].empty() && lines[i][0] == '#') titles.push_back(lines[i + 1]);
  }
  return titles;
}

TEST_F(FilesTest, SortKeysOrdersAndRenumbering) {
  Write("p.hvr", kSource);
  // A fixed seed keeps any random draw repeatable from run to run.
  platform::Random random = testing::FixedRandom(5);
  struct Case {
    SortKey key;
    SortOrder order;
    bool renumber;
    int start;
    std::vector<std::string> titles;
    std::vector<std::string> marks;
  } cases[] = {
      {SortKey::PuzzleNumber, SortOrder::Ascending, true, 1, {"alpha", "Gamma", "Beta"}, {"#1", "#2", "#3"}},
      {SortKey::PuzzleNumber, SortOrder::Ascending, false, 1, {"alpha", "Gamma", "Beta"}, {"#2", "#7", "#10"}},
      {SortKey::PuzzleNumber, SortOrder::Descending, true, 5, {"Beta", "Gamma", "alpha"}, {"#5", "#6", "#7"}},
      // Letter case is ignored.
      {SortKey::Header, SortOrder::Ascending, false, 1, {"alpha", "Beta", "Gamma"}, {"#2", "#10", "#7"}},
      // Blanks are the '@' cells, whatever the size line says; equal keys go by mark text ("#10" < "#7").
      {SortKey::Blanks, SortOrder::Ascending, false, 1, {"Beta", "Gamma", "alpha"}, {"#10", "#7", "#2"}},
      {SortKey::PuzzleSize, SortOrder::Ascending, false, 1, {"Beta", "alpha", "Gamma"}, {"#10", "#2", "#7"}},
  };
  // Each case overwrites out.hvr, so its checks read only that run's output.
  for (const Case& c : cases) {
    // Worked example for PuzzleSize: all three records are 2 by 2, so every key is "004" and ties
    // go by mark text, "#10" < "#2" < "#7", giving Beta, alpha, Gamma.
    const SortResult result =
        SortPuzzleFile({Path("p.hvr"), Path("out.hvr"), c.key, c.order, c.renumber, c.start}, random);
    ASSERT_EQ(result.outcome, SortResult::Outcome::Sorted) << result.message;
    EXPECT_EQ(result.message, "3 puzzles sorted to file:\r\n" + platform::ShownValue(Path("out.hvr")));
    const std::string out = Read("out.hvr");
    EXPECT_EQ(Titles(out), c.titles) << static_cast<int>(c.key);
    EXPECT_EQ(Marks(out), c.marks) << static_cast<int>(c.key);
  }
  // Size lines and rows are written as they stood.
  EXPECT_NE(Read("out.hvr").find("#10\r\nBeta\r\n 2, 2\r\nA@|AF\r\nKL|KL\r\n"), std::string::npos);
  // After six sorts the source must still hold its original bytes.
  EXPECT_EQ(Read("p.hvr"), kSource);
}

TEST_F(FilesTest, MarkNumbersBeyondTheRangeOfAWholeNumberSortAtTheEnds) {
  // Marks of 1E30 and -1E30 lie far outside a long's range; they are expected at the two ends, low
  // first and high last.
  Write("p.hvr", "#7\r\nseven\r\n 1, 1\r\nA|A\r\n#-1E30\r\nlow\r\n 1, 1\r\nB|B\r\n#1E30\r\nhigh\r\n 1, 1\r\nC|C\r\n");
  platform::Random random = testing::FixedRandom(1);
  const SortResult result =
      SortPuzzleFile({Path("p.hvr"), Path("out.hvr"), SortKey::PuzzleNumber, SortOrder::Ascending, false, 1}, random);
  ASSERT_EQ(result.outcome, SortResult::Outcome::Sorted) << result.message;
  EXPECT_EQ(Titles(Read("out.hvr")), (std::vector<std::string>{"low", "seven", "high"}));
}

// A renumbering can write marks of six digits and more; a mark may be negative. Both go by their
// numbers, ascending and descending.
TEST_F(FilesTest, MarksSortByTheirNumbersWhateverTheirDigits) {
  std::string text;
  // The marks are mixed on purpose: as five-digit text, negative marks and marks of six or more
  // digits would not fall where their numbers put them.
  for (const char* mark : {"#100000", "#7", "#-5", "#99999", "#-10", "#1234567"}) {
    text += std::string(mark) + "\r\nt\r\n 1, 1\r\nA|A\r\n";
  }
  Write("p.hvr", text);
  const std::vector<std::string> ascending = {"#-10", "#-5", "#7", "#99999", "#100000", "#1234567"};
  platform::Random random = testing::FixedRandom(1);
  for (const SortOrder order : {SortOrder::Ascending, SortOrder::Descending}) {
    const SortResult result =
        SortPuzzleFile({Path("p.hvr"), Path("out.hvr"), SortKey::PuzzleNumber, order, false, 1}, random);
    ASSERT_EQ(result.outcome, SortResult::Outcome::Sorted) << result.message;
    std::vector<std::string> expected = ascending;
    // Descending must be the exact reverse of the ascending order.
    if (order == SortOrder::Descending) std::reverse(expected.begin(), expected.end());
    EXPECT_EQ(Marks(Read("out.hvr")), expected);
  }
}

TEST_F(FilesTest, RandomOrderRenumbersFromTheStart) {
  Write("p.hvr", kSource);
  platform::Random random = testing::FixedRandom(9);
  // Random order renumbers even though renumber is false, counting from the requested 4. Only the
  // marks are checked, because the order itself is drawn.
  SortPuzzleFile({Path("p.hvr"), Path("out.hvr"), SortKey::Header, SortOrder::Random, false, 4}, random);
  EXPECT_EQ(Marks(Read("out.hvr")), (std::vector<std::string>{"#4", "#5", "#6"}));
}

TEST_F(FilesTest, SortRefusesItsSourceEmptyAndBadFiles) {
  Write("p.hvr", kSource);
  platform::Random random = testing::FixedRandom(1);
  // A "./" path and a name differing only in letter case both count as the source itself.
  EXPECT_EQ(SortPuzzleFile({Path("p.hvr"), Path("./p.hvr")}, random).outcome, SortResult::Outcome::SameFile);
  EXPECT_EQ(SortPuzzleFile({Path("p.hvr"), Path("P.HVR")}, random).outcome, SortResult::Outcome::SameFile);
  Write("none.hvr", "no marks here\r\n");
  EXPECT_EQ(SortPuzzleFile({Path("none.hvr"), Path("o.hvr")}, random).message, "There are no puzzles in this file");
  // A 2 by 2 record with a single short row is malformed, so the whole read fails before anything
  // is written.
  Write("bad.hvr", "#1\r\nt\r\n 2, 2\r\nA\r\n");
  const SortResult bad = SortPuzzleFile({Path("bad.hvr"), Path("o.hvr")}, random);
  EXPECT_EQ(bad.outcome, SortResult::Outcome::Failed);
  EXPECT_EQ(bad.message.rfind("Unable to sort file:\r\n" + platform::ShownValue(Path("bad.hvr")), 0), 0u);
  // A failed read creates no output file.
  EXPECT_FALSE(platform::ReadWholeFile(Path("o.hvr")).ok);
  EXPECT_EQ(Read("p.hvr"), kSource);
}

// An output that cannot be written is reported, and what stands in its place stays as it was: a
// folder, and a read-only file.
TEST_F(FilesTest, AnOutputThatCannotBeWrittenIsReportedAndLeftAsItWas) {
  Write("p.hvr", kSource);
  const std::string failed = "Unable to sort file:\r\n" + platform::ShownValue(Path("p.hvr")) + "\r\n";
  platform::Random random = testing::FixedRandom(1);
  // A folder stands where the output would go; the replace must fail and leave the folder's
  // contents alone.
  std::filesystem::create_directory(Path("folder.hvr"));
  Write("folder.hvr/kept.txt", "kept");
  const SortResult result = SortPuzzleFile({Path("p.hvr"), Path("folder.hvr")}, random);
  EXPECT_EQ(result.outcome, SortResult::Outcome::Failed);
  EXPECT_EQ(result.message.rfind(failed, 0), 0u) << result.message;
  EXPECT_EQ(Read("folder.hvr/kept.txt"), "kept");

  Write("ro.hvr", "old");
  ::chmod(Path("ro.hvr").c_str(), 0444);
  // The scratch folder is opened to everyone, so the refusal has to come from the read-only file
  // and not from its folder.
  std::filesystem::permissions(dir_, std::filesystem::perms::all);
  // Root may write any file, so the sort is tried by an ordinary user.
  const auto asUser = [&] {
    const platform::testing::AsOrdinaryUser user;
    const SortResult refused = SortPuzzleFile({Path("p.hvr"), Path("ro.hvr")}, random);
    // The death-test child carries its verdict out through its exit code; _Exit skips destructors
    // and atexit handlers.
    std::_Exit(refused.outcome == SortResult::Outcome::Failed && refused.message.rfind(failed, 0) == 0 ? 0 : 1);
  };
  EXPECT_EXIT(asUser(), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(Read("ro.hvr"), "old");
  // Nothing is left beside them.
  std::vector<std::string> entries;
  // The listing shows that neither refused write left a temporary file or an output behind.
  for (const auto& entry : std::filesystem::directory_iterator(dir_)) entries.push_back(entry.path().filename().string());
  std::sort(entries.begin(), entries.end());
  EXPECT_EQ(entries, (std::vector<std::string>{"folder.hvr", "p.hvr", "ro.hvr"}));
}

TEST(SortNames, OutputNameAndStartNumber) {
  EXPECT_EQ(SortedFileName("/a/puzzles.hvr"), "/a/puzzles_sorted.hvr");
  // A dot in a folder name is no extension, so a file name without its own dot gives "".
  EXPECT_EQ(SortedFileName("/a.b/puzzles"), "");
  // Only the last dot of the file's own name gets the suffix before it.
  EXPECT_EQ(SortedFileName("/a.b/p.x.txt"), "/a.b/p.x_sorted.txt");
  // 0 is below 1 and "abc" holds no number, so both give 1; the leading blank of " 12" is skipped.
  EXPECT_EQ(RenumberStart("0"), 1);
  EXPECT_EQ(RenumberStart("abc"), 1);
  EXPECT_EQ(RenumberStart(" 12"), 12);
}

}  // namespace
}  // namespace hestovar
