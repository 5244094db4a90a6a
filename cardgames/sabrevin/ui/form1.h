#pragma once

#include <QPoint>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "cardfaces/face_cache.h"
#include "common/msg_form.h"
#include "numberdeck/options/form6.h"
#include "numberdeck/pile_layout.h"
#include "numberdeck/ui/activity.h"
#include "numberdeck/ui/step_player.h"
#include "platform/printer.h"
#include "ui/sabrevin_state.h"

class QAction;
class QMenu;
class QMenuBar;
class QPushButton;
class QTimer;

namespace common {
class AboutForm;
class BoxControl;
class FNDialog;
class Form4;
class ScoresBox;
}  // namespace common

namespace cardtable {
class CardFinder;
}  // namespace cardtable

namespace numberdeck {
class CardLabel;
}  // namespace numberdeck

namespace sabrevin {

class FaceCard;
class OptionsPanel;

// The main window of the card-style free-cell program: the menu "Sabrevin", the table surface
// Picture2 with the 50 drawn cards and 20 place markers at their fixed places, the score box and
// the buttons New Game, Reset and Undo under the table. It shows the model (SabrevinTable) and
// turns mouse events into calls on it; each move comes back as steps the window plays in order.
// This table plays no sounds and has no indicator: it reports in its message box.
//
// It is also the host of the options window: the shared number-deck window edits the font, the
// number colours and the scheme in Settings(), this program's panel on it the card look, and
// Apply presses the hidden trigger Command2, whose handler reloads the scheme and redraws.
class Form1 : public QWidget, public numberdeck::OptionsHost, private numberdeck::StepView {
  Q_OBJECT

 public:
  // The table surface and the row of buttons under it, in twips.
  static constexpr int kTableWidth = 12900;
  static constexpr int kTableHeight = 9600;
  static constexpr int kButtonGap = 90;
  static constexpr int kButtonWidth = 1300;
  static constexpr int kButtonHeight = 360;
  static constexpr int kSlidePause = 3;
  // The legend along the bottom of the table, and the finder's card back.
  static constexpr int kLegendWidth = 255;
  static constexpr int kLegendHeight = 285;
  static constexpr int kLegendTop = 9270;
  static constexpr int kBlockWidth = 1050;
  static constexpr int kBlockHeight = 1450;

  // ctx must hold AppPath and ProductName already and outlive the window. The window runs
  // Form_Load before it returns.
  explicit Form1(common::ProgramContext& ctx, QWidget* parent = nullptr);
  ~Form1() override;

  SabrevinState& State() { return state_; }
  SabrevinTable& table() { return state_.table; }
  numberdeck::Activity CurrentActivity() const { return activity_; }

  // --- Controls ---------------------------------------------------------------------------------
  QMenuBar* MenuBar = nullptr;
  QMenu* mnumain = nullptr;
  QAction* mnuoptions = nullptr;
  QAction* mnusave = nullptr;
  QAction* mnurestore = nullptr;
  QAction* mnuscores = nullptr;
  QAction* mnuprint = nullptr;
  QAction* mnuhelp = nullptr;
  QAction* mnuabout = nullptr;
  QAction* mnuexit = nullptr;
  QWidget* Picture2 = nullptr;
  std::array<FaceCard*, numberdeck::kLabels> Cardy{};
  QWidget* Spacer = nullptr;
  common::ScoresBox* Score1 = nullptr;
  common::BoxControl* cmdnewgame = nullptr;
  common::BoxControl* CmdReset = nullptr;
  common::BoxControl* cmdundo = nullptr;
  // The hidden trigger ("Command2Trigger") that the options window's Apply presses.
  QPushButton* Command2 = nullptr;
  common::FNDialog* gf1 = nullptr;
  QTimer* Timer2 = nullptr;  // short waits of a slide
  // The legend: label k names card k.
  std::array<numberdeck::CardLabel*, numberdeck::kCards> Locx{};
  // The card finder: its marker Block and its timer Timer1.
  cardtable::CardFinder* Finder = nullptr;
  common::MessageBox MsgForm;
  common::Form4* HelpForm() { return help_; }
  common::AboutForm* AboutBox() { return about_; }

  // --- Start-up ----------------------------------------------------------------------------------
  void Form_Load();
  // Reads "sabrevin.cfg" into State().cfg; a file that cannot be read is reported and replaced by
  // a new one with the defaults. A picture switched on whose file is missing is switched off.
  void ReadcfgFile();
  // Writes the settings; false, after reporting it, when the file could not be written.
  bool SavecfgFile();
  std::string CfgPath() const;
  // Loads the scheme into SchemeColors; one that cannot be loaded is reported and the default
  // scheme takes its place and its name.
  void LoadColorScheme(const std::string& key);
  void ApplyColors();
  // Loads the card picture into the holder; a picture that cannot be read is reported and switched
  // off.
  void LoadCardPicture();
  void CreateCards();
  // Draws the 50 faces again when the settings changed since the last drawing.
  void DrawFaces();
  void NewDeal();
  void Command2_Click();
  // The options window's Apply: takes what the window edited into the settings, then presses
  // Command2.
  void PressApplyTrigger() override;
  numberdeck::CfgSettings& Settings() override { return optionSettings_; }
  void ShowCardColors(numberdeck::Form6& form) override;
  numberdeck::Form6* OptionsForm() { return options_; }
  OptionsPanel* OptionsControls() { return optionsPanel_; }
  // Colours and numbers the legend from the suit colours.
  void PaintLegend();
  // Any release on legend label Index covers card Index with the card back for half a second.
  void Locx_MouseUp(int Index, int Button, int Shift, QPoint global);

  // --- The hand of the player --------------------------------------------------------------------
  void Cardy_MouseDown(int Index, int Button, int Shift, QPoint global);
  void Cardy_MouseMove(int Index, int Button, int Shift, QPoint global);
  void Cardy_MouseUp(int Index, int Button, int Shift, QPoint global);
  void Cardy_DblClick(int Index);
  void AfterMove();
  void GameWon();
  void SlideCard(int card, int left, int top) override;
  void WaitTimer2(int ms);
  void Timer2_Timer();

  // --- Commands ----------------------------------------------------------------------------------
  void cmdnewgame_MouseUp(int Button, int Shift, float X, float Y);
  void CmdReset_MouseUp(int Button, int Shift, float X, float Y);
  void cmdundo_MouseUp(int Button, int Shift, float X, float Y);
  void UndoMove();
  void Score1_MouseUp(int Button, int Shift, float X, float Y);
  void mnuoptions_Click();
  void mnusave_Click();
  void mnurestore_Click();
  void mnuscores_Click();
  void mnuprint_Click();
  void mnuhelp_Click();
  void mnuabout_Click();
  void mnuexit_Click();
  void Form_QueryUnload();
  // Reads and checks a saved game and only then puts it on the table, every card on its pile.
  bool LoadGameFile(const std::string& path);

  std::string AboutText() const;
  std::string HelpPath() const;

  // The keyword message box, with the window's colours (-1, -1).
  int MsgboxA(const std::string& prompt, const std::string& typ) override;
  // Shows every card and marker as the table says.
  void ShowAllLabels();

  void SetQuitHandler(std::function<void()> quit) { quit_ = std::move(quit); }
  // Where Print Cards prints; by default the default printer, else a PDF file in the program
  // folder. Tests record instead.
  using PrinterFactory = std::function<std::shared_ptr<platform::Printer>()>;
  void SetPrinterFactory(PrinterFactory factory) { printerFactory_ = std::move(factory); }
  // Tests replace the real wait: pump runs instead of the event loop while Timer2 is on, and must
  // end the wait by calling Timer2_Timer.
  void SetWaitPump(std::function<void()> pump) { waitPump_ = std::move(pump); }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // --- Steps of a move (StepView): no sounds and no indicator on this table ----------------------
  void PlaySound(const std::string&) override {}
  void PlaceCard(int card, int left, int top, const numberdeck::Label& look) override;
  void ReturnCard(int card, int left, int top) override;
  void RaiseCard(int card) override;
  void BlinkRed() override {}
  void BlinkDone() override {}
  void HideIndicator() override {}
  void StopBlink() override {}
  void LayOutAll() override { ShowAllLabels(); }
  bool Ending() const override { return ending_; }

  // Plays the steps, then shows the outcome's notice.
  void PlayOutcome(const SabrevinOutcome& outcome);
  void CreateMenu();
  void CreateButtons();
  void ShowLabel(int index);
  void KeepOverlaysInFront();
  int Ask(const std::string& prompt, const std::string& typ);
  void EndProgram();
  void DoEvents();

  SabrevinState state_;
  cardfaces::FaceCache<cardfaces::SabrevinCardSettings> faces_ = cardfaces::MakeSabrevinFaces();
  numberdeck::Activity activity_ = numberdeck::Activity::Idle;
  // The mouse buttons (1, 2, 4) whose press the table took; a release acts only for these.
  int pressesTaken_ = 0;
  QPoint LastCursor;
  std::function<void()> waitPump_;
  std::function<void()> quit_;
  PrinterFactory printerFactory_;
  numberdeck::Form6* options_ = nullptr;
  OptionsPanel* optionsPanel_ = nullptr;
  // The shared options window's part of the settings, filled from cfg at every showing.
  numberdeck::CfgSettings optionSettings_;
  // The colours of the scheme last applied; the window's previews must not outlive it.
  platform::SchemeColorTable appliedColors_{};
  common::Form4* help_ = nullptr;
  common::AboutForm* about_ = nullptr;
  bool ending_ = false;
};

}  // namespace sabrevin
