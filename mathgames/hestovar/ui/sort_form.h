#pragma once

#include <QDialog>

#include <string>

#include "common/program_context.h"
#include "hestovar/model/sort_file.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zolbery {
class FNDialog;
}  // namespace zolbery

namespace hestovar {

// "Sort Puzzle File": sorts the records of a source file into an output file by a key, in an
// order, renumbering the record marks or not. The window keeps its choices between showings.
class SortForm : public QDialog {
 public:
  SortForm(common::ProgramContext& ctx, QWidget* parent = nullptr);

  // Shows the window modally through the program's dialog seam (the question "SortForm"), the
  // source being the current puzzle file.
  void ShowModal(const std::string& puzzleFile);
  void Form_Activate(const std::string& puzzleFile);

  SortKey Key() const;
  SortOrder Order() const;

  void gf1_MouseUp();
  void gf2_MouseUp();
  void Command1_MouseUp();
  void Command2_Click();

  QGroupBox* Frame4 = nullptr;
  QLineEdit* Text2 = nullptr;
  zolbery::FNDialog* gf2 = nullptr;
  QGroupBox* Frame3 = nullptr;
  QLineEdit* Text1 = nullptr;
  zolbery::FNDialog* gf1 = nullptr;
  QGroupBox* Frame2 = nullptr;
  QRadioButton* Option3 = nullptr;  // Header
  QRadioButton* Option4 = nullptr;  // Puzzle Size
  QRadioButton* Option5 = nullptr;  // Puzzle Number
  QRadioButton* Option7 = nullptr;  // No of Blanks
  QGroupBox* Frame1 = nullptr;
  QRadioButton* Option1 = nullptr;  // Ascending
  QRadioButton* Option2 = nullptr;  // Descending
  QRadioButton* Option6 = nullptr;  // Random
  QGroupBox* Frame5 = nullptr;
  QCheckBox* Check1 = nullptr;
  QLabel* Label1 = nullptr;
  QLineEdit* Text3 = nullptr;
  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;
  QLabel* Label2 = nullptr;

 private:
  void ProposeOutput();

  common::ProgramContext& ctx_;
};

}  // namespace hestovar
