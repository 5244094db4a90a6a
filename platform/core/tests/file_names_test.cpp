/*
 * Checks two file-name helpers against a scratch folder that each case fills with only the files
 * it needs. FileExists must accept only an existing non-folder named exactly, with no wildcard
 * matching. NextFreeFileName must put a two-digit ';NN' before the extension of the last path
 * component, count on from a number already there, and wrap from 99 to 01. It must skip any name
 * already present and give no name once 01 to 99 are all taken.
 */
#include "platform/core/file_names.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/testing/scratch_files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class FileNamesTest : public testing::ScratchFolderTest {
 protected:
  void Touch(const std::string& name) const { std::ofstream(Path(name)) << "x"; }
};

TEST_F(FileNamesTest, FileExistsOnlyForAFileOfExactlyThatName) {
  Touch("savedgame.gam");
  fs::create_directory(Path("folder"));
  EXPECT_TRUE(FileExists(Path("savedgame.gam")));
  EXPECT_FALSE(FileExists(""));
  EXPECT_FALSE(FileExists(Path("folder")));
  EXPECT_FALSE(FileExists(Path("*.gam")));
  EXPECT_FALSE(FileExists(Path("savedgame.ga?")));
  EXPECT_FALSE(FileExists(Path("missing.gam")));
}

// For example, with ';99' taken and the name ';98', the first try is 99, which is taken, so the
// count wraps to 01. A number outside 1 to 99, or no number at all, starts the count at 01.
TEST_F(FileNamesTest, NextFreeFileNameTakesTheFirstFreeNumber) {
  const struct {
    std::vector<std::string> taken;
    std::string name;
    std::string expected;
  } cases[] = {
      {{}, "savedgame.gam", "savedgame;01.gam"},
      {{"savedgame;01.gam", "savedgame;02.gam"}, "savedgame.gam", "savedgame;03.gam"},
      {{"savedgame;02.gam"}, "savedgame.gam", "savedgame;01.gam"},
      {{}, "savedgame;98.gam", "savedgame;99.gam"},
      {{"savedgame;99.gam"}, "savedgame;98.gam", "savedgame;01.gam"},
      {{}, "savedgame;xy.gam", "savedgame;01.gam"},
      {{}, "savedgame;500.gam", "savedgame;01.gam"},
      {{}, "savedgame;-5.gam", "savedgame;01.gam"},
      {{}, "savedgame; 7.gam", "savedgame;08.gam"},
      {{}, "notes", "notes;01"},
      {{".hidden;01.gam"}, ".hidden.gam", ".hidden;02.gam"},
  };
  // Each case starts from an empty folder, so files touched by an earlier case cannot count as
  // taken.
  for (const auto& c : cases) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    for (const auto& t : c.taken) Touch(t);
    EXPECT_EQ(NextFreeFileName(Path(c.name)), Path(c.expected)) << c.name;
  }
}

TEST_F(FileNamesTest, AFolderCountsAsTaken) {
  fs::create_directory(Path("savedgame;01.gam"));
  EXPECT_EQ(NextFreeFileName(Path("savedgame.gam")), Path("savedgame;02.gam"));
}

TEST_F(FileNamesTest, OnlyTheFileNameIsNumbered) {
  // The ';3' in a folder name stays as it is; only the last component gets a number.
  fs::create_directories(Path("my.games;3/sub"));
  EXPECT_EQ(NextFreeFileName(Path("my.games;3/sub/savedgame.gam")), Path("my.games;3/sub/savedgame;01.gam"));
  EXPECT_EQ(NextFreeFileName(Path("my.games;3/sub/game")), Path("my.games;3/sub/game;01"));
}

TEST_F(FileNamesTest, AllNumbersTakenGivesNoName) {
  // Fills every number from 01 to 99, padded by %02d, so no free name remains even when counting
  // starts from 50.
  for (int i = 1; i <= 99; ++i) {
    char n[3];
    std::snprintf(n, sizeof n, "%02d", i);
    Touch(std::string("savedgame;") + n + ".gam");
  }
  EXPECT_EQ(NextFreeFileName(Path("savedgame.gam")), std::nullopt);
  EXPECT_EQ(NextFreeFileName(Path("savedgame;50.gam")), std::nullopt);
}

}  // namespace
}  // namespace platform
