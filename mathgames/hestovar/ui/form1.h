#pragma once

#include <QMainWindow>

#include <array>
#include <ctime>
#include <functional>
#include <memory>
#include <string>

#include "common/program_context.h"
#include "common/program_shell.h"
#include "hestovar/model/board.h"
#include "hestovar/model/config_file.h"
#include "hestovar/model/editing.h"
#include "hestovar/model/puzzle_file.h"
#include "platform/core/color.h"

class QDialog;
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
}  // namespace common
namespace zolbery {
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
// program's settings in "hestovar.cfg". It stands on the program shell, which reads and saves the
// settings, loads the scheme and asks Exit's question: the options, creator, sort and print windows
// are made on first use, and Exit saves the settings before the shell ends the program; the close
// box ends it without saving.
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

  // ctx holds AppPath (the current directory), ProductName and ProductFile; the window runs its
  // start-up.
  // clock gives the time stamps of the files written (the local time when not given).
  explicit Form1(common::ProgramContext& ctx, std::function<std::tm()> clock = {}, QWidget* parent = nullptr);
  ~Form1() override;

  common::ProgramContext& Context() { return ctx_; }
  common::ProgramShell& Shell() { return shell_; }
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
  // Reads "hestovar.cfg". A file that cannot be read is written anew with the default scheme, the
  // puzzle file as it stands and puzzle 1; the puzzle number in memory then stays as it was.
  void ReadcfgFile();
  // Writes "hestovar.cfg": the scheme, the puzzle file and the puzzle number in use. A file that
  // cannot be written is reported; false then.
  bool SavecfgFile();
  // Fills SchemeColors with the rows of SchemeName in "all.col" as stored, colour 5 a copy of
  // colour 3. A scheme that cannot be read is reported, and the default scheme's colours and key
  // serve.
  void LoadSchemeFile();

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
  // Pressed by the options window after Apply and after Exit: the colours again and the board.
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

  // The standard message box titled with the program's name, asked through the shell.
  int Message(const std::string& prompt, const std::string& typ = "vbOKOnly");

  // --- Controls --------------------------------------------------------------------------------
  BoardPicture* Picture1 = nullptr;         // the board
  std::array<common::BoxControl*, 3> arrows{};  // previous, random and next puzzle
  // The two text boxes are made on the first turn of the event loop.
  QLineEdit* PuzNumNow = nullptr;           // number of the puzzle shown; Enter loads the one typed
  QLabel* MaxPuzCount = nullptr;            // " of" and the count of the file's puzzles
  QLineEdit* PuzTitle = nullptr;            // the puzzle's title, saved with it
  common::BoxControl* UndoEdit = nullptr;
  common::BoxControl* cmdcancel = nullptr;
  std::array<QGroupBox*, kSuits> Frame2{};  // one frame per suit around its remaining-card list
  std::array<QListWidget*, kSuits> Remain{};  // the cards of the suit not yet on the board
  QLabel* pb = nullptr;                     // status line under the board
  QLabel* Label3 = nullptr;                 // row of the last cell clicked
  QLabel* Label4 = nullptr;                 // column of the last cell clicked
  QFrame* Frame1 = nullptr;                 // progress frame over the board while puzzles are made
  QLabel* NewLab = nullptr;                 // progress text in Frame1
  zolbery::FNDialog* gf1 = nullptr;         // hidden file-name dialog of Load, Copy and Save
  QWidget* Central = nullptr;               // the client area

  // The other windows, each made on first use.
  Form2* OptionsForm();
  Form3* CreateForm();
  SortForm* SortWindow();
  Form5* PrintForm();

 private:
  // Reads puzzle number of file under the busy pointer.
  PuzzleLoadResult ReadPuzzle(const std::string& file, int number);
  // Puts puzzle number of file, as read, onto the board; false (board unchanged) when it was not.
  bool ShowLoaded(const std::string& file, int number, const PuzzleLoadResult& loaded, bool draw);
  // Loads puzzle number of file and draws it. A puzzle that cannot be loaded is reported with the
  // reason, the board stays as it was and, for the current file, the count it now holds is shown.
  bool LoadOrReport(const std::string& file, int number);
  // Shows puzzle number of the current file, or reports why not and shows the puzzle shown again
  // (an empty board when that cannot be read either).
  void GoToPuzzle(int number);
  // The board's puzzle is no longer a record of the current file: the number box goes blank, so
  // that no command takes another record for it.
  void ForgetShownRecord();
  // An empty 7 by 7 board without a title or a number, as at a start without a puzzle; the
  // current file stays.
  void ShowNoPuzzle();
  // " of" and the count of the current file's puzzles.
  void ShowPuzzleCount(int count);
  void CreateControls();
  // The text boxes and the titles of the suits' frames.
  void CreateTextControls();
  void CreateMenus();
  // The window's title names the puzzle file shown.
  void ShowFileName(const std::string& file);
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
  // Makes one puzzle into scratch; false when it was cancelled. meanwhile, when given, runs
  // wherever the creation lets window events through.
  bool CreateInto(Board& scratch, int& level, const std::function<void()>& meanwhile = {});
  // Hides the progress, shows status and gives the normal pointer back; true when the window was
  // closed meanwhile and now closes.
  bool EndCreation(const QString& status);
  // Appends a made puzzle to the temporary puzzle file, makes that file current and shows it.
  void ShowCreated(const Board& scratch, int level);
  // The close box while creation or solving runs stops the work first; the window closes when it
  // has returned.
  bool MayClose();
  // What the shell does for this window: the configuration file, the scheme, Exit.
  void DeclareToShell();
  // Colours the main window and every dialog made so far; a dialog made later takes the colours
  // when it is made. The shell calls it when it applies the scheme.
  void ApplyOwnColors();
  // The scheme's window background and panel colours; the built-in default scheme has its own.
  struct SchemeLook {
    platform::Color background;
    platform::Color panel;
  };
  SchemeLook CurrentLook() const;
  // The text boxes in the scheme's colours, once they exist.
  void ColorTextBoxes();
  // A dialog of the creator, sort or print commands in the scheme's colours.
  void ColorDialog(QDialog& dialog) const;
  // The dialog of a command, made in the scheme's colours when first asked for.
  template <typename Dialog>
  Dialog* MadeOnFirstUse(Dialog*& dialog);
  // Prints the current puzzle and, or only, its solution after asking question.
  void PrintCurrent(const std::string& question, bool puzzle, bool solution);
  // Tells how a print job ended.
  void ReportPrint(bool ok, const std::string& error, const std::string& file);

  common::ProgramContext& ctx_;
  common::ProgramShell shell_;
  Board board_;
  // The record of the puzzle shown as it was loaded, which Delete removes wherever it stands now.
  PuzzleRecord shown_record_;
  // The puzzle that the configuration names in a file that another program held at start: the
  // configuration keeps it until a puzzle shows.
  int held_number_ = 0;
  Editing edit_;
  Activity activity_ = Activity::Idle;
  // The board a running creation fills; Cancel stops it.
  Board* creating_ = nullptr;
  bool quit_after_work_ = false;
  std::function<std::tm()> clock_;
  PrinterFactory printer_factory_;
  // The settings as "hestovar.cfg" holds them; the window works on its own members.
  HestovarConfig cfg_;

  Form2* options_ = nullptr;
  Form3* create_ = nullptr;
  SortForm* sort_ = nullptr;
  Form5* print_ = nullptr;
};

}  // namespace hestovar
