#pragma once

#include <QObject>

#include <functional>
#include <optional>
#include <string>

#include "platform/core/random.h"
#include "zolbery/board/board_painter.h"
#include "zolbery/model/creator.h"
#include "zolbery/model/drag.h"
#include "zolbery/model/layout.h"
#include "zolbery/model/look.h"
#include "zolbery/model/pile_board.h"

class QTimer;
class QWidget;

namespace zolbery {

class BoardPicture;
class StatusLine;

// What the board is doing now. Only Idle takes the mouse (the drag's own state is kept by
// NumberDrag); Creating and Replaying are busy, and no command touches the board then but a reset
// during a replay, which holds the replay while it asks and ends it on Yes. After a replay the
// board shows the solved pile and stays disabled (Replayed) until a reset or a new puzzle.
enum class BoardActivity { Idle, Creating, Replaying, Replayed };

// The board of the main window: the model (board, layout, creator, drag), the board picture
// Picture1 and the status line Picture2 that show it, and the solution replay paced by Timer2.
// The host places the two widgets, wires its buttons to NewPuzzle, ResetPuzzle and ShowSolution,
// and answers the signals.
class BoardController : public QObject {
  Q_OBJECT

 public:
  static constexpr int kPauseTime = 2000;
  static constexpr int kShortPause = 50;
  // While a creation runs, pending window events are let through at most this often.
  static constexpr int kEventsInterval = 10;

  // The widgets become children of parent; random is the program's generator and outlives this.
  BoardController(platform::Random& random, QWidget* parent);
  ~BoardController() override;

  BoardPicture* Picture1 = nullptr;  // the board
  StatusLine* Picture2 = nullptr;    // the status line above it
  QTimer* Timer2 = nullptr;          // the pause between two steps of a replay

  BoardActivity Activity() const { return activity_; }
  bool Busy() const { return activity_ == BoardActivity::Creating || activity_ == BoardActivity::Replaying; }
  // Whether the board takes the mouse (the options menu asks the same).
  bool BoardEnabled() const { return activity_ == BoardActivity::Idle; }
  bool HasPuzzle() const { return !creator_.StartPosition.empty(); }

  const PileBoard& Board() const { return board_; }
  const BoardLayout& Layout() const { return layout_; }
  const NumberDrag& Drag() const { return drag_; }
  const PuzzleCreator& Creator() const { return creator_; }
  PuzzleCreator& Creator() { return creator_; }
  const BoardLook& Look() const { return look_; }
  int PauseTime() const { return pauseTime_; }
  // The replay step under way (0 for the first), while Replaying.
  int ReplayStep() const { return replayStep_; }
  const std::optional<Arrow>& ShownArrow() const { return arrow_; }
  // The scene Picture1 paints: the board and lifted block as last drawn.
  BoardScene Scene() const;

  // A new number of piles (3 to 6): lays the board out again and clears it. Refused while busy and
  // for another count; the same count changes nothing.
  bool SetPileCount(int piles);
  // Creates a puzzle for the current pile count and shows it. Refused while busy. When the creator
  // gives up, the board keeps what it showed and the status line says so.
  bool NewPuzzle();
  // confirm asks "Reset the puzzle?". Refused while creating or without a puzzle. A replay under
  // way holds still during the question: Yes ends it, No lets it go on. On Yes the board goes back
  // to the start position.
  bool ResetPuzzle(const std::function<bool()>& confirm);
  // Replays the solution from the start position, one step per pause of Timer2. Refused while
  // busy or without a puzzle.
  bool ShowSolution();
  // A click on the status line: the pauses after the one under way last kShortPause.
  void ShortenPauses() { pauseTime_ = kShortPause; }

  void SetLook(const BoardLook& look);
  void ShowStatus(const std::string& text);
  // Draws the whole board: the picture keeps this board and lifted block until the next call.
  void DrawBoard();

  // The hit cells' mouse events and a click on the bare board, as BoardPicture routes them.
  void DiscMouseMove(int index, TwipsPoint at);
  void DiscMouseDown(int index, TwipsPoint at);
  void DiscMouseUp(int index);
  void PictureMouseUp();

  // The end of a replay pause.
  void Timer2_Timer();

  // Let through by the creator; the window lets pending events run here. Replaced in tests.
  std::function<void()> PendingEvents;

 signals:
  // A move of the player completed the pile: the host shows "All done!".
  void solved();
  // A creation or a replay began (true) or ended (false): the host shows the busy pointer.
  void busyChanged(bool busy);
  // The board picture changed its height for a new pile count: the host resizes the window to
  // Layout().FormHeight().
  void layoutChanged();

 private:
  void LayoutPiles();
  void SetActivity(BoardActivity activity);
  void BeginReplayStep();
  // Ends the replay's pauses and arrow, the board where it stands.
  void StopReplay();
  void EndReplay();
  void ShowPuzzleStatus();

  PileBoard board_;
  BoardLayout layout_;
  PuzzleCreator creator_;
  NumberDrag drag_;
  BoardLook look_;
  BoardActivity activity_ = BoardActivity::Idle;
  // What Picture1 shows: the board and its lifted cells as of the last DrawBoard.
  PileBoard shownBoard_;
  LiftMap shownLift_{};
  std::optional<Arrow> arrow_;
  int pauseTime_ = kPauseTime;
  int replayStep_ = 0;
};

}  // namespace zolbery
