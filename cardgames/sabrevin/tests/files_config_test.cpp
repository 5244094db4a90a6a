// The configuration file "sabrevin.cfg": its exact bytes, a round trip, clamping and recovery.

#include <gtest/gtest.h>

#include <string>

#include "common/testing/program_folder_test.h"
#include "sabrevin/model/sabrevin_config.h"
#include "platform/core/testing/fixed_clock.h"

namespace sabrevin {
namespace {

using platform::testing::FixedTime;

// The fixture's PathOf and WriteFile place sabrevin.cfg where Save and Read look for it.
class SabrevinCfgTest : public common::testing::ProgramFolderTest {};

TEST_F(SabrevinCfgTest, NewFileBytes) {
  // The defaults as written: each number takes a sign place (a space or a minus) before its
  // digits, the next number starts 14 columns on, and a space comes before each CR LF.
  EXPECT_EQ(CfgFile().Format(SabrevinCfg{}, FixedTime()),
            "03-05-2024 14:07:09\r\n"
            "xp.col\r\n"
            "arial\r\n"
            "\r\n"
            " 16777215      0 \r\n"
            " 0             0             0             0             0             0             0 \r\n"
            " 0 \r\n"
            " 8388608 \r\n"
            " 32768 \r\n"
            " 8421376 \r\n"
            " 128 \r\n");
}

// The text values hold commas and spaces, which survive because each text line is read whole.
// Every number lies inside its rule, so nothing is changed on reading.
TEST_F(SabrevinCfgTest, RoundTripKeepsLinesWhole) {
  SabrevinCfg cfg;
  cfg.SchemeName = "ocean.col";
  cfg.FontName = "liberation sans, narrow";
  cfg.CardPicturePath = "/home/player/pictures/a, b.png";
  cfg.CardBackColor = 12345;
  cfg.NumberColor = 255;
  cfg.PictureOn = 1;
  cfg.CardStyle = 2;
  cfg.RoundedOn = 1;
  cfg.CornerRadius = 106;
  cfg.PictureMargin = 12;
  cfg.AnimSteps = 10;
  cfg.BarStyle = 4;
  cfg.SuitColor = {1, 2, 3, 4, 5};
  // Save takes the clock function itself, while Format takes the time it returns.
  ASSERT_TRUE(CfgFile().Save(PathOf(kCfgFileName), cfg, FixedTime).ok);
  const auto read = CfgFile().Read(PathOf(kCfgFileName));
  ASSERT_TRUE(read.ok) << read.problem;
  EXPECT_EQ(read.settings, cfg);
}

TEST_F(SabrevinCfgTest, NumbersAreClampedToWhatCanBeDrawn) {
  // Line ends of LF alone are read as well. The numbers trace as follows: -5 and 99999999 fall
  // outside the colour range and give the new file's colours. 7 switches to 0, 9 as a style
  // becomes 1, 3 turns rounding on, -4 clamps to 0, 250 to 99, 1000 to 36, and 8 as a decoration
  // becomes 1.
  WriteFile(kCfgFileName,
            "01-01-2025 10:00:00\nxp.col\narial\n\n -5 99999999\n 7 9 3 -4 250 1000 8\n 1\n 2\n 3\n 4\n 5\n");
  const auto read = CfgFile().Read(PathOf(kCfgFileName));
  ASSERT_TRUE(read.ok) << read.problem;
  const SabrevinCfg& c = read.settings;
  EXPECT_EQ(c.CardBackColor, SabrevinCfg{}.CardBackColor);
  EXPECT_EQ(c.NumberColor, SabrevinCfg{}.NumberColor);
  EXPECT_EQ(c.PictureOn, 0);
  EXPECT_EQ(c.CardStyle, 1);
  EXPECT_EQ(c.RoundedOn, 1);
  EXPECT_EQ(c.CornerRadius, 0);
  EXPECT_EQ(c.PictureMargin, 99);
  EXPECT_EQ(c.AnimSteps, kMaxAnimSteps);
  EXPECT_EQ(c.BarStyle, 1);
}

TEST_F(SabrevinCfgTest, ShortOrGarbledFilesFail) {
  const std::string full = CfgFile().Format(SabrevinCfg{}, FixedTime());
  // Cutting where the first suit colour line begins keeps the first six lines, so the five suit
  // colours are missing.
  const std::string cutAfterLine6 = full.substr(0, full.find(" 0 \r\n 8388608"));
  for (const std::string& text : {cutAfterLine6, std::string("only one line\r\n"),
                                  std::string("d\r\nxp.col\r\narial\r\n\r\n x 0\r\n 0 0 0 0 0 0 0\r\n 0\r\n 0\r\n 0\r\n 0\r\n 0\r\n")}) {
    WriteFile(kCfgFileName, text);
    const auto read = CfgFile().Read(PathOf(kCfgFileName));
    EXPECT_FALSE(read.ok) << text;
    // A failed read gives the new file's values together with a problem text.
    EXPECT_EQ(read.settings, SabrevinCfg{});
    EXPECT_FALSE(read.problem.empty());
  }
}

// Format writes each value as held, without the read rules: a negative value fills the sign place
// with its minus, and an empty font name gives an empty line.
TEST(SabrevinCfgBytes, OddSettingsAreWrittenByteForByte) {
  SabrevinCfg low;
  low.SchemeName = " ocean.col, x ";
  low.FontName = "";
  low.CardPicturePath = "/a b/c,d.png";
  low.CardBackColor = -1;
  low.NumberColor = 16777215;
  low.PictureOn = -1;
  low.CardStyle = 3;
  low.RoundedOn = 7;
  low.CornerRadius = 99999;
  // This is the lowest int, written as -2147483648, and 1234567890123 below shows a colour wider
  // than an int is written in full.
  low.PictureMargin = -2147483647 - 1;
  low.AnimSteps = 36;
  low.BarStyle = 4;
  low.SuitColor = {1234567890123, 0, -5, 65535, 255};
  SabrevinCfg zeros;
  zeros.CardBackColor = 0;
  zeros.SuitColor = {0, 0, 0, 0, 0};
  const struct {
    SabrevinCfg cfg;
    std::string bytes;
  } cases[] = {
      {low,
       "03-05-2024 14:07:09\r\n"
       " ocean.col, x \r\n"
       "\r\n"
       "/a b/c,d.png\r\n"
       "-1             16777215 \r\n"
       "-1             3             7             99999        -2147483648    36            4 \r\n"
       " 1234567890123 \r\n"
       " 0 \r\n"
       "-5 \r\n"
       " 65535 \r\n"
       " 255 \r\n"},
      {zeros,
       "03-05-2024 14:07:09\r\n"
       "xp.col\r\n"
       "arial\r\n"
       "\r\n"
       " 0             0 \r\n"
       " 0             0             0             0             0             0             0 \r\n"
       " 0 \r\n"
       " 0 \r\n"
       " 0 \r\n"
       " 0 \r\n"
       " 0 \r\n"},
  };
  // The zeros case shows that colour 0 is written as " 0", the same as any other zero value.
  for (const auto& c : cases) EXPECT_EQ(CfgFile().Format(c.cfg, FixedTime()), c.bytes);
}

}  // namespace
}  // namespace sabrevin
