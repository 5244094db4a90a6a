/*
 * Checks the settings file. It covers the exact bytes written for default and odd settings, a read
 * back of saved settings, and reading of LF lines and commas. It also covers failure with defaults
 * on missing or malformed files, and the mending of out-of-range numbers. The file is three lines:
 * scheme name, font name, then six numbers in the order disc colour, number colour, font size,
 * pile count, maximum number, grid style. Tests that use files run in a program-folder fixture
 * that supplies PathOf and WriteFile.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/testing/program_folder_test.h"
#include "zolbery/model/config_file.h"

namespace zolbery {
namespace {

using ConfigFileTest = common::testing::ProgramFolderTest;

// Each number is written as a space or minus sign, its digits and one space, then padded to the
// next multiple of 14 columns: " 16777215 " is 10 characters, so the 0 takes its sign place at
// column 14.
constexpr char kDefaultFile[] =
    "xp.col\r\n"
    "Arial\r\n"
    " 16777215      0             11            3             8             1 \r\n";

TEST_F(ConfigFileTest, DefaultsAreWrittenByteForByteAndReadBack) {
  // Format must match the default file byte for byte, CR LF endings and column padding included.
  EXPECT_EQ(CfgFile().Format(ZolberyConfig{}), kDefaultFile);

  ZolberyConfig changed;
  changed.SchemeName = "ocean.col";
  changed.FontName = "Liberation Serif";
  changed.DiscColor = 255;
  changed.NumberColor = 65280;
  changed.NumberFontSize = 14;
  changed.PileCount = 6;
  changed.MaxNumber = 20;
  changed.GridStyle = kSunk;
  // Read's settings are compared as a whole struct, so every field must survive the round trip, a
  // font name with a space included.
  ASSERT_TRUE(CfgFile().Save(PathOf(kCfgFileName), changed).ok);
  const auto read = CfgFile().Read(PathOf(kCfgFileName));
  ASSERT_TRUE(read.ok) << read.problem;
  EXPECT_EQ(read.settings, changed);
}

TEST_F(ConfigFileTest, LfLinesAndCommasAreRead) {
  // Bare LF line ends and numbers split by commas rather than spaces are read too; the last field,
  // 0, reads as kFlat.
  WriteFile(kCfgFileName, "sand.col\nCourier New\n1,2,9,4,12,0\n");
  const auto read = CfgFile().Read(PathOf(kCfgFileName));
  ASSERT_TRUE(read.ok) << read.problem;
  EXPECT_EQ(read.settings.FontName, "Courier New");
  EXPECT_EQ(read.settings.NumberFontSize, 9);
  EXPECT_EQ(read.settings.PileCount, 4);
  EXPECT_EQ(read.settings.GridStyle, kFlat);
}

TEST_F(ConfigFileTest, MissingShortOrGarbledFilesFailWithTheDefaults) {
  // Before any file is written, the read finds nothing and fails.
  EXPECT_FALSE(CfgFile().Read(PathOf(kCfgFileName)).ok);
  // The bad files are: empty, two lines only, five numbers, a letter among the numbers, and an
  // eleven-digit pile count.
  for (const char* bytes : {"", "xp.col\r\nArial\r\n", "xp.col\r\nArial\r\n 1 2 3 4 5\r\n",
                            "xp.col\r\nArial\r\n 1 2 x 4 5 6\r\n", "xp.col\r\nArial\r\n 1 2 3 99999999999 5 6\r\n"}) {
    WriteFile(kCfgFileName, bytes);
    const auto read = CfgFile().Read(PathOf(kCfgFileName));
    EXPECT_FALSE(read.ok) << bytes;
    EXPECT_FALSE(read.problem.empty()) << bytes;
    // A failed read hands back the defaults, not a half-read mix.
    EXPECT_EQ(read.settings, ZolberyConfig{}) << bytes;
  }
}

// Values that read as numbers but that the board cannot use are brought into range one by one;
// MaxNumber always follows the pile count, so no pile lacks a level for a number.
TEST_F(ConfigFileTest, OutOfRangeValuesAreMended) {
  struct Case {
    const char* numbers;
    int piles, maxNumber, fontSize;
    platform::Color disc, number;
  };
  // A pile count out of range becomes 3, for 9 as for 2. MaxNumber always follows the piles as 4 ×
  // (piles − 1): 3→8, 4→12, 5→16, 6→20, so the 8 given with 5 piles becomes 16. Font sizes are
  // held to 8..32, and colour −1 reads as 16777215 while 16777216 reads as 0.
  const Case cases[] = {
      {" 255 0 11 9 8 1", 3, 8, 11, 255, 0},
      {" 255 0 11 5 8 1", 5, 16, 11, 255, 0},
      {" 255 0 11 2 4 1", 3, 8, 11, 255, 0},
      {" 255 0 200 4 12 1", 4, 12, 32, 255, 0},
      {" 255 0 -3 4 12 1", 4, 12, 8, 255, 0},
      {" -1 16777216 11 6 20 1", 6, 20, 11, 16777215, 0},
  };
  for (const Case& c : cases) {
    // The font line is left empty, and the read gives Arial for it.
    WriteFile(kCfgFileName, std::string("xp.col\r\n\r\n") + c.numbers + "\r\n");
    const auto read = CfgFile().Read(PathOf(kCfgFileName));
    ASSERT_TRUE(read.ok) << c.numbers;
    EXPECT_EQ(read.settings.PileCount, c.piles) << c.numbers;
    EXPECT_EQ(read.settings.MaxNumber, c.maxNumber) << c.numbers;
    EXPECT_EQ(read.settings.NumberFontSize, c.fontSize) << c.numbers;
    EXPECT_EQ(read.settings.DiscColor, c.disc) << c.numbers;
    EXPECT_EQ(read.settings.NumberColor, c.number) << c.numbers;
    EXPECT_EQ(read.settings.FontName, "Arial") << c.numbers;
  }
}

TEST(ConfigFileBytes, OddSettingsAreWrittenAsBefore) {
  // Format writes values as they are and mends nothing: the empty font name gives an empty line,
  // the scheme name keeps its spaces and comma, and the smallest int is written in full.
  ZolberyConfig low;
  low.SchemeName = " sand.col, x ";
  low.FontName = "";
  low.DiscColor = 0;
  low.NumberColor = -1;
  low.NumberFontSize = -2147483647 - 1;
  low.PileCount = 6;
  low.MaxNumber = 20;
  low.GridStyle = -7;
  ZolberyConfig wide;
  wide.DiscColor = 1234567890123;
  wide.NumberColor = 16777215;
  wide.NumberFontSize = 32;
  wide.GridStyle = 0;
  // In the wide case " 1234567890123 " is 15 characters, past the first 14-column zone, so
  // 16777215 starts its sign place at column 28.
  const struct {
    ZolberyConfig config;
    std::string bytes;
  } cases[] = {
      {low, " sand.col, x \r\n\r\n 0            -1            -2147483648    6             20           -7 \r\n"},
      {wide,
       "xp.col\r\n"
       "Arial\r\n"
       " 1234567890123               16777215      32            3             8             0 \r\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(CfgFile().Format(c.config), c.bytes);
}

}  // namespace
}  // namespace zolbery
