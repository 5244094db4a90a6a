// The main window's commands: the configuration file at start and at Exit, the close box, New
// Game, Scores, Help, About, and the options window applied through the hidden trigger.

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "common/about_form.h"
#include "common/box_control.h"
#include "common/help_form.h"
#include "common/scores_box.h"
#include "colorscheme/scheme_store.h"
#include "platform/core/file_io.h"
#include "platform/core/testing/lock_rules.h"
#include "platform/core/testing/scratch_files.h"
#include "platform/dialogs.h"
#include "platform/qt_color.h"
#include "numberdeck/ui/card_label.h"
#include "window_fixture.h"

namespace quandrel {

using namespace numberdeck;
namespace {

using platform::RGB;

class WindowCommandsTest : public testing::WindowTest {
 protected:
  std::vector<std::string> CfgLines() { return platform::SplitLines(ReadFile("quandrel.cfg")); }

  // Answers "Exit?" with Yes.
  void ExitWithYes() {
    // The answer has to be queued before the click, because Exit asks its question while Click
    // runs.
    dialogs->Then(platform::vbYes, "", "MsgboxA");
    Click(form->cmdexit);
  }

  // After picking the exact match, this calls List1_MouseUp directly, the handler the tests use to
  // make a pick take effect. ASSERT_EQ inside a void helper ends only the helper, so the caller
  // goes on after a failed lookup.
  void SelectScheme(Form6* options, const QString& name) {
    const QList<QListWidgetItem*> found = options->List1->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    options->List1->setCurrentItem(found.front());
    options->List1_MouseUp();
  }

  // The colours of a scheme of the folder's all.col as the window uses them.
  colorscheme::SchemeColorTable LoadedScheme(const std::string& key) {
    // Reads the scheme from the store in the application folder, not from the window, so the tests
    // compare against what is stored. EXPECT_TRUE does not stop the test, so the colours are
    // returned even when the read fails.
    const colorscheme::SchemeReadResult read = colorscheme::SchemeStore(ctx->AppPath).LoadColorScheme(key);
    EXPECT_TRUE(read.ok) << key;
    return read.colors;
  }
};

// --- The configuration file -------------------------------------------------------------------------

TEST_F(WindowCommandsTest, FirstStartWithoutAFileWritesTheDefaults) {
  // The missing file makes the start show one critical notice. Its OK answer must be queued before
  // StartWindow.
  dialogs->Then(platform::vbOK, "", "MsgboxA");
  StartWindow();

  ASSERT_EQ(dialogs->asked.size(), 1u);
  EXPECT_EQ(dialogs->asked[0].prompt,
            "Configuration file:\r\n" + PathOf("quandrel.cfg") + "\r\ncould not be accessed, new file will be created");
  EXPECT_EQ(dialogs->asked[0].style, "vbcritical+vbok");

  const std::string written = ReadFile("quandrel.cfg");
  const std::vector<std::string> lines = platform::SplitLines(written);
  ASSERT_EQ(lines.size(), 10u);
  // The first line holds the write time. It depends on the clock, so it is checked only by its
  // pattern and is left out of the byte comparison below.
  EXPECT_TRUE(std::regex_match(lines[0], std::regex(R"(\d\d-\d\d-\d{4} \d\d:\d\d:\d\d)"))) << lines[0];
  // Every line after the date as a new file has it, CR LF ended.
  const std::string expected = CfgFile().Format(CfgSettings{}, platform::testing::FixedTime());
  // Cutting both strings at their first CR LF drops the date line. The rest must then equal Format
  // of the default settings byte for byte, line ends included.
  EXPECT_EQ(written.substr(written.find("\r\n")), expected.substr(expected.find("\r\n")));
  EXPECT_EQ(lines[1].substr(0, 3), " 1 ");
  EXPECT_EQ(lines[1].substr(14, 10), " 16777215 ");
  EXPECT_EQ(lines[1].substr(28), " 0 ");
  EXPECT_EQ(lines[8], "default.col");
  EXPECT_EQ(lines[9], "arial");

  // The game starts with the defaults: sound off, design size.
  EXPECT_EQ(ctx->SoundOn, 0);
  // 400 is the card width at scale 1. The tests that load scale 1.5 expect 400 × 1.5 = 600.
  EXPECT_EQ(form->table().CardWidth, 400);
}

TEST_F(WindowCommandsTest, AFileThatCannotBeReadGivesWayToTheDefaults) {
  CfgSettings enlarged = SoundOnSettings();
  enlarged.ScaleFactor = 1.5f;
  enlarged.FontName = "courier new";
  const std::string whole = CfgFile().Format(enlarged, platform::testing::FixedTime());
  std::string cutAfterLine5 = whole;
  std::size_t at = 0;
  for (int line = 0; line < 5; ++line) at = cutAfterLine5.find("\r\n", at) + 2;
  cutAfterLine5.resize(at);
  std::string garbled = whole;
  // The first " 1.5" is the scale that Format wrote. It is swapped for four letters of the same
  // length, so only that field fails and the line layout stays intact.
  garbled.replace(garbled.find(" 1.5"), 4, "wide");

  struct Case {
    const char* what;
    std::string bytes;
  };
  // All three cases share one fixture. Each pass drops the previous window and the recorded
  // questions before writing its bytes, or their prompts would be counted again.
  for (const Case& c : {Case{"cut after line 5", cutAfterLine5}, Case{"a scale that is no number", garbled},
                        Case{"empty", ""}}) {
    SCOPED_TRACE(c.what);
    form.reset();
    dialogs->asked.clear();
    WriteFile("quandrel.cfg", c.bytes);
    dialogs->Then(platform::vbOK, "", "MsgboxA");
    StartWindow();
    ASSERT_EQ(dialogs->asked.size(), 1u);
    EXPECT_NE(dialogs->asked[0].prompt.find("new file will be created"), std::string::npos);
    // The values read before the fault are dropped as well.
    EXPECT_EQ(form->State().settings, CfgSettings{});
    EXPECT_EQ(ctx->SoundOn, 0);
    EXPECT_EQ(form->table().CardWidth, 400);
    // In the garbled case the font line is intact and names "courier new". The label still shows
    // "arial", so good lines after the fault are ignored too.
    EXPECT_EQ(form->cardy[0]->FontName(), "arial");
    // Each failed read rewrites the file with the defaults, so even the empty case ends with ten
    // lines.
    EXPECT_EQ(CfgLines().size(), 10u);
  }
}

TEST_F(WindowCommandsTest, AGoodFileSetsTheGame) {
  CfgSettings s = SoundOnSettings();
  s.ScaleFactor = 1.5f;
  s.CardTextColor = RGB(255, 255, 0);
  s.SuitColor[1] = RGB(10, 20, 30);
  s.SchemeName = "xp.col";
  WriteCfg(s);
  StartWindow();
  EXPECT_TRUE(dialogs->asked.empty());
  EXPECT_EQ(ctx->SoundOn, 1);
  // No question is asked, because both the file and xp.col read. The scale of 1.5 gives 600,
  // SuitColor[1] colours label 13's background and CardTextColor its text.
  EXPECT_EQ(form->table().CardWidth, 600);
  EXPECT_EQ(form->cardy[13]->BackColor(), RGB(10, 20, 30));
  EXPECT_EQ(form->cardy[13]->ForeColor(), RGB(255, 255, 0));
  // Only row 2 is compared here. The apply test checks every row.
  EXPECT_EQ(ctx->SchemeColors[2], LoadedScheme("xp.col")[2]);
}

// Where locks are mandatory (SMB), another program's change of the file refuses every read of it
// while it runs: the program that starts meanwhile waits for it to end, reads the file and keeps it.
TEST_F(WindowCommandsTest, AFileAnotherProgramIsChangingAtStartIsReadOnceTheChangeEndsAndKept) {
  CfgSettings s = SoundOnSettings();
  s.ScaleFactor = 1.5f;
  // The file is written before the kSmb rules are set up below, so that write is not subject to
  // them.
  WriteCfg(s);
  const std::string before = ReadFile("quandrel.cfg");
  const platform::testing::FileSystemRules rules(platform::testing::LockRules::kSmb);
  platform::testing::OtherProgramsChange other(PathOf("quandrel.cfg"));
  bool refused = false;
  {
    // The watch is called with each result. The first negative result marks the start meeting the
    // lock, and releases the other program so that the start's next attempt can read. The flag
    // keeps Release to a single call.
    const platform::testing::CallWatch watch(nullptr, nullptr, [&](int, long result) {
      if (result < 0 && !refused) {
        refused = true;
        other.Release();
      }
    });
    // The watch lives only in this block, so it is gone before the checks below.
    StartWindow();
  }
  EXPECT_TRUE(refused) << "the start never met the other program's lock";
  EXPECT_TRUE(other.Ended());
  EXPECT_TRUE(dialogs->asked.empty());
  EXPECT_EQ(form->table().CardWidth, 600);
  // The bytes are unchanged: the start read the file and did not rewrite it.
  EXPECT_EQ(ReadFile("quandrel.cfg"), before);
}

// A file that another program holds past the wait is in use, neither missing nor damaged: the run
// goes on with defaults, and nothing it writes replaces what the file holds.
TEST_F(WindowCommandsTest, AConfigurationFileAnotherProgramHoldsPastTheWaitIsToldInUseAndKept) {
  CfgSettings s = SoundOnSettings();
  s.ScaleFactor = 1.5f;
  s.SchemeName = "xp.col";
  WriteCfg(s);
  const std::string before = ReadFile("quandrel.cfg");
  const platform::testing::FileSystemRules rules(platform::testing::LockRules::kSmb);
  platform::testing::OtherProgramsChange other(PathOf("quandrel.cfg"));
  dialogs->Then(platform::vbOK, "", "MsgboxA");
  StartWindow();
  // Release is never called in this test, yet the other program is expected to have ended after
  // the start.
  EXPECT_TRUE(other.Ended());
  ASSERT_EQ(dialogs->asked.size(), 1u);
  EXPECT_EQ(dialogs->asked[0].prompt, "Configuration file:\r\n" + PathOf("quandrel.cfg") +
                                          "\r\nis in use by another program, options will not be saved");
  // The run uses the defaults, so the scheme is the default one although the held file names
  // xp.col.
  EXPECT_EQ(form->State().settings.SchemeName, CfgSettings{}.SchemeName);
  ExitWithYes();
  EXPECT_EQ(quits, 1);
  // Even though Exit is answered Yes and the program quits, the held file keeps its bytes.
  EXPECT_EQ(ReadFile("quandrel.cfg"), before);
}

TEST_F(WindowCommandsTest, AllColAndTheScoresFileAnotherProgramHoldsPastTheWaitAreKept) {
  CfgSettings s = SoundOnSettings();
  s.SchemeName = "xp.col";
  WriteCfg(s);
  // The scores line is stored encoded. It is read back below through PlainScoreLine and then
  // ParseScoreLine.
  WriteFile("quandrel.sco", "7B62143F2F7966626D6D7A66726E6D7A76677A\r\n");  // 04Feb2007 10 4 1 5
  const platform::testing::FileSystemRules rules(platform::testing::LockRules::kSmb);
  platform::testing::OtherProgramsChange colours(PathOf("all.col"));
  platform::testing::OtherProgramsChange scores(PathOf("quandrel.sco"));
  dialogs->Then(platform::vbOK, "", "MsgboxA");
  StartWindow("quandrel", true);
  EXPECT_TRUE(colours.Ended());
  EXPECT_TRUE(scores.Ended());
  ASSERT_EQ(dialogs->asked.size(), 1u);
  // There is one notice only: the held scores file raises no question, and the scheme failure
  // gives the reason.
  EXPECT_EQ(dialogs->asked[0].prompt, "Colour Scheme: xp.col could not be read: all.col is in use by another program");
  // Unlike a missing scheme, which falls back to default.col in the last test, a scheme that could
  // not be read keeps its name.
  EXPECT_EQ(form->State().settings.SchemeName, "xp.col");

  // A game abandoned after the hold joins the totals that the file holds.
  dialogs->Then(platform::vbYes, "", "MsgboxA");
  Click(form->cmdnewgame);
  const std::optional<common::ScoreTotals> totals = common::ParseScoreLine(common::PlainScoreLine(ReadFile("quandrel.sco")));
  ASSERT_TRUE(totals);
  // These counts include the abandoned game on top of the stored totals, so the file was rewritten
  // with the sum.
  EXPECT_EQ(totals->counts, (common::ScoreCounts{0, 11, 4, 1, 6}));
  ExitWithYes();
  // Exit saves xp.col even though its colours were never loaded.
  EXPECT_EQ(CfgLines()[8], "xp.col");
}

TEST_F(WindowCommandsTest, ExitAsksAndSavesTheCardSize) {
  WriteCfg(SoundOnSettings());
  const std::string before = ReadFile("quandrel.cfg");
  StartWindow("quandrel", true);
  // The scale is changed directly, without the options window, so that Exit has a new size to
  // save.
  form->ArrangeCards(1.5f);
  ASSERT_EQ(form->table().CardWidth, 600);

  // A No answer must leave everything as it was: no quit, the window still shown, and the file
  // byte-identical.
  dialogs->Then(platform::vbNo, "", "MsgboxA");
  Click(form->cmdexit);
  EXPECT_EQ(dialogs->LastPrompt(), "Exit?");
  EXPECT_EQ(dialogs->asked.back().style, "vbQuestion + vbYesNo");
  EXPECT_EQ(quits, 0);
  EXPECT_FALSE(form->isHidden());
  EXPECT_EQ(ReadFile("quandrel.cfg"), before);

  // The sounds are cleared so that only Exit's sounds remain: the menu sound, then the exit sound.
  sounds->played.clear();
  ExitWithYes();
  EXPECT_EQ(quits, 1);
  EXPECT_TRUE(form->isHidden());
  EXPECT_EQ(Played(), (std::vector<std::string>{"_menu.wav", "_exit.wav"}));
  const std::vector<std::string> lines = CfgLines();
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[2], " 1.5 ");
  EXPECT_EQ(lines[1].substr(28), " 1 ");
}

TEST_F(WindowCommandsTest, AFileThatCannotBeWrittenIsReportedAndTheProgramStillEnds) {
  // A folder where the file should be: no one, not even root, can read or write the file there.
  std::filesystem::create_directory(PathOf("quandrel.cfg"));
  const std::string cannotSave =
      "Configuration file:\r\n" + PathOf("quandrel.cfg") + "\r\ncould not be accessed, options not saved";

  // At start the promised new file cannot be made either, and the notice says so.
  dialogs->Then(platform::vbOK, "", "MsgboxA").Then(platform::vbOK, "", "MsgboxA");
  StartWindow("quandrel", true);
  ASSERT_EQ(dialogs->asked.size(), 2u);
  EXPECT_NE(dialogs->asked[0].prompt.find("new file will be created"), std::string::npos);
  EXPECT_EQ(dialogs->asked[1].prompt, cannotSave);
  EXPECT_EQ(form->State().settings, CfgSettings{});

  // Yes answers "Exit?" (asked[2]) and OK answers the save failure (asked[3]). The program quits
  // after the failure.
  dialogs->Then(platform::vbYes, "", "MsgboxA").Then(platform::vbOK, "", "MsgboxA");
  Click(form->cmdexit);
  ASSERT_EQ(dialogs->asked.size(), 4u);
  EXPECT_EQ(dialogs->asked[3].prompt, cannotSave);
  EXPECT_EQ(dialogs->asked[3].style, "vbcritical+vbok");
  EXPECT_EQ(quits, 1);
  EXPECT_TRUE(std::filesystem::is_directory(PathOf("quandrel.cfg")));
}

TEST_F(WindowCommandsTest, TheCloseBoxEndsAtOnceWithoutQuestionOrFile) {
  WriteCfg(SoundOnSettings());
  const std::string before = ReadFile("quandrel.cfg");
  StartWindow("quandrel", true);
  form->ArrangeCards(1.5f);
  // The About box is recorded as a question, so asked holds one entry before close, and the close
  // must add none.
  dialogs->Then(platform::vbOK, "", "AboutForm");
  Click(form->cmdabout);
  Click(form->cmdhelp);
  ASSERT_NE(form->Shell().HelpForm(), nullptr);

  // This is the close box. The scale of 1.5 set above is not saved, and no "Exit?" is asked.
  form->close();
  EXPECT_EQ(quits, 1);
  EXPECT_EQ(dialogs->asked.size(), 1u) << "no question";
  EXPECT_EQ(ReadFile("quandrel.cfg"), before);
  EXPECT_TRUE(form->Shell().HelpForm()->isHidden()) << "the program's other windows close with it";
}

// --- New Game, Scores, Help, About ------------------------------------------------------------------

TEST_F(WindowCommandsTest, NewGameCountsALossOnlyWhenTheGameIsAbandoned) {
  WriteCfg(SoundOnSettings());
  StartWindow("quandrel", true);
  form->ArrangeCards(1.5f);
  // The undo record serialises the current deal and serves as a fingerprint to tell whether the
  // table changed.
  const std::string dealt = form->table().MakeUndoRecord();

  dialogs->Then(platform::vbNo, "", "MsgboxA");
  Click(form->cmdnewgame);
  EXPECT_EQ(dialogs->LastPrompt(), "Abandon current game?");
  EXPECT_EQ(dialogs->asked.back().style, "vbquestion+vbyesno");
  EXPECT_EQ(form->table().MakeUndoRecord(), dealt);
  EXPECT_EQ(form->Score1->ThisSession(1)->text(), "0");

  sounds->played.clear();
  dialogs->Then(platform::vbYes, "", "MsgboxA");
  Click(form->cmdnewgame);
  // Abandoning raises session counters 1 and 4 to 1, while counter 2 stays 0.
  EXPECT_EQ(form->Score1->ThisSession(1)->text(), "1");
  EXPECT_EQ(form->Score1->ThisSession(4)->text(), "1");
  EXPECT_EQ(form->Score1->ThisSession(2)->text(), "0");
  const FreeCellTable& t = form->table();
  EXPECT_NE(t.MakeUndoRecord(), dealt);
  // A fresh deal leaves exactly one entry in the undo list.
  EXPECT_EQ(t.UndoList.ListCount(), 1);
  EXPECT_EQ(Played(), (std::vector<std::string>{"_menu.wav", "_shuf.wav"}));
  // The new deal lies on the enlarged table's places.
  for (int k = 0; k < kColumns; ++k) {
    // Stack k's first list entry is the bottom card's index, as text. Its label and widget must
    // sit at the column position of the 1.5 layout.
    const int bottom = std::stoi(t.Stacks[static_cast<std::size_t>(k)].List(0));
    EXPECT_EQ(t.Labels[static_cast<std::size_t>(bottom)].Left, t.StackLeft[k]);
    EXPECT_EQ(form->cardy[static_cast<std::size_t>(bottom)]->Left(), t.StackLeft[k]);
  }
  EXPECT_EQ(t.CardWidth, 600);
  EXPECT_EQ(form->CurrentActivity(), Activity::Idle);
  // No override cursor may be left set once the deal is done.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(WindowCommandsTest, ScoresShowsTheScoreBoxAboveTheCardsAndCloseHidesIt) {
  WriteCfg(SoundOnSettings());
  StartWindow("quandrel", true);
  Click(form->cmdscore);
  ASSERT_FALSE(form->Score1->isHidden());
  EXPECT_EQ(Played().back(), "_menu.wav");
  // Nothing lies over the box: the table surface finds the box at its centre.
  const QPoint centre = form->Score1->geometry().center();
  // childAt returns the topmost widget at the point. A card lying over the box would be returned
  // instead of the box or one of its children.
  QWidget* found = form->Picture2->childAt(centre);
  ASSERT_NE(found, nullptr);
  EXPECT_TRUE(found == form->Score1 || form->Score1->isAncestorOf(found));
  // A later layout keeps it in front.
  form->ArrangeCards(1.0f);
  found = form->Picture2->childAt(form->Score1->geometry().center());
  EXPECT_TRUE(found == form->Score1 || form->Score1->isAncestorOf(found));

  Click(form->Score1->Command1());
  EXPECT_TRUE(form->Score1->isHidden());
}

TEST_F(WindowCommandsTest, HelpShowsTheProgramsPageWithoutBlocking) {
  WriteCfg(SoundOnSettings());
  StartWindow("quandrel", true);
  Click(form->cmdhelp);
  common::Form4* help = form->Shell().HelpForm();
  ASSERT_NE(help, nullptr);
  // Nothing was asked, so opening help did not wait on a dialog.
  EXPECT_TRUE(dialogs->asked.empty()) << "the help window is not modal";
  EXPECT_FALSE(help->isHidden());
  EXPECT_EQ(help->Tag().toStdString(), PathOf("quandrel.htm"));
  // Form_Activate is called directly to load the page named in Tag. The browser's URL then ends
  // with that file's name.
  help->Form_Activate();
  EXPECT_TRUE(help->WebBrowser1->LocationURL().endsWith("/quandrel.htm")) << help->WebBrowser1->LocationURL().toStdString();
  EXPECT_TRUE(help->WebBrowser1->toPlainText().contains("Quandrel"));
  EXPECT_EQ(form->CurrentActivity(), Activity::Idle);
}

TEST_F(WindowCommandsTest, AboutShowsTheProductTheDateAndTheRules) {
  WriteCfg(SoundOnSettings());
  StartWindow("quandrel", true);
  dialogs->Then(platform::vbOK, "", "AboutForm");
  Click(form->cmdabout);
  ASSERT_EQ(dialogs->asked.size(), 1u);
  const std::string text = dialogs->asked[0].prompt;
  // rfind with position 0 succeeds only at the start, so the text must begin with "Quandrel - ".
  EXPECT_EQ(text.rfind("Quandrel - ", 0), 0u) << text;
  EXPECT_TRUE(std::regex_search(text, std::regex(R"(20\d\d)")));
  EXPECT_NE(text.find("free cell"), std::string::npos);
  EXPECT_EQ(dialogs->asked[0].title, "About Quandrel");
  // Nothing cleared the sounds, so the first sound comes from the start and the second from the
  // About click.
  EXPECT_EQ(Played(), (std::vector<std::string>{"_shuf.wav", "_menu.wav"}));
}

// --- Options, the trigger and the colour scheme -----------------------------------------------------

TEST_F(WindowCommandsTest, ApplyRecoloursTheCardsAndTheWindowInTheChosenScheme) {
  WriteCfg(SoundOnSettings());
  StartWindow("quandrel", true);
  // The options window already exists after the start, and its scheme list was filled then.
  Form6* options = form->OptionsForm();
  ASSERT_NE(options, nullptr);
  const platform::Color yellow = RGB(200, 180, 0);
  const QList<QListWidgetItem*> xp = options->List1->findItems("xp", Qt::MatchExactly);
  ASSERT_EQ(xp.size(), 1) << "the start-up filled the scheme list";

  // Inside the modal window: colour suit 3, pick the scheme xp, Apply, then close the window.
  dialogs->ThenShow("Form6");
  // Click does not return while the modal window is open. The steps inside it are queued with a
  // zero-delay timer that fires while it runs.
  QTimer::singleShot(0, [&] {
    options->NumCol[2]->click();
    options->ColPik2_SelColor(yellow);
    SelectScheme(options, "xp");
    options->command3_MouseUp();
    options->command4_MouseUp();
  });
  Click(form->cmdopts);

  EXPECT_EQ(form->State().settings.SchemeName, "xp.col");
  const colorscheme::SchemeColorTable expected = LoadedScheme("xp.col");
  for (int i = 0; i < colorscheme::kSchemeRowCount; ++i) EXPECT_EQ(ctx->SchemeColors[i], expected[i]) << "row " << i;
  // Only labels 20 to 29 take the picked colour. Label 10 keeps SuitColor[1], so the pick changed
  // a single suit.
  for (int c = 20; c < 30; ++c) EXPECT_EQ(form->cardy[static_cast<std::size_t>(c)]->BackColor(), yellow) << c;
  EXPECT_EQ(form->cardy[10]->BackColor(), form->State().settings.SuitColor[1]);
  // The buttons and label 55 use scheme row 4 and the table surface uses row 2. The message form
  // takes its back and fill colours from rows 2 and 4, while its text colour and font stay fixed.
  for (common::BoxControl* b : form->Buttons()) EXPECT_EQ(b->BackColor(), expected[4]);
  EXPECT_EQ(form->cardy[55]->BackColor(), expected[4]);
  EXPECT_EQ(form->Picture2->palette().color(QPalette::Window), platform::ToQColor(expected[2]));
  EXPECT_EQ(form->MsgForm.Form().BackColor(), expected[2]);
  EXPECT_EQ(form->MsgForm.Form().FillColor(), expected[4]);
  EXPECT_EQ(form->MsgForm.Form().ForeColor(), RGB(28, 28, 28));
  EXPECT_EQ(form->MsgForm.Form().FontName(), "Arial");
  EXPECT_EQ(form->CurrentActivity(), Activity::Idle);

  // Exit keeps what was applied.
  ExitWithYes();
  const std::vector<std::string> lines = CfgLines();
  EXPECT_EQ(lines[5], platform::SplitLines(CfgFile().Format(form->State().settings, platform::testing::FixedTime()))[5]);
  EXPECT_EQ(lines[5], " " + std::to_string(yellow) + " ");
  EXPECT_EQ(lines[8], "xp.col");
}

TEST_F(WindowCommandsTest, APreviewWithoutApplyChangesNeitherTheWindowNorTheSavedScheme) {
  WriteCfg(SoundOnSettings());
  StartWindow("quandrel", true);
  Form6* options = form->OptionsForm();
  // The applied colours are copied before the window opens, to show afterwards that the previews
  // were undone.
  const auto applied = ctx->SchemeColors;

  dialogs->ThenShow("Form6");
  QTimer::singleShot(0, [&] {
    SelectScheme(options, "winclassic");
    // The contrast changes only the preview and is never applied.
    options->ContrastV->setValue(150);
    // A preview of a scheme the file lacks reports it and changes nothing that Exit saves.
    options->List1->addItem("gone");
    // This notice is recorded under "MsgBox", unlike the "MsgboxA" notices elsewhere.
    dialogs->Then(platform::vbOK, "", "MsgBox");
    SelectScheme(options, "gone");
    options->command4_MouseUp();
  });
  Click(form->cmdopts);

  EXPECT_EQ(dialogs->asked.back().prompt, "Color Scheme: gone.col not found");
  EXPECT_EQ(form->State().settings.SchemeName, "default.col");
  // Closing without Apply restores the colours that were in force before the window opened.
  EXPECT_EQ(ctx->SchemeColors, applied) << "the previews end with the window";
  EXPECT_EQ(form->Picture2->palette().color(QPalette::Window), platform::ToQColor(applied[2]));
  ExitWithYes();
  EXPECT_EQ(CfgLines()[8], "default.col");
}

TEST_F(WindowCommandsTest, ASchemeThatIsNotStoredFallsBackToTheDefault) {
  CfgSettings s = SoundOnSettings();
  s.SchemeName = "gone.col";
  WriteCfg(s);
  dialogs->Then(platform::vbOK, "", "MsgboxA");
  StartWindow();
  ASSERT_EQ(dialogs->asked.size(), 1u);
  EXPECT_EQ(dialogs->asked[0].prompt, "Colour Scheme: gone.col not found");
  // The start notice for a missing scheme uses "vbcritical" with no OK flag.
  EXPECT_EQ(dialogs->asked[0].style, "vbcritical");
  EXPECT_EQ(form->State().settings.SchemeName, "default.col");
  const colorscheme::SchemeColorTable fallback = LoadedScheme("default.col");
  for (int i = 0; i < colorscheme::kSchemeRowCount; ++i) EXPECT_EQ(ctx->SchemeColors[i], fallback[i]) << "row " << i;

  // The same through the trigger, after a scheme was applied.
  form->State().settings.SchemeName = "xp.col";
  form->PressApplyTrigger();
  EXPECT_EQ(ctx->SchemeColors[2], LoadedScheme("xp.col")[2]);
  // The name keeps its capital letter. It is still not found, and the prompt repeats it as given
  // before the fallback to default.col.
  form->State().settings.SchemeName = "Gone.col";
  dialogs->Then(platform::vbOK, "", "MsgboxA");
  form->PressApplyTrigger();
  EXPECT_EQ(dialogs->LastPrompt(), "Colour Scheme: Gone.col not found");
  EXPECT_EQ(form->State().settings.SchemeName, "default.col");
  EXPECT_EQ(ctx->SchemeColors[2], fallback[2]);
}

}  // namespace
}  // namespace quandrel
