/*
 * Tests the deal-file routines through files in the fixture's program folder, written with
 * WriteFile and located with PathOf. SaveCardOrder and ReadDealFile round-trip a 50-line order of
 * two-digit card numbers. ReadDealFile also accepts bare line feeds, and it refuses a malformed
 * file with a message that starts with a fixed heading and the path, then names the fault.
 * SaveDealUnderFreeName takes the next unused ";NN" name beside the requested one. A refused save
 * reports the path as shortened by ShownValue.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/testing/program_folder_test.h"
#include "pemberlux/model/deal_file.h"
#include "platform/core/file_io.h"
#include "platform/core/shown_value.h"
#include "platform/core/testing/scratch_files.h"

namespace pemberlux {
namespace {

class DealFiles : public common::testing::ProgramFolderTest {
 protected:
  // Builds deal-file text for the cards from..to inclusive, each padded to two digits and ended by
  // CR LF; Lines(0, 2) gives "00\r\n01\r\n02\r\n".
  static std::string Lines(int from, int to) {
    std::string text;
    for (int c = from; c <= to; ++c) text += (c < 10 ? "0" : "") + std::to_string(c) + "\r\n";
    return text;
  }
};

TEST_F(DealFiles, AnOrderIsWrittenAndReadBack) {
  platform::StringList order;
  // The order descends from 49 to 0, so the byte check below shows that lines are written in list
  // order, not sorted.
  for (int c = 49; c >= 0; --c) order.AddItem((c < 10 ? "0" : "") + std::to_string(c));
  ASSERT_TRUE(SaveCardOrder(PathOf("tempgame.txt"), order).ok);
  // Eight bytes cover exactly two lines: two digits plus CR LF each.
  EXPECT_EQ(ReadFile("tempgame.txt").substr(0, 8), "49\r\n48\r\n");
  const DealFileRead read = ReadDealFile(PathOf("tempgame.txt"));
  ASSERT_TRUE(read.ok) << read.message;
  EXPECT_EQ(read.order, order.Items());
}

TEST_F(DealFiles, LineFeedsAloneAreRead) {
  std::string text;
  for (int c = 0; c < 50; ++c) text += (c < 10 ? "0" : "") + std::to_string(c) + "\n";
  WriteFile("deal.gam", text);
  EXPECT_TRUE(ReadDealFile(PathOf("deal.gam")).ok);
}

TEST_F(DealFiles, BadFilesAreRefusedWithTheirFault) {
  const struct {
    const char* name;
    std::string text;
    const char* fault;
  } cases[] = {
      {"short", Lines(0, 48), "holds 50 lines, this one 49"},
      {"long", Lines(0, 49) + "00\r\n", "holds 50 lines, this one 51"},
      {"out of range", Lines(0, 48) + "50\r\n", "line 50 holds no card number"},
      {"not a number", "xx\r\n" + Lines(1, 49), "line 1 holds no card number"},
      {"twice", Lines(0, 48) + "07\r\n", "line 50: card 07 is listed twice"},
      {"a position file", std::string(50, '0') + "\r\n", "this one 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile("bad.gam", c.text);
    const DealFileRead read = ReadDealFile(PathOf("bad.gam"));
    EXPECT_FALSE(read.ok);
    // A refused file yields no partial order.
    EXPECT_TRUE(read.order.empty());
    // rfind with position 0 is a prefix test: the message must begin with the heading and the
    // path.
    EXPECT_EQ(read.message.rfind("Cannot load game file:\r\n" + PathOf("bad.gam") + "\r\n", 0), 0u) << read.message;
    EXPECT_NE(read.message.find(c.fault), std::string::npos) << read.message;
  }
  EXPECT_NE(ReadDealFile(PathOf("missing.gam")).message.find("does not exist"), std::string::npos);
}

// savedgame;01.gam already exists, so the first save skips to ;02 and the second to ;03, and the
// existing file keeps its text.
TEST_F(DealFiles, SavedDealsTakeFreeNamesAndNeverReplaceAFile) {
  platform::StringList order;
  for (int c = 0; c < 50; ++c) order.AddItem((c < 10 ? "0" : "") + std::to_string(c));
  WriteFile("savedgame;01.gam", "keep me");
  const DealSaveResult first = SaveDealUnderFreeName(order, PathOf("savedgame.gam"));
  const DealSaveResult second = SaveDealUnderFreeName(order, PathOf("savedgame.gam"));
  ASSERT_TRUE(first.ok && second.ok) << first.message << second.message;
  EXPECT_EQ(first.path, PathOf("savedgame;02.gam"));
  EXPECT_EQ(second.path, PathOf("savedgame;03.gam"));
  EXPECT_EQ(ReadFile("savedgame;01.gam"), "keep me");
  // The layout of the deal file, byte for byte.
  EXPECT_EQ(ReadFile("savedgame;03.gam"), Lines(0, 49));
  EXPECT_EQ(GameSavedMessage(first.path), "Game saved to file:\r\n" + first.path);
}

// A folder of a long name that takes no new file: the notice shows the path cut in its middle, so
// the file name and the reason after it stay on the screen.
TEST_F(DealFiles, ASaveRefusedInALongFolderShowsThePathCutInItsMiddle) {
  namespace fs = std::filesystem;
  platform::StringList order;
  for (int c = 0; c < 50; ++c) order.AddItem((c < 10 ? "0" : "") + std::to_string(c));
  // Read and execute without write lets the folder be entered and listed but takes no new file.
  const fs::perms readOnly = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                             fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
  // The program folder is open to the player, the long folder in it takes no new file.
  fs::permissions(dir->path().toStdString(), readOnly | fs::perms::owner_write);
  // A folder name of 123 letters makes the path long enough for ShownValue to shorten it.
  const std::string folder = PathOf(std::string(123, 'f'));
  fs::create_directory(folder);
  fs::permissions(folder, readOnly);
  DealSaveResult saved;
  {
    const platform::testing::AsOrdinaryUser user;
    // The save runs while the AsOrdinaryUser object lives; the closing brace ends it before
    // permissions are given back.
    saved = SaveDealUnderFreeName(order, folder + "/savedgame.gam");
  }
  // Write permission is restored before any ASSERT can return from the test, so the scratch folder
  // can still be removed.
  fs::permissions(folder, fs::perms::owner_all);
  ASSERT_FALSE(saved.ok);
  // Even a failed save reports the first free name it tried.
  EXPECT_EQ(saved.path, folder + "/savedgame;01.gam");
  const std::string shown = platform::ShownValue(saved.path);
  // The shown path must be shorter yet still end with the file name, so the cut falls inside the
  // folder name.
  ASSERT_LT(shown.size(), saved.path.size());
  EXPECT_TRUE(shown.ends_with("f/savedgame;01.gam")) << shown;
  EXPECT_EQ(saved.message.rfind("Game could not be saved to file:\r\n" + shown + "\r\n", 0), 0u) << saved.message;
}

}  // namespace
}  // namespace pemberlux
