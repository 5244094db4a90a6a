// Play on the main window: a new game, seating by hand, the end of a turn, undo, the automatic
// player's turns step by step on timers, hints and Halt.

#include <QLabel>
#include <QListWidget>
#include <QTimer>

#include "common/module1.h"
#include "platform/core/units.h"
#include "platform/qt_color.h"
#include "platform/widgets.h"
#include "ondravel/ui/bx.h"
#include "ondravel/ui/form1.h"

namespace ondravel {

namespace {

// Drives play on the main window. The game object makes each move and returns an Outcome, and this
// code turns it into sounds, the message line, notice boxes and a refreshed window through Play,
// ShowOutcome and ShowState. activity_ is the state each handler checks, with halted_ layered over
// it. Automatic turns run one action per AutoTimer tick through ContinuePlay and AutoTimer_Timer;
// a placement may first be animated by SlideTimer, whose last tick sets slid_ and re-enters
// AutoTimer_Timer so the same action is then carried out. Halt stops both timers but keeps
// activity_, so Resume knows which timer to restart.
bool IsPlacement(AutoActionKind kind) {
  return kind == AutoActionKind::Seat || kind == AutoActionKind::Exchange || kind == AutoActionKind::Lounge;
}

}  // namespace

void Form1::Play(const Outcome& outcome) {
  ShowOutcome(outcome);
  // Play differs from ShowOutcome only in asking the outcome's notices afterwards, once the window
  // already shows the new state.
  for (const std::string& notice : outcome.notices) Ask(notice);
}

void Form1::ShowOutcome(const Outcome& outcome) {
  for (const std::string& sound : outcome.sounds) PlaySound(sound);
  if (outcome.message) Msglab->setText(QString::fromStdString(*outcome.message));
  // Once the game is over the Halt button becomes the NewGame button; HaltRes_MouseUp reads this
  // caption.
  if (game_.GameOver) HaltRes->SetCaption("NewGame");
  ShowState();
}

void Form1::StartNewGame() { BeginPlay(DealNewGame()); }

void Form1::RebuildGame() {
  // Window updates are locked only while dealing; the notices are asked after the lock is
  // released.
  common::LockUpdate(ctx_, this, true);
  const std::vector<std::string> notices = DealNewGame();
  common::LockUpdate(ctx_, this, false);
  BeginPlay(notices);
}

std::vector<std::string> Form1::DealNewGame() {
  // All three timers stop first, so no tick from the old game acts on the new one.
  AutoTimer->stop();
  SlideTimer->stop();
  Timer4->stop();
  ClearHint();
  // A card halted on its way to the board goes with the old game.
  CardPicture->hide();
  // The play state goes back to its start: no card travelling, not halted, no slide done, idle.
  slide_card_ = -1;
  halted_ = false;
  slid_ = false;
  activity_ = Activity::Idle;
  HaltRes->SetCaption("Halt");
  const Outcome out = game_.NewGame(ctx_.random);
  if (event_log_) event_log_->setToolTip(QString());
  Image1->hide();
  // Controls hidden before the first game are shown.
  for (QWidget* w : std::initializer_list<QWidget*>{Label5, CardsRem, PlayerScore[0], PlayerScore[1], EndTurn, Undo, Hintx, HaltRes})
    w->show();
  update();
  ShowOutcome(out);
  // The notices go back to the caller instead of being asked here, so RebuildGame can ask them
  // outside its update lock.
  return out.notices;
}

void Form1::BeginPlay(const std::vector<std::string>& notices) {
  for (const std::string& notice : notices) Ask(notice);
  // ContinuePlay starts the automatic player at once if it is to move first.
  ContinuePlay();
}

// --- What the window shows ---------------------------------------------------------------------------

void Form1::ShowState() {
  ShowHands();
  for (int p = 0; p < 2; ++p) {
    CurrentScore[p]->setText(QString::fromStdString(game_.CurrentScore[p]));
    PlayerScore[p]->setText(QString::fromStdString(game_.PlayerScoreText(p)));
  }
  CardsRem->setText(QString::fromStdString(Digits(static_cast<int>(game_.Deck.size()), 2)));
  website->setText(QString::fromStdString(SiteAddress));
  website->setToolTip(SiteAddress.empty() ? QString() : QString::fromStdString("Go to author's web site " + SiteAddress));
  ShowPlayerLabels();
  ShowLogLines();
  ShowCommands();
  update();
}

void Form1::ShowHands() {
  // Only the first 2 × CardsPerPlayer slots belong to the game; with 6 cards each, slots 0 to 11
  // can show and slots 12 onwards stay hidden.
  const int used = 2 * game_.CardsPerPlayer;
  for (int k = 0; k < kHandCards; ++k) {
    HandCard* card = CardInHand[static_cast<std::size_t>(k)];
    // The card being animated is hidden here because CardPicture carries its face across the
    // board.
    const bool travelling = activity_ == Activity::Sliding && k == slide_card_;
    if (k >= used || !game_.HandVisible[k] || travelling) {
      card->hide();
      continue;
    }
    const SlotPosition at = HandSlotPosition(game_.HandPosition(k));
    card->move(platform::TwipsToPixels(at.X), platform::TwipsToPixels(at.Y));
    const Guest& g = game_.HandSlots[k];
    card->SetFace(pictures_.Flag(game_.PictureFile(g.Nation)), pictures_.Icon(g.Gender));
    // The dragged card stays in its slot, drawn lifted, while dragpic follows the pointer.
    card->SetLifted(k == drag_card_);
    card->show();
  }
}

void Form1::ShowCommands() {
  // Each command, and picking up a card, looks unavailable for exactly as long as it is refused.
  const bool open = CommandsOpen();
  // person is true when commands are open and a human player is to move in an unfinished game.
  const bool person = open && !game_.GameOver && !game_.IsAuto(game_.CurrentPlayer);
  // End Turn waits for a guest of the turn on the board (an undo of the last one takes it away
  // again), unless the hand has none that could be seated.
  const bool placed = !game_.UnDoList.empty();
  EndTurn->SetEnabled(person && (placed || !game_.CanPlaceAnything(game_.CurrentPlayer)));
  Undo->SetEnabled(person);
  Hintx->SetEnabled(person);
  // These three stay usable while play is halted, even when the other commands are closed.
  for (Bx* b : {ResetBoardx, SetOpts, SetFlags}) b->SetEnabled(open || halted_);
  for (int k = 0; k < kHandCards; ++k)
    CardInHand[static_cast<std::size_t>(k)]->setEnabled(open && game_.HandCardEnabled(k));
}

void Form1::ShowPlayerLabels() {
  const auto& scheme = ctx_.SchemeColors;
  for (int p = 0; p < 2; ++p) {
    QLabel* label = PlayerMode[p];
    // Reads, for example, #1-AUTO or #2-MANUAL.
    label->setText(QString("#%1-%2").arg(p + 1).arg(game_.IsAuto(p) ? "AUTO" : "MANUAL"));
    const bool toMove = p == game_.CurrentPlayer;
    // The player to move gets a raised panel in that player's colour with white text; the other
    // label goes flat on the scheme's window colour with black text.
    label->setFrameStyle(toMove ? QFrame::Panel | QFrame::Raised : QFrame::NoFrame);
    label->setLineWidth(toMove ? 2 : 0);
    platform::SetColorRole(label, QPalette::Window, toMove ? (p == 0 ? Player1Color : Player2Color) : scheme[0]);
    platform::SetColorRole(label, QPalette::WindowText, toMove ? platform::RGB(255, 255, 255) : platform::RGB(0, 0, 0));
  }
}

// --- Seating by hand ----------------------------------------------------------------------------------

void Form1::CardInHand_MouseDown(int index, int button, float x, float y) {
  // Both buttons need CanAct and a card the game allows.
  if (!CanAct() || !game_.HandCardEnabled(index)) return;
  HandCard* card = CardInHand[static_cast<std::size_t>(index)];
  if (button == 2) {
    Msglab->clear();
    ClearHint();
    const Board& b = game_.board;
    for (int i = 1; i <= kTables; ++i)
      if (b.Cell(b.TableList[i]).Nation == game_.HandSlots[index].Nation) DrawHintLine(index, b.TableList[i]);
    PlaySound("givehint.wav");
  } else if (button == 1) {
    // The dragged picture is the card's own face; the clipboard is never touched.
    const Guest& g = game_.HandSlots[index];
    dragpic->SetFace(pictures_.Flag(game_.PictureFile(g.Nation)), pictures_.Icon(g.Gender));
    dragpic->move(card->pos());
    dragpic->show();
    dragpic->raise();
    drag_card_ = index;
    // The pointer's offset within the card is kept so that the picture does not jump to put its
    // corner under the pointer.
    drag_offset_ = QPointF(x, y);
    card->SetLifted(true);
    Msglab->clear();
    activity_ = Activity::Dragging;
  }
}

void Form1::CardInHand_MouseMove(int index, int buttons, QPointF windowTwips) {
  // Moves only the picture of the card being dragged, and only while the left button alone is
  // held.
  if (activity_ != Activity::Dragging || index != drag_card_ || buttons != 1) return;
  const QPointF topLeft = windowTwips - drag_offset_;
  dragpic->move(platform::TwipsToPixels(topLeft.x()), platform::TwipsToPixels(topLeft.y()));
}

void Form1::CardInHand_MouseUp(int index, int button, QPointF windowTwips) {
  if (button == 2) {
    if (activity_ == Activity::Idle) ClearHint();
    return;
  }
  if (button != 1 || activity_ != Activity::Dragging || index != drag_card_) return;
  // The drag state is dropped before the checks, so a refused drop still puts the card back in the
  // hand.
  activity_ = Activity::Idle;
  drag_card_ = -1;
  dragpic->hide();
  CardInHand[static_cast<std::size_t>(index)]->SetLifted(false);
  // The guest goes where the pointer lets it go.
  const int cell = CellAtTwips(windowTwips.x(), windowTwips.y());
  // A drop off the board is ignored while fewer than kGuestsPerTurn guests have been placed this
  // turn; after that, DropCard is called with cell 0.
  if (cell == 0 && game_.GuestsThisTurn < kGuestsPerTurn) return;
  Play(game_.DropCard(index, cell));
}

void Form1::EndTurn_MouseUp() {
  if (!CanAct()) return;
  Play(game_.EndTurnClick());
  // Ending the turn may hand the move to the automatic player, whose turn ContinuePlay starts.
  ContinuePlay();
}

void Form1::Undo_MouseUp() {
  if (!CanAct()) return;
  // No ContinuePlay follows here, so undo starts no automatic turn.
  Play(game_.UndoClick());
}

// --- Automatic turns ------------------------------------------------------------------------------------

void Form1::ContinuePlay() {
  // With no automatic action pending the window goes idle; otherwise it enters AutoTurn.
  if (game_.NextAutoAction().kind == AutoActionKind::None) {
    activity_ = Activity::Idle;
  } else {
    activity_ = Activity::AutoTurn;
    // An automatic turn is announced as its player's label lights, not a pause later.
    if (!halted_ && game_.NextAutoAction().kind == AutoActionKind::Announce) Play(game_.StepAutoTurn().outcome);
    // While halted the turn waits in AutoTurn, and Resume starts the timer.
    if (!halted_) AutoTimer->start();
  }
  ShowCommands();
}

void Form1::AutoTimer_Timer() {
  // Ticks that arrive while halted or in any other activity do nothing; StartSlide leaves
  // AutoTimer running, and this check keeps it from acting during the slide.
  if (halted_ || activity_ != Activity::AutoTurn) return;
  const AutoAction next = game_.NextAutoAction();
  if (next.kind == AutoActionKind::None) {
    // The automatic actions have run out, so ContinuePlay sets the window idle or goes on with the
    // next automatic turn.
    ContinuePlay();
    return;
  }
  // The first time a placement comes up it is only animated; slid_ marks that the slide for this
  // action is done, so the second pass carries it out.
  if (game_.Animate && IsPlacement(next.kind) && next.slot >= 0 && !slid_) {
    StartSlide(next.slot, next.cell);
    return;
  }
  // Cleared before stepping so that the next placement slides again.
  slid_ = false;
  const AutoStep step = game_.StepAutoTurn();
  Play(step.outcome);
  ContinuePlay();
}

void Form1::StartSlide(int slot, int cell) {
  const SlotPosition from = HandSlotPosition(game_.HandPosition(slot));
  const CellRecord& to = game_.board.Cell(cell);
  slide_card_ = slot;
  slide_step_ = 0;
  slide_from_ = QPointF(from.X, from.Y);
  // Both ends are top-left corners in twips; the card travels from its hand slot to the cell's
  // corner.
  slide_to_ = QPointF(to.X, to.Y);
  const Guest& g = game_.HandSlots[slot];
  CardPicture->SetFace(pictures_.Flag(game_.PictureFile(g.Nation)), pictures_.Icon(g.Gender));
  // The hand card is hidden while CardPicture stands in for it.
  CardInHand[static_cast<std::size_t>(slot)]->hide();
  CardPicture->move(platform::TwipsToPixels(from.X), platform::TwipsToPixels(from.Y));
  CardPicture->show();
  CardPicture->raise();
  activity_ = Activity::Sliding;
  SlideTimer->start();
}

void Form1::SlideTimer_Timer() {
  if (halted_ || activity_ != Activity::Sliding) return;
  ++slide_step_;
  // Straight-line step: with kSlideSteps of 10, step 5 puts the card half way, and the last step
  // lands exactly on the cell.
  const QPointF at = slide_from_ + (slide_to_ - slide_from_) * (static_cast<double>(slide_step_) / kSlideSteps);
  CardPicture->move(platform::TwipsToPixels(at.x()), platform::TwipsToPixels(at.y()));
  if (slide_step_ < kSlideSteps) return;
  SlideTimer->stop();
  CardPicture->hide();
  slide_card_ = -1;
  slid_ = true;
  activity_ = Activity::AutoTurn;
  // Calls back into the automatic turn with slid_ set, so the placement that was animated is now
  // made.
  AutoTimer_Timer();
}

// --- Hints and Halt -------------------------------------------------------------------------------------

void Form1::Hintx_MouseUp() {
  if (!CanAct()) return;
  const Hint hint = game_.HintClick();
  // A notice ends the hint there, with nothing drawn.
  if (!hint.notice.empty()) {
    Ask(hint.notice);
    return;
  }
  for (const std::string& sound : hint.sounds) PlaySound(sound);
  if (hint.message) Msglab->setText(QString::fromStdString(*hint.message));
  ShowState();
  ClearHint();
  if (!hint.move) {
    // With no move to show, the closing of the hint runs at once.
    Timer4_Timer();
    return;
  }
  ShowHint(*hint.move);
}

void Form1::ShowHint(const GuestMove& move) {
  DrawHintLine(move.k1, move.c1);
  // A double move gets a second line for its second card.
  if (move.IsDouble()) DrawHintLine(move.k2, move.c2);
  activity_ = Activity::Hinting;
  ShowCommands();
  // Timer4 ends the hint after its interval.
  Timer4->start();
}

void Form1::Timer4_Timer() {
  // A box over the hint holds it; the timer runs again once the box is closed.
  if (activity_ == Activity::Asking) return;
  Timer4->stop();
  ClearHint();
  Msglab->clear();
  PlaySound("givehint.wav");
  // Only Hinting is turned back to Idle; any other activity is left as it stands.
  if (activity_ == Activity::Hinting) activity_ = Activity::Idle;
  ShowCommands();
}

void Form1::HaltRes_MouseUp() {
  // The caption holds the button's state: NewGame after the game has ended, Resume while halted,
  // Halt otherwise. A new game starts only from idle.
  if (HaltRes->Caption() == "NewGame") {
    if (activity_ == Activity::Idle) StartNewGame();
    return;
  }
  PlaySound("command.wav");
  if (HaltRes->Caption() != "Resume") {
    HaltRes->SetCaption("Resume");
    Msglab->setText("Play Halted...");
    // activity_ is kept as it was, so Resume can restart the timer that was running; Timer4 is not
    // stopped.
    halted_ = true;
    AutoTimer->stop();
    SlideTimer->stop();
  } else {
    HaltRes->SetCaption("Halt");
    Msglab->setText("Play Resumed...");
    halted_ = false;
    if (activity_ == Activity::AutoTurn) AutoTimer->start();
    if (activity_ == Activity::Sliding) SlideTimer->start();
  }
  ShowCommands();
}

}  // namespace ondravel
