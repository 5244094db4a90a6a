#pragma once

#include <QDialog>
#include <QString>

#include <array>
#include <string>

#include "common/program_context.h"
#include "hestovar/ui/printing.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zolbery {
class FNDialog;
}  // namespace zolbery

namespace hestovar {

// "Print Puzzles From File": the printer, the file and the range of puzzles to print, with or
// without their solutions. After Print the tag holds the request ("file,from,to, 1, 2"); "X" means
// none.
class Form5 : public QDialog {
 public:
  // The entry of the printer list that stands for a PDF file when no printer is installed.
  static constexpr char kPdfEntry[] = "PDF file";

  Form5(common::ProgramContext& ctx, QWidget* parent = nullptr);

  // Shows the dialog modally through the program's dialog seam (the question "Form5").
  void ShowModal();
  // Every showing: the file and its count, the printer in use selected.
  void Form_Activate(const std::string& puzzleFile, int puzzleCount, const std::string& printerName);

  void Command1_Click();
  void Command2_Click();
  void gf1_MouseUp();

  QString Tag() const { return tag_; }
  // The request of the tag; only meaningful after Print.
  FilePrintRequest Request() const;
  // The printer chosen, "" for the PDF file.
  std::string PrinterName() const;

  QGroupBox* Frame5 = nullptr;
  QComboBox* Combo1 = nullptr;
  QGroupBox* Frame3 = nullptr;
  std::array<QRadioButton*, 3> Option1{};
  QGroupBox* InFileFrame = nullptr;
  QLineEdit* FileNow = nullptr;
  zolbery::FNDialog* gf1 = nullptr;
  QGroupBox* Frame1 = nullptr;
  QLabel* Label1 = nullptr;
  QLineEdit* Text1 = nullptr;
  QLabel* Label2 = nullptr;
  QLineEdit* Text2 = nullptr;
  QGroupBox* Frame2 = nullptr;
  QCheckBox* Check1 = nullptr;
  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  int Message(const std::string& prompt);

  common::ProgramContext& ctx_;
  QString tag_ = "X";
};

}  // namespace hestovar
