#pragma once

#include <QPoint>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "cardfaces/face_cache.h"
#include "numberdeck/pile_layout.h"
#include "numberdeck/ui/table_window.h"
#include "platform/printer.h"
#include "sabrevin/faces/sabrevin_face.h"
#include "sabrevin/ui/sabrevin_state.h"

class QAction;
class QMenu;
class QMenuBar;

namespace cardtable {
class CardFinder;
}  // namespace cardtable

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
class Form1 : public numberdeck::TableWindow {
  Q_OBJECT

 public:
  // The table surface and the row of buttons under it, in twips.
  static constexpr int kTableWidth = 12900;
  static constexpr int kTableHeight = 9600;
  static constexpr int kButtonGap = 90;
  static constexpr int kButtonWidth = 1300;
  static constexpr int kButtonHeight = 360;
  // The legend along the bottom of the table, and the finder's card back.
  static constexpr int kLegendWidth = 255;
  static constexpr int kLegendHeight = 285;
  static constexpr int kLegendTop = 9270;
  static constexpr int kBlockWidth = 1050;
  static constexpr int kBlockHeight = 1450;
  // The window runs Form_Load before it returns; the menu bar, the card faces and the legend wait
  // for the first turn of the event loop (see DeferStartUpSteps).
  explicit Form1(common::ProgramContext& ctx, QWidget* parent = nullptr);

  SabrevinState& State() { return state_; }
  SabrevinTable& table() override { return state_.table; }

  // --- Controls ---------------------------------------------------------------------------------
  // The menu bar and its one menu "Sabrevin", made on the first turn of the event loop.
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
  // The card surfaces: 0-49 the cards, 50-54 the free-cell markers, 55-59 the foundation
  // markers, 60-69 the column markers.
  std::array<FaceCard*, numberdeck::kLabels> Cardy{};
  common::BoxControl* cmdnewgame = nullptr;
  common::BoxControl* CmdReset = nullptr;
  common::BoxControl* cmdundo = nullptr;
  // The legend along the bottom of the table: label k names card k in its suit's colour, and a
  // release on it shows where the card lies.
  std::array<numberdeck::CardLabel*, numberdeck::kCards> Locx{};
  // The card finder: its marker Block (a card back laid over the card asked for) and its timer
  // Timer1; made on the first release on the legend.
  cardtable::CardFinder* Finder = nullptr;

  // --- Start-up ----------------------------------------------------------------------------------
  void Form_Load();
  // The first turn of the event loop: the menu bar made and the window laid out under it, the card
  // picture loaded, the faces and the legend drawn, all before the first frame paints.
  void DeferStartUpSteps();
  // Reads "sabrevin.cfg" into State().cfg through the program shell; a file that cannot be read is
  // reported and replaced by a new one with the defaults. A picture switched on whose file is
  // missing is switched off.
  void ReadcfgFile();
  // Writes State().cfg, with the slide speed in use, to "sabrevin.cfg" through the program shell; a
  // file that cannot be written is reported, the settings staying in memory only, and gives false.
  bool SavecfgFile();
  // Loads the card picture into the holder; a picture that cannot be read is reported and switched
  // off.
  void LoadCardPicture();
  // Makes the card surfaces 1 to 69 after Cardy(0); their faces are drawn by DrawFaces.
  void CreateCards();
  // Draws the 50 faces again when the settings changed since the last drawing.
  void DrawFaces();
  void NewDeal();
  void Command2_Click() override;
  // The options window's Apply: takes what the window edited into the settings, then presses
  // Command2.
  void PressApplyTrigger() override;
  numberdeck::CfgSettings& Settings() override { return optionSettings_; }
  void ShowCardColors(numberdeck::Form6& form) override;
  // The shared window's colours, then those of this program's part, at every opening and preview.
  void ApplyDialogColors(numberdeck::Form6& form) override;
  // This program's part of the options window, made with the window on first use.
  OptionsPanel* OptionsControls();
  // Colours and numbers the legend from the suit colours.
  void PaintLegend();
  // Any release on legend label Index covers card Index with the card back for half a second.
  void Locx_MouseUp(int Index, int Button, int Shift, QPoint global);

  // --- The hand of the player --------------------------------------------------------------------
  // The card surfaces' mouse events, under this window's names: the shared hand of the player.
  void Cardy_MouseDown(int Index, int Button, int Shift, QPoint p) { cardy_MouseDown(Index, Button, Shift, p); }
  void Cardy_MouseMove(int Index, int Button, int Shift, QPoint p) { cardy_MouseMove(Index, Button, Shift, p); }
  void Cardy_MouseUp(int Index, int Button, int Shift, QPoint p) { cardy_MouseUp(Index, Button, Shift, p); }
  void Cardy_DblClick(int Index);
  void AfterMove();
  void GameWon();

  // --- Commands ----------------------------------------------------------------------------------
  void cmdnewgame_MouseUp(int Button, int Shift, float X, float Y);
  void CmdReset_MouseUp(int Button, int Shift, float X, float Y);
  void cmdundo_MouseUp(int Button, int Shift, float X, float Y);
  void UndoMove();
  void mnuoptions_Click();
  void mnusave_Click();
  void mnurestore_Click();
  void mnuscores_Click();
  void mnuprint_Click();
  void mnuhelp_Click();
  void mnuabout_Click();
  void mnuexit_Click();
  // Reads and checks a saved game and only then puts it on the table, every card on its pile.
  bool LoadGameFile(const std::string& path);


  // Where Print Cards prints; by default the default printer, else a PDF file in the program
  // folder. Tests record instead.
  using PrinterFactory = std::function<std::shared_ptr<platform::Printer>()>;
  void SetPrinterFactory(PrinterFactory factory) { printerFactory_ = std::move(factory); }

 private:
  std::string AboutGame() const override;
  // --- Steps of a move (StepView): this table plays no sounds ------------------------------------
  void PlaySound(const std::string&) override {}
  void PlaceCard(int card, int left, int top, const numberdeck::Label& look) override;

  numberdeck::CardLabel& CardAt(int index) override;
  void ShowLabel(int index) override;
  void ReleaseOnTable(int Index, int Button) override;
  // Plays the steps and keeps the score box in front; unlike the other tables it lets no window
  // events through after cards went back, as the notice of a refused move may follow at once.
  void PlayOutcome(const numberdeck::Outcome& outcome) override;
  // Plays the steps, then shows the outcome's notice.
  void PlayOutcome(const SabrevinOutcome& outcome);
  void CreateMenu();
  void CreateButtons();
  // Places the menu bar, the table surface under it, the buttons under the table and sizes the
  // window around them; menuHeight: the menu bar's height in pixels.
  void LayOutWindow(int menuHeight);
  // The card finder with the card back drawn for its marker.
  void MakeFinder();

  SabrevinState state_;
  cardfaces::FaceCache<faces::SabrevinCardSettings> faces_ = faces::MakeSabrevinFaces();
  PrinterFactory printerFactory_;
  OptionsPanel* optionsPanel_ = nullptr;
  // The shared options window's part of the settings, filled from cfg at every showing.
  numberdeck::CfgSettings optionSettings_;
};

}  // namespace sabrevin
