#pragma once

#include <QPoint>
#include <QWidget>

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "cardfaces/face_cache.h"
#include "common/msg_form.h"
#include "trellimar/faces/card_settings.h"
#include "common/program_shell.h"
#include "trellimar/model/grid.h"
#include "trellimar/ui/trellimar_state.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;

namespace platform {
class Printer;
}  // namespace platform

namespace common {
class BoxControl;
}  // namespace common

namespace trellimar {

class CardSurface;
class Form2;
class Form6;

// What the main window is doing now. Table input and the commands are taken only while Idle; a
// drag takes only its own moves and its release. Playing covers the steps of a command, the hint
// flashes among them and the messages they show; Marking the finder's half second; Asking a
// question or a modal window of the main window's own.
enum class Activity { Idle, Dragging, Playing, Marking, Asking };

// The main window of the suit-run solitaire: the table Picture2 with the 52 cards and 13 blanks
// (Cardy), the command buttons, the moves left (Label2), the start prompt (Label3) and the card
// finder legend (piclist). It shows the Grid and turns mouse events into calls on it; every command
// comes back as an Outcome whose steps the window plays in order. Its start-up, configuration file,
// colour scheme, apply trigger, questions, help, about, Exit and end are the program shell's.
class Form1 : public QWidget {
  Q_OBJECT

 public:
  // Layout, in twips of the client area.
  static constexpr int kTableMargin = 60;
  static constexpr int kPanelWidth = 1500;
  static constexpr int kButtonHeight = 330;
  static constexpr int kButtonGap = 45;
  // Timer1: the hint flash and the finder marker.
  static constexpr int kTimer1Interval = 500;
  // The finder legend's columns and font.
  static constexpr int kFinderLeft = 36;
  static constexpr int kFinderRight = 500;
  static constexpr double kFinderPoints = 9.0;


  // ctx must hold AppPath, ProductName and ProductFile already; it outlives the window. The window runs
  // Form_Load before it returns; what the first frame does not need waits for the first turn of
  // the event loop or for its first use.
  explicit Form1(common::ProgramContext& ctx, QWidget* parent = nullptr);

  TrellimarState& State() { return state_; }
  Grid& grid() { return state_.grid; }
  Activity CurrentActivity() const { return activity_; }
  // Start-up, help, about, questions and the end of the program.
  common::ProgramShell& Shell() { return shell_; }

  // --- Controls ---------------------------------------------------------------------------------
  QWidget* Picture2 = nullptr;  // the table surface: the cards and blanks lie on it
  std::array<CardSurface*, kControls> Cardy{};
  // Marks the place a dragged card came from; hidden after every move.
  CardSurface* Spacer = nullptr;
  // The finder marker, Block(0).
  QWidget* Block = nullptr;
  QLabel* Label1 = nullptr;      // "Moves left": the caption over Label2
  QLabel* Label2 = nullptr;      // the moves left of the layout, as a number
  QLabel* Label3 = nullptr;      // the start prompt on the table, clicked for the first deal
  QGroupBox* Frame1 = nullptr;   // the panel of the moves left (Label1, Label2)
  QGroupBox* Frame3 = nullptr;   // the panel of the card finder legend ("Where is")
  QWidget* piclist = nullptr;    // the card finder legend, clicked to find a card
  QTimer* Timer1 = nullptr;      // ends the waits of the hint flash and the finder marker
  common::BoxControl* DealAgain = nullptr;
  common::BoxControl* ResetCards = nullptr;
  common::BoxControl* cmdUndo = nullptr;
  common::BoxControl* cmdShowscore = nullptr;
  common::BoxControl* cmdOptions = nullptr;
  common::BoxControl* PrintCards = nullptr;
  common::BoxControl* cmdHelp = nullptr;
  common::BoxControl* cmdAbout = nullptr;
  common::BoxControl* cmdExit = nullptr;
  // The hidden trigger that applies new settings; the shell's.
  QPushButton* Command2 = nullptr;
  common::MessageBox MsgForm;
  Form2* HighScoreForm() { return form2_; }
  // The options window, made when first shown.
  Form6* OptionsForm() { return form6_; }

  // --- Start-up and faces (form1.cpp) ------------------------------------------------------------
  void Form_Load();
  // Makes the card surfaces and colours the blanks; the faces wait until a card is first shown.
  void CreateCards();
  // Draws the 52 faces from the current settings (only when they changed since the last drawing).
  void DrawCards();
  bool FacesDrawn() const { return facesDrawn_; }
  // Fills the picture holder once: the built-in picture, or the card picture where pictures are on
  // and it loads.
  void LoadCardPicture();
  // Shows every card and blank as the grid says.
  void ShowAllCards();

  // --- Play (form1_play.cpp) -----------------------------------------------------------------------
  // Button: 1 left, 2 right, 4 middle; Shift: 1 shift, 2 ctrl, 4 alt; global: the cursor on the
  // screen in pixels; X, Y: the release point within the card in twips.
  void Cardy_MouseDown(int Index, int Button, int Shift, QPoint global);
  void Cardy_MouseMove(int Index, int Button, int Shift, QPoint global);
  void Cardy_MouseUp(int Index, int Button, int Shift, int X, int Y);
  void Cardy_DblClick(int Index);
  void cmdUndo_MouseUp(int Button, int Shift, float X, float Y);
  void DealAgain_MouseUp(int Button, int Shift, float X, float Y);
  void ResetCards_MouseUp(int Button, int Shift, float X, float Y);
  void Label3_Click();
  // Ends the hint flash or the finder marker that waits for it.
  void Timer1_Timer();
  // Plays the steps of a command; a hint flash pauses them until Timer1 ticks.
  void PlayOutcome(const Outcome& outcome);
  // The blank that a hint flash shows now, or kNoCard.
  int FlashingBlank() const { return flashing_; }

  // --- Commands, scores, finder and configuration (form1_commands.cpp) ----------------------------
  void cmdShowscore_MouseUp(int Button, int Shift, float X, float Y);
  void cmdAbout_MouseUp(int Button, int Shift, float X, float Y);
  void cmdHelp_MouseUp(int Button, int Shift, float X, float Y);
  void cmdOptions_MouseUp(int Button, int Shift, float X, float Y);
  void PrintCards_MouseUp(int Button, int Shift, float X, float Y);
  void cmdExit_MouseUp(int Button, int Shift, float X, float Y);
  void Command2_Click();
  // Reads the scores file into the table in memory and sets LowestHighScore.
  void ReadScoresFile();
  // Whether the table was written; a failure is reported.
  bool ScoresWritten(const platform::FileWriteResult& written);
  // Offers an entry for score when it beats the lowest score of the table.
  void CheckHighScore(int score);
  // Reads the configuration file through the shell; a picture switched on whose file is missing is
  // switched off.
  void ReadcfgFile();
  // Writes the configuration file through the shell, which reports a file that cannot be written.
  void SavecfgFile();
  void DrawFinder();
  // Row and column of a press on the legend (pixels) give the card index, or kNoCard below the
  // last row.
  int FinderCardAt(QPoint pixels) const;
  // The height of one row of the legend, in pixels.
  double FinderRowHeight() const;
  void piclist_MouseDown(int Button, int Shift, QPoint pixels);
  std::string AboutText() const;

  // Opens the printer of Print Cards; by default the default printer, else a PDF file in the
  // program folder. Tests give a recording printer.
  using PrinterFactory = std::function<std::unique_ptr<platform::Printer>()>;
  void SetPrinterFactory(PrinterFactory factory) { printer_factory_ = std::move(factory); }
  int MsgboxA(const std::string& prompt, const std::string& typ);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls();
  void CreateButtons();
  // What the shell does for this window: the configuration file, the scheme, Exit.
  void DeclareToShell();
  // What the scheme colours beside the window, its message box and its menu bar: the buttons,
  // panels, blanks, the start prompt.
  void ApplyOwnColors();
  // The start-up's steps that wait for the first turn of the event loop; readScores when the
  // scores file was there to read.
  void DeferStartUpSteps(bool readScores);
  // The faces, drawn before the first card shows.
  void ShowFaces();
  void PlaySteps();
  // A question in the message box, with the window marked as asking while it is open.
  int Ask(const std::string& prompt, const std::string& typ) { return shell_.Ask(prompt, typ); }

  TrellimarState state_;
  common::ProgramShell shell_;
  Activity activity_ = Activity::Idle;
  std::deque<Step> pending_;
  int flashing_ = kNoCard;
  platform::Color flashColour_ = 0;
  QPoint LastCursor;
  cardfaces::FaceCache<faces::TrellimarCardSettings> faces_;
  bool facesDrawn_ = false;
  bool pictureLoaded_ = false;
  Form2* form2_ = nullptr;
  Form6* form6_ = nullptr;
  PrinterFactory printer_factory_;
};

}  // namespace trellimar
