#pragma once

// The number-deck free-cell table with drawn card faces. It keeps the free-cell table's deck,
// piles, pick-up of runs, undo records and automatic moves, and differs from it in what this game
// plays by: a fixed layout, a shuffle with keys 0-9997 whose zero rule leaves a 0 second
// from the bottom of its column, drop places found around each pile's own place, a run laid in
// order that needs only empty free cells, the right click to a free cell, the double click, and
// refusals reported in words instead of sounds and blinks.
//
// The operations return a SabrevinOutcome: the steps of numberdeck::Outcome (the window plays the
// placing, sliding and returning steps and leaves out sounds and indicator blinks, which this table
// does not have) and a notice for the message box. After every release that asks for it
// (runAutoMoves) the window calls AfterMove, and GameWon when that reports kAllDoneWon.

#include <string>

#include "numberdeck/freecell/free_cell_table.h"
#include "platform/core/random.h"

namespace sabrevin {

inline constexpr char kNotEnoughSpaces[] = "Not enough empty spaces to move";
inline constexpr char kNoMoreMoves[] = "No more valid moves";
inline constexpr char kAllDone[] = "Its all done!";

struct SabrevinOutcome : numberdeck::Outcome {
  SabrevinOutcome() = default;
  SabrevinOutcome(numberdeck::Outcome outcome) : numberdeck::Outcome(std::move(outcome)) {}  // NOLINT: widening
  // Shown in the message box once the steps are played; "" for none.
  std::string message;
};

class SabrevinTable : public numberdeck::FreeCellTable {
 public:
  // The fixed layout, in twips.
  static constexpr int kOrigin = 150;
  static constexpr int kColumnGap = 200;
  static constexpr int kRowStep = 400;
  // From the top of the free-cell row to the place above the first card of a column.
  static constexpr int kColumnDrop = 1200;
  // The extra room between the last free cell and the first foundation.
  static constexpr int kFoundationShift = 225;
  static constexpr int kShuffleKeys = 9998;
  // A 0 on top of a column goes three places down, so that it ends second from the bottom.
  static constexpr int kZeroDepth = 3;

  SabrevinTable();

  // Shuffles, deals five cards to each column and lays the table out at its fixed places. Leaves
  // the deal as the one undo record. Hides the free-cell table's deal, whose layout differs.
  numberdeck::Outcome DealCards(platform::Random& random);

  // The pile under a dropped card: the top card of another column, the marker of an empty column,
  // a free cell or a foundation, each hit when the card's corner lies within half a card before or
  // a whole card after that place; target -1 for none.
  numberdeck::DropTarget FindDropStack(int card) const;

  SabrevinOutcome MoveToFreeCell(int card, int marker);
  // The one card of DragList onto the foundation that target (its marker or top card) marks. A run
  // is refused whole.
  SabrevinOutcome MoveToFoundation(int target, bool noUndo);
  // The run of DragList onto a column: reversed when its top card fits (no free cell needed), in
  // order when its grabbed card fits and there are empty free cells for all but one of its cards.
  SabrevinOutcome MoveToColumn(int card, int target);

  // Any mouse release on a card or marker (Cardy_MouseUp): ends a left drag with its drop, or makes
  // the right-click move to the first empty free cell. runAutoMoves: AfterMove follows.
  SabrevinOutcome ReleaseCard(int index, int button);
  // The double click on the top card of a column or free cell: to the first foundation it fits,
  // else to the first column it fits. runAutoMoves when a move was tried.
  SabrevinOutcome DoubleClick(int index);
  // The automatic moves to the foundations, then the end-of-game test: allDone kAllDoneWon for the
  // win, and the notice for a blocked table.
  SabrevinOutcome AfterMove();
  // kAllDoneWon, kAllDoneBlocked or kAllDoneOpen, without moving anything.
  numberdeck::AllDoneResult CheckGameState();

 private:
  void PlaceMarkers();
  // DragList holds the one card, as the right click and the double click move it.
  void TakeOneCard(int card);
};

}  // namespace sabrevin
