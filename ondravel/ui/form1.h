#pragma once

#include <QLineF>
#include <QPointF>
#include <QUrl>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/program_context.h"
#include "common/program_shell.h"
#include "ondravel/model/game.h"
#include "platform/core/color.h"
#include "ondravel/ui/card_face.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QTimer;

namespace common {
class Form4;
}  // namespace common
namespace zolbery {
class AboutForm;
}  // namespace zolbery

namespace ondravel {

class Bx;
class Form2;
class HintOverlay;

// What the main window is doing now. Only Idle takes a command, a drag or a question; an automatic
// turn steps on AutoTimer (pausing between steps), slides its cards on SlideTimer, and a hint
// stays on Timer4. Halting stops whatever runs until Resume; meanwhile only Resume, the commands
// that may start a new game (Reset, Set Options, Set Flags) and the windows that change no game
// (help, about, log, sound, exit) act. Asking: a question or the about box is up over whatever
// the window was doing, which waits for it as for Halt and goes on once it is closed.
enum class Activity { Starting, Idle, Dragging, AutoTurn, Sliding, Hinting, Asking };

// The main window of the guest-seating game: the board drawn on the window from the model, the two
// hands, the score panels, the event log, the command buttons and the options panel. Mouse events
// become calls on GameState; each Outcome is played (sounds, message line, message boxes) and the
// window then shows the state again.
class Form1 : public QWidget {
  Q_OBJECT

 public:
  // Window layout, in twips.
  static constexpr int kWindowWidth = 14550;
  static constexpr int kWindowHeight = 8520;
  static constexpr int kPanelLeft = 10950;
  // Intervals in milliseconds: the start-up tick, the pause between automatic steps, one step of a
  // travelling card and how long a hint stays.
  static constexpr int kStartInterval = 100;
  static constexpr int kAutoPause = 350;
  static constexpr int kSlideInterval = 15;
  static constexpr int kSlideSteps = 30;
  static constexpr int kHintInterval = 3500;

  static constexpr platform::Color GridColor = platform::RGB(240, 240, 240);
  static constexpr platform::Color TableColor = platform::RGB(50, 50, 50);
  static constexpr platform::Color Player1Color = platform::RGB(50, 100, 50);
  static constexpr platform::Color Player2Color = platform::RGB(200, 50, 50);
  static constexpr int HintLineCount = 4;

  // ctx holds AppPath (the program folder, also the current directory) and the services; it
  // outlives the window. The constructor makes the controls, reads the scheme and colours the
  // window; the start-up timer is armed on the first turn of the event loop, once the window with
  // its splash is on the screen.
  explicit Form1(common::ProgramContext& ctx, QWidget* parent = nullptr);
  ~Form1() override;

  common::ProgramShell& Shell() { return shell_; }

  GameState& Game() { return game_; }
  Activity CurrentActivity() const { return activity_; }
  bool Halted() const { return halted_; }
  std::string SchemeName() const { return scheme_name_; }
  // The web address of the maker; empty by default, when the link does nothing.
  std::string SiteAddress;
  // Opens a web address; by default the desktop's browser. Tests put their own here.
  std::function<void(const QUrl&)> OpenUrl;

  // --- Controls ---------------------------------------------------------------------------------
  std::array<HandCard*, kHandCards> CardInHand{};
  HandCard* dragpic = nullptr;
  HandCard* CardPicture = nullptr;
  QLabel* Label7 = nullptr;  // hidden: the number of the board cell under the pointer, "" off the board
  QLabel* Msglab = nullptr;
  // The event log over the message line, made the first time it is shown or asked for.
  QListWidget* EventLog();
  bool EventLogMade() const { return event_log_ != nullptr; }
  QLabel* Label5 = nullptr;  // the "Cards Left" caption beside the counter CardsRem
  QLabel* CardsRem = nullptr;
  std::array<QLabel*, 2> TotalScore{};
  std::array<QLabel*, 2> CurrentScore{};
  std::array<QLabel*, 2> PlayerScore{};
  std::array<QLabel*, 2> PlayerMode{};
  QLabel* Image1 = nullptr;  // the splash over the board while the board is built
  QLabel* website = nullptr;
  Bx *Exitx = nullptr, *Helpx = nullptr, *Aboutx = nullptr, *Soundon = nullptr, *ShowLog = nullptr,
     *ResetBoardx = nullptr, *EndTurn = nullptr, *Hintx = nullptr, *Undo = nullptr, *HaltRes = nullptr,
     *SetOpts = nullptr, *SetFlags = nullptr;
  // The options panel, Frame1 to Frame6: player 1, player 2, animation, cards per player, colour
  // scheme, gender limit. Its choices take effect only on Set Options.
  std::array<QGroupBox*, 6> Frames{};
  QRadioButton* Option1 = nullptr;  // player 1 plays by hand
  QRadioButton* Option2 = nullptr;  // player 1 is the automatic player
  QRadioButton* Option3 = nullptr;  // player 2 plays by hand
  QRadioButton* Option4 = nullptr;  // player 2 is the automatic player
  QRadioButton* Option5 = nullptr;  // automatic moves slide to the board
  QRadioButton* Option6 = nullptr;  // automatic moves jump to the board
  QRadioButton* Option7 = nullptr;  // gender limit off
  QRadioButton* Option8 = nullptr;  // gender limit on
  QLineEdit* Text2 = nullptr;       // cards per player, 5 to 10
  // The colour scheme's name; the scheme names of all.col fill its list when it first takes the
  // focus.
  QComboBox* Combo1 = nullptr;
  QTimer* Timer1 = nullptr;  // one shot: builds the board and deals the first game after the splash
  QTimer* AutoTimer = nullptr;
  QTimer* SlideTimer = nullptr;
  QTimer* Timer4 = nullptr;  // one shot: how long a hint's lines stay
  // The country selection, made on first use.
  Form2* CountryForm();
  common::Form4* HelpForm() { return shell_.HelpForm(); }
  zolbery::AboutForm* AboutBox();

  // --- Start-up, options and files ---------------------------------------------------------------
  void Timer1_Timer();
  void InitBoard();
  // Reads scheme s from all.col into SchemeColors; false (after the message) when it is not there.
  bool LoadColorFile(const std::string& s);
  void SetColors();
  void SetOpts_MouseUp();
  void SetFlags_MouseUp();
  void Soundon_MouseUp();
  void Exitx_MouseUp();
  void Aboutx_MouseUp();
  void Helpx_MouseUp();
  void website_MouseUp();
  void ResetBoardx_MouseUp();

  // --- Board, cell information, log --------------------------------------------------------------
  // The board cell under a point of the window in twips, 0 off the board.
  static int CellAtTwips(double x, double y);
  // button: 1 left, 2 right; x, y in twips of the window.
  void Form_MouseMove(double x, double y);
  void Form_MouseDown(int button);
  void Form_MouseUp(int button);
  // The text of the information box of a cell, "" for a cell that has none.
  std::string CellInformation(int cell) const;
  void ShowLog_MouseUp();
  void EventLog_MouseUp();
  // The hint lines as shown, in twips of the window.
  const std::vector<QLineF>& HintLines() const { return hint_lines_; }

  // --- Seating by hand ----------------------------------------------------------------------------
  void CardInHand_MouseDown(int index, int button, float x, float y);
  void CardInHand_MouseMove(int index, int buttons, QPointF windowTwips);
  // windowTwips: where the pointer was let go, in twips of the window.
  void CardInHand_MouseUp(int index, int button, QPointF windowTwips);
  void EndTurn_MouseUp();
  void Undo_MouseUp();

  // --- Automatic player, hints, halt --------------------------------------------------------------
  void AutoTimer_Timer();
  void SlideTimer_Timer();
  void Timer4_Timer();
  void Hintx_MouseUp();
  // Frames the hand cards of the move and draws their lines to the board until Timer4 ticks.
  void ShowHint(const GuestMove& move);
  void HaltRes_MouseUp();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls();
  void CreateOptionsPanel();
  void CreateTextBoxes();
  void FillSchemeList();
  void HideEventLog();
  void PlaceEventLog();
  Bx* MakeButton(const char* caption, const char* tip, int left, int top, int width, int height,
                 void (Form1::*handler)());
  void PlaceBoardPanels();
  // A command that changes the game may run now.
  bool CanAct() const { return activity_ == Activity::Idle && !halted_; }
  // Reset, Set Options and Set Flags may run now: also while play is halted, whatever it halted,
  // so that a game of two automatic players can be stopped and started anew.
  bool CanRestart() const { return CanAct() || halted_; }
  // What the commands show: open as CanAct says, and also while a card is dragged, which holds the
  // pointer so that nothing else can be clicked until it is let go.
  bool CommandsOpen() const { return (activity_ == Activity::Idle || activity_ == Activity::Dragging) && !halted_; }
  // The plain message box itself, in which the shell shows its questions.
  int Message(const std::string& text, int style = 0);
  // A question or notice of the window in the plain message box, the window marked as asking;
  // kind names its buttons in the shell's keywords ("vbYesNo"), OK alone by default.
  int Ask(const std::string& text, const std::string& kind = "vbOKOnly");
  // Shows a question or box. The shell marks the window as asking while it is up, so the steps of
  // an automatic turn, a card's slide and a hint's end wait (their ticks do nothing); once it is
  // closed, the timers it held start again, unless the program is ending or play was halted.
  void HoldPlayWhile(const std::function<void()>& box);
  void PlaySound(const std::string& name);
  // Plays an outcome: its sounds and message line, the state shown, then its notices.
  void Play(const Outcome& outcome);
  void ShowOutcome(const Outcome& outcome);
  // Starts a game with the options in force and runs its automatic turns.
  void StartNewGame();
  // StartNewGame with window updates locked while the game is dealt and shown. The lock is
  // released before the new game's notices, so they stand over the new board, not the old one.
  void RebuildGame();
  // Deals a game with the options in force and shows it; its notices, to be shown after.
  std::vector<std::string> DealNewGame();
  // Shows a new game's notices and runs its automatic turns.
  void BeginPlay(const std::vector<std::string>& notices);
  // Shows the state: hands, labels, buttons and the board.
  void ShowState();
  void ShowHands();
  // Enables the buttons and the hand cards that may be used now.
  void ShowCommands();
  void ShowPlayerLabels();
  void ShowLogLines();
  // Runs automatic turns when one is due, else waits for the person.
  void ContinuePlay();
  void StartSlide(int slot, int cell);
  void ClearHint();
  void DrawHintLine(int slot, int cell);
  QPointF HandCardPoint(int slot) const;
  void PaintBoard(QPainter& p);

  common::ProgramContext& ctx_;
  common::ProgramShell shell_;
  GameState game_;
  CardPictures pictures_;
  std::string scheme_name_;
  // What the scheme box showed for scheme_name_: a name read from the file is shown readable and
  // cut, and a box left as it was still names that scheme.
  QString shown_scheme_;
  bool scheme_list_filled_ = false;
  std::unique_ptr<Form2> form2_;
  QListWidget* event_log_ = nullptr;
  HintOverlay* overlay_ = nullptr;

  Activity activity_ = Activity::Starting;
  bool halted_ = false;
  // The card being dragged: its index and the press point inside it, in twips.
  int drag_card_ = -1;
  QPointF drag_offset_;
  // The card travelling to the board and where it is on its way, in twips.
  int slide_card_ = -1;
  int slide_step_ = 0;
  QPointF slide_from_, slide_to_;
  // The placement just slid: the next automatic step seats it without sliding again.
  bool slid_ = false;
  std::vector<QLineF> hint_lines_;
  std::vector<int> hint_frames_;
};

}  // namespace ondravel
