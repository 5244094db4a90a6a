// Saving and loading games from the main window, and the second build's own files.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/box_control.h"
#include "common/help_form.h"
#include "common/scores_box.h"
#include "numberdeck/freecell/saved_game.h"
#include "platform/core/file_io.h"
#include "platform/dialogs.h"
#include "numberdeck/ui/card_label.h"
#include "window_fixture.h"

namespace quandrel {

using namespace numberdeck;
namespace {

// Adds three helpers to the window fixture: queued dialog answers followed by a click, a
// comparable snapshot of the table, and a sorted listing of the program folder.
class WindowFilesTest : public testing::WindowTest {
 protected:
  // Save Game, its message answered.
  void Save() {
    // The answer is queued before the click so that it is already waiting when the save shows its
    // report.
    dialogs->Then(platform::vbOK, "", "MsgboxA");
    Click(form->cmdSaveGame);
  }

  // Load Saved Game with path chosen in the file dialog and the message that follows answered.
  void Load(const std::string& path) {
    // Answers are used in the order they are queued: the file dialog gets vbOK and the path first,
    // then the message that reports the load gets vbOK.
    dialogs->Then(platform::vbOK, path, "OpenFile").Then(platform::vbOK, "", "MsgboxA");
    Click(form->cmdLoadGame);
  }

  // Everything the table shows and keeps: piles, labels, undo list.
  struct Snapshot {
    // The table's undo-record string for the current piles, the same form that the undo list
    // stores.
    std::string position;
    std::vector<std::string> undo;
    std::vector<QRect> shown;
    std::vector<bool> underlined;
    // The defaulted comparison checks all four fields, so one snapshot equality catches a change
    // in piles, undo entries, label geometry or underlining.
    bool operator==(const Snapshot&) const = default;
  };
  Snapshot Take() const {
    Snapshot s;
    const FreeCellTable& t = form->table();
    s.position = t.MakeUndoRecord();
    for (int i = 0; i < t.UndoList.ListCount(); ++i) s.undo.push_back(t.UndoList.List(i));
    // Each label index from 0 to kLabels-1 gets its on-screen rectangle and underline state
    // recorded, in index order.
    for (int i = 0; i < kLabels; ++i) {
      s.shown.push_back(form->cardy[static_cast<std::size_t>(i)]->geometry());
      s.underlined.push_back(form->cardy[static_cast<std::size_t>(i)]->FontUnderline());
    }
    return s;
  }

  std::vector<std::string> FilesInFolder() const {
    std::vector<std::string> names;
    // Only AppPath itself is listed, not its subfolders.
    for (const auto& entry : std::filesystem::directory_iterator(ctx->AppPath)) {
      names.push_back(entry.path().filename().string());
    }
    // directory_iterator gives no set order, so the names are sorted before two listings are
    // compared.
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(WindowFilesTest, ASavedGameIsWrittenUnderAFreeNameAndReadBack) {
  WriteCfg(SoundOnSettings());
  StartWindow("quandrel", true);
  // A move first, so that the position is not the deal's: a card into a free cell.
  const int card = form->table().TopCardOf(0);
  QTest::mouseClick(form->cardy[static_cast<std::size_t>(card)], Qt::RightButton);
  const Snapshot saved = Take();
  // The expected bytes are built from the live piles before saving, so the file can then be
  // compared exactly.
  const std::string expectedText = FormatGameFile(form->CurrentPiles(), form->CurrentPlaces());

  Save();
  // No saved game exists yet, so the first free number is 01.
  EXPECT_EQ(dialogs->LastPrompt(), "Game saved to file:\r\n" + PathOf("savedgame;01.gam"));
  EXPECT_EQ(dialogs->asked.back().style, "vbok+vbinformation");
  EXPECT_EQ(ReadFile("savedgame;01.gam"), expectedText);
  EXPECT_EQ(platform::SplitLines(expectedText).size(), 50u);
  EXPECT_EQ(Take(), saved) << "a save leaves the game and its undo list alone";
  // With 01 now taken, the second save moves on to 02 and does not overwrite 01.
  Save();
  EXPECT_EQ(dialogs->LastPrompt(), "Game saved to file:\r\n" + PathOf("savedgame;02.gam"));

  // Another game, then the saved one back.
  dialogs->Then(platform::vbYes, "", "MsgboxA");
  // vbYes answers the abandon-game question.
  Click(form->cmdnewgame);
  // The new deal must differ from the saved position, or the load below would prove nothing.
  ASSERT_NE(form->table().MakeUndoRecord(), saved.position);
  // Kept so the test can check that the file dialog and the load leave the working directory where
  // it was.
  const QString cwd = QDir::currentPath();
  Load(PathOf("savedgame;01.gam"));

  // The load's report is the last question, so the one before it is the file dialog; it carries
  // the filter in style and the starting folder in prompt.
  const platform::Question& dialog = dialogs->asked[dialogs->asked.size() - 2];
  EXPECT_EQ(dialog.title, "Quandrel");
  EXPECT_EQ(dialog.style, "Quandrel Game File (*.gam)");
  EXPECT_EQ(dialog.prompt, ctx->AppPath);
  EXPECT_EQ(dialogs->LastPrompt(), "Game restored from file:\r\n" + PathOf("savedgame;01.gam"));
  EXPECT_EQ(QDir::currentPath(), cwd);

  const FreeCellTable& t = form->table();
  EXPECT_EQ(t.MakeUndoRecord(), saved.position);
  // After a load, the undo list holds the loaded position as its only entry.
  ASSERT_EQ(t.UndoList.ListCount(), 1);
  EXPECT_EQ(t.UndoList.List(0), saved.position);
  EXPECT_EQ(Take().shown, saved.shown);
  EXPECT_EQ(form->CurrentActivity(), Activity::Idle);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);

  // Undo goes back to the loaded position, never to the game before it.
  sounds->played.clear();
  // The first undo removes the single entry and keeps the position; the second has nothing to take
  // back and plays the error sound.
  Click(form->cmdundo);
  EXPECT_EQ(t.MakeUndoRecord(), saved.position);
  EXPECT_EQ(t.UndoList.ListCount(), 0);
  Click(form->cmdundo);
  ASSERT_FALSE(sounds->played.empty());
  EXPECT_EQ(sounds->played.back(), PathOf("_error.wav"));
}

TEST_F(WindowFilesTest, SaveNeverReplacesAFileAndReportsAFailureAsOne) {
  WriteCfg(SoundOnSettings());
  StartWindow("quandrel", true);
  // Taking 01 with other bytes shows that a save skips a name already in use.
  WriteFile("savedgame;01.gam", "keep");
  Save();
  EXPECT_EQ(dialogs->LastPrompt(), "Game saved to file:\r\n" + PathOf("savedgame;02.gam"));
  EXPECT_EQ(ReadFile("savedgame;01.gam"), "keep");

  // Every numbered name taken: no file, and a message that says so.
  for (int n = 3; n <= 99; ++n) WriteFile("savedgame;" + std::string(n < 10 ? "0" : "") + std::to_string(n) + ".gam", "x");
  // The listing is taken before the failing save, to prove that it creates no file.
  const std::vector<std::string> before = FilesInFolder();
  Save();
  // rfind with position 0 is a prefix test: the fixed text must start the prompt, and the rest may
  // vary.
  EXPECT_EQ(dialogs->LastPrompt().rfind("Game could not be saved to file:", 0), 0u) << dialogs->LastPrompt();
  EXPECT_EQ(dialogs->asked.back().style, "vbcritical+vbok");
  EXPECT_EQ(FilesInFolder(), before);
  // The earlier save in 02 is still intact after the failed attempt.
  EXPECT_EQ(ReadFile("savedgame;02.gam").size(), 50u * 16u);
}

TEST_F(WindowFilesTest, ARefusedFileLeavesTheTableAsItWas) {
  WriteCfg(SoundOnSettings());
  StartWindow("quandrel", true);
  // A move before saving makes the saved position differ from the deal.
  QTest::mouseClick(form->cardy[static_cast<std::size_t>(form->table().TopCardOf(3))], Qt::RightButton);
  Save();
  const std::vector<std::string> good = platform::SplitLines(ReadFile("savedgame;01.gam"));
  ASSERT_EQ(good.size(), 50u);
  const auto join = [](const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines) text += l + "\r\n";
    return text;
  };
  std::vector<std::string> cut(good.begin(), good.end() - 1);
  std::vector<std::string> twice = good;
  twice[49] = twice[48];
  std::vector<std::string> pile20 = good;
  pile20[0].replace(0, 2, "20");
  std::vector<std::string> letters = good;
  letters[7][9] = 'x';

  struct Case {
    const char* what;
    std::string name;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {"a card left out", "cut.gam", join(cut)},
      {"a card listed twice", "twice.gam", join(twice)},
      {"a pile outside 0-19", "pile.gam", join(pile20)},
      {"a line that is not digits", "letters.gam", join(letters)},
      {"an empty file", "empty.gam", ""},
  };
  // All bad files are written before the new game, so the snapshot taken after it is the state
  // that each load must leave alone.
  for (const Case& c : cases) WriteFile(c.name, c.bytes);

  dialogs->Then(platform::vbYes, "", "MsgboxA");
  Click(form->cmdnewgame);
  // A move after the new deal gives the snapshot an undo history beyond the deal itself.
  QTest::mouseClick(form->cardy[static_cast<std::size_t>(form->table().TopCardOf(5))], Qt::RightButton);
  const Snapshot before = Take();

  std::vector<Case> all = cases;
  // missing.gam is never written, so its bytes field goes unused.
  all.push_back({"a file that is not there", "missing.gam", ""});
  for (const Case& c : all) {
    SCOPED_TRACE(c.what);
    dialogs->Then(platform::vbOK, PathOf(c.name), "OpenFile").Then(platform::vbOK, "", "MsgboxA");
    Click(form->cmdLoadGame);
    // The message must begin with the path followed by a line break; whatever comes after that is
    // left unchecked.
    EXPECT_EQ(dialogs->LastPrompt().rfind("Cannot load game file:\r\n" + PathOf(c.name) + "\r\n", 0), 0u)
        << dialogs->LastPrompt();
    EXPECT_EQ(dialogs->asked.back().style, "vbcritical+vbok");
    EXPECT_EQ(Take(), before);
    EXPECT_EQ(form->CurrentActivity(), Activity::Idle);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  }

  // A cancelled dialog does nothing at all.
  const std::size_t questions = dialogs->asked.size();
  // After a cancel, the file dialog is the only question asked, with no message afterwards.
  dialogs->Then(platform::vbCancel, "", "OpenFile");
  Click(form->cmdLoadGame);
  EXPECT_EQ(dialogs->asked.size(), questions + 1);
  EXPECT_EQ(Take(), before);
}

TEST_F(WindowFilesTest, ALoadedPositionShowsItsFoundationCardsAsSuch) {
  WriteCfg(SoundOnSettings());
  StartWindow("quandrel", true);
  // The spades 0 to 2 on their foundation, the rest in the columns, five a column.
  SavedPiles piles;
  // Pile 15 gets cards 0, 1 and 2 in that order.
  piles[15] = {0, 1, 2};
  int column = 0;
  for (int c = 3; c < kCards; ++c) {
    // The column index moves on after each fifth card: cards 3 to 7 go to column 0, cards 8 to 12
    // to column 1, and so on.
    piles[static_cast<std::size_t>(column)].push_back(c);
    if (piles[static_cast<std::size_t>(column)].size() == 5) ++column;
  }
  WriteFile("onfoundation.gam", FormatGameFile(piles, SavedCardPlaces{}));
  Load(PathOf("onfoundation.gam"));
  for (int c : {0, 1, 2}) {
    EXPECT_TRUE(form->cardy[static_cast<std::size_t>(c)]->FontUnderline()) << c;
    EXPECT_EQ(form->cardy[static_cast<std::size_t>(c)]->BorderStyle(), CardLabel::kNoBorder) << c;
  }
  // Card 2 lies on top of that pile and must stay visible.
  EXPECT_TRUE(form->cardy[2]->isVisible());

  // The same cards back in a column lose that look.
  SavedPiles columns;
  // c/5 puts cards 0 to 4 in column 0, so 0, 1 and 2 now lie in a column.
  for (int c = 0; c < kCards; ++c) columns[static_cast<std::size_t>(c / 5)].push_back(c);
  WriteFile("columns.gam", FormatGameFile(columns, SavedCardPlaces{}));
  Load(PathOf("columns.gam"));
  for (int c : {0, 1, 2}) {
    EXPECT_FALSE(form->cardy[static_cast<std::size_t>(c)]->FontUnderline()) << c;
    EXPECT_EQ(form->cardy[static_cast<std::size_t>(c)]->BorderStyle(), CardLabel::kSingleBorder) << c;
  }
}

TEST_F(WindowFilesTest, TheSecondBuildKeepsToItsOwnFiles) {
  // The name is set before the window is made. No wistrane configuration file is written, so
  // start-up reports it as missing, and the queued vbOK answers that report.
  ctx->ProductName = "Wistrane";
  dialogs->Then(platform::vbOK, "", "MsgboxA");
  StartWindow("wistrane", true);
  EXPECT_EQ(dialogs->LastPrompt(),
            "Configuration file:\r\n" + PathOf("wistrane.cfg") + "\r\ncould not be accessed, new file will be created");
  EXPECT_EQ(form->windowTitle(), "Wistrane");
  EXPECT_EQ(form->OptionsForm()->windowTitle(), "Wistrane Options");

  Click(form->cmdhelp);
  EXPECT_EQ(form->Shell().HelpForm()->Tag().toStdString(), PathOf("wistrane.htm"));
  EXPECT_EQ(form->Shell().HelpForm()->windowTitle(), "Wistrane Help");
  form->Shell().HelpForm()->Form_Activate();
  EXPECT_TRUE(form->Shell().HelpForm()->WebBrowser1->toPlainText().contains("Wistrane"));

  // Cancelling keeps the folder unchanged while the dialog's title and filter are checked.
  dialogs->Then(platform::vbCancel, "", "OpenFile");
  Click(form->cmdLoadGame);
  EXPECT_EQ(dialogs->asked.back().title, "Wistrane");
  EXPECT_EQ(dialogs->asked.back().style, "Wistrane Game File (*.gam)");

  dialogs->Then(platform::vbYes, "", "MsgboxA");
  Click(form->cmdnewgame);
  dialogs->Then(platform::vbYes, "", "MsgboxA");
  // vbYes confirms exit; the fixture's quit handler counts it instead of ending the process.
  Click(form->cmdexit);
  EXPECT_EQ(quits, 1);

  const std::vector<std::string> files = FilesInFolder();
  EXPECT_NE(std::find(files.begin(), files.end(), "wistrane.cfg"), files.end());
  EXPECT_NE(std::find(files.begin(), files.end(), "wistrane.sco"), files.end());
  // Apart from the shipped help page, no quandrel file may appear, so the second build writes only
  // its own names.
  for (const std::string& name : files) {
    // The help pages of both builds come with the test's data files.
    EXPECT_FALSE(name.rfind("quandrel.", 0) == 0 && name != "quandrel.htm") << name;
  }
}

}  // namespace
}  // namespace quandrel
