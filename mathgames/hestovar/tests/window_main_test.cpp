#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>

#include <filesystem>
#include <vector>

#include "common/about_form.h"
#include "common/box_control.h"
#include "common/frame_caption.h"
#include "hestovar/model/puzzle_file.h"
#include "platform/core/testing/lock_rules.h"
#include "platform/core/testing/scratch_files.h"
#include "platform/dialogs.h"
#include "hestovar/ui/form2.h"
#include "common/help_form.h"
#include "hestovar/ui/form3.h"
#include "hestovar/ui/form5.h"
#include "hestovar/ui/program_icon.h"
#include "hestovar/ui/sort_form.h"
#include "platform/qt_color.h"
#include "window_fixture.h"

namespace hestovar {
namespace {

using platform::vbNo;
using platform::vbOK;
using platform::vbYes;

using MainWindowTest = testing::WindowTest;

TEST_F(MainWindowTest, FirstStartWritesTheDefaultFileAndShowsNoPuzzle) {
  dialogs->Then(vbOK, "", "MsgBox");
  StartWindow();
  EXPECT_EQ(dialogs->LastPrompt(),
            "Configuration file:\r\n" + PathOf(kCfgFileName) + "\r\ncould not be accessed, new file will be created");
  EXPECT_EQ(ReadFile(kCfgFileName), "12-14-2026 12:05:09\r\ndefault.col\r\n\r\n1\r\n");
  EXPECT_EQ(form->PuzzleNumber, 0);
  EXPECT_EQ(form->PuzzleFileName, "");
  EXPECT_EQ(form->board().CountBlanks(), 49);
}

// Until the first turn of the event loop nothing is painted and nothing that starts the font system
// is made (the text boxes, the frames' titles, the menu bar laid out); the title already names the
// file. The first turn shows the puzzle in them.
TEST_F(MainWindowTest, TheFirstFrameWaitsForTheTextBoxesTheTitlesAndTheMenuBar) {
  WriteFile("p.hvr", ShippedRecords(3));
  WriteCfg(PathOf("p.hvr"), 2);
  form = std::make_unique<Form1>(*ctx, testing::Noon);
  form->show();
  EXPECT_FALSE(form->updatesEnabled());
  EXPECT_EQ(form->findChild<QLineEdit*>(), nullptr);
  EXPECT_TRUE(form->Frame2[0]->title().isEmpty());
  EXPECT_NE(form->menuWidget(), form->findChild<QMenuBar*>());
  EXPECT_EQ(form->windowTitle().toStdString(), "File: " + PathOf("p.hvr"));

  form->Shell().FinishStartUp();
  EXPECT_TRUE(form->updatesEnabled());
  EXPECT_EQ(form->PuzNumNow->text(), "2");
  EXPECT_EQ(form->MaxPuzCount->text(), " of 3");
  EXPECT_FALSE(form->PuzTitle->text().isEmpty());
  EXPECT_EQ(form->Remain[0]->count(), static_cast<int>(form->board().Remain[0].size()));
  EXPECT_EQ(form->Frame2[3]->title(), "Clubs");
  EXPECT_EQ(form->focusWidget(), form->PuzNumNow);
  EXPECT_EQ(form->menuWidget(), form->findChild<QMenuBar*>());
  EXPECT_EQ(form->Central->y(), form->menuWidget()->height());
}

// A file of more than 10,000 puzzles: the number box shows all five digits of the number and the
// label " of" all five of the count, and the controls of the top row stand side by side, inside
// the window.
TEST_F(MainWindowTest, FiveDigitPuzzleNumbersFitTheNumberBoxAndItsLabel) {
  const std::string record = ShippedRecords(1);
  std::string text;
  text.reserve(record.size() * 10200);
  for (int i = 0; i < 10200; ++i) text += record;
  StartOn("big.hvr", text, 10188);
  ASSERT_EQ(form->PuzNumNow->text(), "10188");
  ASSERT_EQ(form->MaxPuzCount->text(), " of 10200");

  QLineEdit& box = *form->PuzNumNow;
  QStyleOptionFrame frame;
  frame.initFrom(&box);
  frame.rect = box.rect();
  frame.lineWidth = box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, &box);
  // A line edit keeps two pixels free on either side of its text.
  const int room = box.style()->subElementRect(QStyle::SE_LineEditContents, &frame, &box).marginsRemoved(box.textMargins()).width() - 4;
  EXPECT_LE(box.fontMetrics().horizontalAdvance(box.text()), room);
  EXPECT_LE(form->MaxPuzCount->fontMetrics().horizontalAdvance(form->MaxPuzCount->text()),
            form->MaxPuzCount->contentsRect().width());

  const std::vector<QWidget*> row = {form->arrows[0], &box,           form->MaxPuzCount, form->arrows[1],
                                     form->arrows[2], form->PuzTitle, form->UndoEdit,    form->cmdcancel};
  for (std::size_t i = 0; i < row.size(); ++i) {
    EXPECT_TRUE(form->Central->rect().contains(row[i]->geometry())) << i;
    if (i > 0) {
      EXPECT_LT(row[i - 1]->geometry().right(), row[i]->geometry().left()) << i;
    }
  }
  EXPECT_LE(form->PuzTitle->fontMetrics().horizontalAdvance("VHard 12-31-2026 00:00:00"),
            form->PuzTitle->width() - 2 * frame.lineWidth - 4);
}

// The first notice promises a new file; when none can be written, that is said too.
TEST_F(MainWindowTest, ANewFileThatCannotBeWrittenIsReported) {
  std::filesystem::create_directory(PathOf(kCfgFileName));
  dialogs->Then(vbOK, "", "MsgBox").Then(vbOK, "", "MsgBox");
  StartWindow();
  ASSERT_EQ(dialogs->asked.size(), 2u);
  EXPECT_EQ(dialogs->asked[0].prompt,
            "Configuration file:\r\n" + PathOf(kCfgFileName) + "\r\ncould not be accessed, new file will be created");
  EXPECT_EQ(dialogs->asked[1].prompt,
            "Configuration file:\r\n" + PathOf(kCfgFileName) + "\r\ncould not be accessed, options not saved");
  EXPECT_EQ(form->SchemeName, "default.col");
  EXPECT_EQ(form->PuzzleNumber, 0);
}

TEST_F(MainWindowTest, ExitWritesTheSettingsThatTheNextStartReads) {
  StartOn("p.hvr", ShippedRecords(3), 2);
  dialogs->Then(vbNo, "", "MsgBox");
  form->cmdexit_Click();
  EXPECT_EQ(quits, 0);
  dialogs->Then(vbYes, "", "MsgBox");
  form->cmdexit_Click();
  EXPECT_EQ(quits, 1);
  EXPECT_EQ(ReadFile(kCfgFileName), "12-14-2026 12:05:09\r\ndefault.col\r\n" + PathOf("p.hvr") + "\r\n2\r\n");
  StartWindow();
  EXPECT_EQ(form->PuzzleNumber, 2);
  EXPECT_EQ(form->MaxPuzCount->text(), " of 3");
}

// Whatever the configuration names, the colours are those of a scheme, never a table left empty:
// a scheme that cannot be read gives way to the default one, which comes from all.col as stored.
// "default.col" is read from all.col like any other scheme: a file without it says so.
TEST_F(MainWindowTest, TheSchemeAtStartIsReadFromAllColOrFallsBackToTheDefault) {
  const platform::Color light = platform::RGB(240, 240, 240);
  const platform::Color lighter = platform::RGB(254, 254, 254);
  struct Case {
    const char* scheme;
    const char* allCol;  // nullptr: no all.col
    const char* key;
    bool message;
    platform::Color colour2;
    platform::Color colour3;
  };
  const Case cases[] = {
      {"default.col", "shipped", "default.col", false, light, lighter},
      {"xp.col", "shipped", "xp.col", false, platform::RGB(236, 233, 216), platform::RGB(254, 254, 248)},
      {"nosuch.col", "shipped", "default.col", true, light, lighter},
      {"default.col", nullptr, "default.col", true, light, lighter},
      {"default.col", "", "default.col", true, light, lighter},
      {"default.col", "xp.col\r\n", "default.col", true, light, lighter},
      {"xp.col", nullptr, "default.col", true, light, lighter},
      {"xp.col", "xp.col\r\n 1; 2\r\n", "default.col", true, light, lighter},
  };
  const std::string shipped = ReadFile("all.col");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scheme) + " / " + (c.allCol ? c.allCol : "no all.col"));
    if (c.allCol == nullptr) {
      std::filesystem::remove(PathOf("all.col"));
    } else {
      WriteFile("all.col", std::string(c.allCol) == "shipped" ? shipped : c.allCol);
    }
    WriteFile("p.hvr", ShippedRecords(1));
    WriteFile(kCfgFileName, CfgFile().Format(HestovarConfig{c.scheme, PathOf("p.hvr"), 1}, testing::Noon()));
    ctx->SchemeColors = {};
    const std::size_t asked = dialogs->asked.size();
    if (c.message) dialogs->Then(vbOK, "", "MsgBox");
    StartWindow();
    EXPECT_EQ(form->SchemeName, c.key);
    if (c.message) {
      ASSERT_EQ(dialogs->asked.size(), asked + 1);
      EXPECT_EQ(dialogs->LastPrompt().rfind(std::string("Color Scheme: ") + c.scheme + " not found", 0), 0u);
    }
    const auto& colours = ctx->SchemeColors;
    EXPECT_EQ(colours[2], c.colour2);
    EXPECT_EQ(colours[3], c.colour3);
    // The about box's button and version label take colour 5, the main window's copy of colour 3.
    EXPECT_EQ(colours[5], c.colour3);
    EXPECT_EQ(colours[6], platform::RGB(28, 28, 28));
  }
}

// The creator, sort and print windows are made when first opened; each takes the colours of the
// scheme then in effect, and a scheme applied later reaches those already made. Their text boxes,
// combo boxes and buttons take the panel colour, except the print window's file box, which takes
// the background.
TEST_F(MainWindowTest, DialogsMadeOnFirstUseTakeTheSchemeInEffect) {
  StartOn("p.hvr", ShippedRecords(1));
  EXPECT_TRUE(form->findChildren<QDialog*>().isEmpty());
  const auto expectColours = [this](QDialog& dialog) {
    const QColor background = platform::ToQColor(ctx->SchemeColors[2]);
    const QColor panel = platform::ToQColor(ctx->SchemeColors[4]);
    ASSERT_NE(background, panel);
    EXPECT_EQ(dialog.palette().color(QPalette::Window), background);
    const auto* print = dynamic_cast<Form5*>(&dialog);
    const QLineEdit* fileBox = print != nullptr ? print->FileNow : nullptr;
    for (QLineEdit* edit : dialog.findChildren<QLineEdit*>()) {
      EXPECT_EQ(edit->palette().color(QPalette::Base), edit == fileBox ? background : panel)
          << edit->objectName().toStdString();
    }
    for (QComboBox* combo : dialog.findChildren<QComboBox*>()) {
      EXPECT_EQ(combo->palette().color(QPalette::Button), panel);
      EXPECT_EQ(combo->palette().color(QPalette::Base), panel);
    }
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) EXPECT_EQ(button->palette().color(QPalette::Button), panel);
  };
  const auto apply = [this](const char* scheme) {
    Form2& options = *form->OptionsForm();
    options.Form_Activate();
    const auto found = options.List1->findItems(scheme, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    options.List1->setCurrentItem(found[0]);
    options.List1_MouseUp();
    options.Command1_Click();
    ASSERT_EQ(form->SchemeName, std::string(scheme) + ".col");
  };
  apply("ocean");
  const std::vector<QDialog*> made = {form->CreateForm(), form->SortWindow(), form->PrintForm()};
  for (QDialog* dialog : made) {
    SCOPED_TRACE(dialog->objectName().toStdString());
    expectColours(*dialog);
  }
  apply("xp");
  for (QDialog* dialog : made) {
    SCOPED_TRACE(dialog->objectName().toStdString());
    expectColours(*dialog);
  }
}

// Asking for the printers loads the print system: the print window lists them when first opened,
// with the PDF file standing in when none is installed.
TEST_F(MainWindowTest, ThePrintWindowListsThePrintersWhenOpened) {
  StartOn("p.hvr", ShippedRecords(3));
  Form5& dialog = *form->PrintForm();
  EXPECT_EQ(dialog.Combo1->count(), 0);
  dialogs->Then(platform::vbCancel, "", "Form5");
  form->mnuprintfile_Click();
  ASSERT_GT(dialog.Combo1->count(), 0);
  const int listed = dialog.Combo1->count();
  EXPECT_EQ(dialog.Text2->text(), "3");
  dialogs->Then(platform::vbCancel, "", "Form5");
  form->mnuprintfile_Click();
  EXPECT_EQ(dialog.Combo1->count(), listed);
}

// The icon is cells of the card grid: white faces, black and red suits.
TEST(ProgramIcon, ShowsCellsOfTheGridWithBlackAndRedCards) {
  const QImage icon = ProgramIcon().toImage();
  ASSERT_EQ(icon.size(), QSize(32, 32));
  int white = 0, dark = 0, red = 0;
  for (int y = 0; y < icon.height(); ++y) {
    for (int x = 0; x < icon.width(); ++x) {
      const QColor c = icon.pixelColor(x, y);
      if (c.alpha() < 255) continue;
      white += c.lightness() > 240 ? 1 : 0;
      dark += c.lightness() < 80 ? 1 : 0;
      red += c.red() > 150 && c.green() < 90 && c.blue() < 90 ? 1 : 0;
    }
  }
  EXPECT_GT(white, 32 * 32 / 3);
  EXPECT_GT(dark, 20);
  EXPECT_GT(red, 10);
}

TEST_F(MainWindowTest, HelpAndAboutShowTheProgramsOwnAndTheEndPutsThemAway) {
  StartOn("p.hvr", ShippedRecords(1));
  form->show();
  form->mnuhelp_Click();
  common::Form4* help = form->Shell().HelpForm();
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->Tag().toStdString(), PathOf("hestovar.htm"));
  EXPECT_TRUE(help->isVisible());
  dialogs->Then(vbOK, "", "AboutForm");
  form->mnuabout_Click();
  ASSERT_EQ(dialogs->asked.size(), 1u);
  EXPECT_EQ(dialogs->asked[0].title, "About Hestovar");
  EXPECT_EQ(dialogs->asked[0].prompt.rfind("Hestovar Puzzle Creator and Solver\n", 0), 0u);
  // The box shows the program's own icon, the one its windows wear.
  ASSERT_NE(form->Shell().AboutBox(), nullptr);
  EXPECT_EQ(form->Shell().AboutBox()->Image1->pixmap().toImage(), ProgramIcon().toImage());
  EXPECT_EQ(form->windowIcon().pixmap(32).toImage(), ProgramIcon().toImage());
  // The close box ends the program at once: no question, the settings file as it was.
  const std::string cfg = ReadFile(kCfgFileName);
  form->close();
  EXPECT_EQ(quits, 1);
  EXPECT_FALSE(help->isVisible());
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(ReadFile(kCfgFileName), cfg);
  EXPECT_EQ(dialogs->asked.size(), 1u);
}

// Creation lets window events through with the board in hand: the close box stops it first, and
// the program ends once it has returned, keeping no half-made puzzle.
TEST_F(MainWindowTest, TheCloseBoxDuringCreationEndsTheProgramWhenTheWorkHasStopped) {
  StartOn("p.hvr", ShippedRecords(3), 2);
  form->show();
  const auto shown = form->board().Grid;
  int closes = 0;
  QTimer poke;
  QObject::connect(&poke, &QTimer::timeout, form.get(), [&] {
    if (form->CurrentActivity() != Activity::Creating || closes > 0) return;
    ++closes;
    form->close();
    EXPECT_EQ(quits, 0);
    EXPECT_TRUE(form->isVisible());
  });
  poke.start(0);
  form->mnunewrandpuzx_Click();
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(quits, 1);
  EXPECT_EQ(form->CurrentActivity(), Activity::Idle);
  EXPECT_EQ(form->board().Grid, shown);
  EXPECT_FALSE(std::filesystem::exists(form->TempPuzzleFile()));
  EXPECT_EQ(dialogs->Pending(), 0u);
}

TEST_F(MainWindowTest, MissingFileFallsBackToTheShippedPuzzles) {
  WriteCfg(PathOf("gone.hvr"), 4);
  StartWindow();
  EXPECT_EQ(form->PuzzleFileName, PathOf(kDefaultPuzzleFile));
  EXPECT_EQ(form->PuzzleNumber, 4);
}

// A puzzle file that another program holds past the wait is in use, not missing: no puzzle shows,
// and it stays the file named, at its puzzle.
TEST_F(MainWindowTest, APuzzleFileAnotherProgramHoldsPastTheWaitStaysTheOneNamed) {
  WriteFile("p.hvr", ShippedRecords(3));
  WriteCfg(PathOf("p.hvr"), 2);
  const std::string cfg = ReadFile(kCfgFileName);
  const platform::testing::FileSystemRules rules(platform::testing::LockRules::kSmb);
  platform::testing::OtherProgramsChange other(PathOf("p.hvr"));
  dialogs->Then(vbOK, "", "MsgBox");
  StartWindow();
  EXPECT_TRUE(other.Ended());
  ASSERT_EQ(dialogs->asked.size(), 1u);
  EXPECT_EQ(dialogs->asked[0].prompt, "Puzzle file:\r\n" + PathOf("p.hvr") + "\r\nis in use by another program");
  EXPECT_EQ(form->PuzzleFileName, PathOf("p.hvr"));
  EXPECT_FALSE(form->board().HoldsPuzzle());

  dialogs->Then(vbYes, "", "MsgBox");
  form->cmdexit_Click();
  EXPECT_EQ(quits, 1);
  EXPECT_EQ(ReadFile(kCfgFileName), cfg);
}

TEST_F(MainWindowTest, ArrowsAndNumberBox) {
  StartOn("p.hvr", ShippedRecords(3), 1);
  form->arrows_Click(0, common::BoxControl::kLeftButton);
  EXPECT_EQ(form->PuzzleNumber, 3);
  form->arrows_Click(2, common::BoxControl::kLeftButton);
  EXPECT_EQ(form->PuzzleNumber, 1);
  form->arrows_Click(2, common::BoxControl::kRightButton);
  EXPECT_EQ(form->PuzzleNumber, 3);
  form->arrows_Click(0, common::BoxControl::kRightButton);
  EXPECT_EQ(form->PuzzleNumber, 1);
  for (const char* typed : {"0", "4", "x"}) {
    form->PuzNumNow->setText(typed);
    form->PuzNumNow_KeyPress(13);
    EXPECT_EQ(form->PuzzleNumber, 1) << typed;
    EXPECT_EQ(form->PuzNumNow->text(), "1") << typed;
  }
  form->PuzNumNow->setText("2");
  form->PuzNumNow_KeyPress(13);
  EXPECT_EQ(form->PuzzleNumber, 2);
}

TEST_F(MainWindowTest, BoardClicksPlaceAndEmptyCardsAndTheMarginDoesNothing) {
  StartOn("p.hvr", ShippedRecords(1));
  Board& board = form->board();
  form->Picture1_MouseUp(common::BoxControl::kLeftButton, 20, 20);
  EXPECT_EQ(form->Label3->text(), "0");
  EXPECT_EQ(form->Label4->text(), "0");
  // Cell (1, 2) is open in the first shipped puzzle; its solution card goes there.
  ASSERT_EQ(board.Grid[CellIndex(1, 2)], kEmpty);
  const std::string card = ShortName(board.Solution[CellIndex(1, 2)]);
  const int list = SuitIndex(card.substr(1));
  const auto items = form->Remain[list]->findItems(QString::fromStdString(card), Qt::MatchExactly);
  ASSERT_EQ(items.size(), 1);
  form->Remain[list]->setCurrentItem(items[0]);
  form->Remain_Click(list);
  EXPECT_EQ(form->editing().SelectedCard, card);
  form->Picture1_MouseUp(common::BoxControl::kLeftButton, CellX(2) + 1, CellY(1) + kCellSize);
  EXPECT_EQ(board.Grid[CellIndex(1, 2)], board.Solution[CellIndex(1, 2)]);
  EXPECT_TRUE(form->Remain[list]->findItems(QString::fromStdString(card), Qt::MatchExactly).isEmpty());
  form->Picture1_MouseMove(CellX(2) + 5, CellY(1) + 5);
  EXPECT_EQ(form->pb->text().toStdString(), " Cell 2, Card=" + card);
  form->Picture1_MouseUp(common::BoxControl::kRightButton, CellX(2) + 5, CellY(1) + 5);
  EXPECT_EQ(board.Grid[CellIndex(1, 2)], kEmpty);
  form->UndoEdit_Click();
  EXPECT_EQ(board.Grid[CellIndex(1, 2)], board.Solution[CellIndex(1, 2)]);
}

TEST_F(MainWindowTest, AutoSolveRestoreAndALoadForgetTheBackup) {
  StartOn("p.hvr", ShippedRecords(3));
  Board& board = form->board();
  const auto givens = board.Grid;
  dialogs->Then(vbOK, "", "MsgBox");
  form->mnusolveall_Click();
  EXPECT_EQ(dialogs->LastPrompt(), "Done");
  EXPECT_EQ(board.CountBlanks(), 0);
  int remaining = 0;
  for (QListWidget* list : form->Remain) remaining += list->count();
  EXPECT_EQ(remaining, 3);
  dialogs->Then(vbOK, "", "MsgBox");
  form->mnusolveall_Click();
  EXPECT_EQ(dialogs->LastPrompt(), "Puzzles appears to been solved!");
  form->mnurestore_Click();
  EXPECT_EQ(board.Grid, givens);
  dialogs->Then(vbOK, "", "MsgBox");
  form->mnurestore_Click();
  EXPECT_EQ(dialogs->LastPrompt(), "Backup grid not found");

  dialogs->Then(vbOK, "", "MsgBox");
  form->mnusolveall_Click();
  form->arrows_Click(2, common::BoxControl::kLeftButton);
  dialogs->Then(vbOK, "", "MsgBox");
  form->mnurestore_Click();
  EXPECT_EQ(dialogs->LastPrompt(), "Backup grid not found");
}

TEST_F(MainWindowTest, WhileCreatingOnlyCancelActs) {
  StartOn("p.hvr", ShippedRecords(3), 2);
  const auto shown = form->board().Grid;
  bool tried = false;
  QTimer poke;
  // Fires at the first point where the creation lets events through.
  QObject::connect(&poke, &QTimer::timeout, form.get(), [&] {
    if (form->CurrentActivity() != Activity::Creating || tried) return;
    tried = true;
    dialogs->Then(vbOK, "", "MsgBox");
    form->mnudelete_Click();
    EXPECT_EQ(dialogs->LastPrompt(), "Cancel AutoSolve first");
    dialogs->Then(vbYes, "", "MsgBox");
    form->Picture1_MouseUp(common::BoxControl::kLeftButton, 100, 100);
    EXPECT_EQ(dialogs->LastPrompt(), "Cancel Solution?");
  });
  poke.start(0);
  dialogs->Then(vbOK, "", "Form3");
  form->mnumultipuzx_Click();
  EXPECT_TRUE(tried);
  EXPECT_EQ(form->CurrentActivity(), Activity::Idle);
  // A cancelled display-only creation keeps the puzzle shown and writes nothing.
  EXPECT_EQ(form->board().Grid, shown);
  EXPECT_EQ(CountPuzzles(PathOf("p.hvr")), 3);
  EXPECT_EQ(dialogs->Pending(), 0u);
}

TEST_F(MainWindowTest, MultiplePuzzlesAreNumberedAfterTheFilesRecords) {
  StartOn("p.hvr", ShippedRecords(3), 2);
  Form3& dialog = *form->CreateForm();
  dialog.Text1->setText("2");
  EXPECT_FALSE(dialog.Check1->isChecked());
  dialog.Option2->setChecked(true);
  dialog.Text4->setText("Mine");
  dialogs->Then(vbOK, "", "Form3").Then(vbOK, "", "MsgBox");
  form->mnumultipuzx_Click();
  EXPECT_EQ(dialogs->LastPrompt(), " 2 new puzzles added to file:\r\n" + PathOf("p.hvr"));
  EXPECT_EQ(form->PuzzleNumber, 2);
  EXPECT_EQ(form->PuzzleCount, 5);
  const std::string text = ReadFile("p.hvr");
  EXPECT_NE(text.find("#4\r\nMine\r\n"), std::string::npos);
  EXPECT_NE(text.find("#5\r\nMine\r\n"), std::string::npos);
}

TEST_F(MainWindowTest, OnePuzzleGoesToTheTemporaryFile) {
  StartOn("p.hvr", ShippedRecords(1));
  dialogs->Then(vbOK, "", "MsgBox");
  form->mnunewrandpuzx_Click();
  EXPECT_EQ(form->PuzzleFileName, form->TempPuzzleFile());
  EXPECT_EQ(dialogs->LastPrompt(), "Done - " + form->PuzTitle->text().section(' ', 0, 0).toStdString());
  EXPECT_EQ(form->PuzTitle->text().section(' ', 1).toStdString(), "12-14-2026 12:05:09");
}

TEST_F(MainWindowTest, SortWindowChecksBeforeItSorts) {
  StartOn("p.hvr", ShippedRecords(3));
  SortForm& sort = *form->SortWindow();
  sort.Form_Activate(form->PuzzleFileName);
  EXPECT_EQ(sort.Text1->text().toStdString(), PathOf("p_sorted.hvr"));
  sort.Text1->setText(" ");
  dialogs->Then(vbOK, "", "MsgBox");
  sort.Command1_MouseUp();
  EXPECT_EQ(dialogs->LastPrompt(), "Specify output file name");
  sort.Text1->setText(QString::fromStdString(PathOf("P.HVR")));
  dialogs->Then(vbOK, "", "MsgBox");
  sort.Command1_MouseUp();
  EXPECT_EQ(dialogs->LastPrompt(), "Input and output files cannot be same");
  sort.Text1->setText(QString::fromStdString(PathOf("s.hvr")));
  sort.Option2->setChecked(true);
  dialogs->Then(vbOK, "", "MsgBox");
  sort.Command1_MouseUp();
  EXPECT_EQ(dialogs->LastPrompt(), "3 puzzles sorted to file:\r\n" + PathOf("s.hvr"));
  EXPECT_EQ(LoadPuzzle(PathOf("s.hvr"), 1).record.title, LoadPuzzle(PathOf("p.hvr"), 3).record.title);

  // A folder in the output's place: the sort says it could not, and the folder stays as it was.
  std::filesystem::create_directory(PathOf("f.hvr"));
  sort.Text1->setText(QString::fromStdString(PathOf("f.hvr")));
  dialogs->Then(vbOK, "", "MsgBox");
  sort.Command1_MouseUp();
  EXPECT_EQ(dialogs->LastPrompt().rfind("Unable to sort file:\r\n" + PathOf("p.hvr") + "\r\n", 0), 0u)
      << dialogs->LastPrompt();
  EXPECT_TRUE(std::filesystem::is_empty(PathOf("f.hvr")));
}

// The window opens on the scheme in effect: what was clicked at an earlier showing and left
// without Apply is not selected, so a later Apply keeps the scheme whose colours are shown.
TEST_F(MainWindowTest, OptionsReopenOnTheSchemeInEffect) {
  StartOn("p.hvr", ShippedRecords(1));
  Form2& options = *form->OptionsForm();
  const auto click = [&options](const char* name) {
    const auto found = options.List1->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    options.List1->setCurrentItem(found[0]);
    options.List1_MouseUp();
  };
  options.Form_Activate();
  EXPECT_EQ(options.SelectedScheme(), "default");
  click("ocean");
  options.Command2_Click();
  const auto shown = ctx->SchemeColors;
  options.Form_Activate();
  EXPECT_EQ(options.SelectedScheme(), "default");
  EXPECT_EQ(options.Frame1->title(), "Color Scheme: default.col");
  options.Command1_Click();
  EXPECT_EQ(form->SchemeName, "default.col");
  EXPECT_EQ(ctx->SchemeColors, shown);

  options.Form_Activate();
  click("ocean");
  options.Command1_Click();
  options.Form_Activate();
  EXPECT_EQ(options.SelectedScheme(), "ocean");
  EXPECT_EQ(options.Frame1->title(), "Color Scheme: ocean.col");
}

// A scheme name too long for the frame is cut in its middle: the words before it and the name's
// ending stay in view, in the window's letters.
TEST_F(MainWindowTest, ASchemeNameTooLongForTheOptionsFrameIsCutInItsMiddle) {
  const std::string name = "mediterraneansunseteveningbythebaywithfriends";
  std::string scheme = name + ".col\r\n";
  for (int row = 0; row < 13; ++row) scheme += " 200; 180; 160\r\n";
  WriteFile("all.col", ReadFile("all.col") + scheme);
  StartOn("p.hvr", ShippedRecords(1));
  Form2& options = *form->OptionsForm();
  form->SchemeName = name + ".col";
  options.Form_Activate();
  const auto expectCut = [&options](const std::string& ending) {
    const QString title = options.Frame1->title();
    EXPECT_TRUE(title.startsWith("Color Scheme: medi")) << title.toStdString();
    EXPECT_TRUE(title.endsWith(QString::fromStdString(ending))) << title.toStdString();
    EXPECT_TRUE(title.contains(QChar(0x2026))) << title.toStdString();
    EXPECT_TRUE(common::CaptionFits(*options.Frame1, title, options.Frame1->font()));
  };
  expectCut("friends.col");
  const auto found = options.List1->findItems(QString::fromStdString(name), Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1);
  options.List1->setCurrentItem(found[0]);
  options.List1_MouseUp();
  expectCut("friends");
}

TEST_F(MainWindowTest, OptionsExitRestoresTheSchemeFoundAndAddRefusesBadNames) {
  StartOn("p.hvr", ShippedRecords(1));
  Form2& options = *form->OptionsForm();
  options.Form_Activate();
  const auto found = ctx->SchemeColors;
  const auto ocean = options.List1->findItems("ocean", Qt::MatchExactly);
  ASSERT_EQ(ocean.size(), 1);
  options.List1->setCurrentItem(ocean[0]);
  options.List1_MouseUp();
  EXPECT_NE(ctx->SchemeColors, found);
  options.ContrastV->setValue(150);
  options.Command2_Click();
  EXPECT_EQ(ctx->SchemeColors, found);
  EXPECT_EQ(form->SchemeName, "default.col");

  const std::string before = ReadFile("all.col");
  for (const char* bad : {"sea.col", "a;b", "two\nlines"}) {
    dialogs->Then(vbOK, bad, "InputBox").Then(vbOK, "", "MsgBox");
    options.AddSch_MouseUp();
    EXPECT_EQ(dialogs->LastPrompt().rfind("Error in adding Color Scheme:", 0), 0u) << bad;
  }
  EXPECT_EQ(ReadFile("all.col"), before);
  dialogs->Then(vbOK, "Night", "InputBox").Then(vbOK, "", "MsgBox");
  options.AddSch_MouseUp();
  EXPECT_EQ(dialogs->LastPrompt(), "Color Scheme: Night added");
  EXPECT_FALSE(options.List1->findItems("night", Qt::MatchExactly).isEmpty());
}

// Options, a scheme clicked, the window left by its close box: the main window and what it shows
// next keep the scheme in effect.
TEST_F(MainWindowTest, APreviewLeftWithoutApplyEndsWithTheOptionsWindow) {
  StartOn("p.hvr", ShippedRecords(1));
  const auto applied = ctx->SchemeColors;
  dialogs->ThenShow("Form2");
  QTimer::singleShot(0, [this] {
    Form2& options = *form->OptionsForm();
    options.List1->setCurrentItem(options.List1->findItems("ocean", Qt::MatchExactly).value(0));
    options.List1_MouseUp();
    options.close();
  });
  form->mnucolsch_Click();
  EXPECT_EQ(ctx->SchemeColors, applied);
  EXPECT_EQ(form->SchemeName, "default.col");
  EXPECT_EQ(form->UndoEdit->BackColor(), Form1::kLightColor) << "the panel of the default scheme";
}

}  // namespace
}  // namespace hestovar
