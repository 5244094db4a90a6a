#pragma once

// The suit-run solitaire without a window: 52 cards and 11 blanks on a grid of 9 by 7 places,
// read as one line of 63 positions that wraps from row to row; the move rules, hints, run shifts,
// undo, the shuffle and its deal file, the runs, the move budget and the win.
//
// How a change reaches the screen
// -------------------------------
// Every operation changes the model completely and at once and returns an Outcome: the ordered
// list of what the player should see. The window plays the steps in order:
//
//   PlaceCard       put Cardy(step.card) at (left, top) and show it.
//   RaiseCard       bring Cardy(step.card) to the front.
//   ShowSpacer      show the Spacer at (left, top).     HideSpacer: hide it.
//   FlashBlank      flash the blank Cardy(step.card) green for one Timer1 period (the hint), then
//                   give it its colour back; the blanks light up one after another.
//   ShowMovesLeft   Label2 := step.number.
//   Message         MsgboxA(step.text, step.style) and let pending events through.
//   OfferHighScore  CheckHighScore with the score step.number.
//   LayOutAll       lock the table's updates, show every card as Cards[] says (place and
//                   visibility), unlock.
//
// Because the model is final before the first step plays, a step that comes before a LayOutAll
// carries the positions the player must see until then (a winning move's cards stand in place
// while "Done" is shown; the re-lay follows). The window takes no table input while it plays.
//
// The window's side of each command:
//   press on Cardy(c)       BeginDrag(c, button, shift)
//   mouse move              CarryDrag(dxTwips, dyTwips) while Dragging, then show Cards[c]
//   release on Cardy(c)     ReleaseCard(c, button, shift, xTwips, yTwips)
//   double-click            DoubleClick(c)
//   Undo                    Undo()
//   New Game / Label3       when GameInProgress(), ask "Cancel current game?" ("vbyesno+
//                           vbquestion") and stop unless Yes; then DealAgain(random)
//   Reset                   ResetCards()
//   Exit                    CheckWin() == kWon offers the high score
// Start-up: a Grid is built with its codes and the 65 entries of CardOrder; the window writes
// the deal file with WriteBackupFile() and shows Label3 until the first deal.

#include <array>
#include <string>
#include <vector>

#include "platform/core/file_io.h"
#include "platform/core/random.h"
#include "platform/core/string_list.h"

namespace trellimar {

inline constexpr int kColumns = 9;
inline constexpr int kRows = 7;
inline constexpr int kPositionCount = kColumns * kRows;  // 63
inline constexpr int kCards = 52;
inline constexpr int kRanks = 13;
inline constexpr int kFirstBlank = 52;
inline constexpr int kBlankCount = 13;
inline constexpr int kControls = kCards + kBlankCount;  // Cardy 0 to 64
inline constexpr int kMoveBudget = 100;
// Blanks a layout needs: the places that the cards leave.
inline constexpr int kBlanksLaidOut = kPositionCount - kCards;
// Laid-out cards stand this far apart in both directions (twips).
inline constexpr int kCardGap = 72;

inline constexpr int kNoCard = -1;
inline constexpr int kNoPosition = -1;

// Results of CheckWin.
inline constexpr int kWon = 99;
inline constexpr int kNotWon = -1;

// Suit letters in card-index order: spades, hearts, diamonds, clubs.
inline constexpr char kSuitLetters[] = "SHDC";

inline constexpr char kBackupFileName[] = "backup.txt";

// Mouse buttons and shift state as the card controls report them.
inline constexpr int kLeftButton = 1;
inline constexpr int kShiftKey = 1;

bool IsPosition(int p);
bool IsPlayingCard(int c);
bool IsBlankCard(int c);
// Card index of rank 1-13 in suit 0-3 (S, H, D, C).
int CardIndex(int suit, int rank);
// "01SF" for the Ace of spades, "13CF" for the King of clubs; "" for a blank.
std::string MakeCardCode(int c);
// n in two or three digits with leading zeros.
std::string TwoDigits(int n);
std::string ThreeDigits(int n);

// One entry of the undo list.
struct UndoEntry {
  enum class Kind { Move, ShiftRight, ShiftLeft };
  Kind kind = Kind::Move;
  // Move: first is where the card went (the blank's old place), last where it came from.
  // Shifts: the positions the shifted run holds after the shift, so that the undo moves back
  // exactly the cards that moved.
  int first = 0;
  int last = 0;

  // "TTFF" for a move, "L" or "R" with the two positions for a shift to the right or left.
  std::string Text() const;
  bool operator==(const UndoEntry&) const = default;
};

// Where a card control stands (twips inside the table surface).
struct CardPlace {
  int Left = 0;
  int Top = 0;
  bool Visible = false;
  bool operator==(const CardPlace&) const = default;
};

enum class StepKind {
  PlaceCard,
  RaiseCard,
  ShowSpacer,
  HideSpacer,
  FlashBlank,
  ShowMovesLeft,
  Message,
  OfferHighScore,
  LayOutAll,
};

struct Step {
  StepKind kind = StepKind::LayOutAll;
  int card = kNoCard;     // PlaceCard, RaiseCard, FlashBlank
  int left = 0;           // PlaceCard, ShowSpacer
  int top = 0;
  int number = 0;         // ShowMovesLeft, OfferHighScore
  std::string text;       // Message
  std::string style;      // Message

  bool operator==(const Step&) const = default;
};

struct Outcome {
  std::vector<Step> steps;
  // The layout changed (a move, shift, undo, deal or reset was made).
  bool accepted = false;

  bool Has(StepKind kind) const;
  // The texts of the Message steps, in order.
  std::vector<std::string> Messages() const;
};

class Grid {
 public:
  // Codes written, CardOrder holding "000" to "064", nothing laid out, MovesLeft at the budget.
  Grid();

  // --- Cards and positions ----------------------------------------------------------------------
  // Code of every card index; "" for the blanks.
  std::array<std::string, kControls> CardCode{};
  // Card index at each position 1-63 (entry 0 unused).
  std::array<int, kPositionCount + 1> CardAtPos{};
  // Position of each card index; stale for blanks not laid out.
  std::array<int, kControls> PosOfCard{};
  std::array<int, kPositionCount + 1> PosLeft{};
  std::array<int, kPositionCount + 1> PosTop{};
  // 1-based number of the run holding each position, 0 when none.
  std::array<int, kPositionCount + 1> RunOfPos{};
  // The controls as they stand on the table.
  std::array<CardPlace, kControls> Cards{};
  CardPlace Spacer;

  // Three-digit card indices: the order the next laying out takes, first 63 for positions 1-63.
  platform::StringList CardOrder;
  // The runs, in line order, each its positions; a run has at least two members.
  std::vector<std::vector<int>> Stacks;
  // Newest entry last.
  std::vector<UndoEntry> UndoList;
  // Moves left in the current layout (Label2).
  int MovesLeft = kMoveBudget;
  // The first deal has been made (the start prompt is gone).
  bool Dealt = false;
  // -1 while a card is dragged, 0 otherwise; the card in the air.
  int Dragging = 0;
  int DragCard = kNoCard;

  int CardWidth = 1065;
  int CardHeight = 1440;
  int OriginLeft = 60;
  int OriginTop = 60;
  // The deal file, in the current directory.
  std::string BackupPath = kBackupFileName;

  // --- Position queries (grid.cpp) --------------------------------------------------------------
  // The card index at p, or kNoCard for a number outside the line.
  int CardAt(int p) const;
  // True only for a blank on the line: a place outside it counts as occupied.
  bool IsBlankAt(int p) const;
  std::string NameAtPos(int p) const;
  // 0 for a blank and outside the line.
  int RankAtPos(int p) const;
  // "" for a blank and outside the line.
  std::string SuitAtPos(int p) const;

  // Places the first 63 entries of CardOrder on positions 1-63 and rebuilds the runs.
  void LayoutCards();
  // Exchanges the cards at a and b, their places on the table included; hides the Spacer.
  void SwapPositions(int a, int b);
  // Puts card c back on its position; hides the Spacer.
  void SnapBack(int c);
  // Rebuilds Stacks and RunOfPos from the layout.
  void BuildStacks();
  // kWon when the four suits each stand in one run of thirteen, else kNotWon.
  int CheckWin() const;

  // Moves or shifts were made since the last deal, reset or win: a new deal would lose them.
  bool GameInProgress() const { return inProgress_; }

  // --- Moves (moves.cpp) ------------------------------------------------------------------------
  bool CanMove(int p, int q) const;
  // The blanks the card at p may move into, in position order.
  std::vector<int> HintTargets(int p) const;
  // A left press without shift keys on a laid-out card starts a drag: Spacer on its place, card
  // to the front.
  Outcome BeginDrag(int c, int button, int shift);
  void CarryDrag(int dx, int dy);
  // The card index other than c under the point (twips), searched from the end of CardOrder;
  // kNoCard when none.
  int FindDropCard(int c, int x, int y) const;
  // A release on card c; x, y is the release point within the card, in twips. Shift alone shows
  // the hint (a drag in progress goes back first); a left release ends a drag with a move or a
  // snap-back.
  Outcome ReleaseCard(int c, int button, int shift, int x, int y);
  // The run shift of a double-click on c.
  Outcome DoubleClick(int c);
  Outcome Undo();

  // --- Deal, budget and win (deal.cpp) ----------------------------------------------------------
  // A new deal: ordered layout, shuffle, deal file written. The window asks first while
  // GameInProgress().
  Outcome DealAgain(platform::Random& random);
  // 63 rounds, each exchanging a random card with a random blank.
  void ShuffleCards(platform::Random& random);
  // Lays the last deal out again: from the deal file when it holds one, with a full budget.
  Outcome ResetCards();
  // Writes CardOrder to the deal file, one entry a line.
  platform::FileWriteResult WriteBackupFile() const;

  // Seven lines of nine codes ("01SF", "...." for a blank), for tests and logs.
  std::string Dump() const;

 private:
  // Shift the run that holds p one place right or left; the old position of its first (right)
  // or last (left) card, or -1 when nothing moved. Place steps for the moved cards go to out.
  int ShiftRunRight(int p, Outcome& out);
  int ShiftRunLeft(int p, Outcome& out);
  // Counts a move or shift and runs the budget and win check.
  void CountMove(Outcome& out);
  // After a move, a shift or an undo: "Done" and the re-lay for a won layout, "End of turns" and
  // the re-lay when the budget is spent.
  void CheckBudgetAndWin(Outcome& out);
  void ReLay(Outcome& out);
  void PlacePositions(int from, int to, Outcome& out) const;

  bool inProgress_ = false;
  // The 63 card indices of the last deal, empty before the first.
  std::vector<int> deal_;
  // The deal file was written with deal_; when false, it holds some other deal or none.
  bool backupHoldsDeal_ = false;
};

}  // namespace trellimar
