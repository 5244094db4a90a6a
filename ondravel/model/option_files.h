#pragma once

// The two small files that decide a game's countries and hand size, as the board reads them.

#include <string>
#include <vector>

namespace ondravel {

// The flag pictures of a folder: its ".gif" files (any letter case), sorted by name without
// regard to case, as the country selection lists them.
std::vector<std::string> ListFlagFiles(const std::string& folder);

struct CountriesSetting {
  // The 12 flag files in use, in their order.
  std::vector<std::string> flags;
  // For a message box: the name that could not be used and why; "" when all was well.
  std::string notice;
};

// The flags named in "countries.txt" of folder. Each of its 12 lines must be the bare name of a
// flag file of the folder; at the first one that is not (missing, a path, or a missing line) the
// first 12 flag files of the folder are used instead, with a notice. Without the file the same
// defaults are used silently.
CountriesSetting ReadCountries(const std::string& folder);

struct CardsSetting {
  int cardsPerPlayer = 5;
  // Why a missing file could not be created; "" otherwise.
  std::string error;
};

// The hand size from the first line of "cardsperplayer.txt" of folder, rounded and held to 5..10.
// A missing file is created holding "5".
CardsSetting ReadCardsPerPlayer(const std::string& folder);

}  // namespace ondravel
