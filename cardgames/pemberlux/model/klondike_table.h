#pragma once

// The Klondike table of the number deck: eight columns (pile 0-7) built down by one in the suit of
// their top card, any card or run on an empty one; five foundations (15-19) built up in suit from
// 0; and a stock (pile 10) of face-up cards shown one at a time. The stock list is circular: its
// last item is the card shown, and the end-of-pass item "..." travels round with the cards to mark
// where a pass ends. Undo takes back moves from the stock only.
//
// Every operation returns an Outcome as the core table describes (numberdeck/table.h); the window
// plays its steps. A card shown on the stock comes as a PlaceCard step whose Label says whether it
// is visible; the stock marker (label 50) shows StockCaption. A card turned up comes as ShowFace.
//
// The road of a left release that ends a drag: ReleaseCard(index, 1) makes the drop, the follow-up
// moves to the foundation and the end check, and sets allDone to kAllDoneWon when the last card
// went up; the window then runs its GameWon.

#include <array>
#include <string>

#include "numberdeck/table.h"
#include "platform/core/random.h"

namespace pemberlux {

using numberdeck::Outcome;

class KlondikeTable : public numberdeck::Table {
 public:
  static constexpr int kColumnCount = 8;
  static constexpr int kStock = 10;
  static constexpr int kStockMarker = 50;
  // Cards dealt to the columns (1 + 2 + ... + 7); the rest go to the stock.
  static constexpr int kColumnCards = 28;
  static constexpr char kEndOfPass[] = "...";
  static constexpr char kStockUsedUp[] = "X";
  static constexpr char kSoundNextCard[] = "_nextcard.wav";

  KlondikeTable();

  // A card shows its value once it is turned up; a face-down card shows nothing.
  std::array<bool, numberdeck::kCards> FaceUp{};
  // The caption of the stock marker: "..." at the end of a pass, "X" once the stock is used up.
  std::string StockCaption = kEndOfPass;

  // --- Deal and stock (deal.cpp) -----------------------------------------------------------------
  // Shuffles a new deal order into CardOrder (one key a card, reseeding before each) and deals it.
  Outcome DealCards(platform::Random& random);
  // Deals the order that CardOrder holds (50 distinct cards 0-49): columns 1-7 from items 0-27,
  // bottom first, only each top card face up; the stock from items 28-49 and the end-of-pass item.
  // Empties the stock-undo list.
  Outcome DealOrder();
  // Takes the pile places from the first deal (start-up, before the first ArrangeCards).
  void SetStackPositions();
  // Scales card size, row step and pile places by factor and lays every card out on its pile.
  void ArrangeCards(double factor);
  // Width of the table surface after a layout.
  int TableWidth() const;
  // Turns the card face up (or gives a face-up card its face again).
  Outcome ShowCardFace(int card);
  // The ">" and "<" buttons: one step of the circular stock, showing its new last item.
  Outcome StockForward();
  Outcome StockBack();
  // The stock's last item: a card number, or -1 when it is the end-of-pass item.
  int ShownStockCard() const;

  // --- Moves (moves.cpp) --------------------------------------------------------------------------
  // Face-up cards of a column (with the run above them) and the card the stock shows.
  bool CanPickUpRun(int card) const override;
  // Any mouse release on a label (1 left, 2 right).
  Outcome ReleaseCard(int index, int button);
  // The card moved is DragList(1); only a single card goes up. Records a stock move.
  Outcome DropOnSol(int marker);
  // The dragged card or run onto a column: target is its top card or, when empty, its base marker.
  Outcome DropOnStack(int card, int target);
  // Takes the card off its pile and hands the pile on: the stock steps forward, a column turns
  // its new top card up.
  Outcome RemoveAndTurnUp(int card);
  // The cards that follow a card from column pile onto foundation, one at a time, then the end
  // check.
  Outcome AutoMoveToSol(int pile, int foundation);
  // kAllDoneWon with the sound when every card lies on a foundation.
  Outcome CheckAllDone();
  // The right-click move of label Index.
  Outcome RightClickMove(int index);
  // Takes back the last stock move: the card returns to the stock and is shown.
  Outcome UndoMove();

  // The rules, shared by the drops and the right-click move.
  bool FitsOnFoundation(int card, int foundation) const;
  // The card goes onto the column whose top card is top: same suit, one value lower.
  bool FitsOnColumnTop(int card, int top) const;

 private:
  Outcome ShowStockItem();
  // Places a card on the foundation whose marker is given, as the drop and the follow-ups do.
  Outcome PlaceOnFoundation(int card, int marker);
  void RecordStockMove(int source, int destination, int card);
  // Where the card at position index of a column lies, by the stacking rule.
  int ColumnTop(int column, int index) const;
};

}  // namespace pemberlux
