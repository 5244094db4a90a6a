#pragma once

// The small files that decide a game's countries, hand size and colour scheme, as the board reads
// them.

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

// The flags named in "countries.txt" of folder. flags: the flag files of the folder that can be
// shown, in list order. Each of the file's 12 lines must name one of them, and each a different
// one; at the first line that does not (no such flag file, a path, a file that is no picture, a
// second time, or a missing line) the first 12 of flags are used instead, with a notice that says
// which. Without the file the same defaults are used silently; a file that cannot be read gives
// them with its notice.
CountriesSetting ReadCountries(const std::string& folder, const std::vector<std::string>& flags);

struct CardsSetting {
  int cardsPerPlayer = 5;
  // Why the file could not be read, or a missing one created, as a message box shows it; ""
  // otherwise.
  std::string notice;
};

// The entries of "countries.txt" of folder in their order, at most 12: an entry ends at a line end
// or a comma, and quotes around it are dropped. Empty when the file cannot be read.
std::vector<std::string> ReadCountryEntries(const std::string& folder);

// Writes the flag names, one a line, to "countries.txt" of folder through a temporary file.
// "" on success, else the notice that says why it failed.
std::string WriteCountries(const std::string& folder, const std::vector<std::string>& flags);

// The hand size from the first line of "cardsperplayer.txt" of folder, rounded and held to 5..10.
// A missing file is created holding "5". A file that cannot be read gives 5 and its notice.
CardsSetting ReadCardsPerPlayer(const std::string& folder);

// The line "cardsperplayer.txt" holds for n: the number after a blank (" 7").
std::string CardsPerPlayerText(int n);
// Writes n to "cardsperplayer.txt" of folder through a temporary file; "" or the notice that says
// why it failed.
std::string WriteCardsPerPlayer(const std::string& folder, int n);

inline constexpr char kDefaultSchemeName[] = "winclassic";

struct SchemeSetting {
  std::string name = kDefaultSchemeName;
  // Why the file could not be read, or a missing or empty one written anew, as a message box
  // shows it; "" otherwise.
  std::string notice;
};

// The colour scheme's name from the first line of "colscheme.txt" of folder. A missing file, or one
// whose first line is empty, is written anew holding "winclassic", which is then the name. A file
// that cannot be read is left as it is; the name is "winclassic" and the notice says why.
SchemeSetting ReadSchemeName(const std::string& folder);
// Writes the name to "colscheme.txt" of folder through a temporary file; "" or the notice that
// says why it failed.
std::string WriteSchemeName(const std::string& folder, const std::string& name);

}  // namespace ondravel
