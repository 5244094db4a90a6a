#pragma once

#include <QWidget>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "numberdeck/ui/scaling_table_window.h"
#include "pemberlux/ui/button_pictures.h"
#include "pemberlux/ui/pemberlux_state.h"

class QFrame;

namespace pemberlux {

// The main window of the Klondike program: a row of picture buttons, the table surface Picture2
// with the 70 card and marker labels and the two stock buttons, and the score box. It shows the
// model (KlondikeTable) and turns mouse events into calls on it; every move comes back as an
// Outcome whose steps the window plays in order. It is also the host of the shared options window.
class Form1 : public numberdeck::ScalingTableWindow {
  Q_OBJECT

 public:
  // Window layout, in twips, beside what every scaling table shares.
  static constexpr int kStartWidth = 6190;
  static constexpr int kStartHeight = 6650;
  // The table surface's height in the design window, which a stored scale factor scales.
  static constexpr int kDesignTableHeight = kStartHeight - kPictureTop - kHeightBesideTable;
  static constexpr int kDesignCardWidth = 405;
  static constexpr int kDesignCardHeight = 375;
  // The command buttons: squares in one row above the table.
  static constexpr int kButtonTop = 30;
  static constexpr int kButtonLeft = 30;
  static constexpr int kButtonSize = 360;

  // The window runs Form_Load before it returns; the buttons' pictures and the writing of the deal
  // in play wait for the first turn of the event loop.
  explicit Form1(common::ProgramContext& ctx, QWidget* parent = nullptr);

  PemberluxState& State() { return state_; }
  KlondikeTable& table() override { return state_.table; }

  // --- Controls ---------------------------------------------------------------------------------
  QFrame* Picture1 = nullptr;  // the sunken frame round the table surface Picture2
  // The stock buttons "<" and ">": step back and forward through the stock.
  std::array<common::BoxControl*, 2> NextCard{};
  std::vector<common::BoxControl*> Buttons() const override;
  // The row of command buttons with its margin on either side, and the frame.
  int MinimumLayoutWidth() const override;

  // --- Start-up, colours, layout ------------------------------------------------------------------
  void Form_Load();
  void CreateCards();
  void NewDeal();
  void ArrangeCards(float factor) override;
  // Shows every label as the table says (place, size, look, face, visibility, drawing order).
  void ShowAllLabels() override;

  // --- The hand of the player --------------------------------------------------------------------
  void NextCard_MouseUp(int Index);
  void GameWon();
  void UndoMove();

  // --- Commands -----------------------------------------------------------------------------------
  void cmdnewgame_MouseUp(int Button, int Shift, float X, float Y);
  void cmdreset_MouseUp(int Button, int Shift, float X, float Y);
  void cmdundo_MouseUp(int Button, int Shift, float X, float Y);
  void cmdSaveGame_MouseUp(int Button, int Shift, float X, float Y);
  void cmdLoadGame_MouseUp(int Button, int Shift, float X, float Y);
  void Command2_Click() override;

  // --- Deal files ----------------------------------------------------------------------------------
  // AppPath + "tempgame.txt".
  std::string DealOrderPath() const;
  // Writes CardOrder to the deal file in play; a failure is reported and gives false.
  bool SaveCardOrder(const std::string& path);
  // Reads and checks the deal file whole, and only when it passed deals it and lays the table out.
  // A file refused is reported and leaves the game as it was.
  bool LoadCardOrder(const std::string& path);
  // Deals CardOrder from the start, lays the table out and shows the first stock card.
  void DealCardOrder();


  // --- Options host -------------------------------------------------------------------------------
  numberdeck::CfgSettings& Settings() override { return state_.settings; }

 private:
  std::string AboutGame() const override;
  // What the scheme colours beside what every table window colours: the stock buttons and the
  // panel behind the buttons.
  void ApplyOwnColors();
  // --- Steps of a move (StepView) ---------------------------------------------------------------
  void PlaceCard(int card, int left, int top, const numberdeck::Label& look) override;
  void ShowFace(int card) override;

  void ReleaseOnTable(int Index, int Button) override;
  int TableWidthAt(float factor) const override;
  // The face of a label: a face-up card its value on its suit colour, everything else the panel
  // colour; the stock marker its caption.
  void PaintLabel(int index);
  void ShowLabel(int index) override;
  void CreateButtons();
  // The command buttons' pictures, drawn on the first turn of the event loop.
  void DrawButtonPictures();
  void PlaceNextCardButtons();
  // A deal that starts a game: deal, lay out, show the first stock card, keep the deal in play.
  void DealNewGame();

  PemberluxState state_;
  // Each command button with the picture its face shows.
  std::vector<std::pair<common::BoxControl*, Command>> pictures_;
};

}  // namespace pemberlux
