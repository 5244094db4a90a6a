/*
 * Tests CfgFile, which formats and parses the settings file. The file has six CR LF lines (a time
 * stamp from FixedTime, scheme, font, picture path, a row of nine numbers and a row of four glyph
 * codes) and an optional seventh line of card text. The tests also check the glyph picker's index
 * mapping and saving into a scratch folder.
 */
#include <gtest/gtest.h>

#include "trellimar/model/config_file.h"
#include "trellimar/tests/model_fixture.h"
#include "platform/core/testing/scratch_files.h"

namespace trellimar {
namespace {

using testing::FixedTime;

TEST(TrellimarConfigFile, TheDefaultFileByteForByte) {
  // Each number is written with a sign slot (a space when not negative) and a trailing space, then
  // padded to the next 14-column zone.
  EXPECT_EQ(CfgFile().Format(CfgSettings{}, FixedTime()),
            "03-05-2024 14:07:09\r\nxp.col\r\narial\r\n\r\n"
            " 16777215      0             52            65            0             0             0       "
            "      0             0 \r\n"
            " 167           168           169           170 \r\n");
}

TEST(TrellimarConfigFile, RoundTripKeepsTheCardTextAfterTheSixLines) {
  CfgSettings s;
  s.SchemeName = "ocean.col";
  s.FontName = "Liberation Serif";
  s.CardPicturePath = "/home/ann/cat.png";
  s.CardBackColor = platform::RGB(200, 220, 240);
  s.PictureOn = 1;
  s.CardStyle = 2;
  s.RoundedOn = 1;
  s.CornerRadius = 107;
  s.PictureMargin = 12;
  s.ClubGlyph = 65;
  s.CardText = "Ann's deck";
  // Formatting and then parsing must give back settings equal in every field, including the card
  // text on the seventh line.
  const auto read = CfgFile().Parse(CfgFile().Format(s, FixedTime()));
  ASSERT_TRUE(read.ok) << read.problem;
  EXPECT_EQ(read.settings, s);

  // A file of six lines reads with no card text.
  s.CardText.clear();
  EXPECT_EQ(CfgFile().Parse(CfgFile().Format(s, FixedTime())).settings.CardText, "");
}

TEST(TrellimarConfigFile, NumbersAreHeldToWhatCanBeDrawn) {
  // On the number row, 9 is CardStyle and 250 is PictureMargin, which are clamped to 4 and 99. On
  // the glyph row, 20, 300 and -4 are not offered by the picker and are replaced, while 161 is
  // kept.
  const auto read =
      CfgFile().Parse("x\r\nxp.col\r\narial\r\n\r\n 1 0 52 65 0 9 0 0 250\r\n 20 300 161 -4\r\n");
  ASSERT_TRUE(read.ok) << read.problem;
  EXPECT_EQ(read.settings.CardStyle, 4);
  EXPECT_EQ(read.settings.PictureMargin, 99);
  // Codes the glyph picker does not offer fall back to the suit's own sign.
  EXPECT_EQ(read.settings.ClubGlyph, 167);
  EXPECT_EQ(read.settings.DiamondGlyph, 168);
  EXPECT_EQ(read.settings.HeartGlyph, 161);
  EXPECT_EQ(read.settings.SpadeGlyph, 170);
}

TEST(TrellimarConfigFile, ShortOrGarbledFilesFailWhole) {
  for (const char* text : {"", "x\r\nxp.col\r\narial\r\n\r\n 1 0 52 65 0 0 0 0 0\r\n",
                           "x\r\nxp.col\r\narial\r\n\r\n 1 0 52 sixty 0 0 0 0 0\r\n 167 168 169 170\r\n"}) {
    SCOPED_TRACE(text);
    // Each case fails as a whole: a problem is reported and the settings stay at their defaults,
    // with no partial values taken.
    const auto read = CfgFile().Parse(text);
    EXPECT_FALSE(read.ok);
    EXPECT_FALSE(read.problem.empty());
    EXPECT_EQ(read.settings, CfgSettings{});
  }
}

TEST(TrellimarConfigFile, TheGlyphPickerList) {
  // Indices 0 to 93 map to codes 33 to 126 and 94 to 187 map to 161 to 254. Any index past the
  // list gives 0.
  EXPECT_EQ(GlyphOfIndex(0), 33);
  EXPECT_EQ(GlyphOfIndex(93), 126);
  EXPECT_EQ(GlyphOfIndex(94), 161);
  EXPECT_EQ(GlyphOfIndex(187), 254);
  EXPECT_EQ(GlyphOfIndex(188), 0);
  for (int i = 0; i < kGlyphChoices; ++i) EXPECT_EQ(IndexOfGlyph(GlyphOfIndex(i)), i);
  // Codes 127 and 255 fall in the gap or past the end of the list and give -1.
  EXPECT_EQ(IndexOfGlyph(127), -1);
  EXPECT_EQ(IndexOfGlyph(255), -1);
}

using TrellimarConfigFileWrite = platform::testing::ScratchFolderTest;

TEST_F(TrellimarConfigFileWrite, WritingReplacesTheFileWhole) {
  const std::string path = Path("trellimar.cfg");
  // Save takes the time function itself, not a stamp. A folder that does not exist makes the save
  // fail rather than being created.
  ASSERT_TRUE(CfgFile().Save(path, CfgSettings{}, FixedTime).ok);
  EXPECT_TRUE(CfgFile().Read(path).ok);
  EXPECT_FALSE(CfgFile().Save(Path("missing/trellimar.cfg"), CfgSettings{}, FixedTime).ok);
}

TEST(TrellimarConfigFile, OddSettingsAreWrittenAsBefore) {
  CfgSettings low;
  low.SchemeName = "";
  low.FontName = " Liberation Serif, bold ";
  low.CardPicturePath = "/a b/c,d.png";
  low.CardBackColor = -1;
  low.NumberColor = 1234567890123;
  low.SparePictureIndex = -2147483647 - 1;
  low.MarkerPictureIndex = 0;
  low.PictureOn = 1;
  low.CardStyle = 4;
  low.RoundedOn = -3;
  low.CornerRadius = 2147483647;
  low.PictureMargin = 99;
  low.ClubGlyph = 33;
  low.DiamondGlyph = 126;
  low.HeartGlyph = 161;
  low.SpadeGlyph = 254;
  CfgSettings text;
  text.CardText = " Ann's deck, 2 ";
  const struct {
    CfgSettings settings;
    std::string bytes;
  } cases[] = {
      {low,
       "03-05-2024 14:07:09\r\n"
       "\r\n"
       " Liberation Serif, bold \r\n"
       "/a b/c,d.png\r\n"
       "-1             1234567890123              -2147483648    0             1             4      "
       "      -3             2147483647    99 \r\n"
       " 33            126           161           254 \r\n"},
      {text,
       "03-05-2024 14:07:09\r\n"
       "xp.col\r\n"
       "arial\r\n"
       "\r\n"
       " 16777215      0             52            65            0             0             0       "
       "      0             0 \r\n"
       " 167           168           169           170 \r\n"
       " Ann's deck, 2 \r\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(CfgFile().Format(c.settings, FixedTime()), c.bytes);
}

}  // namespace
}  // namespace trellimar
