// The saved free-cell positions ("savedgame;01.gam").

#include <algorithm>

#include "fuzz_support.h"
#include "numberdeck/freecell/free_cell_table.h"
#include "numberdeck/freecell/saved_game.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::WriteScratch("savedgame.gam", fuzz::Bytes(data, size));
  const numberdeck::GameFileReadResult read = numberdeck::LoadGameFile(path);
  // A failed read need only say why; nothing else about it is checked.
  if (!read.ok) {
    FUZZ_CHECK(!read.message.empty());
    return 0;
  }
  const numberdeck::SavedGame& game = read.game;
  // The negation expects CheckSavedPosition to report nothing against any position the reader
  // passed.
  FUZZ_CHECK(!numberdeck::CheckSavedPosition(game.piles));
  // Each pile from kFirstFoundation up to kPiles must hold its card numbers in ascending order.
  for (int pile = numberdeck::kFirstFoundation; pile < numberdeck::kPiles; ++pile) {
    const std::vector<int>& cards = game.piles[static_cast<std::size_t>(pile)];
    FUZZ_CHECK(std::is_sorted(cards.begin(), cards.end()));
  }
  for (const numberdeck::SavedCardPlace& place : game.places) {
    FUZZ_CHECK(place.left >= 0 && place.left <= 99999);
    FUZZ_CHECK(place.top >= 0 && place.top <= 99999);
  }
  // A position the reader passes is one the table takes.
  numberdeck::FreeCellTable table;
  FUZZ_CHECK(numberdeck::PutPosition(table, game.piles));
  // Reading the piles back out of the table must give them unchanged, so PutPosition drops and
  // reorders nothing.
  FUZZ_CHECK(numberdeck::PilesOf(table) == game.piles);

  // Saving never replaces a file.
  fuzz::RemoveScratch("copy.gam");
  const numberdeck::GameFileSaveResult saved =
      numberdeck::SaveGameFile(fuzz::ScratchFolder() + "copy.gam", game.piles, game.places);
  FUZZ_CHECK(saved.ok);
  // The file is read from saved.path, the path the save reports, not from the requested name.
  const numberdeck::GameFileReadResult again = numberdeck::LoadGameFile(saved.path);
  FUZZ_CHECK(again.ok);
  FUZZ_CHECK(again.game.piles == game.piles);
  FUZZ_CHECK(again.game.places == game.places);
  return 0;
}
