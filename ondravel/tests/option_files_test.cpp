#include <fstream>

#include "ondravel/model/game.h"
#include "ondravel/model/option_files.h"
#include "platform/core/file_io.h"
#include "platform/core/testing/scratch_files.h"

namespace ondravel {
namespace {

class OptionFilesTest : public platform::testing::ScratchFolderTest {
 protected:
  void Write(const std::string& name, const std::string& text) { std::ofstream(Path(name), std::ios::binary) << text; }
  void MakeFlags(int count) {
    for (int i = 0; i < count; ++i) Write(std::string(1, static_cast<char>('a' + i)) + ".gif", "GIF");
  }
  std::string Folder() const { return dir_.string(); }
  CountriesSetting Countries() const { return ReadCountries(Folder(), ListFlagFiles(Folder())); }
};

TEST_F(OptionFilesTest, FlagFilesAreTheGifPicturesInNameOrder) {
  MakeFlags(3);
  Write("B2.GIF", "GIF");
  Write("notes.txt", "");
  std::filesystem::create_directory(Path("z.gif"));
  EXPECT_EQ(ListFlagFiles(Folder()), (std::vector<std::string>{"a.gif", "b.gif", "B2.GIF", "c.gif"}));
}

TEST_F(OptionFilesTest, CountriesComeFromTheFileOrTheFirstTwelveFlags) {
  MakeFlags(14);
  CountriesSetting setting = Countries();
  EXPECT_EQ(setting.notice, "");
  ASSERT_EQ(setting.flags.size(), 12u);
  EXPECT_EQ(setting.flags.front(), "a.gif");
  EXPECT_EQ(setting.flags.back(), "l.gif");

  Write("countries.txt", "n.gif\r\nm.gif\r\nl.gif\r\nk.gif\r\nj.gif\r\ni.gif\r\nh.gif\r\ng.gif\r\nf.gif\r\ne.gif\r\nd.gif\r\nc.gif\r\n");
  setting = Countries();
  EXPECT_EQ(setting.notice, "");
  EXPECT_EQ(setting.flags.front(), "n.gif");
  EXPECT_EQ(setting.flags.back(), "c.gif");
}

TEST_F(OptionFilesTest, AnUnusableNameGivesTheDefaultsWithANotice) {
  MakeFlags(12);
  std::filesystem::create_directory(Path("sub"));
  Write("sub/x.gif", "GIF");
  struct Case {
    const char* fifth;
    const char* notice;
  } cases[] = {
      {"zz.gif", "zz.gif\nFlag file does not exit\nDefault flags will be used"},
      {"sub/x.gif", "sub/x.gif\nFlag file does not exit\nDefault flags will be used"},
      {"../a.gif", "../a.gif\nFlag file does not exit\nDefault flags will be used"},
      // Named a second time: two table pairs would show one country.
      {"k.gif", "k.gif\nFlag file does not exit\nDefault flags will be used"},
  };
  for (const Case& c : cases) {
    Write("countries.txt", std::string("l.gif\nk.gif\nj.gif\ni.gif\n") + c.fifth + "\nh.gif\ng.gif\nf.gif\ne.gif\nd.gif\nc.gif\nb.gif\n");
    const CountriesSetting setting = Countries();
    EXPECT_EQ(setting.notice, c.notice);
    ASSERT_EQ(setting.flags.size(), 12u);
    EXPECT_EQ(setting.flags.front(), "a.gif") << c.fifth;
  }
  Write("countries.txt", "l.gif\nk.gif\n");
  EXPECT_EQ(Countries().notice, "\nFlag file does not exit\nDefault flags will be used");
}

TEST_F(OptionFilesTest, CardsPerPlayerIsReadRoundedAndHeldToItsRange) {
  CardsSetting setting = ReadCardsPerPlayer(Folder());
  EXPECT_EQ(setting.cardsPerPlayer, 5);
  EXPECT_EQ(platform::ReadWholeFile(Path("cardsperplayer.txt")).text, "5\r\n");
  struct Case {
    const char* text;
    int cards;
  } cases[] = {{" 7\r\n", 7}, {"7.6", 8}, {"12", 10}, {"3", 5}, {"abc", 5}, {"", 5}, {"-8", 5}, {" 10\n", 10}};
  for (const Case& c : cases) {
    Write("cardsperplayer.txt", c.text);
    EXPECT_EQ(ReadCardsPerPlayer(Folder()).cardsPerPlayer, c.cards) << c.text;
  }
}

}  // namespace
}  // namespace ondravel
