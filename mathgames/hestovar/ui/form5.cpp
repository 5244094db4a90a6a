/*
 * Runs the dialog that picks a printer, a puzzle file, a range of puzzle numbers, the puzzles per
 * page and whether solutions print. Form_Activate fills it before each showing. Print counts the
 * file's puzzles, checks the range, stores a FilePrintRequest and a comma-separated tag, and
 * hides. Exit and the close box set the tag to "X", and ShowModal turns a seam answer into the
 * same result.
 */
#include "hestovar/ui/form5.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "hestovar/model/puzzle_file.h"
#include "platform/core/leading_number.h"
#include "platform/core/shown_value.h"
#include "platform/core/units.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/widgets.h"
#include "hestovar/ui/messages.h"
#include "zolbery/components/fn_dialog.h"

namespace hestovar {

using platform::PlaceInTwips;

namespace {

// The whole part of the number at the front of a typed or stored field; 0 when there is none.
int WholeNumber(const QString& field) { return platform::WholePart(platform::LeadingValue(field.toStdString())); }

}  // namespace

// Opens with From and To at "1", two puzzles a page and solutions ticked.
Form5::Form5(common::ProgramContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
  setObjectName("Form5");
  setWindowTitle("Print Puzzles From File");
  setFixedSize(platform::TwipsToPixels(6300), platform::TwipsToPixels(3300));
  Frame5 = new QGroupBox("Printer", this);
  Frame5->setToolTip("Select a printer for output");
  PlaceInTwips(Frame5, 120, 90, 6060, 700);
  Combo1 = new QComboBox(Frame5);
  PlaceInTwips(Combo1, 120, 300, 5800, 330);

  InFileFrame = new QGroupBox("Puzzles File", this);
  InFileFrame->setToolTip("Puzzles to be printed are stored in this file");
  PlaceInTwips(InFileFrame, 120, 860, 6060, 700);
  FileNow = new QLineEdit(InFileFrame);
  PlaceInTwips(FileNow, 120, 300, 5340, 315);
  gf1 = new zolbery::FNDialog(ctx_, InFileFrame);
  PlaceInTwips(gf1, 5520, 300, 420, 315);

  Frame1 = new QGroupBox("Number of Puzzles to Print", this);
  Frame1->setToolTip("Specify start and end puzzle numbers");
  PlaceInTwips(Frame1, 120, 1630, 2500, 700);
  Label1 = new QLabel("From", Frame1);
  PlaceInTwips(Label1, 120, 320, 450, 285);
  Text1 = new QLineEdit("1", Frame1);
  PlaceInTwips(Text1, 600, 300, 600, 315);
  Label2 = new QLabel("To", Frame1);
  PlaceInTwips(Label2, 1320, 320, 300, 285);
  Text2 = new QLineEdit("1", Frame1);
  PlaceInTwips(Text2, 1650, 300, 600, 315);

  Frame3 = new QGroupBox("Puzzles per page", this);
  Frame3->setToolTip("Puzzle per page");
  PlaceInTwips(Frame3, 2740, 1630, 1800, 700);
  const char* perPage[] = {"1", "2", "4"};
  // Placed 540 twips apart: 120, 660 and 1200.
  for (int i = 0; i < 3; ++i) {
    Option1[i] = new QRadioButton(perPage[i], Frame3);
    PlaceInTwips(Option1[i], 120 + 540 * i, 320, 520, 285);
  }
  Option1[1]->setChecked(true);

  Frame2 = new QGroupBox("Print Solution", this);
  Frame2->setToolTip("Print solution if it exists in file");
  PlaceInTwips(Frame2, 4660, 1630, 1520, 700);
  Check1 = new QCheckBox("Yes", Frame2);
  Check1->setChecked(true);
  PlaceInTwips(Check1, 120, 320, 900, 285);

  Command2 = new QPushButton("Exit", this);
  Command2->setToolTip("Take no action and exit");
  PlaceInTwips(Command2, 3540, 2560, 1200, 375);
  Command1 = new QPushButton("Print", this);
  Command1->setToolTip("Print puzzles and exit");
  PlaceInTwips(Command1, 4900, 2560, 1200, 375);

  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(gf1, &common::FNDialog::MouseUp, this, [this] { gf1_MouseUp(); });
}

int Form5::Message(const std::string& prompt) { return PlainMessage(ctx_, this, prompt); }

void Form5::ShowModal() {
  // Reset so that only a Print in this showing leaves a request in the tag.
  tag_ = "X";
  const int answer =
      platform::ShowModalThroughSeam(*ctx_.dialogs, *this, "Form5", [this] { return tag_ == "X" ? platform::vbCancel : platform::vbOK; });
  // A script that answers OK stands for a press of Print.
  if (answer == platform::vbOK && tag_ == "X") Command1_Click();
  // A non-OK answer drops any request, even one Print has made.
  if (answer != platform::vbOK) tag_ = "X";
}

void Form5::Form_Activate(const std::string& puzzleFile, int puzzleCount, const std::string& printerName) {
  // Asking for the printers loads the print system and its libraries: it waits until the window
  // is first opened.
  if (Combo1->count() == 0) {
    for (const std::string& name : platform::InstalledPrinters()) Combo1->addItem(QString::fromStdString(name));
    // With no printer the PDF entry is the only item; PrinterName gives "" for it.
    if (Combo1->count() == 0) Combo1->addItem(kPdfEntry);
  }
  FileNow->setText(QString::fromStdString(puzzleFile));
  // To starts at the file's count, so the range opens as the whole file.
  Text2->setText(QString::number(puzzleCount));
  // An empty name looks for the system default; a name not in the list leaves the selection as it
  // was.
  const int index = Combo1->findText(QString::fromStdString(printerName.empty() ? platform::DefaultPrinterName() : printerName));
  if (index >= 0) Combo1->setCurrentIndex(index);
}

std::string Form5::PrinterName() const {
  const QString name = Combo1->currentText();
  return name == kPdfEntry ? std::string() : name.toStdString();
}

void Form5::Command1_Click() {
  const std::string file = FileNow->text().toStdString();
  // Counted at the press, so a file typed into the box is checked as well as one picked.
  const int count = CountPuzzles(file);
  if (count == 0) {
    Message("No puzzles in this file: " + platform::ShownValue(file));
    return;
  }
  // "3" gives 3, and text with no leading number gives 0, which the check below refuses.
  const int from = WholeNumber(Text1->text());
  const int to = WholeNumber(Text2->text());
  // With 10 puzzles, From 0 or To 12 is refused, and the dialog stays open.
  if (from < 1 || to > count) {
    Message("Invalid from or to puzzle number");
    return;
  }
  // When neither the first nor the third option is checked, two a page is used.
  const int perPage = Option1[0]->isChecked() ? 1 : Option1[2]->isChecked() ? 4 : 2;
  // The run gets the numbers read here, never the boxes' text: a comma typed into a box would
  // otherwise shift every field after it.
  request_ = {file, from, to, Check1->isChecked()};
  // With "a.puz", From 2, To 5 and solutions ticked, the tag starts "a.puz,2,5, 1," and ends with
  // the per-page count.
  tag_ = QString::fromStdString(file + "," + std::to_string(from) + "," + std::to_string(to) + "," +
                                (request_.solutions ? " 1" : " 0") + "," + SignedText(perPage));
  // hide, not accept: the caller reads the tag and the request after the modal showing ends.
  hide();
}

void Form5::Command2_Click() {
  tag_ = "X";
  hide();
}

void Form5::gf1_MouseUp() {
  const std::string chosen = AskPuzzleFile(ctx_, *gf1, "Select a Puzzle file to print", "OPEN");
  if (chosen.empty()) return;
  // A file with no puzzles is refused and the box keeps its earlier file.
  const int count = CountPuzzles(chosen);
  if (count == 0) {
    Message("No puzzles in this file: " + platform::ShownValue(chosen));
    return;
  }
  FileNow->setText(QString::fromStdString(chosen));
  FileNow->setToolTip(FileNow->text());
  // To becomes the new file's count; From is left as it was.
  Text2->setText(QString::number(count));
}

void Form5::closeEvent(QCloseEvent* event) {
  // The close box counts as Exit.
  tag_ = "X";
  QDialog::closeEvent(event);
}

}  // namespace hestovar
