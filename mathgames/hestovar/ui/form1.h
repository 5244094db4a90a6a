#pragma once

#include <QMainWindow>

#include <array>
#include <ctime>
#include <functional>
#include <memory>
#include <string>

#include "common/program_context.h"
#include "hestovar/model/board.h"
#include "hestovar/model/editing.h"
#include "platform/core/color.h"

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;

namespace platform {
class Printer;
}  // namespace platform
namespace common {
class BoxControl;
class Form4;
}  // namespace common
namespace zolbery {
class AboutForm;
class FNDialog;
}  // namespace zolbery

namespace hestovar {

class BoardPicture;
class Form2;
class Form3;
class Form5;
class SortForm;

// What the main window is doing. Creation and solving let window events through; while either
// runs only the cancel button acts (a click on the board asks whether to cancel), every other
// command is refused.
enum class Activity { Idle, Creating, Solving };

// The main window of the card-grid puzzle: the board, the remaining-card lists, the puzzle number,
// title and arrows, the menus of the file, puzzle, creator, solver and print commands, and the
// program's settings in "hestovar.cfg".
class Form1 : public QMainWindow {
 public:
  // The client area, in twips.
  static constexpr int kClientWidth = 6930;
  static constexpr int kClientHeight = 6690;
  static constexpr int kBoardTop = 480;
  static constexpr int kBoardWidth = 5790;
  static constexpr int kBoardHeight = 5820;

  static constexpr platform::Color kDarkColor = platform::RGB(50, 50, 50);
  static constexpr platform::Color kLightColor = platform::RGB(240, 240, 240);
  static constexpr platform::Color kRedColor = platform::RGB(200, 9, 9);

  // ctx holds AppPath (the current directory) and ProductName; the window runs its start-up.
  // clock gives the time stamps of the files written (the local time when not given).
  explicit Form1(common::ProgramContext& ctx, std::function<std::tm()> clock = {}, QWidget* parent = nullptr);
  ~Form1() override;

  common::ProgramContext& Context() { return ctx_; }
  Board& board() { return board_; }
  Editing& editing() { return edit_; }
  Activity CurrentActivity() const { return activity_; }

  // Program-wide settings.
  std::string PuzzleFileName;
  int PuzzleNumber = 0;
  int PuzzleCount = 0;
  std::string SchemeName = "default.col";
  // Slot 0 of the grid backup: filled by AutoSolve, emptied by Restore and by every load.
  std::string BackupSlot;
  platform::Color BoardLineColor = kDarkColor;
  std::string TempPuzzleFile() const;
  std::string AllColPath() const;

  // How Exit ends the program (tests count instead).
  void SetQuitHandler(std::function<void()> quit) { quit_ = std::move(quit); }
  // Opens the printer of a print command: the named printer, the default one for "", or a PDF
  // file in the program folder when none is installed (tests give their own).
  using PrinterFactory = std::function<std::unique_ptr<platform::Printer>(const std::string& printerName)>;
  void SetPrinterFactory(PrinterFactory factory) { printer_factory_ = std::move(factory); }
  // The printer chosen in "Print Puzzles From File", "" for the default one.
  std::string PrinterName;
  // Printed right of each header in small type; empty by default.
  std::string CreditLine;
  std::tm Now() const;

  // --- Start-up, configuration and colours (main window shell) -----------------------------
  void Form_Load();
  void ReadcfgFile();
  void SavecfgFile();
  // Fills SchemeColors with the rows of key in "all.col" as stored, colour 5 a copy of colour 3.
  // A scheme that cannot be read is reported, and the default scheme's colours and key serve.
  bool LoadSchemeFile(const std::string& key);
  void ApplyColors();

  // Loads puzzle number of file onto the board; false (board unchanged) when it cannot be read.
  bool LoadPuzzle(const std::string& file, int number, bool draw);

  // --- Handlers --------------------------------------------------------------------------------
  void arrows_Click(int Index, int Button);
  void PuzNumNow_KeyPress(int KeyAscii);
  void cmdcancel_Click();
  void cmdexit_Click();
  void mnucolsch_Click();
  void mnusortpuz_Click();
  void mnuabout_Click();
  void mnuhelp_Click();
  void Command2_Click();
  void Command8_Click();

  // Board display and editing.
  void Picture1_MouseUp(int Button, double X, double Y);
  void Picture1_MouseMove(double X, double Y);
  void Remain_Click(int Index);
  void UndoEdit_Click();
  void mnuviewsol_Click();

  // Solving.
  void mnusolveall_Click();
  void mnurestore_Click();

  // Creating.
  void mnunewrandpuzx_Click();
  void mnumultipuzx_Click();

  // Printing.
  void mnuprintcurrentpuz_Click();
  void mnuprintcurrentsol_Click();
  void mnuprintcurrent_Click();
  void mnuprintfile_Click();

  // File commands.
  void mnuloadpuz_Click();
  void mnusaveas_Click();
  void mnusaveassli_Click();
  void mnuappend_Click();
  void mnudelete_Click();
  void mnupuzreset_Click();

  // The standard message box titled with the program's name.
  int Message(const std::string& prompt, int style = 0);

  // --- Controls --------------------------------------------------------------------------------
  BoardPicture* Picture1 = nullptr;
  std::array<common::BoxControl*, 3> arrows{};
  QLineEdit* PuzNumNow = nullptr;
  QLabel* MaxPuzCount = nullptr;
  QLineEdit* PuzTitle = nullptr;
  common::BoxControl* UndoEdit = nullptr;
  common::BoxControl* cmdcancel = nullptr;
  std::array<QGroupBox*, kSuits> Frame2{};
  std::array<QListWidget*, kSuits> Remain{};
  QLabel* pb = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  // The progress frame shown over the board while puzzles are made.
  QFrame* Frame1 = nullptr;
  QLabel* NewLab = nullptr;
  zolbery::FNDialog* gf1 = nullptr;
  QWidget* Central = nullptr;

  Form2* OptionsForm() { return options_; }
  Form3* CreateForm() { return create_; }
  SortForm* SortWindow() { return sort_; }
  Form5* PrintForm() { return print_; }
  common::Form4* HelpForm() { return help_; }
  zolbery::AboutForm* AboutBox() { return about_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateControls();
  void CreateMenus();
  // True (after saying so) when creation or solving runs.
  bool RefuseWhileBusy();
  void SetActivity(Activity activity);
  // Fills the four remaining lists from the model.
  void ShowRemain();
  void DrawBoard();
  // The number in PuzNumNow, or 0 when it holds none.
  int TypedPuzzleNumber() const;
  // Puts the number of the puzzle shown into PuzNumNow (nothing when none is).
  void ShowPuzzleNumber();
  // Makes one puzzle into scratch; false when it was cancelled.
  bool CreateInto(Board& scratch, int& level);
  // Hides the progress, shows status and gives the normal pointer back; true when the window was
  // closed meanwhile and now closes.
  bool EndCreation(const QString& status);
  // Appends a made puzzle to the temporary puzzle file, makes that file current and shows it.
  void ShowCreated(const Board& scratch, int level);
  void Quit();
  // Prints the current puzzle and, or only, its solution after asking question.
  void PrintCurrent(const std::string& question, bool puzzle, bool solution);
  // Tells how a print job ended.
  void ReportPrint(bool ok, const std::string& error, const std::string& file);

  common::ProgramContext& ctx_;
  Board board_;
  Editing edit_;
  Activity activity_ = Activity::Idle;
  // The board a running creation fills; Cancel stops it.
  Board* creating_ = nullptr;
  bool quit_after_work_ = false;
  std::function<void()> quit_;
  std::function<std::tm()> clock_;
  PrinterFactory printer_factory_;

  Form2* options_ = nullptr;
  Form3* create_ = nullptr;
  SortForm* sort_ = nullptr;
  Form5* print_ = nullptr;
  common::Form4* help_ = nullptr;
  zolbery::AboutForm* about_ = nullptr;
};

}  // namespace hestovar
