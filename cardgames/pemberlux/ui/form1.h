#pragma once

#include <QPoint>
#include <QWidget>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "common/msg_form.h"
#include "numberdeck/options/form6.h"
#include "numberdeck/ui/activity.h"
#include "numberdeck/ui/step_player.h"
#include "platform/core/scheme_colors.h"
#include "ui/pemberlux_state.h"

class QFrame;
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
}  // namespace numberdeck

namespace pemberlux {

// The main window of the Klondike program: a row of picture buttons, the table surface Picture2
// with the 70 card and marker labels and the two stock buttons, and the score box. It shows the
// model (KlondikeTable) and turns mouse events into calls on it; every move comes back as an
// Outcome whose steps the window plays in order. It is also the host of the shared options window.
class Form1 : public QWidget, public numberdeck::OptionsHost, private numberdeck::StepView {
  Q_OBJECT

 public:
  // Window layout, in twips. Window sizes count a frame in, as the layout's own figures do.
  static constexpr int kPictureLeft = 30;
  static constexpr int kPictureTop = 450;
  static constexpr int kFrameWidth = 120;
  static constexpr int kFrameHeight = 465;
  static constexpr int kWidthBesideTable = 175;
  static constexpr int kHeightBesideTable = 550;
  static constexpr int kStartWidth = 6190;
  static constexpr int kStartHeight = 6650;
  static constexpr int kDesignCardWidth = 405;
  static constexpr int kDesignCardHeight = 375;
  // The command buttons: squares in one row above the table.
  static constexpr int kButtonTop = 30;
  static constexpr int kButtonLeft = 30;
  static constexpr int kButtonSize = 360;
  static constexpr int kResizeInterval = 100;
  static constexpr int kSlidePause = 3;
  // Cards never shrink below half their design width; at the other end they stop at the largest
  // scale the configuration file accepts.
  static constexpr float kMinCardScale = 0.5f;

  static constexpr char kMenuSound[] = "_menu.wav";

  // ctx must hold AppPath and ProductName already; it outlives the window. The window runs
  // Form_Load before it returns.
  explicit Form1(common::ProgramContext& ctx, QWidget* parent = nullptr);
  ~Form1() override;

  PemberluxState& State() { return state_; }
  KlondikeTable& table() { return state_.table; }
  numberdeck::Activity CurrentActivity() const { return activity_; }

  // --- Controls ---------------------------------------------------------------------------------
  QFrame* Picture1 = nullptr;
  QWidget* Picture2 = nullptr;
  std::array<numberdeck::CardLabel*, numberdeck::kLabels> cardy{};
  std::array<common::BoxControl*, 2> NextCard{};
  QTimer* Timer2 = nullptr;  // short waits of a slide
  QTimer* Timer3 = nullptr;  // deferred re-layout after a resize
  common::ScoresBox* Score1 = nullptr;
  common::BoxControl* cmdnewgame = nullptr;
  common::BoxControl* cmdreset = nullptr;
  common::BoxControl* cmdundo = nullptr;
  common::BoxControl* cmdSaveGame = nullptr;
  common::BoxControl* cmdLoadGame = nullptr;
  common::BoxControl* cmdopts = nullptr;
  common::BoxControl* cmdscore = nullptr;
  common::BoxControl* cmdhelp = nullptr;
  common::BoxControl* cmdabout = nullptr;
  common::BoxControl* cmdexit = nullptr;
  QWidget* Spacer = nullptr;
  QPushButton* Command2 = nullptr;
  common::FNDialog* gf1 = nullptr;
  common::MessageBox MsgForm;
  numberdeck::Form6* OptionsForm() { return options_; }
  common::Form4* HelpForm() { return help_; }
  common::AboutForm* AboutBox() { return about_; }
  // The command buttons from the left, as the row shows them.
  std::vector<common::BoxControl*> Buttons() const;

  // --- Window size in twips, frame included ------------------------------------------------------
  int WidthTwips() const;
  int HeightTwips() const;
  void SetWidthTwips(int width);
  void SetHeightTwips(int height);
  int LayoutWidth() const { return LayoutWidth_; }

  // --- Start-up, colours, layout ------------------------------------------------------------------
  void Form_Load();
  void ReadcfgFile();
  bool SavecfgFile();
  std::string CfgPath() const;
  void LoadColorScheme(const std::string& key);
  void ApplyColors();
  void CreateCards();
  void NewDeal();
  // Scales the table by factor (held to the bounds above) and lays every label out.
  void ArrangeCards(float factor);
  void Form_Resize();
  void Timer3_Timer();
  // Shows every label as the table says (place, size, look, face, visibility, drawing order).
  void ShowAllLabels();

  // --- The hand of the player --------------------------------------------------------------------
  void cardy_MouseDown(int Index, int Button, int Shift, QPoint global);
  void cardy_MouseMove(int Index, int Button, int Shift, QPoint global);
  void cardy_MouseUp(int Index, int Button, int Shift, QPoint global);
  void NextCard_MouseUp(int Index);
  void SlideCard(int card, int left, int top) override;
  void WaitTimer2(int ms);
  void Timer2_Timer();
  void GameWon();
  void UndoMove();

  // --- Commands -----------------------------------------------------------------------------------
  void cmdnewgame_MouseUp(int Button, int Shift, float X, float Y);
  void cmdreset_MouseUp(int Button, int Shift, float X, float Y);
  void cmdundo_MouseUp(int Button, int Shift, float X, float Y);
  void cmdSaveGame_MouseUp(int Button, int Shift, float X, float Y);
  void cmdLoadGame_MouseUp(int Button, int Shift, float X, float Y);
  void cmdopts_MouseUp(int Button, int Shift, float X, float Y);
  void cmdscore_MouseUp(int Button, int Shift, float X, float Y);
  void cmdhelp_MouseUp(int Button, int Shift, float X, float Y);
  void cmdabout_MouseUp(int Button, int Shift, float X, float Y);
  void cmdexit_MouseUp(int Button, int Shift, float X, float Y);
  void Score1_MouseUp(int Button, int Shift, float X, float Y);
  void Command2_Click();
  void Form_QueryUnload();

  // --- Deal files ----------------------------------------------------------------------------------
  // AppPath + "tempgame.txt".
  std::string DealOrderPath() const;
  // Writes CardOrder to the deal file in play; a failure is reported and gives false.
  bool SaveCardOrder(const std::string& path);
  // Reads and checks the deal file whole, and only when it passed deals it and lays the table out.
  // A file refused is reported and leaves the game as it was.
  bool LoadCardOrder(const std::string& path);

  std::string AboutText() const;
  std::string HelpPath() const;

  void SetQuitHandler(std::function<void()> quit) { quit_ = std::move(quit); }
  // Tests replace the real wait: pump runs instead of the event loop while Timer2 is on.
  void SetWaitPump(std::function<void()> pump) { waitPump_ = std::move(pump); }

  // --- Options host -------------------------------------------------------------------------------
  numberdeck::CfgSettings& Settings() override { return state_.settings; }
  int MsgboxA(const std::string& prompt, const std::string& typ) override;
  void PressApplyTrigger() override;


 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // --- Steps of a move (StepView) ---------------------------------------------------------------
  void PlaySound(const std::string& sound) override;
  void PlaceCard(int card, int left, int top, const numberdeck::Label& look) override;
  void ReturnCard(int card, int left, int top) override;
  void RaiseCard(int card) override;
  // The Klondike table has no indicator light.
  void BlinkRed() override {}
  void BlinkDone() override {}
  void HideIndicator() override {}
  void StopBlink() override {}
  void LayOutAll() override;
  void ShowFace(int card) override;
  bool Ending() const override { return ending_; }

  void PlayOutcome(const numberdeck::Outcome& outcome);
  // The face of a label: a face-up card its value on its suit colour, everything else the panel
  // colour; the stock marker its caption.
  void PaintLabel(int index);
  void ShowLabel(int index);
  void CreateButtons();
  void PlaceNextCardButtons();
  // A deal that starts a game: deal, lay out, show the first stock card, keep the deal in play.
  void DealNewGame();
  int Ask(const std::string& prompt, const std::string& typ);
  void EndProgram();
  void PlaceScoreBox();
  void DoEvents();

  PemberluxState state_;
  numberdeck::Activity activity_ = numberdeck::Activity::Idle;
  // The mouse buttons whose press the table took; a release acts only for these.
  int pressesTaken_ = 0;
  int LayoutWidth_ = kStartWidth;
  int PixelTwipsX = 15;
  int PixelTwipsY = 15;
  QPoint LastCursor;
  float resizeRatio_ = 1.0f;
  std::function<void()> waitPump_;
  numberdeck::Form6* options_ = nullptr;
  common::Form4* help_ = nullptr;
  common::AboutForm* about_ = nullptr;
  platform::SchemeColorTable appliedColors_{};
  std::function<void()> quit_;
  bool ending_ = false;
};

}  // namespace pemberlux
