#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QTimer>
#include <QUrl>

#include "platform/core/units.h"
#include "platform/qt_color.h"
#include "window_fixture.h"
#include "zolbery/board/board_picture.h"
#include "zolbery/board/status_line.h"
#include "zolbery/components/help_form.h"
#include "zolbery/components/msg_form.h"
#include "zolbery/ui/form6.h"
#include "zolbery/ui/pictures.h"

namespace zolbery {
namespace {

using testing::WindowTest;

TEST_F(WindowTest, FirstStartWithoutConfigurationWritesTheDefaultFileAndCreatesThreePiles) {
  dialogs->Then(platform::vbOK, {}, "MsgboxA");
  Form1& f = Open();
  ASSERT_EQ(dialogs->asked.size(), 1u);
  EXPECT_EQ(dialogs->asked[0].prompt, platform::settings::ReadFailedMessage(PathOf(kCfgFileName)));
  EXPECT_EQ(dialogs->asked[0].style, "vbcritical+vbok");
  EXPECT_EQ(ReadFile(kCfgFileName), CfgFile().Format(ZolberyConfig{}));
  EXPECT_EQ(f.windowTitle(), " Zolbery  ");
  EXPECT_EQ(f.Board().Board().PileCount(), 3);
  EXPECT_TRUE(f.Board().HasPuzzle());
  EXPECT_EQ(f.Combo1->currentText(), "3");
}

// Until the first turn of the event loop nothing is painted, and nothing the first frame does not
// show is made, nor anything that starts the font system (the pile count's box, the menu bar laid
// out); the window already has the size of the saved pile count, so the first frame shows the
// final layout, which the first puzzle does not change.
TEST_F(WindowTest, TheFirstFrameHasTheFinalSizeAndWaitsForTheIconAndTheDialogs) {
  ZolberyConfig fourPiles;
  fourPiles.PileCount = 4;
  fourPiles.MaxNumber = 12;
  WriteFile(kCfgFileName, CfgFile().Format(fourPiles));
  form = std::make_unique<Form1>(*ctx);
  form->show();
  EXPECT_FALSE(form->updatesEnabled());
  EXPECT_TRUE(form->windowIcon().isNull());
  EXPECT_EQ(form->findChild<MsgForm*>(), nullptr);
  EXPECT_EQ(form->findChild<Form6*>(), nullptr);
  EXPECT_EQ(form->findChild<QLineEdit*>(), nullptr);
  EXPECT_NE(qobject_cast<QMenuBar*>(form->menuWidget()), form->findChild<QMenuBar*>());
  const QSize firstFrame = form->centralWidget()->size();
  EXPECT_EQ(form->Board().Picture1->height(), platform::TwipsToPixels(BoardLayout::PictureHeightFor(4)));

  form->Shell().FinishStartUp();
  form->Timer1_Timer();
  EXPECT_TRUE(form->updatesEnabled());
  EXPECT_EQ(form->windowIcon().pixmap(32).toImage(), ProgramIcon().toImage());
  EXPECT_EQ(form->centralWidget()->size(), firstFrame);
  EXPECT_EQ(form->Board().Board().PileCount(), 4);
  EXPECT_EQ(form->Combo1->currentText(), "4");
  EXPECT_EQ(form->Combo1->count(), 4);
  EXPECT_EQ(form->Combo1->palette().color(QPalette::Base), platform::ToQColor(ctx->SchemeColors[3]));
  EXPECT_EQ(form->menuWidget(), form->findChild<QMenuBar*>());
  EXPECT_EQ(form->centralWidget()->y(), form->menuWidget()->height());
}

// The message box is made on its first question, long after the scheme coloured the window; it
// must wear the look given meanwhile.
TEST_F(WindowTest, TheMessageBoxMadeOnItsFirstQuestionHasTheWindowsLook) {
  WriteDefaultCfg();
  Form1& f = Open();
  ASSERT_EQ(f.findChild<MsgForm*>(), nullptr);
  dialogs->Then(platform::vbNo, {}, "MsgboxA");
  Click(f.cmdreset);
  ASSERT_EQ(dialogs->asked.size(), 1u);
  EXPECT_EQ(dialogs->asked[0].title, "Zolbery");
  MsgForm& box = f.MsgForm();
  EXPECT_EQ(box.BackColor(), ctx->SchemeColors[2]);
  EXPECT_EQ(box.FillColor(), ctx->SchemeColors[4]);
  EXPECT_EQ(box.ForeColor(), Form1::kDarkColor);
  EXPECT_EQ(box.FontSize(), 9.0f);
  EXPECT_EQ(box.FontName(), "Arial");
  EXPECT_FALSE(box.FontBold());
}

TEST_F(WindowTest, NewTakesThePileCountFromTheBoxAndAnythingElseAsThree) {
  WriteDefaultCfg();
  Form1& f = Open();
  const int threePileHeight = f.Board().Picture1->height();
  struct Case {
    const char* typed;
    int piles;
  };
  // The number at the front of the text counts, blanks before it skipped and the rest ignored.
  for (const Case& c : {Case{"5", 5}, Case{"9", 3}, Case{"6", 6}, Case{"four", 3}, Case{"4.4", 4}, Case{" 5x", 5},
                        Case{"4.5", 4}, Case{"", 3}, Case{"6", 6}, Case{"abc", 3}, Case{"5.5e0", 6}, Case{"3", 3}}) {
    f.Combo1->setCurrentText(c.typed);
    Click(f.cmdnew);
    EXPECT_EQ(f.Board().Board().PileCount(), c.piles) << c.typed;
    EXPECT_EQ(f.Settings().MaxNumber, MaxNumberFor(c.piles)) << c.typed;
    EXPECT_EQ(f.Combo1->currentText().toStdString(), std::to_string(c.piles)) << c.typed;
    EXPECT_EQ(f.Board().Picture1->height(),
              platform::TwipsToPixels(BoardLayout::PictureHeightFor(c.piles)))
        << c.typed;
  }
  EXPECT_EQ(f.Board().Picture1->height(), threePileHeight);
  EXPECT_TRUE(dialogs->asked.empty());
}

// The configuration file's procedures of the window: a save keeps the settings in memory, a read
// takes them back.
TEST_F(WindowTest, SavecfgFileWritesTheSettingsAndReadcfgFileTakesThemBack) {
  WriteDefaultCfg();
  Form1& f = Open();
  f.Settings().FontName = "Courier New";
  f.Settings().NumberFontSize = 20;
  const ZolberyConfig saved = f.Settings();
  f.SavecfgFile();
  EXPECT_EQ(ReadFile(kCfgFileName), CfgFile().Format(saved));

  f.Settings() = ZolberyConfig{};
  f.ReadcfgFile();
  EXPECT_EQ(f.Settings(), saved);
  EXPECT_TRUE(dialogs->asked.empty());
}

TEST_F(WindowTest, ResetAsksAndOnlyYesRestoresTheStart) {
  WriteDefaultCfg();
  Form1& f = Open();
  const PositionString start = f.Board().Creator().StartPosition;
  ASSERT_TRUE(f.Board().ShowSolution());
  while (f.Board().Activity() == BoardActivity::Replaying) f.Board().Timer2_Timer();
  const PositionString solved = f.Board().Board().BoardToString();

  dialogs->Then(platform::vbNo, {}, "MsgboxA");
  Click(f.cmdreset);
  EXPECT_EQ(dialogs->LastPrompt(), "Reset the puzzle?");
  EXPECT_EQ(f.Board().Board().BoardToString(), solved);

  dialogs->Then(platform::vbYes, {}, "MsgboxA");
  Click(f.cmdreset);
  EXPECT_EQ(f.Board().Board().BoardToString(), start);
  EXPECT_EQ(f.Board().Picture2->Text(), "Puzzle restored");
  EXPECT_TRUE(f.Board().BoardEnabled());
}

// While a replay runs or after it, the board takes no command but a reset: Options, New and a
// second replay do nothing, and the configuration is not touched.
TEST_F(WindowTest, CommandsWaitForTheReplay) {
  WriteDefaultCfg();
  Form1& f = Open();
  const PositionString start = f.Board().Creator().StartPosition;
  f.Combo1->setCurrentText("5");
  Click(f.cmdsolve);
  ASSERT_EQ(f.Board().Activity(), BoardActivity::Replaying);
  Click(f.cmdnew);
  f.mnucolsch->trigger();
  Click(f.cmdsolve);
  EXPECT_EQ(f.Board().Board().PileCount(), 3);
  EXPECT_EQ(f.Board().Creator().StartPosition, start);
  EXPECT_EQ(f.Board().ReplayStep(), 0);

  while (f.Board().Activity() == BoardActivity::Replaying) f.Board().Timer2_Timer();
  f.mnucolsch->trigger();
  EXPECT_TRUE(dialogs->asked.empty());

  dialogs->Then(platform::vbYes, {}, "MsgboxA");
  Click(f.cmdreset);
  dialogs->Then(platform::vbOK, {}, "Form6");
  f.mnucolsch->trigger();
  ASSERT_FALSE(dialogs->asked.empty());
  EXPECT_EQ(dialogs->asked.back().kind, "Form6");
}

// The board gives up the focus while a replay runs and after it; the keys typed then must not land
// in the pile-count box, whose text a focus passed on by the tab order would also select.
TEST_F(WindowTest, KeysDuringAndAfterAReplayLeaveThePileCountAlone) {
  WriteDefaultCfg();
  Form1& f = Open();
  ASSERT_EQ(f.focusWidget(), f.Board().Picture1);
  Click(f.cmdsolve);
  ASSERT_EQ(f.Board().Activity(), BoardActivity::Replaying);
  QTest::keyClicks(f.focusWidget(), "5");
  while (f.Board().Activity() == BoardActivity::Replaying) f.Board().Timer2_Timer();
  ASSERT_EQ(f.Board().Activity(), BoardActivity::Replayed);
  QTest::keyClicks(f.focusWidget(), "6");
  EXPECT_EQ(f.Combo1->currentText(), "3");
  EXPECT_FALSE(f.Combo1->lineEdit()->hasSelectedText());

  dialogs->Then(platform::vbYes, {}, "MsgboxA");
  Click(f.cmdreset);
  EXPECT_EQ(f.focusWidget(), f.Board().Picture1);
}

// The creator lets window events through; a command that arrives meanwhile does nothing.
TEST_F(WindowTest, CommandsWaitForTheCreation) {
  WriteDefaultCfg();
  Form1& f = Open();
  f.Combo1->setCurrentText("4");
  int let = 0;
  f.Board().PendingEvents = [&] {
    if (let++ > 0) return;
    f.Combo1->setCurrentText("6");
    Click(f.cmdnew);
    Click(f.cmdsolve);
    Click(f.cmdreset);
    f.mnucolsch->trigger();
    f.mnuabout->trigger();
    f.cmdexitx->trigger();
  };
  Click(f.cmdnew);
  EXPECT_GT(let, 0);
  EXPECT_EQ(f.Board().Board().PileCount(), 4);
  EXPECT_EQ(f.Board().Activity(), BoardActivity::Idle);
  EXPECT_TRUE(dialogs->asked.empty());
  EXPECT_EQ(quits, 0);
}

TEST_F(WindowTest, ExitAsksAndOnYesWritesTheSettings) {
  WriteDefaultCfg();
  Form1& f = Open();
  f.Combo1->setCurrentText("4");
  Click(f.cmdnew);

  dialogs->Then(platform::vbNo, {}, "MsgboxA");
  f.cmdexitx->trigger();
  EXPECT_EQ(dialogs->LastPrompt(), "Exit?");
  EXPECT_EQ(dialogs->asked.back().style, "vbQuestion + vbYesNo");
  EXPECT_EQ(quits, 0);
  EXPECT_EQ(ReadFile(kCfgFileName), CfgFile().Format(ZolberyConfig{}));

  dialogs->Then(platform::vbYes, {}, "MsgboxA");
  f.cmdexitx->trigger();
  EXPECT_EQ(quits, 1);
  ZolberyConfig expected;
  expected.PileCount = 4;
  expected.MaxNumber = 12;
  EXPECT_EQ(ReadFile(kCfgFileName), CfgFile().Format(expected));
}

TEST_F(WindowTest, TheCloseBoxEndsWithoutQuestionOrFile) {
  WriteDefaultCfg();
  Form1& f = Open();
  f.Combo1->setCurrentText("6");
  Click(f.cmdnew);
  f.close();
  EXPECT_EQ(quits, 1);
  EXPECT_TRUE(dialogs->asked.empty());
  EXPECT_EQ(ReadFile(kCfgFileName), CfgFile().Format(ZolberyConfig{}));
}

// A replay under way ends with the program: no pause of it runs on into a window put away.
TEST_F(WindowTest, TheCloseBoxEndsAReplayUnderWay) {
  WriteDefaultCfg();
  Form1& f = Open();
  Click(f.cmdsolve);
  ASSERT_TRUE(f.Board().Timer2->isActive());
  f.close();
  EXPECT_EQ(quits, 1);
  EXPECT_FALSE(f.Board().Timer2->isActive());
  EXPECT_FALSE(f.isVisible());
}

TEST_F(WindowTest, SolvingByMouseShowsAllDone) {
  WriteDefaultCfg();
  Form1& f = Open();
  // Replays the recorded solution with the player's two clicks on each step.
  BoardController& board = f.Board();
  const PuzzleCreator& creator = board.Creator();
  const BoardLayout& layout = board.Layout();
  const auto at = [&](int pile, int level) {
    return QPoint(platform::TwipsToPixels(layout.DiscLeft(pile, level) + BoardLayout::kDiscWidth / 2),
                  platform::TwipsToPixels(layout.DiscTop(pile, level) + BoardLayout::kDiscHeight / 2));
  };
  dialogs->Then(platform::vbOK, {}, "MsgboxA");
  for (int i = 0; i < creator.List2.ListCount(); ++i) {
    const auto move = ReadMove(creator.List2.List(i));
    ASSERT_TRUE(move);
    const PileBoard& b = board.Board();
    const QPoint block = at(move->to, b.PileHeight(move->to) - move->count + 1);
    QTest::mouseMove(board.Picture1, block);
    QTest::mouseClick(board.Picture1, Qt::LeftButton, {}, block);
    QTest::mouseClick(board.Picture1, Qt::LeftButton, {}, at(move->from, b.MaxNumber()));
  }
  EXPECT_TRUE(board.Board().CheckSolved());
  ASSERT_EQ(dialogs->asked.size(), 1u);
  EXPECT_EQ(dialogs->asked[0].prompt, kAllDoneText);
  EXPECT_EQ(dialogs->asked[0].style, kAllDoneStyle);
}

TEST_F(WindowTest, ASchemeNamedDefaultLeavesTheMenuBarUncoloured) {
  WriteDefaultCfg();
  Form1& f = Open();
  EXPECT_TRUE(f.menuBar()->autoFillBackground());
  // "Default.col" is not stored: the keys match exactly, so it is reported and the default named.
  dialogs->Then(platform::vbOK, {}, "MsgboxA");
  for (const char* scheme : {"Default", "xp", "default"}) {
    f.Settings().SchemeName = std::string(scheme) + ".col";
    f.Command2->click();
    const bool strong = std::string(scheme) == "xp";
    EXPECT_EQ(f.menuBar()->autoFillBackground(), strong) << scheme;
    EXPECT_EQ(f.menuBar()->palette().color(QPalette::Window),
              platform::ToQColor(strong ? ctx->SchemeColors[3] : platform::SystemColorValue(platform::kMenuBar)))
        << scheme;
  }
}

// The help window with Back and Forward, titled for the program, made again once its close box
// destroyed it.
TEST_F(WindowTest, HelpShowsTheShippedPageByItsFileUrlInTheProgramsOwnHelpWindow) {
  WriteDefaultCfg();
  Form1& f = Open();
  for (int opening = 0; opening < 2; ++opening) {
    f.mnuhelp->trigger();
    auto* help = dynamic_cast<Form4*>(f.Shell().HelpWidget());
    ASSERT_NE(help, nullptr) << opening;
    EXPECT_EQ(help->windowTitle(), "Zolbery Help");
    EXPECT_TRUE(help->isVisible());
    const QUrl url(help->WebBrowser1->Url());
    EXPECT_TRUE(url.isLocalFile());
    EXPECT_EQ(url.toLocalFile().toStdString(), PathOf("zolbery.htm"));
    help->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(f.Shell().HelpWidget(), nullptr);
  }
}

TEST_F(WindowTest, AboutShowsTheGameWithItsReleaseAndTheTerms) {
  WriteDefaultCfg();
  Form1& f = Open();
  dialogs->Then(platform::vbOK, {}, "AboutForm");
  f.mnuabout->trigger();
  ASSERT_EQ(dialogs->asked.size(), 1u);
  EXPECT_EQ(dialogs->asked[0].title, "About Zolbery");
  EXPECT_EQ(dialogs->asked[0].prompt,
            "Zolbery - December 2026\n"
            "\n"
            "A puzzle of numbers on piles. The numbers 1 to N stand scrambled on three to six piles; gather them on one "
            "pile, the largest at the bottom and 1 on top.\n"
            "A move takes the top two or three numbers of a pile, keeping their order, and puts them on top of another "
            "pile. New makes a fresh puzzle, Reset starts it again and Solve shows its solution step by step.\n"
            "\n"
            "Free to use and to pass on unchanged. Zolbery comes without any warranty; you use it at your own risk.");
  EXPECT_NE(ZolberyAboutText("Zolbery", "help@example.org").find("step by step.\n\nContact: help@example.org\n\nFree"),
            std::string::npos);
}

}  // namespace
}  // namespace zolbery
