/*
 * Tests the configuration file of the number-deck programs: the exact bytes that Format and Save
 * write, how Read takes them back, and how it treats damaged, out-of-range or missing files and
 * failed writes. Each TEST_F works in a scratch folder from ProgramFolderTest. Every save and
 * format uses FixedTime, so the first line is the same in every run. The expected texts follow the
 * writer's rules: each number has a blank for its sign and a trailing blank, strings are written
 * bare, and each line ends with CR LF.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "common/testing/program_folder_test.h"
#include "platform/core/testing/fixed_clock.h"
#include "platform/core/testing/scratch_files.h"
#include "numberdeck/config_file.h"

namespace numberdeck {
namespace {

// The time every expected first line shows; Save takes the function itself, Format its value.
std::tm FixedTime() { return platform::testing::TimeOf(2024, 3, 7, 9, 5, 2); }

using CfgRead = platform::settings::ReadResult<CfgSettings>;

class ConfigFileTest : public common::testing::ProgramFolderTest {
 protected:
  std::string CfgPath() const { return PathOf(CfgFileName("quandrel")); }
  // Names in the program folder that contain "cfg", each followed by ";": any other file with cfg
  // in its name left behind by a save would show up here, so "quandrel.cfg;" alone means only the
  // file itself remains.
  std::string FileList() const {
    std::string names;
    for (const auto& entry : std::filesystem::directory_iterator(ctx->AppPath)) {
      const std::string name = entry.path().filename().string();
      if (name.find("cfg") != std::string::npos) names += name + ";";
    }
    return names;
  }
};

// The file of CfgSettings{}: the time, then SpareSetting, CardTextColor and SoundOn on one line in
// 14-column print zones, then ScaleFactor, the five suit colours, SchemeName and FontName, one to
// a line.
const std::string kDefaultText = std::string("03-07-2024 09:05:02\r\n") + " 1" + std::string(12, ' ') + " 16777215" +
                                 std::string(5, ' ') + " 0 \r\n" +
                                 " 1 \r\n"
                                 " 0 \r\n"
                                 " 8388608 \r\n"
                                 " 32768 \r\n"
                                 " 32896 \r\n"
                                 " 128 \r\n"
                                 "default.col\r\n"
                                 "arial\r\n";

TEST_F(ConfigFileTest, DefaultFileIsWrittenByteForByteAndReadsBackAsTheDefaults) {
  EXPECT_EQ(CfgFile().Format(CfgSettings{}, FixedTime()), kDefaultText);
  const std::string line2 = kDefaultText.substr(21, 31);
  // Print zones: each number with its leading blank starts at column 1, 15 and 29.
  EXPECT_EQ(line2.substr(0, 2), " 1");
  EXPECT_EQ(line2.substr(14, 9), " 16777215");
  EXPECT_EQ(line2.substr(28, 2), " 0");

  ASSERT_TRUE(CfgFile().Save(CfgPath(), CfgSettings{}, FixedTime).ok);
  EXPECT_EQ(ReadFile("quandrel.cfg"), kDefaultText);
  const CfgRead read = CfgFile().Read(CfgPath());
  ASSERT_TRUE(read.ok) << read.problem;
  EXPECT_EQ(read.settings, CfgSettings{});
  // Nothing but the file itself is left behind.
  EXPECT_EQ(FileList(), "quandrel.cfg;");
}

TEST_F(ConfigFileTest, ChangedSettingsRoundTrip) {
  CfgSettings s;
  s.SpareSetting = -7;
  s.CardTextColor = platform::RGB(10, 20, 30);
  s.SoundOn = 1;
  s.ScaleFactor = 0.8f;
  s.SuitColor = {1, 2, 3, 4, 0xFFFFFF};
  s.SchemeName = "ocean.col";
  s.FontName = "Courier New";
  ASSERT_TRUE(CfgFile().Save(CfgPath(), s, FixedTime).ok);
  const std::string text = ReadFile("quandrel.cfg");
  // -7 takes two columns and 12 blanks pad it to column 15; RGB(10, 20, 30) is 10 + 20*256 +
  // 30*65536 = 1971210; 0.8 is written with no leading zero.
  EXPECT_NE(text.find("\r\n-7" + std::string(12, ' ') + " 1971210" + std::string(6, ' ') + " 1 \r\n .8 \r\n"),
            std::string::npos)
      << text;
  const CfgRead read = CfgFile().Read(CfgPath());
  ASSERT_TRUE(read.ok) << read.problem;
  EXPECT_EQ(read.settings, s);

  // 1.15f is written as 1.15 and must read back equal to 1.15f.
  s.ScaleFactor = 1.15f;
  ASSERT_TRUE(CfgFile().Save(CfgPath(), s, FixedTime).ok);
  EXPECT_NE(ReadFile("quandrel.cfg").find("\r\n 1.15 \r\n"), std::string::npos);
  EXPECT_EQ(CfgFile().Read(CfgPath()).settings.ScaleFactor, 1.15f);
}

TEST_F(ConfigFileTest, ReaderTakesLfLineEndsAndCommas) {
  WriteFile("quandrel.cfg", "anything\n1,255,1\n2\n0\n1\n2\n3\n4\nxp.col\nArial Narrow, more\n");
  const CfgRead read = CfgFile().Read(CfgPath());
  ASSERT_TRUE(read.ok) << read.problem;
  EXPECT_EQ(read.settings.CardTextColor, 255);
  EXPECT_EQ(read.settings.SoundOn, 1);
  EXPECT_EQ(read.settings.ScaleFactor, 2.0f);
  EXPECT_EQ(read.settings.SuitColor[4], 4);
  EXPECT_EQ(read.settings.SchemeName, "xp.col");
  EXPECT_EQ(read.settings.FontName, "Arial Narrow");
}

TEST_F(ConfigFileTest, NumbersOutOfRangeAreClampedOrReplacedByTheirDefaults) {
  // 99999999999 and -5 fall back to their defaults; SoundOn 7 becomes 0; ScaleFactor 100 is
  // clamped to kMaxScaleFactor; 16777216 and -1 take their defaults while 5 is kept; blank scheme
  // and font lines give default.col and arial.
  WriteFile("quandrel.cfg",
            "x\r\n 99999999999  -5  7 \r\n 100 \r\n 16777216 \r\n-1 \r\n 5 \r\n 6 \r\n 7 \r\n\r\n \r\n");
  const CfgRead read = CfgFile().Read(CfgPath());
  ASSERT_TRUE(read.ok) << read.problem;
  const CfgSettings defaults;
  EXPECT_EQ(read.settings.SpareSetting, defaults.SpareSetting);
  EXPECT_EQ(read.settings.CardTextColor, defaults.CardTextColor);
  EXPECT_EQ(read.settings.SoundOn, 0);
  EXPECT_EQ(read.settings.ScaleFactor, kMaxScaleFactor);
  EXPECT_EQ(read.settings.SuitColor[0], defaults.SuitColor[0]);
  EXPECT_EQ(read.settings.SuitColor[1], defaults.SuitColor[1]);
  EXPECT_EQ(read.settings.SuitColor[2], 5);
  EXPECT_EQ(read.settings.SchemeName, "default.col");
  EXPECT_EQ(read.settings.FontName, "arial");

  // .01 is clamped up to kMinScaleFactor, but a negative -2 is taken as no value and gives 1.
  WriteFile("quandrel.cfg", "x\r\n 1 2 1\r\n .01 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\nd.col\r\nf\r\n");
  EXPECT_EQ(CfgFile().Read(CfgPath()).settings.ScaleFactor, kMinScaleFactor);
  WriteFile("quandrel.cfg", "x\r\n 1 2 1\r\n-2 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\nd.col\r\nf\r\n");
  EXPECT_EQ(CfgFile().Read(CfgPath()).settings.ScaleFactor, 1.0f);
  // Too large for a single-precision number is still too large, not a missing value.
  WriteFile("quandrel.cfg", "x\r\n 1 2 1\r\n 1E+300 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\nd.col\r\nf\r\n");
  EXPECT_EQ(CfgFile().Read(CfgPath()).settings.ScaleFactor, kMaxScaleFactor);
}

TEST_F(ConfigFileTest, ShortGarbledOrMissingFilesFailWhole) {
  const std::string good = "x\r\n 1 2 1\r\n 1 \r\n 0 \r\n 1 \r\n 2 \r\n 3 \r\n 4 \r\nd.col\r\nf\r\n";
  // The good text reads, so each case below fails by its one change alone.
  ASSERT_TRUE([&] {
    WriteFile("quandrel.cfg", good);
    return CfgFile().Read(CfgPath()).ok;
  }());
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"cut after line 5", "x\r\n 1 2 1\r\n 1.5 \r\n 0 \r\n 1 \r\n"},
      {"cut after line 9", "x\r\n 1 2 1\r\n 1 \r\n 0 \r\n 1 \r\n 2 \r\n 3 \r\n 4 \r\nd.col\r\n"},
      {"two numbers on line 2", "x\r\n 1 2\r\n 1 \r\n 0 \r\n 1 \r\n 2 \r\n 3 \r\n 4 \r\nd.col\r\nf\r\n"},
      {"a word for a number", "x\r\n 1 2 1\r\n big \r\n 0 \r\n 1 \r\n 2 \r\n 3 \r\n 4 \r\nd.col\r\nf\r\n"},
      {"a number run into text", "x\r\n 1 2 1\r\n 1 \r\n 0 \r\n 1x \r\n 2 \r\n 3 \r\n 4 \r\nd.col\r\nf\r\n"},
      {"not a number", "x\r\n 1 2 nan\r\n 1 \r\n 0 \r\n 1 \r\n 2 \r\n 3 \r\n 4 \r\nd.col\r\nf\r\n"},
  };
  // A failed read gives the defaults and a reason, never a half-read mix of file and default
  // values.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile("quandrel.cfg", c.text);
    const CfgRead read = CfgFile().Read(CfgPath());
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.settings, CfgSettings{});
    EXPECT_FALSE(read.problem.empty());
  }
  // A file that is not there fails as well.
  std::filesystem::remove(CfgPath());
  EXPECT_FALSE(CfgFile().Read(CfgPath()).ok);
}

TEST_F(ConfigFileTest, AFailedWriteIsReportedAndLeavesTheOldFileWhole) {
  // The old text must survive a save that fails partway, and no second cfg file may be left beside
  // it.
  WriteFile("quandrel.cfg", kDefaultText);
  CfgSettings s;
  s.FontName = "a font name long enough to pass the limit";
  {
    platform::testing::FailingWrites limit(40);
    const platform::FileWriteResult written = CfgFile().Save(CfgPath(), s, FixedTime);
    EXPECT_FALSE(written.ok);
    EXPECT_FALSE(written.error.empty());
  }
  EXPECT_EQ(ReadFile("quandrel.cfg"), kDefaultText);
  EXPECT_EQ(FileList(), "quandrel.cfg;");

  // A folder that is a file cannot hold the configuration, for root as well.
  WriteFile("plainfile", "x");
  EXPECT_FALSE(CfgFile().Save(PathOf("plainfile/quandrel.cfg"), s, FixedTime).ok);
}

TEST_F(ConfigFileTest, ReadOnlyFolderRefusesTheWrite) {
  const std::string folder = PathOf("locked");
  std::filesystem::create_directory(folder);
  // Saved once as the owner with SoundOn 0, so a save by the ordinary user below would show as
  // SoundOn 1 if it got through.
  ASSERT_TRUE(CfgFile().Save(folder + "/quandrel.cfg", CfgSettings{}, FixedTime).ok);
  ::chmod(dir->path().toLocal8Bit().constData(), 0755);
  ::chmod(folder.c_str(), 0555);
  // Root writes into any folder, so the write is tried by an ordinary user.
  const auto as_user = [&folder] {
    const platform::testing::AsOrdinaryUser user;
    CfgSettings s;
    s.SoundOn = 1;
    // _Exit ends the death-test child at once with 0 when the save was refused, so EXPECT_EXIT
    // passes only on a refusal.
    std::_Exit(CfgFile().Save(folder + "/quandrel.cfg", s, FixedTime).ok ? 1 : 0);
  };
  EXPECT_EXIT(as_user(), ::testing::ExitedWithCode(0), "");
  ::chmod(folder.c_str(), 0755);
  // SoundOn still 0 shows the file was left as it was.
  EXPECT_EQ(CfgFile().Read(folder + "/quandrel.cfg").settings.SoundOn, 0);
}

TEST(ConfigFileName, IsTheProductFileWithCfg) {
  EXPECT_EQ(CfgFileName("wistrane"), "wistrane.cfg");
}

// Settings away from the defaults, written byte for byte: signs, zone overflow, single-precision
// forms and strings with blanks and commas.
TEST(ConfigFileBytes, OddSettingsAreWrittenByteForByte) {
  CfgSettings low;
  // The 11 characters of the lowest int push the 0 to the next zone at column 15; the empty
  // SchemeName gives an empty line and FontName keeps its blanks and comma.
  low.SpareSetting = -2147483647 - 1;
  low.CardTextColor = 0;
  low.SoundOn = 1;
  low.ScaleFactor = 0.25f;
  low.SuitColor = {16777215, 0, 1, 65535, 255};
  low.SchemeName = "";
  low.FontName = " Courier New, bold ";
  CfgSettings high;
  high.SpareSetting = 0;
  // 1234567890123 with its sign blank fills columns 15 to 28, and the following 0 lands in the
  // zone at column 43; the value is written as given, not clamped.
  high.CardTextColor = 1234567890123;
  // Written in exponent form with seven significant digits: 1.234568E+07.
  high.ScaleFactor = 12345678.0f;
  high.SuitColor = {-1, -16777215, 2, 3, 4};
  high.SchemeName = "a b.col";
  high.FontName = "";
  CfgSettings fraction;
  // 1/3 prints as .3333333, again seven significant digits with no leading zero.
  fraction.ScaleFactor = 1.0f / 3.0f;
  const struct {
    CfgSettings settings;
    std::string bytes;
  } cases[] = {
      {low,
       "03-07-2024 09:05:02\r\n"
       "-2147483648    0             1 \r\n"
       " .25 \r\n"
       " 16777215 \r\n"
       " 0 \r\n"
       " 1 \r\n"
       " 65535 \r\n"
       " 255 \r\n"
       "\r\n"
       " Courier New, bold \r\n"},
      {high,
       "03-07-2024 09:05:02\r\n"
       " 0             1234567890123               0 \r\n"
       " 1.234568E+07 \r\n"
       "-1 \r\n"
       "-16777215 \r\n"
       " 2 \r\n"
       " 3 \r\n"
       " 4 \r\n"
       "a b.col\r\n"
       "\r\n"},
      {fraction,
       "03-07-2024 09:05:02\r\n"
       " 1             16777215      0 \r\n"
       " .3333333 \r\n"
       " 0 \r\n"
       " 8388608 \r\n"
       " 32768 \r\n"
       " 32896 \r\n"
       " 128 \r\n"
       "default.col\r\n"
       "arial\r\n"},
  };
  // Format alone is checked here; Read would replace the out-of-range colours and empty strings
  // with defaults.
  for (const auto& c : cases) EXPECT_EQ(CfgFile().Format(c.settings, FixedTime()), c.bytes);
}

}  // namespace
}  // namespace numberdeck
