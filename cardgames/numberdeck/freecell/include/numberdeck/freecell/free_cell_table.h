#pragma once

// The free-cell table: ten columns built down in suit, five free cells of one card each, five
// foundations built up in suit from 0. The deal, the layout, the drops and the automatic moves to
// the foundations with the end-of-game test; each rule of a pile role is one predicate of
// numberdeck/freecell/rules.h, which the drops and the automatic moves both ask.

#include "numberdeck/table.h"
#include "platform/core/random.h"

namespace numberdeck {

// Pile roles of the free-cell numbering.
bool IsColumn(int pile);
bool IsCell(int pile);
bool IsFoundation(int pile);

class FreeCellTable : public Table {
 public:
  FreeCellTable();

  // --- Deal and layout (deal.cpp) ---------------------------------------------------------------
  // Shuffle and deal. The generator is reseeded from its clock before every card. Steps: the
  // shuffle sound and LayOutAll. Leaves one record, the deal, in UndoList.
  Outcome DealCards(platform::Random& random);
  // The shuffle alone: DrawShuffleKeys, ApplyZeroRule, then CardOrder from List2.
  void ShuffleCards(platform::Random& random);
  // A 0 about to end a column of the coming deal moves ZeroRuleDepth places down its column (on
  // List2): to the column's bottom by default.
  void ApplyZeroRule();
  // The shuffle of a game: the range of its keys and how far its zero rule moves a 0.
  int ShuffleKeyRange = kShuffleKeyRange;
  int ZeroRuleDepth = 4;
  // Takes the pile positions from the first deal (start-up, before the first ArrangeCards).
  void SetStackPositions();
  // The model part of the layout: scale sizes and pile positions by factor, lay every card out
  // from its pile, move the markers, show every label.
  void ArrangeCards(double factor);
  // Width of the table surface after a layout.
  int TableWidth() const;

  // --- Drag release (drops.cpp) -----------------------------------------------------------------
  // A run in order (one suit, values falling or rising by one) from the card to the top of its
  // column or free cell.
  bool CanPickUpRun(int card) const override;
  // Any mouse release on a label: ends a left drag with its drop, makes the right-click move when
  // no drag runs, and otherwise does nothing but ask for the automatic moves.
  Outcome ReleaseCard(int index, int button);
  // The left release that ends a drag (Dragging is kDragging): finds the target and applies the
  // rule.
  Outcome ReleaseDrag(int card);

  // --- Move rules (rules.cpp) -------------------------------------------------------------------
  Outcome DropOnCell(int card, int marker);
  // The card moved is DragList(1). noUndo false stores an undo record first (drops by the player).
  Outcome DropOnSol(int marker, bool noUndo);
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
  // Won, blocked or open, with its indicator and sound steps.
  Outcome CheckAllDone();
  // True when some top card of a column or free cell fits on a foundation.
  bool AnyFoundationMove() const;
};

}  // namespace numberdeck
