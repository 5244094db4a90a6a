#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/box_control.h"
#include "common/help_form.h"
#include "common/scores_box.h"
#include "common/testing/program_folder_test.h"
#include "numberdeck/config_file.h"
#include "platform/core/testing/fixed_clock.h"
#include "platform/core/testing/scratch_files.h"
#include "numberdeck/testing/positions.h"
#include "numberdeck/ui/card_label.h"
#include "platform/core/units.h"
#include "platform/qt_color.h"
#include "pemberlux/model/deal_file.h"
#include "pemberlux/ui/form1.h"

namespace pemberlux {
namespace {

using numberdeck::CardLabel;
using numberdeck::testing::Card;

// The deal files the fixture's generator gives: at start-up, and for the deal after the game
// that AGameIsWonByTheMouse wins. One card a line, in the order the deal takes them.
constexpr char kStartUpDeal[] =
    "09\r\n32\r\n28\r\n02\r\n08\r\n22\r\n21\r\n13\r\n24\r\n27\r\n"
    "41\r\n39\r\n30\r\n26\r\n17\r\n11\r\n38\r\n47\r\n42\r\n23\r\n"
    "20\r\n05\r\n31\r\n06\r\n36\r\n35\r\n00\r\n10\r\n46\r\n44\r\n"
    "45\r\n49\r\n19\r\n29\r\n34\r\n03\r\n04\r\n14\r\n15\r\n37\r\n"
    "48\r\n40\r\n33\r\n16\r\n01\r\n18\r\n12\r\n43\r\n07\r\n25\r\n";
constexpr char kDealAfterTheWin[] =
    "03\r\n14\r\n30\r\n28\r\n47\r\n11\r\n25\r\n41\r\n05\r\n08\r\n"
    "42\r\n48\r\n37\r\n17\r\n12\r\n40\r\n01\r\n15\r\n16\r\n34\r\n"
    "23\r\n04\r\n36\r\n33\r\n20\r\n07\r\n27\r\n38\r\n26\r\n39\r\n"
    "49\r\n19\r\n02\r\n13\r\n29\r\n21\r\n09\r\n31\r\n44\r\n45\r\n"
    "00\r\n18\r\n06\r\n22\r\n35\r\n10\r\n32\r\n46\r\n24\r\n43\r\n";

// The main window in a fresh program folder, with the sound on, each wait of a slide ended on its
// first tick and the end of the program counted.
class PemberluxWindow : public common::testing::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    ctx->ProductName = "Pemberlux";
    ctx->ProductFile = "pemberlux";
    numberdeck::CfgSettings settings;
    settings.SoundOn = 1;
    WriteFile("pemberlux.cfg", numberdeck::CfgFile().Format(settings, platform::testing::FixedTime()));
  }
  void TearDown() override {
    form.reset();
    ProgramFolderTest::TearDown();
  }

  void StartWindow() {
    form = std::make_unique<Form1>(*ctx);
    form->SetWaitPump([this] { form->Timer2_Timer(); });
    form->Shell().SetQuitHandler([this] { ++quits; });
    form->show();
    // The first turn of the event loop, which draws the button pictures and keeps the deal.
    form->Shell().FinishStartUp();
    if (form->Timer3->isActive()) form->Timer3_Timer();
  }

  KlondikeTable& table() { return form->table(); }

  // A deal file: the columns, bottom first, then the stock (the card shown first last).
  static std::string DealText(const std::vector<std::string>& codes) {
    std::string text;
    for (const auto& code : codes) text += numberdeck::TwoDigits(Card(code)) + "\r\n";
    return text;
  }

  // Every suit in a column of its own, 0 on top, so that one right click sends it up; column 2
  // holds 07S and 08S below it, column 1 the 09S; the stock the rest, lowest shown first.
  static std::string NearWonDeal() {
    std::vector<std::string> codes = {"09S", "08S", "07S", "02O", "01O", "00O", "03C", "02C", "01C", "00C",
                                      "04D", "03D", "02D", "01D", "00D"};
    for (int v = 5; v >= 0; --v) codes.push_back("0" + std::to_string(v) + "H");
    for (int v = 6; v >= 0; --v) codes.push_back("0" + std::to_string(v) + "S");
    std::vector<std::string> stock;
    for (int v = 6; v <= 9; ++v) stock.push_back("0" + std::to_string(v) + "H");
    for (int v = 5; v <= 9; ++v) stock.push_back("0" + std::to_string(v) + "D");
    for (int v = 4; v <= 9; ++v) stock.push_back("0" + std::to_string(v) + "C");
    for (int v = 3; v <= 9; ++v) stock.push_back("0" + std::to_string(v) + "O");
    codes.insert(codes.end(), stock.rbegin(), stock.rend());
    return DealText(codes);
  }

  // Answers the file dialog of Load Saved Game with name, and the notice that follows.
  void LoadThroughDialog(const std::string& name) {
    dialogs->Then(platform::vbOK, PathOf(name), "OpenFile").Then(platform::vbOK, "", "MsgboxA");
    Click(form->cmdLoadGame);
  }

  void Click(QWidget* w, Qt::MouseButton button = Qt::LeftButton) { QTest::mouseClick(w, button); }
  void RightClick(const std::string& code) { Click(form->cardy[static_cast<std::size_t>(Card(code))], Qt::RightButton); }

  // A left drag that brings the card's top-left corner onto the label's.
  void DragOnto(const std::string& code, int target) {
    CardLabel* label = form->cardy[static_cast<std::size_t>(Card(code))];
    const QPoint start = label->rect().center();
    const QPoint startGlobal = label->mapToGlobal(start);
    const QPoint delta = form->cardy[static_cast<std::size_t>(target)]->pos() - label->pos();
    QTest::mousePress(label, Qt::LeftButton, {}, start);
    QTest::mouseMove(label, label->mapFromGlobal(startGlobal + delta / 2));
    QTest::mouseMove(label, label->mapFromGlobal(startGlobal + delta));
    QTest::mouseRelease(label, Qt::LeftButton, {}, label->mapFromGlobal(startGlobal + delta));
  }

  std::unique_ptr<Form1> form;
  int quits = 0;
};

TEST_F(PemberluxWindow, StartUpKeepsTheDealAndShowsTheFirstStockCard) {
  StartWindow();
  EXPECT_EQ(ReadFile("tempgame.txt"), kStartUpDeal);
  EXPECT_EQ(table().ShownStockCard(), std::stoi(table().CardOrder.List(49)));
  CardLabel* shown = form->cardy[static_cast<std::size_t>(table().ShownStockCard())];
  EXPECT_TRUE(shown->isVisible());
  EXPECT_EQ(shown->Caption(), QString::number(table().CardValue(table().ShownStockCard())));
  // Face-down cards show nothing; the stock buttons stand right of the stock.
  const int buried = std::stoi(table().Stacks[7].List(0));
  EXPECT_TRUE(form->cardy[static_cast<std::size_t>(buried)]->Caption().isEmpty());
  EXPECT_EQ(form->NextCard[0]->x(), platform::TwipsToPixels(40 + 405));
  EXPECT_EQ(form->Buttons().size(), 10u);
  EXPECT_EQ(form->cmdundo->x(), platform::TwipsToPixels(3270));
}

TEST_F(PemberluxWindow, TheFirstFrameWaitsForThePicturesAndTheDealFile) {
  // A window made as the program makes it, without the fixture's first turn.
  form = std::make_unique<Form1>(*ctx);
  form->show();
  EXPECT_FALSE(form->updatesEnabled()) << "nothing is painted before the pictures stand";
  for (common::BoxControl* b : form->Buttons()) EXPECT_TRUE(b->Picture().isNull()) << b->objectName().toStdString();
  EXPECT_FALSE(QFile::exists(QString::fromStdString(PathOf("tempgame.txt"))));
  EXPECT_FALSE(form->OptionsFormMade()) << "the options window waits for the first Options click";
  EXPECT_EQ(form->findChild<QWidget*>("gf1"), nullptr) << "the file dialog waits for the first load";
  // The deal on the table is already the final one.
  const std::string dealt = table().Dump();

  QCoreApplication::sendPostedEvents(form.get());
  ASSERT_TRUE(form->Shell().StartUpFinished());
  EXPECT_TRUE(form->updatesEnabled());
  for (common::BoxControl* b : form->Buttons()) EXPECT_FALSE(b->Picture().isNull()) << b->objectName().toStdString();
  EXPECT_EQ(ReadFile("tempgame.txt"), kStartUpDeal);
  EXPECT_EQ(table().Dump(), dealt);
}

TEST_F(PemberluxWindow, ADealSavedAndLoadedComesBackByteForByte) {
  StartWindow();
  const std::string deal = ReadFile("tempgame.txt");
  const std::string dealtAtStart = table().Dump();
  dialogs->Then(platform::vbOK);
  Click(form->cmdSaveGame);
  EXPECT_EQ(dialogs->LastPrompt(), "Game saved to file:\r\n" + PathOf("savedgame;01.gam"));
  EXPECT_EQ(ReadFile("savedgame;01.gam"), deal);

  // Another game, then the saved deal loaded: it is dealt again and is the deal in play.
  dialogs->Then(platform::vbYes);
  Click(form->cmdnewgame);
  ASSERT_NE(ReadFile("tempgame.txt"), deal);
  LoadThroughDialog("savedgame;01.gam");
  EXPECT_EQ(dialogs->LastPrompt(), "Game restored from file:\r\n" + PathOf("savedgame;01.gam"));
  EXPECT_EQ(ReadFile("tempgame.txt"), deal);
  EXPECT_EQ(table().Dump(), dealtAtStart);

  // A move, then Restore: the deal from the start.
  const std::string dealt = table().Dump();
  Click(form->NextCard[1]);
  dialogs->Then(platform::vbYes).Then(platform::vbOK);
  Click(form->cmdreset);
  EXPECT_EQ(dialogs->LastPrompt(), "Game restored");
  EXPECT_EQ(table().Dump(), dealt);
}

TEST_F(PemberluxWindow, ABadDealFileLeavesTheGameAsItWas) {
  StartWindow();
  const std::string deal = ReadFile("tempgame.txt");
  const std::string before = table().Dump();
  WriteFile("bad.gam", "00\r\n01\r\n");
  LoadThroughDialog("bad.gam");
  EXPECT_NE(dialogs->LastPrompt().find("Cannot load game file:\r\n" + PathOf("bad.gam")), std::string::npos);
  EXPECT_EQ(dialogs->asked.size(), 2u) << "no \"Game restored\" after a refusal";
  EXPECT_EQ(table().Dump(), before);
  EXPECT_EQ(ReadFile("tempgame.txt"), deal);
}

using platform::testing::AsOrdinaryUser;

// "tempgame.txt" keeps the deal in play. When it cannot be written, the player is told, the file
// stays as it was, and Save Game and Restore still take the deal in play: the table holds it.
TEST_F(PemberluxWindow, ADealFileThatCannotBeWrittenIsReportedAndSaveAndRestoreTakeTheDealInPlay) {
  namespace fs = std::filesystem;
  const std::string dealFile = PathOf("tempgame.txt");
  const struct {
    const char* name;
    bool folder;  // a folder in the file's place, else a read-only file
  } cases[] = {{"a read-only file", false}, {"a folder in its place", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dealFile);
    fs::remove(PathOf("savedgame;01.gam"));
    form.reset();
    StartWindow();
    const std::string before = ReadFile("tempgame.txt");
    ASSERT_FALSE(before.empty());
    // The program folder and its files are the player's; only the deal file refuses the write.
    fs::permissions(dir->path().toStdString(), fs::perms::all);
    for (const fs::directory_entry& file : fs::directory_iterator(dir->path().toStdString())) {
      fs::permissions(file.path(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                        fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
    }
    if (c.folder) {
      fs::remove(dealFile);
      fs::create_directory(dealFile);
    } else {
      fs::permissions(dealFile, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    }
    {
      const AsOrdinaryUser user;
      dialogs->Then(platform::vbYes).Then(platform::vbOK);
      Click(form->cmdnewgame);
      EXPECT_EQ(dialogs->LastPrompt().rfind("Game file:\r\n" + dealFile + "\r\ncould not be written: ", 0), 0u)
          << dialogs->LastPrompt();
      const std::string deal = FormatDealOrder(table().CardOrder);
      ASSERT_NE(deal, before);
      const std::string dealt = table().Dump();

      dialogs->Then(platform::vbOK);
      Click(form->cmdSaveGame);
      EXPECT_EQ(dialogs->LastPrompt(), "Game saved to file:\r\n" + PathOf("savedgame;01.gam"));
      EXPECT_EQ(ReadFile("savedgame;01.gam"), deal);

      Click(form->NextCard[1]);
      ASSERT_NE(table().Dump(), dealt);
      dialogs->Then(platform::vbYes).Then(platform::vbOK);
      Click(form->cmdreset);
      EXPECT_EQ(dialogs->LastPrompt(), "Game restored");
      EXPECT_EQ(table().Dump(), dealt);
    }
    if (c.folder) {
      EXPECT_TRUE(fs::is_directory(dealFile));
      EXPECT_TRUE(fs::is_empty(dealFile));
    } else {
      EXPECT_EQ(ReadFile("tempgame.txt"), before);
    }
  }
}

// A saved game that cannot be written is reported and leaves every file as it was, no half-written
// one either.
TEST_F(PemberluxWindow, ASaveThatCannotBeWrittenIsReportedAndLeavesTheFolderAsItWas) {
  namespace fs = std::filesystem;
  StartWindow();
  WriteFile("savedgame;01.gam", "keep me");
  const std::string tried = PathOf("savedgame;02.gam");
  for (const bool fullDisk : {false, true}) {
    SCOPED_TRACE(fullDisk ? "a full disk" : "a folder that takes no new files");
    dialogs->Then(platform::vbOK);
    if (fullDisk) {
      const platform::testing::FailingWrites limit;
      Click(form->cmdSaveGame);
    } else {
      fs::permissions(dir->path().toStdString(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                                     fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
      {
        const AsOrdinaryUser user;
        Click(form->cmdSaveGame);
      }
      fs::permissions(dir->path().toStdString(), fs::perms::owner_all);
    }
    EXPECT_EQ(dialogs->asked.back().style, "vbcritical+vbok");
    EXPECT_EQ(dialogs->LastPrompt().rfind("Game could not be saved to file:\r\n" + tried + "\r\n", 0), 0u)
        << dialogs->LastPrompt();
    EXPECT_EQ(ReadFile("savedgame;01.gam"), "keep me");
    EXPECT_FALSE(fs::exists(tried));
  }
}

TEST_F(PemberluxWindow, StockMovesAreUndoneByTheButton) {
  WriteFile("near.gam", NearWonDeal());
  StartWindow();
  LoadThroughDialog("near.gam");
  // The shown 06H goes onto the empty column 0; Undo brings it back to the stock.
  DragOnto("06H", numberdeck::kFirstColumnMarker);
  ASSERT_EQ(table().TopCardOf(0), Card("06H"));
  Click(form->cmdundo);
  EXPECT_EQ(table().TopCardOf(0), -1);
  EXPECT_EQ(table().ShownStockCard(), Card("06H"));
  EXPECT_TRUE(form->cardy[static_cast<std::size_t>(Card("06H"))]->isVisible());
  // Nothing left to take back: no sound at all.
  sounds->played.clear();
  Click(form->cmdundo);
  EXPECT_TRUE(sounds->played.empty());
}

// Passes every question on to the script, and first notes how the foundations' cards look while
// "Its all done!" is up.
class WinWatcher final : public platform::DialogSeam {
 public:
  WinWatcher(std::unique_ptr<platform::DialogSeam> script, const Form1& form) : script_(std::move(script)), form_(form) {}
  platform::Answer Ask(const platform::Question& question, const std::function<platform::Answer()>& show) override {
    if (question.prompt == "Its all done!") {
      for (int card = 0; card < numberdeck::kCards; ++card) {
        const CardLabel* label = form_.cardy[static_cast<std::size_t>(card)];
        if (!label->FontUnderline()) notUnderlined.push_back(card);
        if (!label->isVisible()) hidden.push_back(card);
      }
    }
    return script_->Ask(question, show);
  }
  std::vector<int> notUnderlined;
  std::vector<int> hidden;

 private:
  std::unique_ptr<platform::DialogSeam> script_;
  const Form1& form_;
};

TEST_F(PemberluxWindow, AGameIsWonByTheMouse) {
  WriteFile("near.gam", NearWonDeal());
  StartWindow();
  auto watcher = std::make_unique<WinWatcher>(std::move(ctx->dialogs), *form);
  WinWatcher& watched = *watcher;
  ctx->dialogs = std::move(watcher);
  LoadThroughDialog("near.gam");
  for (const char* zero : {"00S", "00H", "00D", "00C", "00O"}) RightClick(zero);
  DragOnto("07S", numberdeck::kFirstFoundationMarker);
  RightClick("09S");
  ASSERT_EQ(table().Stacks[15].ListCount(), 10) << table().Dump();

  dialogs->Then(platform::vbOK);
  for (int presses = 0; presses < 200 && dialogs->asked.back().prompt != "Its all done!"; ++presses) {
    const int shown = table().ShownStockCard();
    bool fits = false;
    for (int f = 15; f < 20; ++f) fits = fits || table().FitsOnFoundation(shown, f);
    if (fits) {
      RightClick(table().CardCode[static_cast<std::size_t>(shown)]);
    } else {
      Click(form->NextCard[1]);
    }
  }
  EXPECT_EQ(dialogs->LastPrompt(), "Its all done!");
  // While the message shows, all 50 cards lie on the foundations, each underlined, the card that
  // completed the game too.
  EXPECT_TRUE(watched.notUnderlined.empty()) << ::testing::PrintToString(watched.notUnderlined);
  EXPECT_TRUE(watched.hidden.empty()) << ::testing::PrintToString(watched.hidden);
  // A new deal is in play and kept.
  EXPECT_EQ(table().Stacks[10].ListCount(), 23);
  EXPECT_EQ(ReadFile("tempgame.txt"), kDealAfterTheWin);
  EXPECT_EQ(form->Score1->ThisSession(1)->text().trimmed(), "1");
}

TEST_F(PemberluxWindow, ApplyShowsTheNewColoursOnEveryFaceUpCard) {
  StartWindow();
  const int card = table().ShownStockCard();
  form->Settings().SuitColor.fill(platform::RGB(1, 2, 3));
  form->Command2_Click();
  EXPECT_EQ(form->cardy[static_cast<std::size_t>(card)]->BackColor(), platform::RGB(1, 2, 3));
  // Card 0 takes its own face like every other card, never the table colour.
  const platform::Color panel = ctx->SchemeColors[4];
  EXPECT_EQ(form->cardy[0]->BackColor(), table().FaceUp[0] ? platform::RGB(1, 2, 3) : panel);
}

// A scheme picked and left by Exit without Apply ends with the options window: the window and the
// windows opened afterwards show the scheme in effect.
TEST_F(PemberluxWindow, APreviewLeftWithoutApplyEndsWithTheOptionsWindow) {
  StartWindow();
  const platform::SchemeColorTable applied = ctx->SchemeColors;
  numberdeck::Form6* options = form->OptionsForm();
  dialogs->ThenShow("Form6");
  QTimer::singleShot(0, [options] {
    options->List1->setCurrentItem(options->List1->findItems("rose", Qt::MatchExactly).value(0));
    options->List1_MouseUp();
    options->command4_MouseUp();
  });
  Click(form->cmdopts);
  ASSERT_NE(options->List1->currentItem(), nullptr);
  EXPECT_EQ(ctx->SchemeColors, applied);
  EXPECT_EQ(form->Settings().SchemeName, "default.col");
  EXPECT_EQ(form->cmdexit->BackColor(), applied[4]);
  Click(form->cmdhelp);
  form->Shell().HelpForm()->Form_Activate();
  EXPECT_EQ(form->Shell().HelpForm()->palette().color(QPalette::Window), platform::ToQColor(applied[2]));
}

TEST_F(PemberluxWindow, WideningTheWindowScalesTheTableByTheFirstRatio) {
  StartWindow();
  const int width = form->WidthTwips();
  form->SetWidthTwips(width * 5 / 4);
  // A second event before the tick changes nothing of the ratio kept.
  form->SetWidthTwips(width * 2);
  ASSERT_TRUE(form->Timer3->isActive());
  form->Timer3_Timer();
  EXPECT_NEAR(table().CardWidth, 506, 2);
  EXPECT_EQ(form->WidthTwips(), form->LayoutWidth());
  EXPECT_NEAR(form->WidthTwips(), table().TableWidth() + Form1::kWidthBesideTable, 15);
  EXPECT_FALSE(form->Timer3->isActive());
}

TEST_F(PemberluxWindow, AStoredScaleGrowsTheHeightTooAndTheWindowFitsTheScreen) {
  struct Case {
    float stored;
    int cardWidth;  // 0: held to the screen
  };
  for (const Case& c : {Case{1.2f, 486}, Case{3.0f, 0}, Case{numberdeck::kMaxScaleFactor, 0}}) {
    SCOPED_TRACE(c.stored);
    numberdeck::CfgSettings settings;
    settings.SoundOn = 1;
    settings.ScaleFactor = c.stored;
    WriteFile("pemberlux.cfg", numberdeck::CfgFile().Format(settings, platform::testing::FixedTime()));
    form.reset();
    StartWindow();
    const QRect screen = form->ScreenArea();
    EXPECT_LE(form->WidthTwips(), screen.width());
    EXPECT_LE(form->HeightTwips(), screen.height());
    if (c.cardWidth > 0) {
      EXPECT_EQ(table().CardWidth, c.cardWidth);
      // The table surface's height grows with the cards.
      EXPECT_NEAR(form->HeightTwips(), Form1::kStartHeight + Form1::kDesignTableHeight * (c.cardWidth / 405.0 - 1),
                  platform::kTwipsPerPixel);
    } else {
      EXPECT_LT(table().CardWidth, 405 * c.stored);
      EXPECT_GT(form->HeightTwips(), screen.height() * 97 / 100) << "as large as the screen allows";
    }
    // Every card of the deal lies on the table surface.
    for (int card = 0; card < numberdeck::kCards; ++card) {
      const CardLabel* label = form->cardy[static_cast<std::size_t>(card)];
      if (label->isVisible()) {
        EXPECT_LE(label->geometry().bottom(), form->Picture2->height()) << card;
      }
    }
  }
}

TEST_F(PemberluxWindow, TheWindowIsNeverNarrowerThanItsButtonRow) {
  StartWindow();
  const int rowRight = form->Buttons().back()->geometry().right();
  EXPECT_GT(form->minimumWidth(), rowRight);
  // Where the window system ignores that minimum, the layout itself stops at the row.
  form->setMinimumWidth(0);
  for (const int asked : {form->width() - 40, 1}) {
    SCOPED_TRACE(asked);
    form->resize(asked, form->height());
    form->Timer3_Timer();
    EXPECT_GT(form->width(), rowRight);
    EXPECT_LT(table().CardWidth, 405) << "the cards shrink as far as the row allows";
    EXPECT_EQ(form->WidthTwips(), form->LayoutWidth());
    EXPECT_NEAR(form->WidthTwips(), table().TableWidth() + Form1::kWidthBesideTable, platform::kTwipsPerPixel);
  }
}

TEST_F(PemberluxWindow, SettingsSurviveExit) {
  StartWindow();
  form->Settings().SchemeName = "felt.col";
  form->ArrangeCards(1.5f);
  dialogs->Then(platform::vbYes);
  Click(form->cmdexit);
  EXPECT_EQ(quits, 1);
  form.reset();
  StartWindow();
  EXPECT_EQ(form->Settings().SchemeName, "felt.col");
  EXPECT_EQ(table().CardWidth, 608);
}

}  // namespace
}  // namespace pemberlux
