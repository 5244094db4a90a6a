#pragma once

// Numbers of the number deck and the roles of its twenty piles.
//
// One number space 0-69 names every label on a number-deck table: 0-49 the cards (card number =
// (suit - 1) * 10 + value), 50-69 the place markers. Marker 60 + k marks pile k (0-9) and marker
// 40 + p marks pile p (10-19), whatever role the game gives the pile. Which pile is a column, a
// free cell, a foundation, the stock or the waste, and which piles a game leaves unused, is the
// game's PileLayout.

#include <array>
#include <vector>

namespace numberdeck {

inline constexpr int kCards = 50;
inline constexpr int kLabels = 70;
inline constexpr int kSuits = 5;
inline constexpr int kValues = 10;
inline constexpr int kFirstCellMarker = 50;
inline constexpr int kFirstFoundationMarker = 55;
inline constexpr int kFirstColumnMarker = 60;
// A place marker counts as a card of this value in the move rules.
inline constexpr int kMarkerValue = 10;
// Suit letters, suit 1 first.
inline constexpr char kSuitLetters[] = "SHDCO";

// Piles as the free-cell table numbers them: 0-9 columns, 10-14 free cells, 15-19 foundations.
// Every number-deck game keeps its columns from 0 and its foundations at 15-19.
inline constexpr int kPiles = 20;
inline constexpr int kColumns = 10;
inline constexpr int kFirstCell = 10;
inline constexpr int kCells = 5;
inline constexpr int kFirstFoundation = 15;
inline constexpr int kFoundations = 5;

enum class PileRole { kUnused, kColumn, kCell, kFoundation, kStock, kWaste };

// The role of each of the twenty piles.
struct PileLayout {
  std::array<PileRole, kPiles> roles{};

  // Ten columns, five free cells, five foundations.
  static PileLayout FreeCell();
  // Piles from a role for each run of piles: {{kColumn, 8}, {kUnused, 2}, {kStock, 1}, ...}.
  static PileLayout Of(const std::vector<std::pair<PileRole, int>>& runs);

  PileRole RoleOf(int pile) const;
  bool Is(int pile, PileRole role) const { return RoleOf(pile) == role; }
  // The piles of a role in pile order.
  std::vector<int> PilesOf(PileRole role) const;
  int Count(PileRole role) const;

  bool operator==(const PileLayout&) const = default;
};

// The place marker of a pile: 60 + k for pile k below 10, 40 + p for the others; -1 outside 0-19.
int MarkerOfPile(int pile);
// The pile a marker marks; -1 for a label that is no marker.
int PileOfMarker(int marker);

}  // namespace numberdeck
