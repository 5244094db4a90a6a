#pragma once

#include <QPoint>
#include <QWidget>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "common/button_rows.h"
#include "numberdeck/freecell/saved_game.h"
#include "numberdeck/table.h"
#include "numberdeck/ui/scaling_table_window.h"
#include "platform/core/color.h"
#include "quandrel/ui/quandrel_state.h"

namespace numberdeck {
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
class Form1 : public numberdeck::ScalingTableWindow {
  Q_OBJECT

 public:
  // Window layout, in twips, beside what every scaling table shares.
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

  // The window runs Form_Load before it returns; the button rows wait for the first turn of the
  // event loop.
  explicit Form1(common::ProgramContext& ctx, QWidget* parent = nullptr);

  QuandrelState& State() { return state_; }
  numberdeck::FreeCellTable& table() override { return state_.table; }

  // --- Controls ---------------------------------------------------------------------------------
  // The indicator right of the free cells: blinks red as a warning, green when the game is won.
  numberdeck::IndicatorShape* Shape1 = nullptr;
  QTimer* Timer1 = nullptr;  // the ticks of Shape1's blink
  std::vector<common::BoxControl*> Buttons() const override;

  int BlinkCount() const { return BlinkCount_; }
  // Where the table surface starts below the button rows, in twips; kPictureTop with one row.
  int PictureTop() const { return PictureTopFor(buttonRows_); }
  int PictureTopAt(int windowWidth) const override;
  int ButtonRows() const { return buttonRows_; }

  // --- Start-up and layout -----------------------------------------------------------------------
  void Form_Load();
  void CreateCards();
  void SetUpCard(int card, int value, int suit);
  void NewDeal();
  void ArrangeCards(float factor) override;

  // --- The hand of the player --------------------------------------------------------------------
  void ReturnCards();
  void Timer1_Timer();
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

  // --- Game commands ------------------------------------------------------------------------------
  // Each runs only while the window is Idle.
  void cmdnewgame_MouseUp(int Button, int Shift, float X, float Y);
  void cmdSaveGame_MouseUp(int Button, int Shift, float X, float Y);
  void cmdLoadGame_MouseUp(int Button, int Shift, float X, float Y);
  // The hidden trigger: reload the scheme named in SchemeName, recolour, set up the 50 cards.
  void Command2_Click() override;

  // --- Saved games --------------------------------------------------------------------------------
  // The position on the table as a saved game holds it.
  numberdeck::SavedPiles CurrentPiles() const;
  numberdeck::SavedCardPlaces CurrentPlaces() const;
  // Reads and checks the file, and only when it passed puts its position on the table and lays the
  // table out. A file refused is reported and leaves the table as it was.
  bool LoadGameFile(const std::string& path);


  // --- Options host -------------------------------------------------------------------------------
  numberdeck::CfgSettings& Settings() override { return state_.settings; }

 private:
  std::string AboutGame() const override;
  // What the scheme colours beside what every table window colours: the place markers, the
  // panel behind the buttons, and cardy(0) its suit's colour.
  void ApplyOwnColors();
  // --- Steps of a move (StepView) ---------------------------------------------------------------
  void PlaceCard(int card, int left, int top, const numberdeck::Label& look) override;
  void BlinkRed() override;
  void BlinkDone() override;
  void HideIndicator() override;
  void StopBlink() override;

  void ReleaseOnTable(int Index, int Button) override;
  int TableWidthAt(float factor) const override;
  void CreateButtons();
  // The window part of a layout: its width from the table's, the button rows, the table surface.
  void LayOutWindow();
  // The rows of buttons across a window whose inside is clientWidth pixels wide.
  common::ButtonRowLayout ButtonLayout(int clientWidth) const;
  static int PictureTopFor(int rows);
  // Lays the buttons out in rows across the window's width; the number of rows.
  int PlaceButtons();

  QuandrelState state_;
  int BlinkCount_ = kBlinkTicks;
  int buttonRows_ = 1;
  // Measuring the captions starts the font system, which would hold up the first sight of the
  // window: until the first turn of the event loop the rows are only counted, from the captions'
  // lengths, and the buttons are laid out from that turn on.
  bool measureCaptions_ = false;
  bool startUpLaidOut_ = false;
};

}  // namespace quandrel
