#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

#include "common/about_form.h"
#include "common/help_form.h"
#include "common/program_shell.h"
#include "common/testing/program_folder_test.h"

namespace common {
namespace {

enum class Doing { Idle, Asking };

int iconsDrawn = 0;

QPixmap DrawIcon() {
  ++iconsDrawn;
  QPixmap icon(16, 16);
  icon.fill(Qt::red);
  return icon;
}

// A main window as the programs hold the shell: a member, with the window's own busy state. A
// QMainWindow, as the puzzles' windows are.
class ShellWindow : public QMainWindow {
 public:
  explicit ShellWindow(ProgramContext& ctx) : shell(ctx, *this, "sample", &DrawIcon) {
    shell.SetAskingState(doing, Doing::Asking);
    shell.SetMessageBox([this](const std::string& prompt, const std::string&) {
      asked.push_back(prompt);
      doingWhenAsked = doing;
      return platform::vbYes;
    });
    shell.SetQuitHandler([this] { ++quits; });
    timer = new QTimer(this);
    timer->start(1000);
  }

  ProgramShell shell;
  Doing doing = Doing::Idle;
  Doing doingWhenAsked = Doing::Idle;
  std::vector<std::string> asked;
  QTimer* timer = nullptr;
  int quits = 0;
};

class ProgramShellTest : public testing::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    ctx->ProductName = "Sample";
    // A folder given without its separator, as a caller may.
    ctx->AppPath.pop_back();
    iconsDrawn = 0;
    window = std::make_unique<ShellWindow>(*ctx);
  }
  void TearDown() override {
    window.reset();
    ProgramFolderTest::TearDown();
  }

  std::unique_ptr<ShellWindow> window;
};

// Every window of the program wears the program's icon from its first showing: a notice shown
// while the main window is still being made, a box with no owner; the main window takes it on
// its first turn, and nothing draws it before a window needs it.
TEST_F(ProgramShellTest, EveryWindowWearsTheProgramsIconFromItsFirstShowing) {
  const QImage icon = DrawIcon().toImage();
  iconsDrawn = 0;
  QDialog notice(window.get());
  QDialog ownerless;
  EXPECT_EQ(iconsDrawn, 0);

  notice.show();
  EXPECT_EQ(notice.windowIcon().pixmap(16).toImage(), icon);
  EXPECT_TRUE(window->windowIcon().isNull()) << "the main window's waits for its first turn";
  ownerless.show();
  EXPECT_EQ(ownerless.windowIcon().pixmap(16).toImage(), icon);
  EXPECT_EQ(iconsDrawn, 1) << "drawn once for all";

  window->show();
  window->shell.FinishStartUp();
  EXPECT_EQ(window->windowIcon().pixmap(16).toImage(), icon);
  EXPECT_EQ(iconsDrawn, 1);
}

TEST_F(ProgramShellTest, PaintingWaitsForTheFirstTurnAfterTheWindowShowsWhereTheDeferredStepsRunInOrder) {
  std::vector<std::string> ran;
  ProgramShell& shell = window->shell;
  shell.DeferToFirstTurn([&] {
    ran.push_back("measure");
    // A step may defer another; it runs in the same turn, after those already waiting.
    shell.DeferToFirstTurn([&] { ran.push_back("late"); });
  });
  shell.DeferToFirstTurn([&] { ran.push_back("draw"); });
  EXPECT_EQ(ctx->AppPath.back(), '/');
  EXPECT_EQ(window->windowTitle(), "Sample");

  // The event loop turning while the window is still being built (a question at start) starts
  // nothing.
  QCoreApplication::processEvents();
  EXPECT_TRUE(ran.empty());
  EXPECT_FALSE(window->updatesEnabled());
  EXPECT_EQ(iconsDrawn, 0);

  window->show();
  EXPECT_TRUE(ran.empty());
  EXPECT_FALSE(window->updatesEnabled()) << "nothing is painted before the steps have run";
  QCoreApplication::sendPostedEvents(window.get());
  EXPECT_EQ(ran, (std::vector<std::string>{"measure", "draw", "late"}));
  EXPECT_TRUE(shell.StartUpFinished());
  EXPECT_TRUE(window->updatesEnabled());
  EXPECT_EQ(iconsDrawn, 1);
  EXPECT_FALSE(window->windowIcon().isNull());

  // Once the turn has passed, a step runs at once; the turn itself never comes again.
  shell.DeferToFirstTurn([&] { ran.push_back("after"); });
  shell.FinishStartUp();
  EXPECT_EQ(ran.back(), "after");
  EXPECT_EQ(ran.size(), 4u);
  EXPECT_EQ(iconsDrawn, 1);
}

// The window maps with a strip where the bar will stand, so that it keeps its size when the bar
// comes; the bar, filled at once, is laid out only on the first turn. One taller than the strip (a
// larger font) pushes the client area down before anything is painted.
TEST_F(ProgramShellTest, AMenuBarMadeForTheFirstTurnTakesThePlaceKeptForItThen) {
  auto* central = new QWidget;
  central->setFixedSize(200, 100);
  window->setCentralWidget(central);
  QMenuBar* bar = MenuBarAtFirstTurn(*window, window->shell);
  QAction* exit = bar->addMenu("Sample")->addAction("Exit");
  QFont large = bar->font();
  large.setPointSize(3 * large.pointSize());
  bar->setFont(large);
  window->show();
  QWidget* strip = window->menuWidget();
  ASSERT_NE(strip, nullptr);
  EXPECT_NE(strip, bar);
  EXPECT_EQ(strip->height(), kMenuBarStartHeight);
  EXPECT_EQ(central->y(), kMenuBarStartHeight);
  EXPECT_FALSE(bar->isVisible());

  window->shell.FinishStartUp();
  EXPECT_EQ(window->menuBar(), bar);
  EXPECT_TRUE(bar->isVisible());
  EXPECT_EQ(bar->actions().front()->menu()->actions(), QList<QAction*>{exit});
  EXPECT_GT(bar->height(), kMenuBarStartHeight);
  EXPECT_EQ(central->y(), bar->height());
  EXPECT_EQ(window->height(), bar->height() + central->height());
}

TEST_F(ProgramShellTest, AQuestionAmongTheFirstTurnsStepsStandsOverThePaintedWindow) {
  bool paintingWhenAsked = false;
  window->shell.DeferToFirstTurn([&] {
    window->shell.Ask("Font missing", "vbok");
    paintingWhenAsked = window->updatesEnabled();
  });
  window->shell.FinishStartUp();
  EXPECT_TRUE(paintingWhenAsked);
  EXPECT_EQ(window->asked, (std::vector<std::string>{"Font missing"}));
}

TEST_F(ProgramShellTest, AskMarksTheWindowAsAskingOnlyWhileTheQuestionIsUp) {
  EXPECT_EQ(window->shell.Ask("Exit?", "vbyesno"), platform::vbYes);
  EXPECT_EQ(window->doingWhenAsked, Doing::Asking);
  EXPECT_EQ(window->doing, Doing::Idle);
}

TEST_F(ProgramShellTest, HelpAndAboutAreMadeOnFirstUseAndKeptForTheNext) {
  ProgramShell& shell = window->shell;
  EXPECT_EQ(shell.HelpForm(), nullptr);
  EXPECT_EQ(shell.AboutBox(), nullptr);
  EXPECT_EQ(iconsDrawn, 0);

  shell.ShowHelp();
  Form4* help = shell.HelpForm();
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->Tag().toStdString(), PathOf("sample.htm"));
  EXPECT_TRUE(help->isVisible());
  shell.ShowHelp();
  EXPECT_EQ(shell.HelpForm(), help);

  dialogs->Then(platform::vbOK, {}, "AboutForm").Then(platform::vbOK, {}, "AboutForm");
  shell.ShowAbout(AboutText("Sample", "A game of samples.\n\n"));
  AboutForm* about = shell.AboutBox();
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(
      dialogs->asked[0].prompt,
      "Sample - " + std::string(kReleaseDate) +
          "\n\nA game of samples.\n\n"
          "Free to use and to pass on unchanged. Sample comes without any warranty; you use it at your own risk.");
  EXPECT_EQ(about->Image1->pixmap().toImage(), shell.Icon().toImage());
  EXPECT_EQ(iconsDrawn, 1);
  shell.ShowAbout("another text");
  EXPECT_EQ(shell.AboutBox(), about);
  EXPECT_EQ(dialogs->asked.size(), 2u);
  EXPECT_EQ(window->doing, Doing::Idle);
}

TEST_F(ProgramShellTest, TheEndPutsAwayEveryWindowOfTheProgramAndQuitsOnce) {
  ProgramShell& shell = window->shell;
  window->show();
  shell.ShowHelp();
  auto* options = new QDialog(window.get());
  options->show();
  // A window made without a parent goes only when the shell was told of it.
  QWidget parentless;
  parentless.show();
  shell.Track(&parentless);
  QWidget stranger;
  stranger.show();

  window->close();
  EXPECT_EQ(window->quits, 1);
  EXPECT_TRUE(shell.Ending());
  EXPECT_FALSE(window->isVisible());
  EXPECT_FALSE(window->timer->isActive());
  EXPECT_FALSE(shell.HelpForm()->isVisible());
  EXPECT_FALSE(options->isVisible());
  EXPECT_FALSE(parentless.isVisible());
  EXPECT_TRUE(stranger.isVisible());

  // Exit after the close box, or a second close, ends nothing more.
  shell.EndProgram();
  window->close();
  EXPECT_EQ(window->quits, 1);
}

TEST_F(ProgramShellTest, AGuardedCloseBoxLeavesTheProgramRunningUntilTheWindowEndsIt) {
  bool busy = true;
  window->shell.SetCloseGuard([&] { return !busy; });
  window->show();
  window->close();
  EXPECT_EQ(window->quits, 0);
  EXPECT_TRUE(window->isVisible());
  busy = false;
  window->close();
  EXPECT_EQ(window->quits, 1);
}

}  // namespace
}  // namespace common
