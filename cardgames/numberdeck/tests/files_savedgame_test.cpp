#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "common/testing/program_folder_test.h"
#include "platform/core/testing/scratch_files.h"
#include "numberdeck/freecell/saved_game.h"

namespace numberdeck {
namespace {

// A game in progress: S0-S2 and H0 on foundations 15 and 16 (listed out of order in 15), two
// free cells taken, the other 44 cards spread over the columns, column 9 empty.
SavedPiles Position() {
  SavedPiles piles{};
  piles[15] = {0, 1, 2};
  piles[16] = {10};
  piles[10] = {49};
  piles[13] = {25};
  int column = 0;
  for (int card = 0; card < 50; ++card) {
    if (card <= 2 || card == 10 || card == 49 || card == 25) continue;
    piles[static_cast<std::size_t>(column)].push_back(card);
    column = (column + 1) % 9;
  }
  return piles;
}

SavedCardPlaces Places() {
  SavedCardPlaces places{};
  for (int card = 0; card < 50; ++card) places[static_cast<std::size_t>(card)] = {40 + card, 575 + 10 * card};
  return places;
}

// The file text of Position(), line by line, so that a case can change one line.
std::vector<std::string> Lines() {
  std::vector<std::string> lines;
  const std::string text = FormatGameFile(Position(), Places());
  for (std::size_t at = 0; at < text.size(); at += 16) lines.push_back(text.substr(at, 14));
  return lines;
}

// S0-S9 and H0 on foundation 15: eleven numbers in a row, but the eleventh card is of the next
// suit; the other cards in the columns.
std::string TwoSuitsOnAFoundation() {
  SavedPiles piles{};
  for (int card = 0; card < 50; ++card) piles[static_cast<std::size_t>(card <= 10 ? 15 : card % 9)].push_back(card);
  return FormatGameFile(piles, Places());
}

std::string Join(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

class SavedGameTest : public common::testing::ProgramFolderTest {};

TEST_F(SavedGameTest, ASavedGameIsFiftyLinesAndReadsBack) {
  const GameFileSaveResult saved = SaveGameFile(PathOf("savedgame;01.gam"), Position(), Places());
  ASSERT_TRUE(saved.ok) << saved.message;
  const std::string text = ReadFile("savedgame;01.gam");
  ASSERT_EQ(text.size(), 50u * 16u);
  for (std::size_t at = 0; at < text.size(); at += 16) EXPECT_EQ(text.substr(at + 14, 2), "\r\n");
  // Column 0 first, bottom card first; the foundations last.
  EXPECT_EQ(text.substr(0, 16), "00030004300605\r\n");
  EXPECT_EQ(text.substr(text.size() - 16), "16100005000675\r\n");

  const GameFileReadResult read = LoadGameFile(saved.path);
  ASSERT_TRUE(read.ok) << read.message;
  EXPECT_EQ(read.game.piles, Position());
  EXPECT_EQ(read.game.places, Places());
  EXPECT_EQ(GameSavedMessage(saved.path), "Game saved to file:\r\n" + PathOf("savedgame;01.gam"));
}

TEST_F(SavedGameTest, FoundationsAreRestoredInAscendingOrder) {
  std::vector<std::string> lines = Lines();
  // The three lines of foundation 15 in the order 2, 0, 1.
  const auto first =
      std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("15", 0) == 0; });
  ASSERT_NE(first, lines.end());
  std::rotate(first, first + 2, first + 3);
  WriteFile("moved.gam", Join(lines));
  const GameFileReadResult read = LoadGameFile(PathOf("moved.gam"));
  ASSERT_TRUE(read.ok) << read.message;
  EXPECT_EQ(read.game.piles[15], (std::vector<int>{0, 1, 2}));
}

TEST_F(SavedGameTest, SavesGoUnderFreeNamesAndNeverReplaceAFile) {
  const GameFileSaveResult first = SaveGameUnderFreeName(PathOf("savedgame.gam"), Position(), Places());
  const GameFileSaveResult second = SaveGameUnderFreeName(PathOf("savedgame.gam"), Position(), Places());
  ASSERT_TRUE(first.ok && second.ok) << first.message << second.message;
  EXPECT_EQ(first.path, PathOf("savedgame;01.gam"));
  EXPECT_EQ(second.path, PathOf("savedgame;02.gam"));

  WriteFile("taken.gam", "keep me");
  const GameFileSaveResult refused = SaveGameFile(PathOf("taken.gam"), Position(), Places());
  EXPECT_FALSE(refused.ok);
  EXPECT_EQ(refused.message.rfind("Game could not be saved to file:\r\n" + PathOf("taken.gam") + "\r\n", 0), 0u);
  EXPECT_EQ(ReadFile("taken.gam"), "keep me");

  // A position that could not be loaded again is not written.
  SavedPiles broken = Position();
  broken[0].push_back(3);
  EXPECT_FALSE(SaveGameFile(PathOf("broken.gam"), broken, Places()).ok);
  EXPECT_FALSE(std::filesystem::exists(PathOf("broken.gam")));
}

TEST_F(SavedGameTest, SavingUnderAFreeNameReportsWhyItFailed) {
  // A folder that is not there: the name tried is reported, not retried under other numbers.
  const GameFileSaveResult noFolder = SaveGameUnderFreeName(PathOf("gone/savedgame.gam"), Position(), Places());
  EXPECT_FALSE(noFolder.ok);
  const std::string tried = PathOf("gone/savedgame;01.gam");
  EXPECT_EQ(noFolder.message.rfind("Game could not be saved to file:\r\n" + tried + "\r\n", 0), 0u) << noFolder.message;

  // Every numbered name taken: nothing is replaced.
  for (int n = 1; n <= 99; ++n) {
    WriteFile("savedgame;" + std::string(n < 10 ? "0" : "") + std::to_string(n) + ".gam", "x");
  }
  const GameFileSaveResult full = SaveGameUnderFreeName(PathOf("savedgame.gam"), Position(), Places());
  EXPECT_FALSE(full.ok);
  EXPECT_EQ(full.message, "Game could not be saved to file:\r\n" + PathOf("savedgame.gam") +
                              "\r\nall 99 numbered file names are taken");
  EXPECT_EQ(ReadFile("savedgame;01.gam"), "x");
  EXPECT_EQ(ReadFile("savedgame;99.gam"), "x");
}

TEST_F(SavedGameTest, AFailedWriteLeavesNoHalfFile) {
  GameFileSaveResult saved;
  {
    platform::testing::FailingWrites limit(100);
    saved = SaveGameFile(PathOf("savedgame;01.gam"), Position(), Places());
  }
  EXPECT_FALSE(saved.ok);
  EXPECT_EQ(saved.message.rfind("Game could not be saved to file:\r\n" + PathOf("savedgame;01.gam") + "\r\n", 0), 0u);
  EXPECT_FALSE(std::filesystem::exists(PathOf("savedgame;01.gam")));
}

TEST_F(SavedGameTest, PlacesOutsideFiveDigitsAreClamped) {
  SavedCardPlaces places = Places();
  places[3] = {-40, 123456};
  EXPECT_EQ(FormatGameFile(Position(), places).substr(0, 14), "00030000099999");
}

TEST_F(SavedGameTest, DamagedFilesAreRefusedWithAReason) {
  const std::vector<std::string> good = Lines();
  const auto replaced = [&good](std::size_t index, const std::string& line) {
    std::vector<std::string> lines = good;
    lines[index] = line;
    return Join(lines);
  };
  const auto without = [&good](std::size_t index) {
    std::vector<std::string> lines = good;
    lines.erase(lines.begin() + static_cast<long>(index));
    return Join(lines);
  };
  const auto with = [&good](const std::string& line) { return Join(good) + line + "\r\n"; };
  // good[0] is card 03 at the bottom of column 0; good[45] card 25 in free cell 13; good[46..48]
  // S0-S2 on foundation 15; good[49] H0 on foundation 16.
  const struct {
    const char* what;
    std::string text;
    const char* reason;
  } cases[] = {
      {"duplicate card", with("00050000000000"), "card 05 is listed twice"},
      {"card missing", without(0), "card 03 is missing"},
      {"two cards in a free cell", replaced(0, "13030004300605"), "free cell 13 holds 2 cards"},
      {"foundation with a gap", replaced(47, "00010000000000"), "foundation 15"},
      {"foundation not from 0", replaced(46, "00000000000000"), "foundation 15"},
      {"foundation of two suits", replaced(48, "16020000000000"), "foundation 16"},
      {"foundation not rising by one", replaced(49, "15100000000000"), "foundation 15"},
      {"foundation running on into the next suit", TwoSuitsOnAFoundation(), "foundation 15"},
      {"pile out of range", replaced(0, "20030004300605"), "names pile 20"},
      {"card out of range", replaced(0, "00500004300605"), "names card 50"},
      {"garbage", replaced(3, "hello, world!!"), "line 4 is not 14 digits"},
      {"short line", replaced(3, "0003"), "line 4 is not 14 digits"},
      {"blank line inside", replaced(3, ""), "line 4 is not 14 digits"},
      {"empty", "", "the file holds no cards"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile("bad.gam", c.text);
    const GameFileReadResult read = LoadGameFile(PathOf("bad.gam"));
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.message.rfind("Cannot load game file:\r\n" + PathOf("bad.gam") + "\r\n", 0), 0u) << read.message;
    EXPECT_NE(read.message.find(c.reason), std::string::npos) << read.message;
  }
  EXPECT_FALSE(LoadGameFile(PathOf("nothing.gam")).ok);
  // An extra line end after the last line is harmless.
  WriteFile("tail.gam", Join(good) + "\r\n");
  EXPECT_TRUE(LoadGameFile(PathOf("tail.gam")).ok);
}

}  // namespace
}  // namespace numberdeck
