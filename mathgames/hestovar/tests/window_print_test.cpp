/*
 * Checks what printing puts on paper and in the print queue for the current puzzle, its solution
 * and ranges of a puzzle file. Tests either call the layout functions directly with a recording
 * printer, or swap the window's printer for a text-only printer or a PDF file through its printer
 * factory. Each dialog answer is queued on the fixture's dialogs before the menu call that asks
 * for it. Positions from the recording printer are turned from pixels into twips so that they can
 * be compared with the layout constants.
 */
#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "hestovar/model/puzzle_file.h"
#include "platform/core/shown_value.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "hestovar/ui/form5.h"
#include "hestovar/ui/printing.h"
#include "window_fixture.h"

namespace hestovar {
namespace {

using platform::vbOK;
using platform::vbYes;

// The texts a recording printer printed, with their page and place in twips.
struct Printed {
  int page;
  double x;
  double y;
  std::string text;
};

// Keeps only the "Text" calls. The first two values are pixel coordinates, multiplied by the
// printer's twips per pixel on each axis.
std::vector<Printed> Texts(const platform::RecordingPrinter& printer) {
  std::vector<Printed> texts;
  for (const platform::PrintCall& call : printer.calls) {
    if (call.op != "Text") continue;
    texts.push_back({call.page, call.values[0] * printer.TwipsPerPixelX(), call.values[1] * printer.TwipsPerPixelY(),
                     call.text});
  }
  return texts;
}

// `rfind(prefix, 0) == 0` is a prefix test, so only the "Puz#" and "Sol#" block headers are kept.
std::vector<Printed> Headers(const platform::RecordingPrinter& printer) {
  std::vector<Printed> headers;
  for (const Printed& t : Texts(printer)) {
    if (t.text.rfind("Puz#", 0) == 0 || t.text.rfind("Sol#", 0) == 0) headers.push_back(t);
  }
  return headers;
}

// Keeps the texts of its jobs, and the names the jobs went by, in lists that outlive it.
class TextPrinter final : public platform::Printer {
 public:
  // The lists are held by reference and pointer, so the vectors passed in must outlive every
  // printer the factory makes. With no jobs list, job names are not recorded.
  explicit TextPrinter(std::vector<std::string>& texts, std::vector<std::string>* jobs = nullptr)
      : Printer("Texts", 600, 600), texts_(texts), jobs_(jobs) {}

 protected:
  // Records the job name as the job opens and returns true so that printing goes on; the string
  // argument is left untouched.
  bool OpenJob(std::string&) override {
    if (jobs_) jobs_->push_back(JobName());
    return true;
  }
  // Page and drawing calls do nothing, so only the printed strings reach the list.
  void StartPage() override {}
  void DrawLine(QPointF, QPointF, const Ink&) override {}
  void DrawRect(const QRectF&, const Ink&) override {}
  void DrawRoundRect(const QRectF&, QSizeF, const Ink&) override {}
  void DrawEllipse(QPointF, double, const Ink&) override {}
  void DrawPicture(const QImage&, const QRectF&) override {}
  void DrawText(QPointF, double, const PrintFont&, platform::Color, const std::string& text) override {
    texts_.push_back(text);
  }
  // Line height is just the font's pixel height, so spacing follows from the font asked for and
  // not from any rendering.
  double LineHeight(const PrintFont& font) override { return font.pixelHeight; }
  // Every job reports success, so the window takes the path of a printed job.
  platform::PrintResult FinishJob() override { return {true, {}, {}}; }

 private:
  std::vector<std::string>& texts_;
  std::vector<std::string>* jobs_;
};

using PrintTest = testing::WindowTest;

// A number typed into the box without Enter has loaded nothing: the header names the puzzle shown.
TEST_F(PrintTest, TheCurrentPuzzleIsTheOneShownNotTheNumberTyped) {
  StartOn("p.hvr", ShippedRecords(3), 2);
  std::vector<std::string> texts, jobs;
  form->SetPrinterFactory([&](const std::string&) { return std::make_unique<TextPrinter>(texts, &jobs); });
  form->PuzNumNow->setText("3");
  // Yes answers the window's question before printing, OK the notice after it.
  dialogs->Then(vbYes, "", "MsgBox").Then(vbOK, "", "MsgBox");
  form->mnuprintcurrent_Click();
  // The job is named after puzzle 2, the one loaded, even though "3" sits in the box.
  EXPECT_EQ(jobs, (std::vector<std::string>{"Hestovar - puzzle and solution 2"}));
  std::vector<std::string> headers;
  std::copy_if(texts.begin(), texts.end(), std::back_inserter(headers),
               [](const std::string& t) { return t.rfind("Puz#", 0) == 0 || t.rfind("Sol#", 0) == 0; });
  const std::string title = form->PuzTitle->text().toStdString();
  EXPECT_EQ(headers, (std::vector<std::string>{"Puz#2: " + title, "Sol#2: " + title}));
}

TEST_F(PrintTest, PuzzleAndSolutionShareOnePageWithTheListsOnlyBesideThePuzzle) {
  StartOn("p.hvr", ShippedRecords(3), 2);
  const Board& board = form->board();
  platform::RecordingPrinter printer;
  double y = kPrintTop;
  PrintPuzzle(printer, kPrintLeft, y, 2, "T", PrintMode::Puzzle, board);
  // PrintPuzzle moves y past the block it printed, here 200 twips below the top.
  EXPECT_DOUBLE_EQ(y, kPrintTop + 200);
  // The solution starts at the second block's place on the same page, which is why only one page
  // is counted.
  y = kPrintSecondCurrent;
  PrintPuzzle(printer, kPrintLeft, y, 2, "T", PrintMode::Solution, board);
  ASSERT_TRUE(printer.EndDoc().ok);
  EXPECT_EQ(printer.pages, 1);
  const auto headers = Headers(printer);
  ASSERT_EQ(headers.size(), 2u);
  EXPECT_EQ(headers[0].text, "Puz#2: T");
  // A tolerance of 3 twips absorbs rounding from the pixel-to-twip conversion.
  EXPECT_NEAR(headers[0].x, 1800, 3);
  EXPECT_NEAR(headers[0].y, 1400, 3);
  EXPECT_EQ(headers[1].text, "Sol#2: T");
  EXPECT_NEAR(headers[1].y, 8500, 3);
  // Each remaining card's symbol is printed once, beside the puzzle only; the solution shows a card
  // in every cell, the puzzle one in every given cell.
  int remaining = 0;
  for (const auto& list : board.Remain) remaining += static_cast<int>(list.size());
  int besideGrid = 0;
  int numbers = 0;
  for (const Printed& t : Texts(printer)) {
    // Text right of grid column 8 is the list of remaining cards. Any other non-header text is a
    // card in a cell: 49 for the solution plus the givens of the puzzle. With 30 blanks, for
    // example, that is 49 + 19 = 68.
    if (t.x > kPrintLeft + CellX(8)) ++besideGrid;
    if (t.x <= kPrintLeft + CellX(8) && t.text.rfind("Puz#", 0) != 0 && t.text.rfind("Sol#", 0) != 0) ++numbers;
  }
  EXPECT_EQ(besideGrid, remaining);
  EXPECT_EQ(numbers, 49 + 49 - board.CountBlanks());
}

TEST_F(PrintTest, FilePagesTwoBlocksAPageWithoutATrailingBlankPage) {
  WriteFile("five.hvr", ShippedRecords(5));
  struct Case {
    bool solutions;
    int pages;
  } cases[] = {{false, 3}, {true, 5}};
  for (const Case& c : cases) {
    platform::RecordingPrinter printer;
    const FilePrintResult result = PrintPuzzleFile(printer, {PathOf("five.hvr"), 1, 5, c.solutions});
    ASSERT_TRUE(printer.EndDoc().ok);
    EXPECT_EQ(result.printed, 5);
    EXPECT_EQ(printer.pages, c.pages) << c.solutions;
    const auto headers = Headers(printer);
    ASSERT_EQ(headers.size(), c.solutions ? 10u : 5u);
    EXPECT_NEAR(headers[1].y, 8400, 3);
    EXPECT_EQ(headers.back().page, c.pages);
  }
}

TEST_F(PrintTest, FilePuzzleWithoutKnownSolutionGetsNoSolutionBlock) {
  std::string text = ShippedRecords(1);
  // Without its bars the record's solution is not known.
  std::string plain;
  // Cuts each line at its first '|'. When a line has none, find returns npos and substr keeps the
  // whole line.
  for (const std::string& line : platform::SplitLines(text)) plain += line.substr(0, line.find('|')) + "\r\n";
  WriteFile("plain.hvr", plain);
  platform::RecordingPrinter printer;
  PrintPuzzleFile(printer, {PathOf("plain.hvr"), 1, 1, true});
  ASSERT_TRUE(printer.EndDoc().ok);
  const auto headers = Headers(printer);
  ASSERT_EQ(headers.size(), 1u);
  EXPECT_EQ(headers[0].text.substr(0, 5), "Puz#1");
}

TEST_F(PrintTest, CreditLineOnlyWhenSet) {
  StartOn("p.hvr", ShippedRecords(1));
  // An empty credit would be matched by find_if if an empty text were drawn, so "not found" means
  // no empty line is printed.
  for (const std::string credit : {"", "made by us"}) {
    platform::RecordingPrinter printer;
    double y = kPrintTop;
    PrintPuzzle(printer, kPrintLeft, y, 1, "T", PrintMode::Puzzle, form->board(), credit);
    printer.EndDoc();
    const auto texts = Texts(printer);
    const auto found = std::find_if(texts.begin(), texts.end(), [&](const Printed& t) { return t.text == credit; });
    EXPECT_EQ(found != texts.end(), !credit.empty());
    if (found != texts.end()) {
      // The credit sits 500 twips right of text column 6, level with the block's top.
      EXPECT_NEAR(found->x, kPrintLeft + TextX(6) + 500, 3);
      EXPECT_NEAR(found->y, kPrintTop, 3);
    }
  }
}

// A print queue lists each job by the program and what it prints.
TEST_F(PrintTest, EachJobIsNamedAfterTheProgramAndWhatItPrints) {
  StartOn("p.hvr", ShippedRecords(3), 2);
  std::vector<std::string> texts, jobs;
  form->SetPrinterFactory([&](const std::string&) { return std::make_unique<TextPrinter>(texts, &jobs); });
  // Two answers for each of the two current-print commands: the question, then the notice.
  dialogs->Then(vbYes, "", "MsgBox").Then(vbOK, "", "MsgBox").Then(vbYes, "", "MsgBox").Then(vbOK, "", "MsgBox");
  form->mnuprintcurrentpuz_Click();
  form->mnuprintcurrentsol_Click();
  // From becomes 1 while To keeps the file's count of 3 as shown, giving "puzzles 1 to 3".
  form->PrintForm()->Text1->setText("1");
  dialogs->Then(vbOK, "", "Form5").Then(vbOK, "", "MsgBox");
  form->mnuprintfile_Click();
  EXPECT_EQ(jobs, (std::vector<std::string>{"Hestovar - puzzle 2", "Hestovar - solution 2",
                                            "Hestovar - puzzles 1 to 3 of p.hvr"}));
}

// The range asked for is the numbers at the front of the boxes, the same that the check of the
// range reads; a comma typed into a box shifts nothing.
TEST_F(PrintTest, TheRangeIsTheNumbersTyped) {
  StartOn("p.hvr", ShippedRecords(3), 1);
  Form5& dialog = *form->PrintForm();
  dialog.Form_Activate(form->PuzzleFileName, form->PuzzleCount, "");
  // Only the leading number of each box counts: "2.0" gives 2, "2.6" gives 2 (cut, not rounded), "
  // 1" gives 1, "1,2" gives 1 and "3,1" gives 3.
  const struct {
    const char* from;
    const char* to;
    int first;
    int last;
  } cases[] = {{"2.0", "3", 2, 3}, {" 1", "2.6", 1, 2}, {"2", "3 puzzles", 2, 3},
               {"1,2", "3", 1, 3}, {"2", "3,1", 2, 3}};
  for (const auto& c : cases) {
    dialog.Text1->setText(c.from);
    dialog.Text2->setText(c.to);
    dialog.Command1_Click();
    const FilePrintRequest request = dialog.Request();
    EXPECT_EQ(request.file, form->PuzzleFileName) << c.from;
    EXPECT_EQ(request.first, c.first) << c.from;
    EXPECT_EQ(request.last, c.last) << c.to;
    EXPECT_TRUE(request.solutions) << c.from;
  }
}

// From above To, or a range of which no puzzle can be read: nothing is printed, no file is left,
// and the player is told so instead of "Done".
TEST_F(PrintTest, ARunThatPrintsNoPuzzleSaysSo) {
  // Two records appended after the two shipped ones cannot be read as puzzles, so the range 3 to 4
  // yields none.
  StartOn("p.hvr", ShippedRecords(2) + "#3\r\nbroken\r\n 7, 7\r\nABC\r\n#4\r\nbroken\r\n 7, 7\r\nABC\r\n", 1);
  // A PDF file stands in for the printer; checking that out.pdf does not exist shows that a run
  // printing nothing leaves no file behind.
  form->SetPrinterFactory([this](const std::string&) { return platform::OpenPdfPrinter(PathOf("out.pdf")); });
  Form5& dialog = *form->PrintForm();
  const struct {
    const char* from;
    const char* to;
    bool solutions;
  } cases[] = {{"2", "1", true}, {"3", "4", true}, {"3", "4", false}};
  for (const auto& c : cases) {
    // Opened, the dialog shows the file's count in To.
    dialogs->ThenShow("Form5").Then(vbOK, "", "MsgBox");
    QTimer::singleShot(0, [&dialog, c] {
      dialog.Text1->setText(c.from);
      dialog.Text2->setText(c.to);
      dialog.Check1->setChecked(c.solutions);
      dialog.Command1->click();
    });
    form->mnuprintfile_Click();
    EXPECT_EQ(dialogs->LastPrompt(), "No puzzle was printed from the file:\r\n" + platform::ShownValue(PathOf("p.hvr")))
        << c.from << "-" << c.to;
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(PathOf("out.pdf")))) << c.from << "-" << c.to;
  }
}

TEST_F(PrintTest, PrintingAFileLeavesTheBoardAsItWas) {
  StartOn("p.hvr", ShippedRecords(3), 2);
  form->SetPrinterFactory([this](const std::string&) { return platform::OpenPdfPrinter(PathOf("out.pdf")); });
  const auto grid = form->board().Grid;
  const auto solution = form->board().Solution;
  Form5& dialog = *form->PrintForm();
  // 0 fails the range check, so no printer is opened and no file is made.
  dialog.Text1->setText("0");
  dialogs->Then(vbOK, "", "Form5").Then(vbOK, "", "MsgBox");
  form->mnuprintfile_Click();
  EXPECT_EQ(dialogs->LastPrompt(), "Invalid from or to puzzle number");
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(PathOf("out.pdf"))));
  dialog.Text1->setText("1");
  dialogs->Then(vbOK, "", "Form5").Then(vbOK, "", "MsgBox");
  form->mnuprintfile_Click();
  EXPECT_EQ(dialogs->LastPrompt(), "Done\r\nNo printer is installed; printed to the file:\r\n" + PathOf("out.pdf"));
  EXPECT_EQ(form->board().Grid, grid);
  EXPECT_EQ(form->board().Solution, solution);
  EXPECT_EQ(form->PuzzleNumber, 2);

  dialogs->Then(vbYes, "", "MsgBox").Then(vbOK, "", "MsgBox");
  form->mnuprintcurrent_Click();
  // The second-to-last prompt is the question, since the last one is the notice after printing.
  EXPECT_EQ(dialogs->asked[dialogs->asked.size() - 2].prompt, "Print Current Puzzle and Solution?");
}

}  // namespace
}  // namespace hestovar
