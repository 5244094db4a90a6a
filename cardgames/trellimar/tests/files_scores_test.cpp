#include <gtest/gtest.h>

#include <algorithm>

#include "trellimar/model/high_scores.h"
#include "platform/core/testing/lock_rules.h"
#include "platform/core/testing/scratch_files.h"

namespace trellimar {
namespace {

TEST(TrellimarHighScores, TheDefaultTableAndItsScrambledLines) {
  const HighScoreTable table = DefaultHighScores();
  EXPECT_EQ(table[0], "00002Name 1");
  EXPECT_EQ(table[2], "00007Name 3");
  EXPECT_EQ(table[9], "00025Name 10");
  EXPECT_EQ(LowestScore(table), 2);

  const std::string line = ScrambleScoreEntry("00057Ann");
  EXPECT_EQ(line.size(), 16u);
  EXPECT_EQ(line.find_first_not_of("0123456789ABCDEF"), std::string::npos);
  const HighScoreRead read = ParseHighScores(FormatHighScores(table));
  EXPECT_TRUE(read.ok) << read.problem;
  EXPECT_EQ(read.Over({}), table);
}

TEST(TrellimarHighScores, NamesAreKeptAsUtf8AndCut) {
  const std::string name = "Zoë Ångström-Łukasiewicz the Third";
  const std::string entry = ScoreEntry(57, name);
  EXPECT_EQ(entry.substr(0, 5), "00057");
  // 25 whole characters, however many bytes they take.
  EXPECT_EQ(NameOf(entry), "Zoë Ångström-Łukasiewicz ");
  std::string back;
  ASSERT_TRUE(UnscrambleScoreEntry(ScrambleScoreEntry(entry), &back));
  EXPECT_EQ(back, entry);
  EXPECT_EQ(ScoreEntry(3, "a\r\nb"), "00003ab");
  // A damaged name of one lead byte and a long run of continuation bytes is cut all the same.
  EXPECT_LE(NameOf(ScoreEntry(3, "\xC3" + std::string(1000, '\xA9'))).size(), 4u * kMaxNameLength);
}

TEST(TrellimarHighScores, NamesReadFromTheFileAreHeldToWhatAPlayerMayType) {
  // Lines written by another program: long names, and a line end hidden in the hexadecimal digits.
  std::string text;
  for (int i = 0; i < kHighScoreEntries - 1; ++i) text += ScrambleScoreEntry("0001" + std::to_string(i) + std::string(100'000, 'a')) + "\r\n";
  text += ScrambleScoreEntry("00099Bo\r\nb") + "\r\n";
  const HighScoreRead read = ParseHighScores(text);
  EXPECT_TRUE(read.ok) << read.problem;
  const HighScoreTable table = read.Over({});
  EXPECT_EQ(table[0], "00010" + std::string(kMaxNameLength, 'a'));
  EXPECT_EQ(table[9], "00099Bob");
  const std::string written = FormatHighScores(WithEntry(table, ScoreEntry(57, "Ann")));
  EXPECT_LT(written.size(), 10u * (2 * (5 + kMaxNameLength) + 2));
  EXPECT_TRUE(ParseHighScores(written).ok);
}

TEST(TrellimarHighScores, AnEntryTakesItsPlaceAndTheLowestGoes) {
  const HighScoreTable table = WithEntry(DefaultHighScores(), ScoreEntry(57, "Ann"));
  EXPECT_EQ(table[9], "00057Ann");
  EXPECT_EQ(table[0], "00005Name 2");
  // An entry below the lowest is removed at once.
  EXPECT_EQ(WithEntry(DefaultHighScores(), ScoreEntry(1, "Low")), DefaultHighScores());
}

// The table in memory is the default one; the file holds another table, "File 1" to "File 10",
// and a read finds it whole or stopped early in one way or another.
TEST(TrellimarHighScores, AReadThatStopsEarlyKeepsWhatItDidNotReadAndTheNextEntryBuildsOnWhatItRead) {
  const HighScoreTable old = DefaultHighScores();
  HighScoreTable other;
  for (int i = 0; i < kHighScoreEntries; ++i) other[i] = ScoreEntry(3 * (i + 1), "File " + std::to_string(i + 1));
  const std::string whole = FormatHighScores(other);
  // Where line n + 1 begins.
  const auto lineStart = [&whole](int n) {
    std::size_t at = 0;
    for (int i = 0; i < n; ++i) at = whole.find("\r\n", at) + 2;
    return at;
  };
  std::string damaged = whole;
  damaged.replace(lineStart(1), 3, "XYZ");
  struct Case {
    const char* what;
    std::string text;
    // One letter a line: R read from the file, K kept from memory.
    const char* lines;
  };
  const Case cases[] = {
      {"whole", whole, "RRRRRRRRRR"},
      {"cut after three lines", whole.substr(0, lineStart(3)), "RRRKKKKKKK"},
      {"cut in the middle of a line", whole.substr(0, lineStart(2) + 7), "RRKKKKKKKK"},
      {"a damaged line", damaged, "RKRRRRRRRR"},
      {"empty", "", "KKKKKKKKKK"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const HighScoreRead read = ParseHighScores(c.text);
    EXPECT_EQ(read.ok, std::string(c.lines) == "RRRRRRRRRR");
    EXPECT_EQ(read.ok, read.problem.empty());
    HighScoreTable taken;
    for (int i = 0; i < kHighScoreEntries; ++i) taken[i] = c.lines[i] == 'R' ? other[i] : old[i];
    HighScoreTables tables;
    tables.Set(old);
    tables.Take(read);
    EXPECT_EQ(tables.HighScores, taken);
    // The list shown holds the same entries, so an entry writes back what the read took.
    HighScoreTable sorted = taken;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(tables.List1, sorted);
    tables.Enter(ScoreEntry(57, "Ann"));
    EXPECT_EQ(tables.HighScores, WithEntry(sorted, ScoreEntry(57, "Ann")));
    EXPECT_EQ(tables.List1, tables.HighScores);
  }
}

TEST(TrellimarHighScores, AListThatHoldsNoEntryYetTakesWhatAShortReadGave) {
  HighScoreTables tables;
  const std::string whole = FormatHighScores(DefaultHighScores());
  tables.Take(ParseHighScores(whole.substr(0, whole.find("\r\n"))));
  EXPECT_EQ(tables.HighScores[0], "00002Name 1");
  EXPECT_EQ(tables.List1[9], "00002Name 1");
  EXPECT_TRUE(std::is_sorted(tables.List1.begin(), tables.List1.end()));
  // An empty entry counts as a score of 0, so any win is offered a place.
  EXPECT_EQ(LowestScore(tables.HighScores), 0);
}

using TrellimarHighScoreFile = platform::testing::ScratchFolderTest;

TEST_F(TrellimarHighScoreFile, AMissingFileReadsNothingAndAWrittenOneReadsBack) {
  const std::string path = Path("trellimar.sco");
  const HighScoreRead missing = ReadHighScores(path);
  EXPECT_FALSE(missing.ok);
  EXPECT_EQ(missing.Over(DefaultHighScores()), DefaultHighScores());
  ASSERT_TRUE(WriteHighScores(path, DefaultHighScores()).ok);
  EXPECT_EQ(ReadHighScores(path).Over({}), DefaultHighScores());
}

// Another copy entered a score since the table was read: a new entry joins the table as the file
// holds it, read under its lock as each file system lets it.
TEST_F(TrellimarHighScoreFile, AnEntryJoinsTheTableAsTheFileHoldsItWhenItIsMade) {
  using platform::testing::LockRules;
  const std::string path = Path("trellimar.sco");
  const HighScoreTable other = WithEntry(DefaultHighScores(), ScoreEntry(40, "Bea"));
  const HighScoreTable both = WithEntry(other, ScoreEntry(57, "Zed"));
  for (const LockRules rules : {LockRules::kLocal, LockRules::kNfs, LockRules::kSmb, LockRules::kNoLocks}) {
    HighScoreTables tables;
    tables.Set(DefaultHighScores());
    ASSERT_TRUE(WriteHighScores(path, other).ok);
    const platform::testing::FileSystemRules system(rules);
    const platform::FileWriteResult entered = EnterHighScore(path, tables, ScoreEntry(57, "Zed"));
    EXPECT_TRUE(entered.ok) << entered.error;
    EXPECT_EQ(tables.HighScores, both);
    EXPECT_EQ(ReadHighScores(path).Over({}), both);
  }
}

}  // namespace
}  // namespace trellimar
