#pragma once

#include <QPixmap>
#include <QPoint>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "common/msg_form.h"
#include "common/program_context.h"
#include "common/program_shell.h"
#include "numberdeck/options/form6.h"
#include "numberdeck/table.h"
#include "numberdeck/ui/activity.h"
#include "numberdeck/ui/step_player.h"
#include "platform/core/color.h"

class QPushButton;
class QTimer;

namespace common {
class BoxControl;
class FNDialog;
class ScoresBox;
}  // namespace common

namespace numberdeck {

class CardLabel;

// What the main windows of the number-deck programs do alike around their table: the table surface
// Picture2 with the score box Score1 over it, the message box, the file dialog gf1 and the options
// window, made on first use. The window takes the hand of the player on the card labels (press,
// carry, release) and plays the steps of a move with their slides and short waits; its start-up,
// configuration file, colour scheme, the hidden trigger Command2 that the options window's Apply
// presses, questions, help, about, Exit and end are the program shell's. A game's window supplies
// its model, its labels, how a label shows, what a release does on its table and what its trigger
// applies.
class TableWindow : public QWidget, public OptionsHost, protected StepView {
  Q_OBJECT

 public:
  static constexpr int kSlidePause = 3;

  // The model the window shows.
  virtual Table& table() = 0;
  Activity CurrentActivity() const { return activity_; }
  // Start-up, configuration file, colours, help, about, questions, Exit and the end of the program.
  common::ProgramShell& Shell() { return shell_; }

  // --- Controls ---------------------------------------------------------------------------------
  QWidget* Picture2 = nullptr;  // the table surface: the cards and markers lie on it
  // The panel behind the command buttons.
  QWidget* Spacer = nullptr;
  QTimer* Timer2 = nullptr;              // short waits of a slide
  common::ScoresBox* Score1 = nullptr;  // the score box, shown over the table when asked for
  // The hidden trigger ("Command2Trigger") that the options window's Apply presses; the shell's.
  QPushButton* Command2 = nullptr;
  // The file-name dialog of the saved games, made on first use; never shown on the window itself.
  common::FNDialog* gf1 = nullptr;
  common::MessageBox MsgForm;
  // The options window, made on first use: as it is made it fills its scheme list from the
  // program folder's "all.col" and its font list from the installed fonts.
  Form6* OptionsForm();
  bool OptionsFormMade() const { return options_ != nullptr; }

  // --- The hand of the player --------------------------------------------------------------------
  // Button: 1 left, 2 right, 4 middle; Shift: 1 shift, 2 ctrl, 4 alt; global: the cursor on the
  // screen in pixels.
  void cardy_MouseDown(int Index, int Button, int Shift, QPoint global);
  void cardy_MouseMove(int Index, int Button, int Shift, QPoint global);
  void cardy_MouseUp(int Index, int Button, int Shift, QPoint global);
  // Moves the card towards (left, top) in AnimSteps steps with a short wait after each.
  void SlideCard(int card, int left, int top) override;
  // Waits until Timer2 has ticked once, letting window events through meanwhile.
  void WaitTimer2(int ms);
  void Timer2_Timer();
  // Shows every label as the table says, in the table's drawing order, the score box in front.
  virtual void ShowAllLabels();

  // --- Commands ----------------------------------------------------------------------------------
  void Score1_MouseUp(int Button, int Shift, float X, float Y);
  // The hidden trigger: reload the scheme of the settings, recolour, show the cards anew.
  virtual void Command2_Click() = 0;
  // The about box's text: product name and release, the game in short, the terms.
  std::string AboutText() const { return common::AboutText(ctx_.ProductName, AboutGame()); }

  // --- Options host ------------------------------------------------------------------------------
  // The keyword message box, with the window's colours (-1, -1).
  int MsgboxA(const std::string& prompt, const std::string& typ) override;
  void PressApplyTrigger() override;

  // Tests replace the real wait: pump runs instead of the event loop while Timer2 is on, and must
  // end the wait by calling Timer2_Timer (or it is called again).
  void SetWaitPump(std::function<void()> pump) { waitPump_ = std::move(pump); }

 protected:
  // ctx must hold AppPath, ProductName and ProductFile already and outlive the window; drawIcon
  // draws the program's icon, shown in the title bar and the about box. The window's painting waits
  // for the first turn of the event loop (see ProgramShell).
  TableWindow(common::ProgramContext& ctx, QPixmap (*drawIcon)(), QWidget* parent);

  // --- What each game does its own way -----------------------------------------------------------
  // The label of a card or place marker.
  virtual CardLabel& CardAt(int index) = 0;
  // The game in the about box: its rules in short and where to read more, each paragraph closed
  // by a blank line.
  virtual std::string AboutGame() const = 0;
  // Shows one label (card or place marker) where and as the table says.
  virtual void ShowLabel(int index) = 0;
  // A release that the table takes, while the window is Sliding: the drop that ends a drag or a
  // move by the right button, and what the game does after it.
  virtual void ReleaseOnTable(int Index, int Button) = 0;
  // Plays the steps of a move; once cards went back, window events run before the next command.
  virtual void PlayOutcome(const Outcome& outcome);

  // --- Pieces for the game's window --------------------------------------------------------------
  common::ProgramContext& Context() const { return ctx_; }
  // Sends the label's mouse events to the hand of the player.
  void ConnectCard(CardLabel* label);
  // Plays the steps of a deal with the table surface's painting held until every card lies.
  void PlayDeal(const Outcome& deal);
  // gf1, made on first use.
  common::FNDialog& SavedGameDialog();
  // Asks in gf1 for a saved game file of the program folder, the dialog named name: the path, with
  // the busy pointer on for the reading that follows, or empty when the player cancelled.
  std::string PickSavedGame(const QString& name);
  // The end of a save or a restore: the normal pointer again, then the notice, which names the
  // file or says why there is none.
  void ReportFile(bool done, const std::string& notice);
  void KeepOverlaysInFront();
  // A question in the message box, with the window marked as asking while it is open.
  int Ask(const std::string& prompt, const std::string& typ) { return shell_.Ask(prompt, typ); }
  // The commands every window offers, each to be called while Idle (a button adds its click).
  void ShowScores();
  void ShowHelp() { shell_.ShowHelp(); }
  void ShowAbout() { shell_.ShowAbout(AboutText()); }
  // Shows the options window modally. Its previews end with it: what the other windows read
  // afterwards is the scheme applied last.
  void ShowOptions();
  // The scheme named in schemeName colours the window through the shell: the window, its menu bar
  // and its message box (text in the text colour), then the table surface and the score box in the
  // table colour and the buttons in the panel colour, then the game's own parts (colourOwn).
  void UseScheme(std::string& schemeName, std::vector<common::BoxControl*> buttons, platform::Color text,
                 std::function<void()> colourOwn);

  // --- Steps of a move (StepView) ---------------------------------------------------------------
  void PlaySound(const std::string& sound) override;
  void ReturnCard(int card, int left, int top) override;
  void RaiseCard(int card) override;
  // Only a table with an indicator light blinks.
  void BlinkRed() override {}
  void BlinkDone() override {}
  void HideIndicator() override {}
  void StopBlink() override {}
  void LayOutAll() override { ShowAllLabels(); }
  bool Ending() const override { return shell_.Ending(); }

  Activity activity_ = Activity::Idle;

 private:
  void PlaceScoreBox();

  common::ProgramContext& ctx_;
  common::ProgramShell shell_;
  // The mouse buttons (1, 2, 4) whose press the table took; a release acts only for these.
  int pressesTaken_ = 0;
  QPoint LastCursor;
  std::function<void()> waitPump_;
  Form6* options_ = nullptr;
};

}  // namespace numberdeck
