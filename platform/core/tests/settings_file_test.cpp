/*
 * Tests the settings file layer: a File<T> declares each field by file line, member and Rule;
 * Format writes a value as CRLF lines, and Parse reads text back. A number that breaks its field's
 * rule is held or dropped on its own, while missing lines, wrong counts or words fail the whole
 * read with the defaults. ReadOrRecover and SaveOrReport work on paths in a scratch folder,
 * reporting notices through a Report callback and writing a fresh file when a read fails.
 */
#include "platform/core/settings_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/shown_value.h"
#include "platform/core/testing/fixed_clock.h"
#include "platform/core/testing/scratch_files.h"

namespace platform::settings {
namespace {

using platform::testing::FixedTime;

// One member of each kind a File holds; the initialisers are what an empty or refused field
// leaves, and the defaulted == compares a whole read at once.
struct Look {
  std::string Scheme = "xp.col";
  std::string Picture;
  Color Back = 16777215;
  int Sound = 0;
  int Size = 11;
  float Scale = 1.0f;
  std::array<Color, 2> Suit = {0, 128};
  int Count = 3;
  bool operator==(const Look&) const = default;
};

// Every kind of field on the lines a program would give them.
const File<Look>& LookFile() {
  static const auto file = File<Look>(6)
                               .Date(1)
                               .Text(2, &Look::Scheme)
                               .Line(3, &Look::Picture)
                               .Colour(4, &Look::Back)
                               .Switch(4, &Look::Sound)
                               .Whole(4, &Look::Size, Rule::Clamp(8, 32))
                               .Single(5, &Look::Scale, Rule::ClampAboveZero(0.25, 6))
                               .Colour(5, {&Look::Suit, 0})
                               .Colour(5, {&Look::Suit, 1})
                               .Whole(6, &Look::Count, Rule::Within(3, 6), Written::kBare);
  return file;
}

TEST(SettingsFile, WritesEachKindByteForByteAndReadsItBack) {
  EXPECT_EQ(LookFile().Format(Look{}, FixedTime()),
            "03-05-2024 14:07:09\r\n"
            "xp.col\r\n"
            "\r\n"
            " 16777215      0             11 \r\n"
            " 1             0             128 \r\n"
            "3\r\n");
  // Every member differs from its default, Size and Count sit at the top of their ranges, and
  // Picture has outer blanks and a comma that a Line field must keep.
  Look odd;
  odd.Scheme = "sea.col";
  odd.Picture = " /a b/c, d.png ";
  odd.Back = 0;
  odd.Sound = 1;
  odd.Size = 32;
  odd.Scale = 0.8f;
  odd.Suit = {255, 65280};
  odd.Count = 6;
  const std::string bytes = LookFile().Format(odd, FixedTime());
  // Scale 0.8 is written as .8, with no zero before the point.
  EXPECT_EQ(bytes,
            "03-05-2024 14:07:09\r\n"
            "sea.col\r\n"
            " /a b/c, d.png \r\n"
            " 0             1             32 \r\n"
            " .8            255           65280 \r\n"
            "6\r\n");
  const ReadResult<Look> read = LookFile().Parse(bytes);
  ASSERT_TRUE(read.ok) << read.problem;
  EXPECT_EQ(read.settings, odd);
}

TEST(SettingsFile, TextFieldsEndAtACommaAndAnEmptyOneKeepsTheDefault) {
  const struct {
    const char* line;
    const char* scheme;
  } cases[] = {{"  ocean.col , old", "ocean.col"}, {" \t", "xp.col"}, {",x", "xp.col"}, {"a b.col", "a b.col"}};
  for (const auto& c : cases) {
    const ReadResult<Look> read =
        LookFile().Parse(std::string("d\n") + c.line + "\n p, q\n 1 1 9\n 2 3 4\n 4\n");
    ASSERT_TRUE(read.ok) << c.line << ": " << read.problem;
    EXPECT_EQ(read.settings.Scheme, c.scheme) << c.line;
    // A whole line keeps its blanks and commas.
    EXPECT_EQ(read.settings.Picture, " p, q");
  }
}

TEST(SettingsRule, NumbersReadBecomeSettingsOrTheDefault) {
  // The predicate is given the number already rounded to a whole, as the 10.4 case shows by giving
  // 10.
  const auto fives = [](std::int64_t n) { return n % 5 == 0; };
  const struct {
    const char* what;
    Rule rule;
    double number;
    bool whole;
    std::optional<double> setting;
  } cases[] = {
      {"as read, a half to the even number", Rule::AsRead(), 2.5, true, 2.0},
      {"as read, beyond 32 bits", Rule::AsRead(), 2147483648.0, true, std::nullopt},
      {"as read, a single", Rule::AsRead(), 2.5, false, 2.5},
      {"clamp below", Rule::Clamp(0, 99), -4, true, 0.0},
      {"clamp above, beyond 32 bits", Rule::Clamp(0, 99), 1e300, true, 99.0},
      {"clamp a single", Rule::Clamp(0.25, 6), 7.5, false, 6.0},
      {"within", Rule::Within(0, 3), 3, true, 3.0},
      {"within, out: the default", Rule::Within(0, 3), 4, true, std::nullopt},
      {"within, out: the fallback", Rule::Within(0, 3, 1), -1, true, 1.0},
      {"within, beyond 32 bits: the fallback", Rule::Within(0, 3, 1), -1e12, true, 1.0},
      {"accepted", Rule::Accepted(fives), 10.4, true, 10.0},
      {"refused", Rule::Accepted(fives), 11, true, std::nullopt},
      {"a size above 0 is held", Rule::ClampAboveZero(0.25, 6), 0.01, false, 0.25},
      {"no size", Rule::ClampAboveZero(0.25, 6), 0, false, std::nullopt},
      {"on when positive", Rule::OnWhenPositive(), 0.3, true, 1.0},
      {"off otherwise", Rule::OnWhenPositive(), -7, true, 0.0},
  };
  // An empty result means the field keeps its default; a whole number is rounded half to even
  // first, so 2.5 gives 2, and one beyond 32 bits is refused by AsRead but held by Clamp and
  // replaced by Within's fallback.
  for (const auto& c : cases) EXPECT_EQ(c.rule.Apply(c.number, c.whole), c.setting) << c.what;
  // A NaN goes to the low end, 5, and 7.5 rounds to the even 8.
  EXPECT_EQ(ClampWhole(std::nan(""), 5, 10), 5);
  EXPECT_EQ(ClampWhole(7.5, 5, 10), 8);
}

TEST(SettingsFile, OutOfRangeNumbersAreHeldOrReplacedOneByOne) {
  const ReadResult<Look> read = LookFile().Parse("d\r\nx\r\n\r\n 16777216 1 200\r\n -2 -1 5\r\n 9\r\n");
  ASSERT_TRUE(read.ok) << read.problem;
  const Look defaults;
  // Each number meets its own rule and none fails the read: colours 16777216 and -1 keep their
  // defaults while 5 is taken, Size 200 is held at 32, and Scale -2 and Count 9 (outside Within(3,
  // 6), no fallback) are refused.
  EXPECT_EQ(read.settings.Back, defaults.Back);
  EXPECT_EQ(read.settings.Sound, 1);
  EXPECT_EQ(read.settings.Size, 32);
  EXPECT_EQ(read.settings.Scale, defaults.Scale);
  EXPECT_EQ(read.settings.Suit[0], defaults.Suit[0]);
  EXPECT_EQ(read.settings.Suit[1], 5);
  EXPECT_EQ(read.settings.Count, defaults.Count);
}

TEST(SettingsFile, ShortOrGarbledFilesFailWhole) {
  // A copy of LookFile that fails on any number beyond 32 bits, for the one case below that needs
  // it.
  const File<Look> of32Bits = File<Look>(LookFile()).NumbersOf32Bits();
  // Declared as four lines long while its last field stands on line 6.
  const File<Look> short4 = File<Look>(4)
                                .Text(2, &Look::Scheme)
                                .Whole(4, &Look::Size)
                                .Whole(6, &Look::Count);
  const struct {
    const File<Look>& file;
    const char* what;
    const char* text;
  } cases[] = {
      {LookFile(), "empty", ""},
      {LookFile(), "cut after line 5", "d\nx\n\n 1 1 9\n 2 3 4\n"},
      {LookFile(), "too few on a line", "d\nx\n\n 1 1\n 2 3 4\n 4\n"},
      {LookFile(), "too many on a line", "d\nx\n\n 1 1 9 9\n 2 3 4\n 4\n"},
      {LookFile(), "a word", "d\nx\n\n 1 1 big\n 2 3 4\n 4\n"},
      {LookFile(), "no finite number", "d\nx\n\n 1 1 nan\n 2 3 4\n 4\n"},
      {of32Bits, "beyond 32 bits", "d\nx\n\n 1 1 99999999999\n 2 3 4\n 4\n"},
      {short4, "a field past the declared lines", "d\nx\n\n 12\n"},
  };
  // In each case the settings stay Look{}, with no part of the read kept, and the problem text is
  // not empty.
  for (const auto& c : cases) {
    const ReadResult<Look> read = c.file.Parse(c.text);
    EXPECT_FALSE(read.ok) << c.what;
    EXPECT_FALSE(read.problem.empty()) << c.what;
    EXPECT_EQ(read.settings, Look{}) << c.what;
  }
}

struct Deck {
  std::string Font = "arial";
  int Style = 0;
  int Margin = 0;
  int Glyph = 167;
  int Levels = 0;
  std::string Note;
  bool operator==(const Deck&) const = default;
};

const File<Deck>& DeckFile() {
  // NumbersRunOn lets the four numbers be read in order however they are split over lines; Mend
  // runs on the settings after parsing and sets Levels from Style; Rest puts the next line into
  // Note and writes no line for an empty Note.
  static const auto file =
      File<Deck>(2)
          .Line(1, &Deck::Font)
          .Whole(2, &Deck::Style)
          .Whole(2, &Deck::Margin, Rule::Clamp(0, 99))
          .Whole(3, &Deck::Glyph, Rule::Accepted([](std::int64_t code) { return code >= 161 && code <= 254; }))
          .Whole(3, &Deck::Levels)
          .NumbersRunOn()
          .Mend([](Deck& d) { d.Levels = d.Style * 4; })
          .Rest([](Deck& d, Lines rest) { d.Note = rest.front(); },
                [](const Deck& d) { return d.Note.empty() ? std::vector<std::string>{} : std::vector{d.Note}; });
  return file;
}

TEST(SettingsFile, RunOnNumbersMendAndTheLinesAfterThem) {
  Deck deck;
  deck.Style = 2;
  deck.Levels = 8;
  deck.Note = "Ann's deck";
  EXPECT_EQ(DeckFile().Format(deck), "arial\r\n 2             0 \r\n 167           8 \r\nAnn's deck\r\n");
  EXPECT_EQ(DeckFile().Parse(DeckFile().Format(deck)).settings, deck);

  // All four numbers on one line: the note is the line after it, and the mend sets the levels.
  ReadResult<Deck> read = DeckFile().Parse("f\n 3 120 200 0\nnote\n");
  ASSERT_TRUE(read.ok) << read.problem;
  // Margin 120 is held at 99, Glyph 200 lies in 161..254, and Levels becomes 3 * 4 = 12 whatever
  // the 0 read.
  EXPECT_EQ(read.settings, (Deck{"f", 3, 99, 200, 12, "note"}));

  // Extra numbers on the last line read are checked too.
  EXPECT_FALSE(DeckFile().Parse("f\n 3 1\n 200 0 x\n").ok);
  // With the fourth number missing the read fails, and the problem counts how many were found.
  read = DeckFile().Parse("f\n 3 1\n 200\n");
  EXPECT_FALSE(read.ok);
  EXPECT_EQ(read.problem, "the file holds 3 of its 4 numbers");
}

class SettingsRecovery : public platform::testing::ScratchFolderTest {
 protected:
  std::vector<std::string> notices;
  Report report = [this](const std::string& notice) { notices.push_back(notice); };
};

TEST_F(SettingsRecovery, AFileThatCannotBeReadIsReportedAndWrittenAnewFromFresh) {
  const std::string path = Path("look.cfg");
  Look fresh;
  fresh.Count = 5;
  // No file exists yet, so the read fails, its notice is reported, and fresh is both returned and
  // written with the fixed clock's time.
  const ReadResult<Look> read = ReadOrRecover(LookFile(), path, report, fresh, FixedTime);
  EXPECT_FALSE(read.ok);
  EXPECT_EQ(read.settings, fresh);
  EXPECT_EQ(notices, std::vector<std::string>{"Configuration file:\r\n" + ShownValue(path) +
                                              "\r\ncould not be accessed, new file will be created"});
  EXPECT_EQ(ReadWholeFile(path).text, LookFile().Format(fresh, FixedTime()));

  // Read again, the new file gives what was written, with no notice.
  notices.clear();
  const ReadResult<Look> again = ReadOrRecover(LookFile(), path, report);
  EXPECT_TRUE(again.ok);
  EXPECT_EQ(again.settings, fresh);
  EXPECT_TRUE(notices.empty());
}

TEST_F(SettingsRecovery, AWriteThatFailsIsReportedAsAFailure) {
  const std::string path = Path("missing/look.cfg");
  // The folder named missing does not exist, so neither reading nor writing the fresh file can
  // open it; the defaults come back and two notices follow.
  EXPECT_EQ(ReadOrRecover(LookFile(), path, report).settings, Look{});
  const std::string notSaved =
      "Configuration file:\r\n" + ShownValue(path) + "\r\ncould not be accessed, options not saved";
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_EQ(notices[1], notSaved);

  notices.clear();
  EXPECT_FALSE(SaveOrReport(LookFile(), path, Look{}, report));
  EXPECT_EQ(notices, std::vector<std::string>{notSaved});
  notices.clear();
  EXPECT_TRUE(SaveOrReport(LookFile(), Path("look.cfg"), Look{}, report));
  EXPECT_TRUE(notices.empty());
}

TEST_F(SettingsRecovery, APathInADeepFolderIsCutInItsMiddleSoTheFileNameShows) {
  const std::string folder = Path(std::string(60, 'f') + "/" + std::string(60, 'g'));
  std::filesystem::create_directories(folder);
  const std::string path = folder + "/look.cfg";
  ReadOrRecover(LookFile(), path, report);
  // The folders exist, so the new file is written and only the read is reported.
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0], "Configuration file:\r\n" + ShownValue(path) + "\r\ncould not be accessed, new file will be created");
  EXPECT_LT(ShownValue(path).size(), path.size());
  EXPECT_TRUE(ShownValue(path).ends_with("g/look.cfg"));
}

TEST_F(SettingsRecovery, APipeIsReportedAtOnceAndNeverReplaced) {
  // Opened as a file, the pipe would wait for a writer for ever.
  const std::string path = Path("look.cfg");
  ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
  EXPECT_FALSE(ReadOrRecover(LookFile(), path, report).ok);
  // Both notices come and the pipe is still there, so no file was written over it.
  EXPECT_EQ(notices, (std::vector<std::string>{ReadFailedMessage(path), SaveFailedMessage(path)}));
  EXPECT_TRUE(std::filesystem::is_fifo(path));
}

TEST_F(SettingsRecovery, AFileFarLargerThanAnySettingsFileIsRefusedAsGarbled) {
  const std::string sound = LookFile().Format(Look{}, FixedTime());
  // The valid text plus 1000 empty lines still reads; with kMaxFileBytes of them, the file is over
  // the limit by the length of the valid text and is refused.
  for (const std::size_t blanks : {std::size_t{1000}, File<Look>::kMaxFileBytes}) {
    std::ofstream(Path("look.cfg"), std::ios::binary) << sound << std::string(blanks, '\n');
    const ReadResult<Look> read = LookFile().Read(Path("look.cfg"));
    EXPECT_EQ(read.ok, blanks < File<Look>::kMaxFileBytes) << read.problem;
  }
}

}  // namespace
}  // namespace platform::settings
