#pragma once

#include <QDialog>

#include <string>
#include <vector>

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
  // Whether a sort of the last showing wrote file.
  bool Wrote(const std::string& file) const;

  void gf1_MouseUp();
  void gf2_MouseUp();
  void Command1_MouseUp();
  void Command2_Click();

  QGroupBox* Frame4 = nullptr;       // "Source Puzzles File"
  QLineEdit* Text2 = nullptr;        // the file sorted
  zolbery::FNDialog* gf2 = nullptr;  // picks the file sorted
  QGroupBox* Frame3 = nullptr;       // "Output File"
  QLineEdit* Text1 = nullptr;        // the file written
  zolbery::FNDialog* gf1 = nullptr;  // picks the file written
  QGroupBox* Frame2 = nullptr;       // "Sort Criteria"
  QRadioButton* Option3 = nullptr;  // Header
  QRadioButton* Option4 = nullptr;  // Puzzle Size
  QRadioButton* Option5 = nullptr;  // Puzzle Number
  QRadioButton* Option7 = nullptr;  // No of Blanks
  QGroupBox* Frame1 = nullptr;       // "Sort Order"
  QRadioButton* Option1 = nullptr;  // Ascending
  QRadioButton* Option2 = nullptr;  // Descending
  QRadioButton* Option6 = nullptr;  // Random
  QGroupBox* Frame5 = nullptr;       // "Puzzle#s"
  QCheckBox* Check1 = nullptr;       // renumber the record marks
  QLabel* Label1 = nullptr;          // "Start#"
  QLineEdit* Text3 = nullptr;        // first number of the renumbered marks
  QPushButton* Command1 = nullptr;   // Sort
  QPushButton* Command2 = nullptr;   // Exit
  QLabel* Label2 = nullptr;          // status line, cleared after a sort

 private:
  void ProposeOutput();

  common::ProgramContext& ctx_;
  // The files sorted into since the window was last shown.
  std::vector<std::string> written_;
};

}  // namespace hestovar
