#include <gtest/gtest.h>

#include "trellimar/model/high_scores.h"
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
  EXPECT_EQ(read.table, table);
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
  EXPECT_EQ(read.table[0], "00010" + std::string(kMaxNameLength, 'a'));
  EXPECT_EQ(read.table[9], "00099Bob");
  const std::string written = FormatHighScores(WithEntry(read.table, ScoreEntry(57, "Ann")));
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

TEST(TrellimarHighScores, DamagedLinesReadAsEmptyEntriesAndKeepTheGoodOnes) {
  const HighScoreTable good = DefaultHighScores();
  std::string text = ScrambleScoreEntry(good[9]) + "\r\n" + "XYZ\r\n" + ScrambleScoreEntry("abc") + "\r\n";
  const HighScoreRead read = ParseHighScores(text);
  EXPECT_FALSE(read.ok);
  EXPECT_FALSE(read.problem.empty());
  EXPECT_EQ(read.table[9], good[9]);
  EXPECT_EQ(read.table[0], "");
  // An empty entry counts as a score of 0, so any win is offered a place.
  EXPECT_EQ(LowestScore(read.table), 0);
}

using TrellimarHighScoreFile = platform::testing::ScratchFolderTest;

TEST_F(TrellimarHighScoreFile, AMissingFileReadsEmptyAndAWrittenOneReadsBack) {
  const std::string path = Path("trellimar.sco");
  const HighScoreRead missing = ReadHighScores(path);
  EXPECT_FALSE(missing.ok);
  EXPECT_EQ(LowestScore(missing.table), 0);
  ASSERT_TRUE(WriteHighScores(path, DefaultHighScores()).ok);
  EXPECT_EQ(ReadHighScores(path).table, DefaultHighScores());
}

}  // namespace
}  // namespace trellimar
