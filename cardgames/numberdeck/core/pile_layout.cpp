/*
 * Builds the role table of the twenty piles and maps each pile to its place marker and back. A
 * layout is filled in pile order from runs of roles. Lookups outside 0-19 give kUnused or -1.
 */
#include "numberdeck/pile_layout.h"

#include <algorithm>

namespace numberdeck {

PileLayout PileLayout::FreeCell() {
  return Of({{PileRole::kColumn, kColumns}, {PileRole::kCell, kCells}, {PileRole::kFoundation, kFoundations}});
}

PileLayout PileLayout::Of(const std::vector<std::pair<PileRole, int>>& runs) {
  PileLayout layout;
  int pile = 0;
  for (const auto& [role, count] : runs) {
    // Runs that reach past the twentieth pile are cut off there, and piles that no run reaches
    // keep kUnused, the value-initialised role.
    for (int i = 0; i < count && pile < kPiles; ++i) layout.roles[static_cast<std::size_t>(pile++)] = role;
  }
  return layout;
}

PileRole PileLayout::RoleOf(int pile) const {
  return pile >= 0 && pile < kPiles ? roles[static_cast<std::size_t>(pile)] : PileRole::kUnused;
}

std::vector<int> PileLayout::PilesOf(PileRole role) const {
  std::vector<int> piles;
  for (int p = 0; p < kPiles; ++p) {
    if (RoleOf(p) == role) piles.push_back(p);
  }
  return piles;
}

int PileLayout::Count(PileRole role) const {
  return static_cast<int>(std::count(roles.begin(), roles.end(), role));
}

int MarkerOfPile(int pile) {
  if (pile < 0 || pile >= kPiles) return -1;
  // For example, column 3 gives marker 63, free cell 12 gives 52 and foundation 17 gives 57;
  // PileOfMarker maps each of these back.
  return pile < kFirstCell ? kFirstColumnMarker + pile : kFirstCellMarker + (pile - kFirstCell);
}

int PileOfMarker(int marker) {
  if (marker >= kFirstColumnMarker && marker < kLabels) return marker - kFirstColumnMarker;
  if (marker >= kFirstCellMarker && marker < kFirstColumnMarker) return kFirstCell + (marker - kFirstCellMarker);
  return -1;
}

}  // namespace numberdeck
