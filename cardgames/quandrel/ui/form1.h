#pragma once

#include <QPoint>
#include <QRect>
#include <QWidget>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "common/msg_form.h"
#include "numberdeck/freecell/saved_game.h"
#include "numberdeck/options/form6.h"
#include "numberdeck/table.h"
#include "numberdeck/ui/activity.h"
#include "numberdeck/ui/step_player.h"
#include "platform/core/color.h"
#include "platform/core/scheme_colors.h"
#include "ui/quandrel_state.h"

class QPushButton;
class QTimer;

namespace common {
class AboutForm;
class BoxControl;
class FNDialog;
class Form4;
class ScoresBox;
}  // namespace common

namespace numberdeck {
class CardLabel;
class IndicatorShape;
}  // namespace numberdeck

namespace quandrel {

// The main window of the free-cell program: the table surface Picture2 with the 70 card and marker
// labels, the blink indicator, the score box and the command buttons. It shows the model (Table)
// and turns mouse events into calls on it; every move the model makes comes back as an Outcome,
// whose steps the window plays in order (sounds, slides, placings, blinks).
//
// It is also the host of the options window: the window edits Settings() and presses the hidden
// trigger Command2, whose handler reloads the colour scheme and sets the cards up again.
class Form1 : public QWidget, public numberdeck::OptionsHost, private numberdeck::StepView {
  Q_OBJECT

 public:
  // Window layout, in twips. Window sizes count a frame in (the borders and the title bar), as the
  // layout's own figures do: the client area is the window size less the frame.
  static constexpr int kPictureLeft = 30;
  static constexpr int kPictureTop = 450;
  static constexpr int kFrameWidth = 120;
  static constexpr int kFrameHeight = 465;
  // Room the layout leaves beside and below the table surface.
  static constexpr int kWidthBesideTable = 175;
  static constexpr int kHeightBesideTable = 550;
  static constexpr int kStartWidth = 4990;
  static constexpr int kStartHeight = 7200;
  // The table surface's height in the design window, which a stored scale factor scales.
  static constexpr int kDesignTableHeight = kStartHeight - kPictureTop - kHeightBesideTable;
  // The design size of cardy(0) and of the indicator.
  static constexpr int kDesignCardWidth = 400;
  static constexpr int kDesignCardHeight = 375;
  static constexpr int kDesignShapeSize = 255;
  // Command buttons above the table: rows of buttons as wide as their captions need, each row
  // stretched to the window's width. One row leaves the table surface at kPictureTop; a window
  // too narrow for one row takes a second, and the table moves down by a row.
  static constexpr int kButtonTop = 45;
  static constexpr int kButtonHeight = 360;
  static constexpr int kButtonRowGap = 45;
  static constexpr int kButtonMinWidth = 540;
  // Room beside a caption, in pixels.
  static constexpr int kButtonPadding = 12;
  static constexpr float kButtonFontSize = 8.0f;

  static constexpr int kBlinkInterval = 500;
  static constexpr int kBlinkTicks = 5;
  static constexpr int kResizeInterval = 100;
  static constexpr int kSlidePause = 3;
  // Cards never shrink below half their design width however narrow the window gets; at the
  // other end they stop at the largest scale the configuration file accepts.
  static constexpr float kMinCardScale = 0.5f;

  // The click of every command button.
  static constexpr char kMenuSound[] = "_menu.wav";

  // Mouse pointers of the screen.

  // productFile: the program file name without extension ("quandrel"). ctx must hold AppPath and
  // ProductName already; it outlives the window. The window runs Form_Load before it returns.
  Form1(common::ProgramContext& ctx, std::string productFile, QWidget* parent = nullptr);
  ~Form1() override;

  QuandrelState& State() { return state_; }
  numberdeck::FreeCellTable& table() { return state_.table; }
  numberdeck::Activity CurrentActivity() const { return activity_; }

  // --- Controls ---------------------------------------------------------------------------------
  QWidget* Picture2 = nullptr;
  std::array<numberdeck::CardLabel*, numberdeck::kLabels> cardy{};
  numberdeck::IndicatorShape* Shape1 = nullptr;
  QTimer* Timer1 = nullptr;  // blink
  QTimer* Timer2 = nullptr;  // short waits
  QTimer* Timer3 = nullptr;  // deferred re-layout after a resize
  common::ScoresBox* Score1 = nullptr;
  common::BoxControl* cmdnewgame = nullptr;
  common::BoxControl* cmdundo = nullptr;
  common::BoxControl* cmdreset = nullptr;
  common::BoxControl* cmdSaveGame = nullptr;
  common::BoxControl* cmdLoadGame = nullptr;
  common::BoxControl* cmdopts = nullptr;
  common::BoxControl* cmdscore = nullptr;
  common::BoxControl* cmdhelp = nullptr;
  common::BoxControl* cmdabout = nullptr;
  common::BoxControl* cmdexit = nullptr;
  // The panel behind the button rows.
  QWidget* Spacer = nullptr;
  // The hidden trigger ("Command2Trigger") that the options window's Apply presses.
  QPushButton* Command2 = nullptr;
  // The file-name dialog of Load Saved Game; never shown on the window itself.
  common::FNDialog* gf1 = nullptr;
  common::MessageBox MsgForm;
  // The options window, the help window and the about box, each made on first use.
  numberdeck::Form6* OptionsForm();
  bool OptionsFormMade() const { return options_ != nullptr; }
  common::Form4* HelpForm() { return help_; }
  common::AboutForm* AboutBox() { return about_; }

  // --- Window size in twips, frame included ------------------------------------------------------
  int WidthTwips() const;
  int HeightTwips() const;
  void SetWidthTwips(int width);
  void SetHeightTwips(int height);
  // The window width after the last layout; -1 while a layout changes the window.
  int LayoutWidth() const { return LayoutWidth_; }
  int BlinkCount() const { return BlinkCount_; }
  // Where the table surface starts below the button rows, in twips; kPictureTop with one row.
  int PictureTop() const;
  int ButtonRows() const { return buttonRows_; }
  // The buttons in the order the row shows them.
  std::vector<common::BoxControl*> Buttons() const;

  // --- Start-up and layout -----------------------------------------------------------------------
  void Form_Load();
  // The part of the start-up that waits for the first turn of the event loop: the button rows
  // (measuring their captions) and the window's first paint. Later calls do nothing.
  void FinishStartUp();
  bool StartUpFinished() const { return startUpFinished_; }
  // The screen's available area (width and height, in twips).
  QRect ScreenArea() const;
  // factor, made smaller where needed so that the laid-out window fits the screen's width.
  float FitScaleToScreen(float factor) const;
  // Reads the configuration file into State().settings and SoundOn; a file that cannot be read is
  // reported and replaced by the defaults.
  void ReadcfgFile();
  // Writes the settings (and SoundOn) to the configuration file; false, after reporting it, when
  // the file could not be written.
  bool SavecfgFile();
  // The configuration file: AppPath + "quandrel.cfg" (or the second build's name).
  std::string CfgPath() const;
  // Loads the scheme of key into SchemeColors. A scheme that cannot be loaded is reported, and the
  // default scheme is loaded and named in SchemeName instead.
  void LoadColorScheme(const std::string& key);
  void ApplyColors();
  void CreateCards();
  void SetUpCard(int card, int value, int suit);
  void NewDeal();
  // Scales the table by factor (held to the bounds above) and lays every label out.
  void ArrangeCards(float factor);
  void Form_Resize();
  void Timer3_Timer();

  // --- The hand of the player --------------------------------------------------------------------
  // Button: 1 left, 2 right, 4 middle; Shift: 1 shift, 2 ctrl, 4 alt; global: the cursor on the
  // screen in pixels.
  void cardy_MouseDown(int Index, int Button, int Shift, QPoint global);
  void cardy_MouseMove(int Index, int Button, int Shift, QPoint global);
  void cardy_MouseUp(int Index, int Button, int Shift, QPoint global);
  void ReturnCards();
  // Moves the card towards (left, top) in AnimSteps steps with a short wait after each.
  void SlideCard(int card, int left, int top) override;
  // Waits until Timer2 has ticked once, letting window events through meanwhile.
  void WaitTimer2(int ms);
  void Timer1_Timer();
  void Timer2_Timer();
  // Shows the indicator in colour and starts its blink.
  void Blink(platform::Color colour);
  void PlayErrorSound();

  // --- End of game, undo --------------------------------------------------------------------------
  void AutoMoveToSol();
  numberdeck::AllDoneResult CheckAllDone();
  void GameWon();
  void UndoMove();
  void cmdundo_MouseUp(int Button, int Shift, float X, float Y);
  void cmdreset_MouseUp(int Button, int Shift, float X, float Y);
  void Score1_MouseUp(int Button, int Shift, float X, float Y);

  // --- Game commands ------------------------------------------------------------------------------
  // Each runs only while the window is Idle.
  void cmdnewgame_MouseUp(int Button, int Shift, float X, float Y);
  void cmdopts_MouseUp(int Button, int Shift, float X, float Y);
  void cmdscore_MouseUp(int Button, int Shift, float X, float Y);
  void cmdhelp_MouseUp(int Button, int Shift, float X, float Y);
  void cmdabout_MouseUp(int Button, int Shift, float X, float Y);
  void cmdexit_MouseUp(int Button, int Shift, float X, float Y);
  void cmdSaveGame_MouseUp(int Button, int Shift, float X, float Y);
  void cmdLoadGame_MouseUp(int Button, int Shift, float X, float Y);
  // The hidden trigger: reload the scheme named in SchemeName, recolour, set up the 50 cards.
  void Command2_Click();
  // The title bar's close: ends the program at once, without question and without the
  // configuration file.
  void Form_QueryUnload();

  // --- Saved games --------------------------------------------------------------------------------
  // The position on the table as a saved game holds it.
  numberdeck::SavedPiles CurrentPiles() const;
  numberdeck::SavedCardPlaces CurrentPlaces() const;
  // Reads and checks the file, and only when it passed puts its position on the table and lays the
  // table out. A file refused is reported and leaves the table as it was.
  bool LoadGameFile(const std::string& path);

  // The about box's text: product name and date, the rules in short, contact and terms.
  std::string AboutText() const;
  // The help page: AppPath + the program file name + ".htm".
  std::string HelpPath() const;

  // What ends the program once the windows are closed; by default the event loop's exit. Tests
  // record it instead.
  void SetQuitHandler(std::function<void()> quit) { quit_ = std::move(quit); }

  // --- Options host -------------------------------------------------------------------------------
  numberdeck::CfgSettings& Settings() override { return state_.settings; }
  // The keyword message box, with the window's colours (-1, -1).
  int MsgboxA(const std::string& prompt, const std::string& typ) override;
  void PressApplyTrigger() override;


  // Shows every label as the table says (position, size, look, visibility, drawing order).
  void ShowAllLabels();

  // Tests replace the real wait: pump runs instead of the event loop while Timer2 is on, and must
  // end the wait by calling Timer2_Timer (or it is called again).
  void SetWaitPump(std::function<void()> pump) { waitPump_ = std::move(pump); }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // --- Steps of a move (StepView) ---------------------------------------------------------------
  void PlaySound(const std::string& sound) override;
  void PlaceCard(int card, int left, int top, const numberdeck::Label& look) override;
  void ReturnCard(int card, int left, int top) override;
  void RaiseCard(int card) override;
  void BlinkRed() override;
  void BlinkDone() override;
  void HideIndicator() override;
  void StopBlink() override;
  void LayOutAll() override;
  bool Ending() const override { return ending_; }

  void PlayOutcome(const numberdeck::Outcome& outcome);
  void ShowLabel(int index);
  void KeepOverlaysInFront();
  void CreateButtons();
  // The window part of a layout: its width from the table's, the button rows, the table surface.
  void LayOutWindow();
  // Lays the buttons out in rows across the window's width; the number of rows.
  int PlaceButtons();
  // A question in the message box, with the window marked as asking while it is open.
  int Ask(const std::string& prompt, const std::string& typ);
  // Closes the program's other windows, hides this one and ends the program.
  void EndProgram();
  void PlaceScoreBox();
  void DoEvents();

  QuandrelState state_;
  numberdeck::Activity activity_ = numberdeck::Activity::Idle;
  // The mouse buttons (1, 2, 4) whose press the table took; a release acts only for these.
  int pressesTaken_ = 0;

  int LayoutWidth_ = kStartWidth;
  int BlinkCount_ = kBlinkTicks;
  int PixelTwipsX = 15;
  int PixelTwipsY = 15;
  QPoint LastCursor;
  // The ratio of the last resize, taken by the next Timer3 tick.
  float resizeRatio_ = 1.0f;
  std::function<void()> waitPump_;

  int buttonRows_ = 1;
  bool startUpFinished_ = false;
  bool startUpLaidOut_ = false;
  numberdeck::Form6* options_ = nullptr;
  common::Form4* help_ = nullptr;
  common::AboutForm* about_ = nullptr;
  // The colours of the scheme last applied to the window; the options window's previews change
  // SchemeColors while it is open, and closing it without Apply must not leave them there.
  platform::SchemeColorTable appliedColors_{};
  std::function<void()> quit_;
  bool ending_ = false;
};

}  // namespace quandrel
