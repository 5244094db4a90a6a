#include "numberdeck/freecell/saved_table.h"

#include <string>

namespace numberdeck {

SavedPiles PilesOf(const Table& table) {
  SavedPiles piles;
  for (int p = 0; p < kPiles; ++p) {
    for (const std::string& item : table.Stacks[static_cast<std::size_t>(p)].Items())
      piles[static_cast<std::size_t>(p)].push_back(std::stoi(item));
  }
  return piles;
}

SavedCardPlaces PlacesOf(const Table& table) {
  SavedCardPlaces places;
  for (int c = 0; c < kCards; ++c) {
    const Label& l = table.Labels[static_cast<std::size_t>(c)];
    places[static_cast<std::size_t>(c)] = SavedCardPlace{l.Left, l.Top};
  }
  return places;
}

bool PlaceSavedPiles(Table& table, const SavedPiles& piles) {
  // The undo record is the table's own form of a position, and restoring one lays the cards out.
  std::string record;
  for (const std::vector<int>& pile : piles) {
    for (const int card : pile) record += TwoDigits(card) + ",";
    record += "#";
  }
  return table.RestoreRecord(record);
}

}  // namespace numberdeck
