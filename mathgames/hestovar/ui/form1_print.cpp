// The print commands of the main window: the current puzzle, its solution or both, and a range of
// puzzles from a file through Form5.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include <filesystem>
#include <string>

#include "hestovar/model/puzzle_file.h"
#include "platform/core/shown_value.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "hestovar/ui/form1.h"
#include "hestovar/ui/form5.h"
#include "hestovar/ui/printing.h"

namespace hestovar {

namespace {

constexpr char kPdfFileName[] = "hestovar.pdf";

}  // namespace

void Form1::ReportPrint(bool ok, const std::string& error, const std::string& file) {
  if (!ok) {
    Message("Unable to print:\r\n" + error);
  } else if (!file.empty()) {
    Message("Done\r\nNo printer is installed; printed to the file:\r\n" + platform::ShownValue(file));
  } else {
    Message("Done");
  }
}

void Form1::PrintCurrent(const std::string& question, bool puzzle, bool solution) {
  if (RefuseWhileBusy()) return;
  if (Message(question, "vbYesNo") != platform::vbYes) return;
  const std::unique_ptr<platform::Printer> printer =
      printer_factory_ ? printer_factory_(PrinterName) : platform::OpenPrinter(ctx_.PathOf(kPdfFileName), PrinterName);
  // The puzzle on the board, whatever has been typed into the number box since.
  const int number = PuzzleNumber;
  const std::string title = PuzTitle->text().toStdString();
  const char* what = !solution ? "puzzle " : puzzle ? "puzzle and solution " : "solution ";
  printer->SetJobName(ctx_.ProductName + " - " + what + std::to_string(number));
  double y = kPrintTop;
  if (puzzle) PrintPuzzle(*printer, kPrintLeft, y, number, title, PrintMode::Puzzle, board_, CreditLine);
  if (solution) {
    y = puzzle ? kPrintSecondCurrent : kPrintTop;
    PrintPuzzle(*printer, kPrintLeft, y, number, title, PrintMode::Solution, board_, CreditLine);
  }
  const platform::PrintResult result = printer->EndDoc();
  ReportPrint(result.ok, result.error, result.file);
}

void Form1::mnuprintcurrentpuz_Click() { PrintCurrent("Print Current Puzzle?", true, false); }

void Form1::mnuprintcurrentsol_Click() { PrintCurrent("Print Current solution?", false, true); }

void Form1::mnuprintcurrent_Click() { PrintCurrent("Print Current Puzzle and Solution?", true, true); }

void Form1::mnuprintfile_Click() {
  if (RefuseWhileBusy()) return;
  Form5& dialog = *PrintForm();
  dialog.Form_Activate(PuzzleFileName, PuzzleCount, PrinterName);
  dialog.ShowModal();
  common::DoEvents();
  if (dialog.Tag().isEmpty() || dialog.Tag() == "X") return;
  PrinterName = dialog.PrinterName();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const std::unique_ptr<platform::Printer> printer =
      printer_factory_ ? printer_factory_(PrinterName) : platform::OpenPrinter(ctx_.PathOf(kPdfFileName), PrinterName);
  const FilePrintRequest request = dialog.Request();
  printer->SetJobName(ctx_.ProductName + " - puzzles " + std::to_string(request.first) + " to " +
                      std::to_string(request.last) + " of " + std::filesystem::path(request.file).filename().string());
  // The puzzles are read into boards of their own: the one on the window stays as it is.
  const FilePrintResult run = PrintPuzzleFile(*printer, request, CreditLine);
  const platform::PrintResult result = printer->EndDoc();
  board_.CancelFlag = false;
  pb->clear();
  QApplication::restoreOverrideCursor();
  // From above To, or no puzzle of the range readable: nothing was sent, and nothing is done.
  if (result.ok && run.printed == 0) {
    Message("No puzzle was printed from the file:\r\n" + platform::ShownValue(request.file));
    return;
  }
  ReportPrint(result.ok, result.error, result.file);
}

}  // namespace hestovar
