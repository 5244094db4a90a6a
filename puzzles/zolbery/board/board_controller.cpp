#include "zolbery/board/board_controller.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include <algorithm>

#include "platform/core/units.h"
#include "platform/qt_color.h"
#include "zolbery/board/board_picture.h"
#include "zolbery/board/status_line.h"

namespace zolbery {

BoardController::BoardController(platform::Random& random, QWidget* parent)
    : QObject(parent), creator_(board_, random) {
  Picture1 = new BoardPicture(*this, parent);
  Picture2 = new StatusLine(parent);
  Timer2 = new QTimer(this);
  Timer2->setSingleShot(true);
  connect(Timer2, &QTimer::timeout, this, &BoardController::Timer2_Timer);
  connect(Picture2, &StatusLine::clicked, this, &BoardController::ShortenPauses);

  // Creating takes a few milliseconds; letting events run before every candidate would cost more
  // than the creation itself, so the window gets them at most every kEventsInterval.
  auto clock = std::make_shared<QElapsedTimer>();
  clock->start();
  PendingEvents = [clock] {
    if (clock->elapsed() < kEventsInterval) return;
    clock->restart();
    QCoreApplication::processEvents();
  };
  creator_.PendingEvents = [this] {
    if (PendingEvents) PendingEvents();
  };
  LayoutPiles();
}

BoardController::~BoardController() = default;

BoardScene BoardController::Scene() const {
  BoardScene scene;
  scene.board = &shownBoard_;
  scene.layout = &layout_;
  scene.lift = &shownLift_;
  scene.look = &look_;
  scene.arrow = arrow_;
  if (drag_.BandVisible()) scene.band = Arrow{drag_.BandStart(), drag_.BandEnd()};
  return scene;
}

void BoardController::SetActivity(BoardActivity activity) {
  const bool wasBusy = Busy();
  activity_ = activity;
  // A disabled board would hand its focus down the tab order to the pile-count box, text selected,
  // where the keys typed during a replay would change the count unseen. The status line takes the
  // focus instead and does nothing with keys.
  if (!BoardEnabled() && Picture1->window()->focusWidget() == Picture1) Picture2->setFocus();
  Picture1->setEnabled(BoardEnabled());
  if (wasBusy != Busy()) emit busyChanged(Busy());
}

void BoardController::LayoutPiles() {
  layout_.LayoutPiles(board_);
  board_.Clear();
  drag_.Reset();
  Picture1->resize(platform::TwipsToPixels(BoardLayout::kPictureWidth), platform::TwipsToPixels(layout_.PictureHeight()));
  DrawBoard();
  emit layoutChanged();
}

bool BoardController::SetPileCount(int piles) {
  if (Busy() || !ValidPileCount(piles)) return false;
  if (piles == board_.PileCount()) return true;
  board_.SetPileCount(piles);
  // The old puzzle belongs to another board.
  creator_.List1.Clear();
  creator_.List2.Clear();
  creator_.StartPosition.clear();
  LayoutPiles();
  return true;
}

void BoardController::ShowPuzzleStatus() {
  ShowStatus(Str(board_.PileCount()) + " piles, maximum number" + Str(board_.MaxNumber()));
}

bool BoardController::NewPuzzle() {
  if (Busy()) return false;
  const BoardActivity before = activity_;
  SetActivity(BoardActivity::Creating);
  drag_.Reset();
  QGuiApplication::setOverrideCursor(Qt::BusyCursor);
  ShowStatus("Creating" + Str(board_.PileCount()) + " piles puzzle ...");
  const bool created = creator_.NewPuzzle();
  QGuiApplication::restoreOverrideCursor();
  if (created) {
    DrawBoard();
    ShowPuzzleStatus();
    SetActivity(BoardActivity::Idle);
    Picture1->setFocus();
  } else {
    ShowStatus(kGaveUpText);
    SetActivity(before);
  }
  return created;
}

bool BoardController::ResetPuzzle(const std::function<bool()>& confirm) {
  if (activity_ == BoardActivity::Creating || !HasPuzzle()) return false;
  const bool replaying = activity_ == BoardActivity::Replaying;
  // The replay holds still while the question is open (its window lets the timer run); No lets it
  // go on with what was left of the pause, so the player never sees a half-replayed board stop.
  int pauseLeft = 0;
  if (replaying) {
    pauseLeft = std::max(Timer2->remainingTime(), 0);
    Timer2->stop();
  }
  if (!confirm()) {
    if (replaying) Timer2->start(pauseLeft);
    return false;
  }
  if (replaying) StopReplay();
  drag_.Reset();
  board_.StringToBoard(creator_.StartPosition);
  DrawBoard();
  ShowStatus("Puzzle restored");
  SetActivity(BoardActivity::Idle);
  Picture1->setFocus();
  return true;
}

bool BoardController::ShowSolution() {
  if (Busy() || !HasPuzzle()) return false;
  pauseTime_ = kPauseTime;
  drag_.Reset();
  board_.StringToBoard(creator_.StartPosition);
  DrawBoard();
  SetActivity(BoardActivity::Replaying);
  replayStep_ = 0;
  if (creator_.List2.ListCount() == 0) {
    EndReplay();
  } else {
    BeginReplayStep();
  }
  return true;
}

void BoardController::BeginReplayStep() {
  // A step undoes a walk move: the numbers go back from its target to its source.
  const auto move = ReadMove(creator_.List2.List(replayStep_));
  if (!move) {
    EndReplay();
    return;
  }
  arrow_ = layout_.StepArrow(board_, move->to, move->from, move->count);
  Picture1->update();
  ShowStatus("Step" + Str(replayStep_ + 1) + " click here to cancel pause");
  Timer2->start(pauseTime_);
}

void BoardController::Timer2_Timer() {
  Timer2->stop();
  if (activity_ != BoardActivity::Replaying) return;
  const auto move = ReadMove(creator_.List2.List(replayStep_));
  if (move) board_.MoveNumbers(move->to, move->from, move->count);
  DrawBoard();
  if (++replayStep_ < creator_.List2.ListCount()) {
    BeginReplayStep();
  } else {
    EndReplay();
  }
}

void BoardController::StopReplay() {
  Timer2->stop();
  arrow_.reset();
  Picture1->update();
  pauseTime_ = kPauseTime;
}

void BoardController::EndReplay() {
  StopReplay();
  ShowStatus("Solved");
  SetActivity(BoardActivity::Replayed);
}

void BoardController::SetLook(const BoardLook& look) {
  look_ = look;
  Picture2->SetBackColor(look.BackColor);
  DrawBoard();
}

void BoardController::ShowStatus(const std::string& text) {
  Picture2->ShowStatus(text);
  if (Picture1->isEnabled()) Picture1->setFocus();
}

void BoardController::DrawBoard() {
  shownBoard_ = board_;
  shownLift_ = drag_.Highlights();
  arrow_.reset();
  Picture1->update();
}

void BoardController::DiscMouseMove(int index, TwipsPoint at) {
  if (!BoardEnabled()) return;
  if (drag_.DiscMouseMove(board_, index, at).redraw) {
    DrawBoard();
  } else {
    Picture1->update();
  }
}

void BoardController::DiscMouseDown(int index, TwipsPoint at) {
  if (!BoardEnabled()) return;
  drag_.DiscMouseDown(board_, index, at);
  Picture1->update();
}

void BoardController::DiscMouseUp(int index) {
  if (!BoardEnabled()) return;
  const DragResult result = drag_.DiscMouseUp(board_, index);
  Picture1->update();
  if (!result.moved) return;
  DrawBoard();
  if (result.solved) emit solved();
}

void BoardController::PictureMouseUp() {
  if (!BoardEnabled()) return;
  drag_.PictureMouseUp();
  Picture1->update();
}

}  // namespace zolbery
