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
// without their solutions. After Print the tag holds the request ("file,from,to, 1, 2", the
// numbers as read) and Request() the same as values; "X" means none.
class Form5 : public QDialog {
 public:
  // The entry of the printer list that stands for a PDF file when no printer is installed.
  static constexpr char kPdfEntry[] = "PDF file";

  Form5(common::ProgramContext& ctx, QWidget* parent = nullptr);

  // Shows the dialog modally through the program's dialog seam (the question "Form5").
  void ShowModal();
  // Every showing: the file and its count, the printer in use selected; the first one lists the
  // installed printers.
  void Form_Activate(const std::string& puzzleFile, int puzzleCount, const std::string& printerName);

  void Command1_Click();
  void Command2_Click();
  void gf1_MouseUp();

  QString Tag() const { return tag_; }
  // The request that Print made; only meaningful after Print.
  const FilePrintRequest& Request() const { return request_; }
  // The printer chosen, "" for the PDF file.
  std::string PrinterName() const;

  QGroupBox* Frame5 = nullptr;               // "Printer"
  QComboBox* Combo1 = nullptr;                // the installed printers
  QGroupBox* Frame3 = nullptr;                // "Puzzles per page"
  std::array<QRadioButton*, 3> Option1{};     // 1, 2 or 4 puzzles a page
  QGroupBox* InFileFrame = nullptr;           // "Puzzles File"
  QLineEdit* FileNow = nullptr;               // the file printed from
  zolbery::FNDialog* gf1 = nullptr;           // picks the file printed from
  QGroupBox* Frame1 = nullptr;                // "Number of Puzzles to Print"
  QLabel* Label1 = nullptr;                   // "From"
  QLineEdit* Text1 = nullptr;                 // first puzzle printed
  QLabel* Label2 = nullptr;                   // "To"
  QLineEdit* Text2 = nullptr;                 // last puzzle printed
  QGroupBox* Frame2 = nullptr;                // "Print Solution"
  QCheckBox* Check1 = nullptr;                // solutions printed too
  QPushButton* Command1 = nullptr;            // Print
  QPushButton* Command2 = nullptr;            // Exit

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  int Message(const std::string& prompt);

  common::ProgramContext& ctx_;
  QString tag_ = "X";
  FilePrintRequest request_;
};

}  // namespace hestovar
