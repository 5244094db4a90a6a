#pragma once

// The number-deck table without a window, common to the number-deck solitaires: deck and card
// codes, the twenty piles with their roles (PileLayout), label geometry, drag lift/carry/return,
// undo records with restore, and a dump for tests. The rules of a game live in a class derived
// from Table (FreeCellTable in numberdeck/freecell/ for the free-cell games).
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
//   ShowFace       turn step.card face up (a table that deals cards face down asks for it).
//
// Because the model is final before the first step plays, the window must take no table input
// while it plays an Outcome, and must not resync labels from the model half-way; the steps carry
// every position the animation needs.
//
// The road of one mouse release on the free-cell table (see FreeCellTable::ReleaseCard):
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
// Start-up (free-cell table): a FreeCellTable is constructed with its card codes (CreateCards);
// then DealCards, SetStackPositions (once) and ArrangeCards(ScaleFactor). Every later deal is
// followed by ArrangeCards(1), which puts the cards on the scaled places.
// Undo: UndoMove(). Reset: when UndoList is empty play the error sound, else ask "Reset cards?"
// and on Yes play ResetToDeal(). New game: CheckAllDone() shows a blocked or won table before the
// question. A refused right-click move carries only the error sound (no card goes back).

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "numberdeck/pile_layout.h"
#include "platform/core/random.h"
#include "platform/core/string_list.h"

namespace numberdeck {

// A run holds at most one card of each value.
inline constexpr int kMaxRun = 10;

bool IsCard(int label);
bool IsMarker(int label);
// n as two digits with a leading zero ("07").
std::string TwoDigits(int n);
// The card number of a pile item ("07" -> 7); -1 for an item that is no card number.
int CardOfItem(const std::string& item);

// Results of the end-of-game test (CheckAllDone).
enum AllDoneResult : int {
  kAllDoneBlocked = -1,  // every free cell taken and no move left
  kAllDoneOpen = 0,
  kAllDoneWon = 99,      // every card on the foundations
};

// The drag flag.
enum DragFlag : int {
  kNotDragging = 0,
  kDragging = -1,  // a left-button drag is in progress
};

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
  ShowFace,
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
  AllDoneResult allDone = kAllDoneOpen;

  // The sounds of the steps, in order (handy for tests and logs).
  std::vector<std::string> Sounds() const;
  bool Has(StepKind kind) const;
};

// The program-wide table state of a number-deck game.
class Table {
 public:
  // Card codes and marker looks are set (CreateCards); the piles are empty until a deal.
  explicit Table(const PileLayout& layout);
  virtual ~Table() = default;
  Table(const Table&) = default;
  Table& operator=(const Table&) = default;

  // Which pile plays which role.
  PileLayout Layout;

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
  DragFlag Dragging = kNotDragging;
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
  // Last card of the pile, -1 when empty or when its last item is no card number (the stock's
  // end-of-pass item).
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

  // --- Shuffle (deck.cpp) ------------------------------------------------------------------------
  // Fills the sorted List2 with one ShuffleKey a card: four-digit key 0 to keyRange - 1, two-digit
  // card. The generator is reseeded from its clock before every card.
  static constexpr int kShuffleKeyRange = 998;
  void DrawShuffleKeys(platform::Random& random, int keyRange = kShuffleKeyRange);

  // --- Drag (drag.cpp) --------------------------------------------------------------------------
  // The press on a label: resets DragStartLeft/Top, and for a left press (button 1) without shift
  // on a card that CanPickUpRun lifts, fills DragList, brings the cards to the front, sets
  // Dragging and records the start. True when a drag started.
  bool BeginDrag(int card, int button, int shift);
  // Moves the dragged cards by (dx, dy) twips.
  void CarryDrag(int dx, int dy);
  // Whether a press on the card lifts it with the cards above it; the game's rules decide.
  virtual bool CanPickUpRun(int card) const = 0;
  // Whether the cards from position to the top of the pile are of one suit, their values falling
  // or rising by one upwards (a top card alone always is).
  bool IsRunFrom(int pile, int position) const;
  // The pile the card lies over, by its Left/Top in the model: a cell or foundation marker within
  // half a card, else the column under it (its top card or base marker).
  DropTarget FindDropTarget(int card) const;
  // Whether the card's Left/Top lies within half a card of the marker's place (strict bounds).
  bool LiesOverMarker(int card, int marker) const;
  // Puts the dragged cards back where the drag began (nothing when DragStartLeft is -1).
  Outcome ReturnCards();
  // Error and return: the error sound, then the dragged cards back.
  Outcome ErrorAndReturn();

  // --- Undo (undo.cpp) --------------------------------------------------------------------------
  // Each card "NN," bottom first, each pile closed by "#", piles 0 to 19.
  std::string MakeUndoRecord() const;
  // Rebuilds the piles from a record and lays the cards out from StackLeft/StackTop. A record that
  // is not one (20 piles of "NN," items, cards 0-49, none twice) changes nothing and gives false;
  // a card that a record leaves out is off the table afterwards (CardStack -1).
  bool RestoreRecord(const std::string& record);
  // Empties the undo history and makes the position now its first record (a deal, a load).
  void RestartUndo();
  // Restores and removes the last record (the error sound when there is none).
  Outcome UndoMove();
  // Back to the first record after the player said Yes: steps of the undo, then the shuffle sound;
  // leaves UndoList empty. With no record: the error sound only.
  Outcome ResetToDeal();

  // A readable text form of the table for tests and logs: one line a pile with its cards' codes.
  std::string Dump() const;

 protected:
  // RemoveFromStack, then PutOnPile.
  void MoveCardToPile(int card, int pile);
  // Lays the cards of every pile out from StackLeft/StackTop with the look of their pile.
  void LayOutPiles();
  // Cards on piles that are not foundations.
  int CardsOffFoundations() const;
  // The first empty pile of the role, -1 when none.
  int FirstEmptyPile(PileRole role) const;
  int CountEmptyPiles(PileRole role) const;

 private:
  long frontRank_ = 0;
  long backRank_ = 0;
};

}  // namespace numberdeck
