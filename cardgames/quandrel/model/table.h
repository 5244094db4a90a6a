#pragma once

// The number-deck free-cell table without a window: deck, piles, label geometry, drag state, move
// rules, automatic moves to the foundations, the blocked/won test and undo.
//
// How a move reaches the screen
// -----------------------------
// Every operation that moves cards changes the model completely and at once (piles, CardStack,
// label geometry, undo list) and returns an Outcome: the ordered list of what the player should
// see and hear. The window plays the steps in order, one after the other:
//
//   PlaySound      PlayWav(step.sound) now.
//   SlideCard      animate step.card from where it shows now towards (left, top) in AnimSteps
//                  steps; the target is the label the card was dropped on, so the card may still
//                  stand a row away from its final place afterwards.
//   PlaceCard      put step.card at (left, top), bring it to the front, and take its border and
//                  underline from Labels[card].
//   ReturnCard     put step.card back at (left, top) (a refused drag); no change of drawing order.
//   RaiseCard      bring step.card to the front.
//   BlinkRed       blink the indicator in AlertColor.   BlinkDone: in DoneColor.
//   HideIndicator  hide the indicator; a blink already running goes on ticking.
//   StopBlink      hide the indicator and stop the blink timer.
//   LayOutAll      show every label as Labels[] says (position, size, visibility, order, look).
//
// Because the model is final before the first step plays, the window must take no table input
// while it plays an Outcome, and must not resync labels from the model half-way; the steps carry
// every position the animation needs.
//
// The road of one mouse release (see ReleaseCard):
//   1. Outcome o = table.ReleaseCard(index, button);   play o.steps.
//   2. if (o.runAutoMoves) { Outcome a = table.AutoMoveToSol(); play a.steps;
//                            if (a.allDone == kAllDoneWon) GameWon(); }
// AutoMoveToSol sends the cards one at a time: each card gives SlideCard (when AnimSteps > 0),
// PlaceCard and PlaySound("_droponsol.wav") in that order, so the window animates one card after
// the other by playing the steps in order.
//
// A press: table.BeginDrag(index, button, shift) returns true when a drag started (DragList is
// filled and the lifted cards are brought to the front in the model: raise DragList(1..n) on
// screen). A mouse move during a drag: table.CarryDrag(dxTwips, dyTwips), then show the new
// Left/Top of DragList(1..n).
//
// Start-up: a Table is constructed with its card codes (CreateCards); then DealCards,
// SetStackPositions (once) and ArrangeCards(0, ScaleFactor). Every later deal is followed by
// ArrangeCards(0, 1), which puts the cards on the scaled places.
// Undo: UndoMove(). Reset: when UndoList is empty play the error sound, else ask "Reset cards?"
// and on Yes play ResetToDeal(). New game: CheckAllDone() shows a blocked or won table before the
// question. A refused right-click move carries only the error sound (no card goes back).

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/random.h"
#include "platform/core/string_list.h"

namespace quandrel {

// Card and label numbers: 0-49 cards, 50-54 free-cell markers, 55-59 foundation markers,
// 60-69 column-base markers.
inline constexpr int kCards = 50;
inline constexpr int kLabels = 70;
inline constexpr int kSuits = 5;
inline constexpr int kValues = 10;
inline constexpr int kFirstCellMarker = 50;
inline constexpr int kFirstFoundationMarker = 55;
inline constexpr int kFirstColumnMarker = 60;
// A place marker counts as a card of this value in the move rules.
inline constexpr int kMarkerValue = 10;

// Piles: 0-9 columns, 10-14 free cells, 15-19 foundations.
inline constexpr int kPiles = 20;
inline constexpr int kColumns = 10;
inline constexpr int kFirstCell = 10;
inline constexpr int kCells = 5;
inline constexpr int kFirstFoundation = 15;
inline constexpr int kFoundations = 5;

// A run holds at most one card of each value.
inline constexpr int kMaxRun = 10;
// Suit letters, suit 1 first.
inline constexpr char kSuitLetters[] = "SHDCO";

bool IsColumn(int pile);
bool IsCell(int pile);
bool IsFoundation(int pile);
bool IsCard(int label);
bool IsMarker(int label);
// The place marker of a pile: 60 + k for column k, 40 + p for a free cell or foundation p.
int MarkerOfPile(int pile);
// n as two digits with a leading zero ("07").
std::string TwoDigits(int n);

// Results of CheckAllDone.
inline constexpr int kAllDoneWon = 99;
inline constexpr int kAllDoneBlocked = -1;
inline constexpr int kAllDoneOpen = 0;

// Sounds the table asks for.
inline constexpr char kSoundError[] = "_error.wav";
inline constexpr char kSoundDropOnEmpty[] = "_droponempty.wav";
inline constexpr char kSoundDropOnSol[] = "_droponsol.wav";
inline constexpr char kSoundDropOne[] = "_dropone.wav";
inline constexpr char kSoundDropOnStack[] = "_droponstack.wav";
inline constexpr char kSoundDone[] = "_done.wav";
inline constexpr char kSoundUndo[] = "_undo.wav";
inline constexpr char kSoundShuffle[] = "_shuf.wav";

// Kinds of drop target, numbered as the drag code numbers them.
enum class DropKind { Column = 0, Cell = 1, Foundation = 2 };

struct DropTarget {
  DropKind kind = DropKind::Column;
  // The label dropped on: a cell or foundation marker, a column's top card, or the column-base
  // marker of an empty column; -1 when the card lies over no pile.
  int target = -1;

  bool operator==(const DropTarget&) const = default;
};

// What the table keeps of each of the 70 labels (twips inside the table surface).
struct Label {
  int Left = 0;
  int Top = 0;
  int Width = 400;
  int Height = 375;
  bool Visible = false;
  // Drawing order: a larger rank is drawn in front.
  long ZOrder = 0;
  bool FontUnderline = false;
  int BorderStyle = 1;  // 0 none, 1 single line
  int Appearance = 1;   // 0 flat, 1 raised

  bool operator==(const Label&) const = default;
};

enum class StepKind {
  PlaySound,
  SlideCard,
  PlaceCard,
  ReturnCard,
  RaiseCard,
  BlinkRed,
  BlinkDone,
  HideIndicator,
  StopBlink,
  LayOutAll,
};

struct Step {
  StepKind kind = StepKind::PlaySound;
  std::string sound;  // PlaySound
  int card = -1;      // SlideCard, PlaceCard, ReturnCard, RaiseCard
  int left = 0;       // SlideCard, PlaceCard, ReturnCard
  int top = 0;

  bool operator==(const Step&) const = default;
};

struct Outcome {
  std::vector<Step> steps;
  // The piles changed (a move was made or a position restored).
  bool accepted = false;
  // The window runs AutoMoveToSol once it has played these steps.
  bool runAutoMoves = false;
  // CheckAllDone / AutoMoveToSol: kAllDoneWon (the window then calls GameWon), kAllDoneBlocked or
  // kAllDoneOpen.
  int allDone = kAllDoneOpen;

  // The sounds of the steps, in order (handy for tests and logs).
  std::vector<std::string> Sounds() const;
  bool Has(StepKind kind) const;
};

// The program-wide table state of a number-deck free-cell game.
class Table {
 public:
  // Card codes and marker looks are set (CreateCards); the piles are empty until DealCards.
  Table();

  // --- Deck and piles ---------------------------------------------------------------------------
  // Value in two digits and suit letter of each card ("07H"); "" for place markers.
  std::array<std::string, kLabels> CardCode{};
  // Pile of each card; for each marker the pile it marks. -1 while a deal places the card.
  std::array<int, kLabels> CardStack{};
  // The 50 card numbers in deal order ("NN").
  platform::StringList CardOrder;
  // Shuffle keys of the deal, kept sorted.
  platform::StringList List2{true};
  // The 20 pile lists of "NN" items, bottom first; foundation lists kept ascending.
  std::array<platform::StringList, kPiles> Stacks;

  // --- Geometry (twips) -------------------------------------------------------------------------
  std::array<Label, kLabels> Labels{};
  // Where each place marker is to stand; only 50-69 are used.
  std::array<int, kLabels> LabelLeft{};
  std::array<int, kLabels> LabelTop{};
  // Where each pile is laid out: first card of a column, the one place of a cell or foundation.
  std::array<int, kPiles> StackLeft{};
  std::array<int, kPiles> StackTop{};
  int OriginLeft = 40;
  int OriginTop = 100;
  int CardWidth = 400;
  int CardHeight = 375;
  int BaseCardWidth = 400;
  int RowStep = 375;
  int ColumnGap = 75;
  int AnimSteps = 4;
  // Point size of the card values; CardWidth / 32, at least 1.
  int CardFontSize = 12;

  // --- Drag state -------------------------------------------------------------------------------
  // Element 0: number n of dragged cards; 1..n their numbers, the pressed (bottom) card first.
  std::array<int, kMaxRun + 1> DragList{};
  // -1 while a left-button drag is in progress, 0 otherwise.
  int Dragging = 0;
  // Left/Top of the pressed card when the drag began; -1 when the last press started no drag.
  int DragStartLeft = -1;
  int DragStartTop = -1;

  // --- Undo -------------------------------------------------------------------------------------
  // One UndoRecord an item, oldest first.
  platform::StringList UndoList;

  // Receives the " not in stack" message of RemoveFromStack (the window shows it in a plain
  // message box). Unset: the message is dropped.
  std::function<void(const std::string&)> OnStackMessage;

  // --- Deck (deck.cpp) --------------------------------------------------------------------------
  // 10 for every marker; -1 for a label without code; else the value 0-9.
  int CardValue(int n) const;
  // "S", "H", "D", "C", "O", or "" for a marker.
  std::string CardSuit(int n) const;
  // Last card of the pile, -1 when empty.
  int TopCardOf(int pile) const;
  // Removes the card's item from Stacks(CardStack(card)); CardStack is left for the caller. When
  // the item is missing the pile stays as it is, OnStackMessage gets the message and the result is
  // false.
  bool RemoveFromStack(int card);
  // CardCode of the card (suit 1-5, value 0-9).
  void SetUpCard(int card, int value, int suit);
  // Once before the first deal: the codes of all 50 cards and the markers' look.
  void CreateCards();
  // Appends the card to a pile (at its ordered place on a foundation) and sets CardStack.
  void PutOnPile(int card, int pile);
  void ClearPiles();
  void BringToFront(int label);
  void SendToBack(int label);
  // Labels 0-69 in drawing order, back first.
  std::vector<int> DrawingOrder() const;

  // --- Deal and layout (deal.cpp) ---------------------------------------------------------------
  // Shuffle and deal. The generator is reseeded from its clock before every card. Steps: the
  // shuffle sound and LayOutAll. Leaves one record, the deal, in UndoList.
  Outcome DealCards(platform::Random& random);
  // The shuffle alone: DrawShuffleKeys, ApplyZeroRule, then CardOrder from List2.
  void ShuffleCards(platform::Random& random);
  // Fills the sorted List2 with one ShuffleKey a card: four-digit key 0-997, two-digit card.
  void DrawShuffleKeys(platform::Random& random);
  // A 0 about to end a column of the coming deal moves to the column's bottom (on List2).
  void ApplyZeroRule();
  // Takes the pile positions from the first deal (start-up, before the first ArrangeCards).
  void SetStackPositions();
  // The model part of the layout: scale sizes and pile positions by factor, lay every card out
  // from its pile, move the markers, show every label. mode is always 0.
  void ArrangeCards(int mode, double factor);
  // Width of the table surface after a layout.
  int TableWidth() const;

  // --- Drag (drag.cpp) --------------------------------------------------------------------------
  // The press on a label: resets DragStartLeft/Top, and for a left press (button 1) without shift
  // on a card that CanPickUpRun lifts, fills DragList, brings the cards to the front, sets
  // Dragging and records the start. True when a drag started.
  bool BeginDrag(int card, int button, int shift);
  // Moves the dragged cards by (dx, dy) twips.
  void CarryDrag(int dx, int dy);
  bool CanPickUpRun(int card) const;
  // Reads the card's Left/Top in the model.
  DropTarget FindDropTarget(int card) const;
  // Puts the dragged cards back where the drag began (nothing when DragStartLeft is -1).
  Outcome ReturnCards();
  // Any mouse release on a label: ends a left drag with its drop, makes the right-click move when
  // no drag runs, and otherwise does nothing but ask for the automatic moves.
  Outcome ReleaseCard(int index, int button);
  // The left release that ends a drag (Dragging is -1): finds the target and applies the rule.
  Outcome ReleaseDrag(int card);

  // --- Move rules (rules.cpp) -------------------------------------------------------------------
  // Error and return: the error sound, then the dragged cards back.
  Outcome ErrorAndReturn();
  Outcome DropOnCell(int card, int marker);
  // The card moved is DragList(1). noUndo 0 stores an undo record first (drops by the player).
  Outcome DropOnSol(int card, int marker, int noUndo);
  // The grabbed card DragList(1) and the cards above it onto a column (target: its top card or
  // its base marker).
  Outcome DropOnStack(int card, int target);
  // True (red signal) when the pile holds more than 7 cards on a base that is not a 9.
  bool CheckLongColumn(int pile) const;
  int CountNinesInCells() const;
  int CountEmptyColumns() const;
  int CountEmptyCells() const;
  // Free cells the in-order lay of a run grabbed at grabbedCard may use.
  int FreeSpace(int grabbedCard) const;
  // The right-click move of the card or marker Index (release of button 2 without a drag).
  Outcome RightClickMove(int index);

  // --- Automatic moves and end of game (automove.cpp) -------------------------------------------
  // Sends every fitting top card to the foundations, one at a time, without undo records, then
  // tests for a won or blocked table.
  Outcome AutoMoveToSol();
  // The next automatic move by the scan order (foundations 15 to 19, piles 0 to 14), without
  // making it; card -1 when nothing fits.
  struct AutoMove {
    int card = -1;
    int foundation = -1;
  };
  AutoMove NextAutoMove() const;
  // 99 won, -1 blocked, 0 open, with its indicator and sound steps.
  Outcome CheckAllDone();
  // True when some top card of a column or free cell fits on a foundation.
  bool AnyFoundationMove() const;

  // --- Undo (undo.cpp) --------------------------------------------------------------------------
  // Each card "NN," bottom first, each pile closed by "#", piles 0 to 19.
  std::string MakeUndoRecord() const;
  // Rebuilds the piles from a record and lays the cards out from StackLeft/StackTop. A record that
  // is not one (20 piles of "NN," items, cards 0-49, none twice) changes nothing and gives false;
  // a card that a record leaves out is off the table afterwards (CardStack -1).
  bool RestoreRecord(const std::string& record);
  // Restores and removes the last record (the error sound when there is none).
  Outcome UndoMove();
  // Back to the first record after the player said Yes: steps of the undo, then the shuffle sound;
  // leaves UndoList empty. With no record: the error sound only.
  Outcome ResetToDeal();

  // A readable text form of the table for tests and logs: one line a pile with its cards' codes.
  std::string Dump() const;

 private:
  // RemoveFromStack, then PutOnPile.
  void MoveCardToPile(int card, int pile);
  // Lays the cards of every pile out from StackLeft/StackTop with the look of their pile.
  void LayOutPiles();
  int CardsOffFoundations() const;

  long frontRank_ = 0;
  long backRank_ = 0;
};

}  // namespace quandrel
