#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "colorscheme/scheme_store.h"
#include "common/about_form.h"
#include "common/help_form.h"
#include "common/module1.h"
#include "common/msg_form.h"
#include "common/program_shell.h"
#include "common/testing/program_folder_test.h"
#include "platform/qt_color.h"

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
  explicit ShellWindow(ProgramContext& ctx) : shell(ctx, *this, &DrawIcon) {
    shell.SetAskingState(doing, Doing::Asking);
    shell.SetMessageBox([this](const std::string& prompt, const std::string& typ) {
      asked.push_back(prompt);
      kinds.push_back(typ);
      doingWhenAsked = doing;
      return answer;
    });
    shell.SetQuitHandler([this] { ++quits; });
    timer = new QTimer(this);
    timer->start(1000);
  }

  ProgramShell shell;
  Doing doing = Doing::Idle;
  Doing doingWhenAsked = Doing::Idle;
  std::vector<std::string> asked;
  std::vector<std::string> kinds;
  int answer = platform::vbYes;
  QTimer* timer = nullptr;
  int quits = 0;
};

class ProgramShellTest : public testing::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    ctx->ProductName = "Sample";
    ctx->ProductFile = "sample";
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
  // Timers deeper in the window, and in a window of the program made without a parent.
  auto* board = new QWidget(new QWidget(window.get()));
  auto* replay = new QTimer(board);
  replay->start(1000);
  auto* blink = new QTimer(&parentless);
  blink->start(1000);

  window->close();
  EXPECT_EQ(window->quits, 1);
  EXPECT_TRUE(shell.Ending());
  EXPECT_FALSE(window->isVisible());
  EXPECT_FALSE(window->timer->isActive());
  EXPECT_FALSE(replay->isActive());
  EXPECT_FALSE(blink->isActive());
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

// A help window of a program's own kind, destroyed by its close box.
class OwnHelp : public QWidget, public HelpWindow {
 public:
  OwnHelp() : QWidget(nullptr, Qt::Window) { setAttribute(Qt::WA_DeleteOnClose); }
  void ShowPage(const std::string& path) override {
    pages.push_back(path);
    show();
  }
  std::vector<std::string> pages;
};

TEST_F(ProgramShellTest, HelpOfAProgramsOwnKindIsMadeAgainOnceItsCloseBoxDestroyedIt) {
  ProgramShell& shell = window->shell;
  int made = 0;
  const auto make = [&] {
    ++made;
    auto* help = new OwnHelp;
    shell.Track(help);
    return help;
  };
  shell.ShowHelp(make);
  shell.ShowHelp(make);
  auto* help = dynamic_cast<OwnHelp*>(shell.HelpWidget());
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(help->pages, (std::vector<std::string>{PathOf("sample.htm"), PathOf("sample.htm")}));
  EXPECT_EQ(shell.HelpForm(), nullptr);

  help->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(shell.HelpWidget(), nullptr);
  shell.ShowHelp(make);
  EXPECT_EQ(made, 2);
  ASSERT_NE(shell.HelpWidget(), nullptr);
  EXPECT_TRUE(shell.HelpWidget()->isVisible());
  delete shell.HelpWidget();
}

// The settings of a sample program: a scheme key and a number.
struct SampleSettings {
  std::string SchemeName = "default.col";
  int Count = 3;
};

const platform::settings::File<SampleSettings>& SampleFile() {
  static const auto file = platform::settings::File<SampleSettings>(2)
                               .Text(1, &SampleSettings::SchemeName)
                               .Whole(2, &SampleSettings::Count, platform::settings::Rule::Clamp(1, 9));
  return file;
}

class ShellSettingsTest : public ProgramShellTest {
 protected:
  void Keep(platform::settings::Report saveNotice = {}) {
    window->shell.KeepSettings(SettingsFile<SampleSettings>{.name = "sample.cfg",
                                                            .layout = &SampleFile(),
                                                            .record = &settings,
                                                            .saveNotice = std::move(saveNotice),
                                                            .fresh = [] { return SampleSettings{"fresh.col", 5}; }});
  }
  SampleSettings settings;
};

TEST_F(ShellSettingsTest, AFileThatCannotBeReadIsReportedAndWrittenAnewFromTheFreshSettings) {
  Keep();
  settings.Count = 7;
  EXPECT_FALSE(window->shell.ReadSettings());
  EXPECT_EQ(window->asked, (std::vector<std::string>{platform::settings::ReadFailedMessage(PathOf("sample.cfg"))}));
  EXPECT_EQ(window->kinds, (std::vector<std::string>{"vbcritical+vbok"}));
  EXPECT_EQ(settings.SchemeName, "fresh.col");
  EXPECT_EQ(settings.Count, 5);
  EXPECT_EQ(ReadFile("sample.cfg"), "fresh.col\r\n 5 \r\n");

  WriteFile("sample.cfg", "ocean.col\r\n 12 \r\n");
  EXPECT_TRUE(window->shell.ReadSettings());
  EXPECT_EQ(settings.SchemeName, "ocean.col");
  EXPECT_EQ(settings.Count, 9);
  EXPECT_EQ(window->asked.size(), 1u);
}

// A window that uses the shell out of order (a file never declared, a question before its box) or
// asks in a style no box knows is stopped at once, in every build, instead of going on with nothing
// read or asked, or with a question that cannot be answered Yes.
TEST_F(ProgramShellTest, MisuseStopsTheProgramInEveryBuild) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  QWidget plain;
  ProgramShell bare(*ctx, plain);
  EXPECT_DEATH(bare.ReadSettings(), "KeepSettings");
  EXPECT_DEATH(bare.SaveSettings(), "KeepSettings");
  EXPECT_DEATH(bare.Ask("Exit?", "vbyesno"), "SetMessageBox");
  bare.SetMessageBox([](const std::string&, const std::string&) { return platform::vbYes; });
  EXPECT_DEATH(bare.Ask("Exit?", "vbyesnoo"), "only keywords");
  EXPECT_DEATH(bare.Ask("Exit?", "4"), "only keywords");
  EXPECT_EQ(bare.Ask("Exit?", " vbQuestion + vbYesNo "), platform::vbYes);
}

TEST_F(ShellSettingsTest, ExitAsksThenKeepsTheGameSavesAndEndsAndANoLeavesEverythingAsItWas) {
  Keep();
  std::vector<std::string> steps;
  window->shell.DeclareExit({.kind = "vbYesNo",
                             .beforeSave =
                                 [&] {
                                   steps.push_back("keep");
                                   settings.Count = 2;
                                 },
                             .farewell = [&] { steps.push_back("farewell " + ReadFile("sample.cfg")); }});
  window->answer = platform::vbNo;
  EXPECT_FALSE(window->shell.Exit());
  EXPECT_EQ(window->asked, (std::vector<std::string>{"Exit?"}));
  EXPECT_EQ(window->kinds, (std::vector<std::string>{"vbYesNo"}));
  EXPECT_TRUE(steps.empty());
  EXPECT_FALSE(FileExists(PathOf("sample.cfg")));
  EXPECT_EQ(window->quits, 0);

  window->answer = platform::vbYes;
  EXPECT_TRUE(window->shell.Exit());
  EXPECT_EQ(steps, (std::vector<std::string>{"keep", "farewell default.col\r\n 2 \r\n"}));
  EXPECT_EQ(window->quits, 1);
  EXPECT_EQ(window->doingWhenAsked, Doing::Asking);
}

// A window that saves through a procedure of its own (SavecfgFile) is saved by it, once, between the
// last look at the game and the farewell.
TEST_F(ShellSettingsTest, AWindowsOwnSaveRunsInPlaceOfTheShells) {
  Keep();
  std::vector<std::string> steps;
  window->shell.DeclareExit({.beforeSave = [&] { steps.push_back("keep"); },
                             .save =
                                 [&] {
                                   steps.push_back("own save");
                                   settings.Count = 3;
                                   window->shell.SaveSettings();
                                 },
                             .farewell = [&] { steps.push_back("farewell " + ReadFile("sample.cfg")); }});
  window->answer = platform::vbYes;
  EXPECT_TRUE(window->shell.Exit());
  EXPECT_EQ(steps, (std::vector<std::string>{"keep", "own save", "farewell default.col\r\n 3 \r\n"}));
}

TEST_F(ShellSettingsTest, AFileThatCannotBeWrittenIsReportedInTheBoxGivenAndTheProgramEndsAllTheSame) {
  std::vector<std::string> ownBox;
  Keep([&](const std::string& notice) { ownBox.push_back(notice); });
  // A folder where the file should be: nothing can replace it.
  ASSERT_TRUE(QDir(QString::fromStdString(ctx->AppPath)).mkdir("sample.cfg"));
  EXPECT_TRUE(window->shell.Exit());
  EXPECT_EQ(ownBox, (std::vector<std::string>{platform::settings::SaveFailedMessage(PathOf("sample.cfg"))}));
  EXPECT_EQ(window->asked, (std::vector<std::string>{"Exit?"}));
  EXPECT_EQ(window->quits, 1);
}

// all.col with the default scheme and two of the player's.
std::string SampleSchemes() {
  std::string text;
  const auto block = [&text](const std::string& key, platform::Color base) {
    text += key + "\r\n";
    for (platform::Color row : colorscheme::MakeSchemeFromBase(base, 100)) text += colorscheme::SchemeRowText(row) + "\r\n";
  };
  block("default.col", platform::RGB(212, 208, 200));
  block("ocean.col", platform::RGB(20, 60, 160));
  block("moss.col", platform::RGB(40, 120, 40));
  return text;
}

class ShellSchemeTest : public ProgramShellTest {
 protected:
  void SetUp() override {
    ProgramShellTest::SetUp();
    WriteFile(colorscheme::kSchemeFileName, SampleSchemes());
    window->setCentralWidget(new QWidget);
    window->menuBar()->addMenu("Sample")->addAction("Exit");
    box = std::make_unique<MessageBox>(*ctx, window.get());
    window->shell.UseScheme({.name = &schemeName,
                             .ground = window->centralWidget(),
                             .box = box.get(),
                             .boxText = platform::RGB(28, 28, 28),
                             .colourOwn = [this] { ++ownColourings; }});
  }
  void TearDown() override {
    box.reset();
    ProgramShellTest::TearDown();
  }
  platform::SchemeColorTable Loaded(const std::string& key) const {
    return colorscheme::SchemeStore(ctx->AppPath).LoadColorScheme(key).colors;
  }
  QColor BarColour() const {
    const QImage bar = window->menuBar()->grab().toImage();
    return bar.pixelColor(bar.width() - 3, bar.height() / 2);
  }

  std::string schemeName = "ocean.col";
  std::unique_ptr<MessageBox> box;
  int ownColourings = 0;
};

TEST_F(ShellSchemeTest, TheSchemeColoursTheGroundTheWholeMenuBarTheMessageBoxAndThenTheWindowsOwnParts) {
  window->resize(400, 300);
  window->shell.LoadScheme();
  window->shell.ApplyScheme();
  const platform::SchemeColorTable ocean = Loaded("ocean.col");
  EXPECT_EQ(ctx->SchemeColors, ocean);
  EXPECT_EQ(ctx->SchemePanelIndex, 4);
  EXPECT_EQ(window->centralWidget()->palette().color(QPalette::Window), platform::ToQColor(ocean[2]));
  EXPECT_TRUE(window->centralWidget()->autoFillBackground());
  EXPECT_EQ(BarColour(), platform::ToQColor(ocean[3])) << "the bar's far end, beyond its one item";
  EXPECT_EQ(box->Form().BackColor(), ocean[2]);
  EXPECT_EQ(box->Form().FillColor(), ocean[4]);
  EXPECT_EQ(box->Form().ForeColor(), platform::RGB(28, 28, 28));
  EXPECT_EQ(ownColourings, 1);
  EXPECT_TRUE(window->asked.empty());
}

// A strong scheme, then one whose name says default: the bar and its menu take their system
// colours again.
TEST_F(ShellSchemeTest, ASchemeNamedDefaultGivesTheMenuBarItsSystemColourAfterAStrongOne) {
  window->resize(400, 300);
  const QColor system = platform::ToQColor(platform::SystemColorValue(platform::kMenuBar));
  window->shell.LoadScheme();
  window->shell.ApplyScheme();
  ASSERT_NE(BarColour(), system);
  for (const char* name : {"default.col", "My Default.col"}) {
    schemeName = name;
    window->shell.ApplyScheme();
    EXPECT_EQ(BarColour(), system) << name;
    EXPECT_EQ(window->menuBar()->actions().front()->menu()->palette().color(QPalette::Window),
              platform::ToQColor(platform::SystemColorValue(platform::kMenu)))
        << name;
  }
}

TEST_F(ShellSchemeTest, ASchemeThatCannotBeLoadedIsReportedAndTheDefaultLoadedAndNamed) {
  schemeName = "gone.col";
  window->shell.LoadScheme();
  EXPECT_EQ(window->asked, (std::vector<std::string>{"Colour Scheme: gone.col not found"}));
  EXPECT_EQ(window->kinds, (std::vector<std::string>{"vbcritical"}));
  EXPECT_EQ(schemeName, "default.col");
  EXPECT_EQ(ctx->SchemeColors, Loaded("default.col"));
}

// An options window previews in SchemeColors; whether it is left by Exit or after an Apply and a
// further preview, the other windows read the colours last applied.
TEST_F(ShellSchemeTest, OptionsPreviewsEndWithTheWindowAndTheTriggerApplies) {
  window->shell.LoadScheme();
  window->shell.ApplyScheme();
  const platform::SchemeColorTable ocean = Loaded("ocean.col");
  QPushButton* trigger = window->shell.MakeApplyTrigger("Apply trigger", window.get(), [this] {
    window->shell.LoadScheme();
    window->shell.ApplyScheme();
  });
  EXPECT_EQ(trigger->objectName(), "Command2");
  EXPECT_EQ(trigger->text(), "Apply trigger");
  EXPECT_TRUE(trigger->isHidden());

  window->shell.ShowOptions([&] { ctx->SchemeColors = Loaded("moss.col"); });
  EXPECT_EQ(ctx->SchemeColors, ocean);

  window->shell.ShowOptions([&] {
    schemeName = "moss.col";
    trigger->click();
    ctx->SchemeColors = Loaded("default.col");
  });
  EXPECT_EQ(ctx->SchemeColors, Loaded("moss.col"));
  EXPECT_EQ(window->centralWidget()->palette().color(QPalette::Window), platform::ToQColor(Loaded("moss.col")[2]));
}

}  // namespace
}  // namespace common
