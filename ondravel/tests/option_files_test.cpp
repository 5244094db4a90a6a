/*
 * Tests the readers of the options folder: the list of .gif flag files, the twelve countries taken
 * from countries.txt or from that list, and the cards-per-player setting. Each test writes files
 * into the scratch folder that ScratchFolderTest provides and calls a reader on that folder. The
 * countries reader is always handed the folder's own flag listing, so each outcome depends only on
 * the files a test has written.
 */
#include <fstream>

#include "ondravel/model/game.h"
#include "ondravel/model/option_files.h"
#include "platform/core/file_io.h"
#include "platform/core/testing/scratch_files.h"

namespace ondravel {
namespace {

class OptionFilesTest : public platform::testing::ScratchFolderTest {
 protected:
  // Binary mode keeps "\r\n" line ends as written, so the tests can check that the readers strip
  // them.
  void Write(const std::string& name, const std::string& text) { std::ofstream(Path(name), std::ios::binary) << text; }
  void MakeFlags(int count) {
    // Names run from 'a', so MakeFlags(14) writes a.gif to n.gif; the content is not a real
    // picture, yet these readers accept it as a flag.
    for (int i = 0; i < count; ++i) Write(std::string(1, static_cast<char>('a' + i)) + ".gif", "GIF");
  }
  std::string Folder() const { return dir_.string(); }
  // The same two steps the reader is built for: list the flag files, then read countries.txt
  // against that list.
  CountriesSetting Countries() const { return ReadCountries(Folder(), ListFlagFiles(Folder())); }
};

TEST_F(OptionFilesTest, FlagFilesAreTheGifPicturesInNameOrder) {
  MakeFlags(3);
  Write("B2.GIF", "GIF");
  Write("notes.txt", "");
  std::filesystem::create_directory(Path("z.gif"));
  // "B2.GIF" sorts between b and c, so the order ignores case and the upper-case extension still
  // counts; notes.txt and the folder named z.gif are left out.
  EXPECT_EQ(ListFlagFiles(Folder()), (std::vector<std::string>{"a.gif", "b.gif", "B2.GIF", "c.gif"}));
}

// With no countries.txt, fourteen flags give the first twelve in name order, a to l, and no
// notice.
TEST_F(OptionFilesTest, CountriesComeFromTheFileOrTheFirstTwelveFlags) {
  MakeFlags(14);
  CountriesSetting setting = Countries();
  EXPECT_EQ(setting.notice, "");
  ASSERT_EQ(setting.flags.size(), 12u);
  EXPECT_EQ(setting.flags.front(), "a.gif");
  EXPECT_EQ(setting.flags.back(), "l.gif");

  // Twelve names with "\r\n" ends replace the defaults, in the file's own order: n first, c last.
  Write("countries.txt", "n.gif\r\nm.gif\r\nl.gif\r\nk.gif\r\nj.gif\r\ni.gif\r\nh.gif\r\ng.gif\r\nf.gif\r\ne.gif\r\nd.gif\r\nc.gif\r\n");
  setting = Countries();
  EXPECT_EQ(setting.notice, "");
  EXPECT_EQ(setting.flags.front(), "n.gif");
  EXPECT_EQ(setting.flags.back(), "c.gif");
}

// The bad line is always the fifth, after the four of first. A bad name is quoted on the notice's
// first line, then the reason; sub/x.gif exists on disk yet counts as missing, because a name must
// be an entry of the flag list.
TEST_F(OptionFilesTest, AnUnusableLineGivesTheDefaultsWithANoticeThatSaysWhy) {
  MakeFlags(12);
  std::filesystem::create_directory(Path("sub"));
  Write("sub/x.gif", "GIF");
  const std::string first = "l.gif\nk.gif\nj.gif\ni.gif\n";
  const std::string rest = "h.gif\ng.gif\nf.gif\ne.gif\nd.gif\nc.gif\nb.gif\n";
  struct Case {
    std::string text;
    const char* notice;
  } cases[] = {
      {first + "zz.gif\n" + rest, "zz.gif\nFlag file does not exit\nDefault flags will be used"},
      {first + "sub/x.gif\n" + rest, "sub/x.gif\nFlag file does not exit\nDefault flags will be used"},
      {first + "../a.gif\n" + rest, "../a.gif\nFlag file does not exit\nDefault flags will be used"},
      // Named a second time: two table pairs would show one country.
      {first + "k.gif\n" + rest, "k.gif\nFlag file named more than once\nDefault flags will be used"},
      {first + "\n" + rest, "Line 5 of countries.txt is empty\nDefault flags will be used"},
      {first + " \t\r\n" + rest, "Line 5 of countries.txt is empty\nDefault flags will be used"},
      {"l.gif\r\nk.gif\r\n", "countries.txt names 2 flag files, not 12\nDefault flags will be used"},
      {"", "countries.txt names 0 flag files, not 12\nDefault flags will be used"},
  };
  // Whatever the fault, the result is the twelve defaults, a.gif first.
  for (const Case& c : cases) {
    Write("countries.txt", c.text);
    const CountriesSetting setting = Countries();
    EXPECT_EQ(setting.notice, c.notice) << c.text;
    ASSERT_EQ(setting.flags.size(), 12u);
    EXPECT_EQ(setting.flags.front(), "a.gif") << c.text;
  }
}

TEST_F(OptionFilesTest, ALongPathInTheListIsCutInItsMiddleSoItsFileNameStaysInView) {
  MakeFlags(12);
  // 1 + 123 + 6 = 130 characters, and the list holds only this one line; the notice reports the
  // missing file, not the count, so the name check runs before the count check.
  const std::string path = "/" + std::string(123, 'f') + "/x.gif";
  Write("countries.txt", path + "\n");
  const std::string notice = Countries().notice;
  const std::string end = "/x.gif\nFlag file does not exit\nDefault flags will be used";
  // rfind with position 0 matches only at the start, so this checks that the notice begins with
  // the path's start.
  EXPECT_EQ(notice.rfind("/fff", 0), 0u) << notice;
  EXPECT_NE(notice.find("\xE2\x80\xA6"), std::string::npos) << notice;
  // The last occurrence of the tail sits exactly end.size() from the end, so the notice ends with
  // the file name and the reason.
  EXPECT_EQ(notice.size() - notice.rfind(end), end.size()) << notice;
  EXPECT_LT(notice.size(), path.size() + end.size()) << notice;
}

// The first read finds no file: it returns 5 and writes "5\r\n". From the cases: 7.6 rounds to 8,
// 12 is held to 10, and 3, -8, text, empty text and "0x8" all give 5, so hex is not read.
TEST_F(OptionFilesTest, CardsPerPlayerIsReadRoundedAndHeldToItsRange) {
  CardsSetting setting = ReadCardsPerPlayer(Folder());
  EXPECT_EQ(setting.cardsPerPlayer, 5);
  EXPECT_EQ(platform::ReadWholeFile(Path("cardsperplayer.txt")).text, "5\r\n");
  struct Case {
    const char* text;
    int cards;
  } cases[] = {{" 7\r\n", 7}, {"7.6", 8}, {"12", 10}, {"3", 5}, {"abc", 5}, {"", 5}, {"-8", 5}, {" 10\n", 10},
               {"0x8", 5}};
  for (const Case& c : cases) {
    Write("cardsperplayer.txt", c.text);
    EXPECT_EQ(ReadCardsPerPlayer(Folder()).cardsPerPlayer, c.cards) << c.text;
  }
}

}  // namespace
}  // namespace ondravel
