#pragma once

#include <QMainWindow>

#include <string>

#include "common/msg_form.h"
#include "common/program_context.h"
#include "common/program_shell.h"
#include "zolbery/components/msg_form.h"
#include "zolbery/model/config_file.h"

class QAction;
class QComboBox;
class QMenu;
class QPushButton;
class QTimer;

namespace common {
class BoxControl;
}  // namespace common

namespace zolbery {

class BoardController;
class Form6;

// The about text: the product and its release, what the game is and how it is played, the contact
// line when contact is not empty, and the terms.
std::string ZolberyAboutText(const std::string& product, const std::string& contact = {});

// The main window of the number-pile puzzle: the status line and the board of its BoardController,
// the three icon buttons and the pile-count box above the board, and the "Zolbery" menu. It keeps
// the settings of "zolbery.cfg", reads the file at start-up and writes it on Exit.
//
// Every command that touches the board asks the controller, which refuses it while a creation or a
// replay runs; Options, Help, About and Exit wait for the end of a creation, which lets window
// events through while it runs. Its start-up, configuration file, colour scheme, apply trigger,
// questions, help, about box, Exit and end are the program shell's; the message box, the options
// window and the help window are made on first use.
class Form1 : public QMainWindow {
 public:
  // Layout in twips.
  static constexpr int kMargin = 45;
  static constexpr int kPictureTop = 405;
  static constexpr int kButtonWidth = 300;
  static constexpr int kButtonHeight = 330;
  static constexpr int kComboWidth = 632;
  // The title bar, menu bar and borders, which the board layout's window height counts in.
  static constexpr int kFrameHeight = 650;
  static constexpr int kStartInterval = 100;
  static constexpr platform::Color kDarkColor = platform::RGB(28, 28, 28);
  static constexpr platform::Color kBrightColor = platform::RGB(250, 250, 250);

  // ctx must hold AppPath, ProductName, ProductFile and the dialog seam; it outlives the window. The
  // window runs Form_Load before it returns.
  explicit Form1(common::ProgramContext& ctx, QWidget* parent = nullptr);
  ~Form1() override;

  ZolberyConfig& Settings() { return settings_; }
  BoardController& Board() { return *board_; }
  // The options window, made on first use (which fills its scheme and font lists).
  Form6& OptionsForm();
  // Start-up, configuration file, colours, help, about box, questions, Exit and the end.
  common::ProgramShell& Shell() { return shell_; }

  // The configuration file, read and written by the program shell: ReadcfgFile fills the settings
  // at start-up, SavecfgFile writes those in memory.
  void ReadcfgFile();
  void SavecfgFile();

  void Form_Load();
  void Timer1_Timer();
  void cmdnew_Click();
  void cmdreset_Click();
  void cmdsolve_Click();
  void Command2_Click();
  void mnucolsch_Click();
  void mnuhelp_Click();
  void mnuabout_Click();
  void cmdexitx_Click();

  // A question in the keyword message box, with the window's look.
  int MsgboxA(const std::string& prompt, const std::string& typ);
  // The keyword message box, made in the window's look on its first question.
  zolbery::MsgForm& MsgForm();

  common::BoxControl* cmdsolve = nullptr;
  common::BoxControl* cmdreset = nullptr;
  common::BoxControl* cmdnew = nullptr;
  QComboBox* Combo1 = nullptr;     // the pile count, 3 to 6, typed or chosen; made on the first turn
  QPushButton* Command2 = nullptr;  // hidden: the options window's Apply presses it; the shell's
  QTimer* Timer1 = nullptr;         // the first puzzle, made once the window is up
  QMenu* mnumain = nullptr;         // the one menu, "Zolbery"
  QAction* mnucolsch = nullptr;     // "Options"
  QAction* mnuhelp = nullptr;
  QAction* mnuabout = nullptr;
  QAction* cmdexitx = nullptr;  // "Exit"

 private:
  void CreateControls();
  // What the shell does for this window: the configuration file, the scheme, Exit.
  void DeclareToShell();
  // What the scheme colours beside the client area and the menu bar: the board, the buttons, the
  // pile-count box and the message box's look.
  void ApplyOwnColors();
  void CreateMenu();
  void CreateCombo();
  // The pile count's box in the scheme's colours, once it exists.
  void ColorCombo();
  void FitToBoard();
  bool Creating() const;
  // Gives the message box the look, once it exists.
  void DressMsgForm();

  common::ProgramContext& ctx_;
  common::ProgramShell shell_;
  ZolberyConfig settings_;
  BoardController* board_ = nullptr;
  // Null until the first question; the look waits here until then.
  zolbery::MsgForm* msgForm_ = nullptr;
  common::MsgLook msgLook_;
  Form6* options_ = nullptr;
};

}  // namespace zolbery
