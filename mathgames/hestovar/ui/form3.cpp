/*
 * Runs the dialog that asks how many new puzzles to make, at which level, into which file and
 * under which title. The tag tells the caller whether Create was pressed: ShowModal starts it at
 * "X" and sets it from the seam's answer, Create sets "Y", and Exit and the close box set "X". The
 * count box and the display-only box are kept in step, and Level turns the radio buttons into a
 * number.
 */
#include "hestovar/ui/form3.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/core/leading_number.h"
#include "platform/core/units.h"
#include "platform/dialogs.h"
#include "platform/widgets.h"
#include "hestovar/ui/messages.h"
#include "zolbery/components/fn_dialog.h"

namespace hestovar {

using platform::PlaceInTwips;

Form3::Form3(common::ProgramContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
  setObjectName("Form3");
  setWindowTitle("Create New Puzzles");
  setFixedSize(platform::TwipsToPixels(5400), platform::TwipsToPixels(3900));
  Frame1 = new QGroupBox("# of Puzzles", this);
  Frame1->setToolTip("Enter number of puzzles to be saved to output file");
  PlaceInTwips(Frame1, 120, 90, 1500, 700);
  Text1 = new QLineEdit("1", Frame1);
  PlaceInTwips(Text1, 120, 300, 1260, 315);
  Frame2 = new QGroupBox("Single Puzzle", this);
  Frame2->setToolTip("Click if one new puzzle to be displayed only");
  PlaceInTwips(Frame2, 1740, 90, 1700, 700);
  Check1 = new QCheckBox("Display only", Frame2);
  Check1->setChecked(true);
  PlaceInTwips(Check1, 120, 300, 1500, 315);
  Frame5 = new QGroupBox("Difficulty Level", this);
  PlaceInTwips(Frame5, 3560, 90, 1700, 1620);
  Option4 = new QRadioButton("Random", Frame5);
  Option1 = new QRadioButton("Easy", Frame5);
  Option2 = new QRadioButton("Hard", Frame5);
  Option3 = new QRadioButton("Very Hard", Frame5);
  int top = 300;
  // Stacked 315 twips apart from 300 down, with Random on top.
  for (QRadioButton* option : {Option4, Option1, Option2, Option3}) {
    PlaceInTwips(option, 120, top, 1500, 300);
    top += 315;
  }
  Option4->setChecked(true);
  InFileFrame = new QGroupBox("Output File", this);
  InFileFrame->setToolTip("New Puzzles will be stored in this file");
  PlaceInTwips(InFileFrame, 120, 1800, 5140, 700);
  FileNow = new QLineEdit(InFileFrame);
  PlaceInTwips(FileNow, 120, 300, 4400, 315);
  gf1 = new zolbery::FNDialog(ctx_, InFileFrame);
  PlaceInTwips(gf1, 4580, 300, 420, 315);
  Frame4 = new QGroupBox("Puzzle Title", this);
  PlaceInTwips(Frame4, 120, 2580, 5140, 700);
  Text4 = new QLineEdit(Frame4);
  PlaceInTwips(Text4, 120, 300, 4880, 315);
  Command2 = new QPushButton("Exit", this);
  Command2->setToolTip("Take no action and exit");
  PlaceInTwips(Command2, 2640, 3400, 1200, 375);
  Command1 = new QPushButton("Create", this);
  Command1->setToolTip("Create new puzzle(s)");
  PlaceInTwips(Command1, 4000, 3400, 1200, 375);

  connect(Check1, &QCheckBox::clicked, this, [this] { Check1_MouseUp(); });
  connect(Text1, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(gf1, &common::FNDialog::MouseUp, this, [this] { gf1_MouseUp(); });
}

void Form3::ShowModal() {
  // Reset first, so a showing that ends any way other than Create reads as Exit.
  tag_ = "X";
  // The fallback answers OK only when Create set "Y"; the answer, whatever its source, then sets
  // the tag, so an OK from the seam counts as Create.
  const int answer =
      platform::ShowModalThroughSeam(*ctx_.dialogs, *this, "Form3", [this] { return tag_ == "Y" ? platform::vbOK : platform::vbCancel; });
  tag_ = answer == platform::vbOK ? "Y" : "X";
}

int Form3::Level() const {
  if (Option1->isChecked()) return 0;
  if (Option2->isChecked()) return 1;
  if (Option3->isChecked()) return 2;
  if (Option4->isChecked()) return 3;
  // No option checked gives 0, the same as Easy.
  return 0;
}

void Form3::Check1_MouseUp() {
  // Unticking leaves the count as typed.
  if (Check1->isChecked()) Text1->setText("1");
}

// Typing "1" ticks the box; "12" or an empty box unticks it. setChecked does not emit clicked, so
// Check1_MouseUp is not entered again.
void Form3::Text1_Change() { Check1->setChecked(platform::LeadingValue(Text1->text().toStdString()) == 1.0); }

void Form3::Command1_Click() {
  tag_ = "Y";
  accept();
}

void Form3::Command2_Click() {
  tag_ = "X";
  reject();
}

void Form3::gf1_MouseUp() {
  const std::string chosen = AskPuzzleFile(ctx_, *gf1, "Select an output Puzzle file", "SAVE");
  // A cancelled picker keeps the earlier file.
  if (chosen.empty()) return;
  FileNow->setText(QString::fromStdString(chosen));
  // The tooltip shows the whole path when the box is too narrow.
  FileNow->setToolTip(FileNow->text());
}

void Form3::closeEvent(QCloseEvent* event) {
  // The close box counts as Exit.
  tag_ = "X";
  QDialog::closeEvent(event);
}

}  // namespace hestovar
