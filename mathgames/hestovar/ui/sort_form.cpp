/*
 * Builds and runs the Sort Puzzle File dialog. The constructor lays out the widgets in twips with
 * fixed defaults: sort by puzzle number, ascending, renumbering from 1. ShowModal clears the
 * record of written files, fills the source field with the current puzzle file and proposes an
 * output name before showing. The two file-name controls open the puzzle-file picker, and choosing
 * a new source proposes a new output name. The Sort button checks the inputs in a fixed order,
 * passes the choices to SortPuzzleFile and shows its message. Outputs of successful sorts are
 * remembered so Wrote can tell a caller whether a file was written.
 */
#include "hestovar/ui/sort_form.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

#include "common/module1.h"
#include "platform/core/units.h"
#include "platform/dialogs.h"
#include "platform/widgets.h"
#include "hestovar/ui/messages.h"
#include "zolbery/components/fn_dialog.h"

namespace hestovar {

using platform::PlaceInTwips;

namespace {

// Qt makes radio buttons exclusive among siblings of one parent, so the buttons in Frame2 and
// those in Frame1 form two separate choices.
QRadioButton* Option(QGroupBox* frame, const char* caption, int top) {
  auto* option = new QRadioButton(caption, frame);
  PlaceInTwips(option, 120, top, 1650, 285);
  return option;
}

}  // namespace

SortForm::SortForm(common::ProgramContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
  setObjectName("SortForm");
  setWindowTitle("Sort Puzzle File");
  // The window cannot be resized; its layout is in fixed twip positions.
  setFixedSize(platform::TwipsToPixels(6000), platform::TwipsToPixels(4350));
  Frame4 = new QGroupBox("Source Puzzles File", this);
  Frame4->setToolTip("File name of the source puzzles");
  PlaceInTwips(Frame4, 120, 90, 5760, 700);
  Text2 = new QLineEdit(Frame4);
  PlaceInTwips(Text2, 120, 300, 5040, 315);
  gf2 = new zolbery::FNDialog(ctx_, Frame4);
  PlaceInTwips(gf2, 5220, 300, 420, 315);
  Frame3 = new QGroupBox("Output File", this);
  Frame3->setToolTip("Sorted output will be stored in this file");
  PlaceInTwips(Frame3, 120, 840, 5760, 700);
  Text1 = new QLineEdit(Frame3);
  PlaceInTwips(Text1, 120, 300, 5040, 315);
  gf1 = new zolbery::FNDialog(ctx_, Frame3);
  PlaceInTwips(gf1, 5220, 300, 420, 315);

  Frame2 = new QGroupBox("Sort Criteria", this);
  Frame2->setToolTip("Specify the sort criteria");
  PlaceInTwips(Frame2, 120, 1600, 1900, 1560);
  Option3 = Option(Frame2, "Header", 300);
  Option4 = Option(Frame2, "Puzzle Size", 600);
  Option5 = Option(Frame2, "Puzzle Number", 900);
  Option7 = Option(Frame2, "No of Blanks", 1200);
  // Sorting by puzzle number is the default criterion.
  Option5->setChecked(true);
  Frame1 = new QGroupBox("Sort Order", this);
  Frame1->setToolTip("Specify the sort order, random sort will reseqence the puzzle numbers");
  PlaceInTwips(Frame1, 2100, 1600, 1900, 1260);
  Option1 = Option(Frame1, "Ascending", 300);
  Option2 = Option(Frame1, "Descending", 600);
  Option6 = Option(Frame1, "Random", 900);
  Option1->setChecked(true);
  Frame5 = new QGroupBox("Puzzle#s", this);
  Frame5->setToolTip("Specify whether to resequence puzzle numbers");
  PlaceInTwips(Frame5, 4080, 1600, 1800, 1000);
  Check1 = new QCheckBox("Resequence", Frame5);
  // Renumbering is on by default, starting from "1" in Text3.
  Check1->setChecked(true);
  PlaceInTwips(Check1, 120, 300, 1600, 285);
  Label1 = new QLabel("Start#", Frame5);
  PlaceInTwips(Label1, 120, 620, 600, 285);
  Text3 = new QLineEdit("1", Frame5);
  PlaceInTwips(Text3, 760, 600, 900, 315);

  Label2 = new QLabel(this);
  PlaceInTwips(Label2, 120, 3400, 1800, 300);
  Command2 = new QPushButton("Exit", this);
  Command2->setToolTip("Take no action and exit");
  PlaceInTwips(Command2, 3240, 3800, 1200, 375);
  Command1 = new QPushButton("Sort", this);
  Command1->setToolTip("Proceed with sort");
  PlaceInTwips(Command1, 4600, 3800, 1200, 375);

  connect(gf1, &common::FNDialog::MouseUp, this, [this] { gf1_MouseUp(); });
  connect(gf2, &common::FNDialog::MouseUp, this, [this] { gf2_MouseUp(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_MouseUp(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  // Choosing Random ticks Resequence at once, so the box shows what the sort will do;
  // Command1_MouseUp enforces this again before sorting.
  connect(Option6, &QRadioButton::toggled, this, [this](bool on) {
    if (on) Check1->setChecked(true);
  });
}

void SortForm::ShowModal(const std::string& puzzleFile) {
  // written_ is cleared at every showing, so Wrote reports only sorts made during this showing.
  written_.clear();
  Form_Activate(puzzleFile);
  platform::ShowModalThroughSeam(*ctx_.dialogs, *this, "SortForm", [] { return platform::vbOK; });
}

void SortForm::Form_Activate(const std::string& puzzleFile) {
  Text2->setText(QString::fromStdString(puzzleFile));
  ProposeOutput();
}

// An empty proposal leaves whatever output name is already in Text1.
void SortForm::ProposeOutput() {
  const std::string proposed = SortedFileName(Text2->text().toStdString());
  if (proposed.empty()) return;
  Text1->setText(QString::fromStdString(proposed));
  Text1->setToolTip(Text1->text());
}

// PuzzleNumber is the fallback when none of the other three criteria is checked.
SortKey SortForm::Key() const {
  if (Option3->isChecked()) return SortKey::Header;
  if (Option4->isChecked()) return SortKey::PuzzleSize;
  if (Option7->isChecked()) return SortKey::Blanks;
  return SortKey::PuzzleNumber;
}

SortOrder SortForm::Order() const {
  if (Option2->isChecked()) return SortOrder::Descending;
  if (Option6->isChecked()) return SortOrder::Random;
  return SortOrder::Ascending;
}

// A cancelled choice returns "", which leaves the output field unchanged.
void SortForm::gf1_MouseUp() {
  const std::string chosen = AskPuzzleFile(ctx_, *gf1, "Select sort output file", "SAVE");
  if (chosen.empty()) return;
  Text1->setText(QString::fromStdString(chosen));
  Text1->setToolTip(Text1->text());
}

// A new source also replaces the output name with one proposed from it.
void SortForm::gf2_MouseUp() {
  const std::string chosen = AskPuzzleFile(ctx_, *gf2, "Select sort input file", "OPEN");
  if (chosen.empty()) return;
  Text2->setText(QString::fromStdString(chosen));
  Text2->setToolTip(Text2->text());
  ProposeOutput();
}

// The checks run in this order: output name given, source exists, source and output differ,
// overwrite confirmed. The first one that fails shows its message and stops the sort.
void SortForm::Command1_MouseUp() {
  // Only the output name is trimmed; the source text is used exactly as typed.
  const std::string output = Text1->text().trimmed().toStdString();
  const std::string source = Text2->text().toStdString();
  if (output.empty()) {
    PlainMessage(ctx_, this, "Specify output file name");
    return;
  }
  if (!common::FileExists(source)) {
    PlainMessage(ctx_, this, "Input file does not exist");
    return;
  }
  // Asked before the overwrite question, which would otherwise offer to replace the source.
  if (NameTheSameFile(source, output)) {
    PlainMessage(ctx_, this, "Input and output files cannot be same");
    return;
  }
  // Returns when the user answers No; an empty or missing output file asks nothing.
  if (!ConfirmOverwrite(ctx_, this, output)) return;
  if (Order() == SortOrder::Random) Check1->setChecked(true);
  // When the start text reads as 1, the field is rewritten to "1", so it shows the start number
  // actually used.
  if (Check1->isChecked() && RenumberStart(Text3->text().toStdString()) == 1) Text3->setText("1");
  // The wait cursor covers only the sort; it is restored before the result message appears.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const SortResult result = SortPuzzleFile(
      {source, output, Key(), Order(), Check1->isChecked(), RenumberStart(Text3->text().toStdString())}, ctx_.random);
  QApplication::restoreOverrideCursor();
  Label2->clear();
  // Only a Sorted outcome is recorded, so a failed sort never counts as having written its output.
  if (result.outcome == SortResult::Outcome::Sorted) written_.push_back(output);
  PlainMessage(ctx_, this, result.message);
}

// Names are compared through NameTheSameFile rather than by string equality.
bool SortForm::Wrote(const std::string& file) const {
  return std::any_of(written_.begin(), written_.end(),
                     [&file](const std::string& output) { return NameTheSameFile(output, file); });
}

// Exit only hides the window, so its widgets and choices remain for the next showing.
void SortForm::Command2_Click() { hide(); }

}  // namespace hestovar
