#pragma once

#include <QDialog>
#include <QString>

#include "common/program_context.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zolbery {
class FNDialog;
}  // namespace zolbery

namespace hestovar {

// "Create New Puzzles": how many puzzles of which level go into which file under which title, or
// one puzzle for display only. The tag is "Y" after Create and "X" after Exit or the close box.
class Form3 : public QDialog {
 public:
  Form3(common::ProgramContext& ctx, QWidget* parent = nullptr);

  // Shows the dialog modally through the program's dialog seam (the question "Form3"); an OK
  // answer is a Create.
  void ShowModal();
  QString Tag() const { return tag_; }
  // 0 Easy, 1 Hard, 2 Very Hard, 3 Random.
  int Level() const;

  void Check1_MouseUp();
  void Text1_Change();
  void Command1_Click();
  void Command2_Click();
  void gf1_MouseUp();

  QGroupBox* Frame1 = nullptr;       // "# of Puzzles"
  QLineEdit* Text1 = nullptr;        // how many puzzles to make
  QGroupBox* InFileFrame = nullptr;  // "Output File"
  QLineEdit* FileNow = nullptr;      // the file the puzzles are added to
  zolbery::FNDialog* gf1 = nullptr;  // picks that file
  QGroupBox* Frame4 = nullptr;       // "Puzzle Title"
  QLineEdit* Text4 = nullptr;        // title of every puzzle made; blank for level and time
  QGroupBox* Frame2 = nullptr;       // "Single Puzzle"
  QCheckBox* Check1 = nullptr;       // one puzzle for display only, no file written
  QGroupBox* Frame5 = nullptr;       // "Difficulty Level"
  QRadioButton* Option4 = nullptr;  // Random
  QRadioButton* Option1 = nullptr;  // Easy
  QRadioButton* Option2 = nullptr;  // Hard
  QRadioButton* Option3 = nullptr;  // Very Hard
  QPushButton* Command1 = nullptr;   // Create
  QPushButton* Command2 = nullptr;   // Exit

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  common::ProgramContext& ctx_;
  QString tag_ = "X";
};

}  // namespace hestovar
