#pragma once

// Saved free-cell positions ("savedgame.gam" under free file names).
//
// One line of 14 digits for each card, ended by CR LF, pile after pile from 0 to 19 and within a
// pile from the bottom card to the top one:
//   characters 1-2 pile (00-19), 3-4 card (00-49), 5-9 the card's Left in twips, 10-14 its Top.
// A complete position has 50 lines.
//
// The reader checks the whole file before anything is used: every card 00-49 exactly once, piles
// 00-19 only, at most one card in each free cell, and each foundation one suit rising by one from
// value 0. The codec knows nothing of the table class: positions go in and out as 20 lists of card
// numbers (bottom first) and the Left/Top of each card.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/file_io.h"

namespace numberdeck {

// Piles 0-9 columns, 10-14 free cells, 15-19 foundations; each list bottom first.
using SavedPiles = std::array<std::vector<int>, 20>;

struct SavedCardPlace {
  int left = 0;
  int top = 0;
  bool operator==(const SavedCardPlace&) const = default;
};
// Left and Top of each card 0-49, in twips.
using SavedCardPlaces = std::array<SavedCardPlace, 50>;

struct SavedGame {
  // Foundation lists in ascending order.
  SavedPiles piles{};
  SavedCardPlaces places{};
};

inline constexpr char kSavedGameFileName[] = "savedgame.gam";

// What is wrong with a position (every card once, piles in range, free cells, foundations), or
// nothing when it is sound. Foundations are judged in ascending order, however they are listed.
std::optional<std::string> CheckSavedPosition(const SavedPiles& piles);

// The file text of a position. Left and Top outside 0-99999 are clamped so that every line keeps
// its 14 characters.
std::string FormatGameFile(const SavedPiles& piles, const SavedCardPlaces& places);

struct GameFileReadResult {
  bool ok = false;
  // The checked position (only when ok).
  SavedGame game;
  // When not ok: "Cannot load game file:" CR LF path CR LF what is wrong.
  std::string message;
};

// Reads and checks a saved game; nothing is returned unless the whole file passed.
GameFileReadResult LoadGameFile(const std::string& path);

struct GameFileSaveResult {
  bool ok = false;
  // The file written (or tried last).
  std::string path;
  // When not ok: "Game could not be saved to file:" CR LF path CR LF why.
  std::string message;
};

// Writes the position to path, which must not exist yet (it is created exclusively, never
// replacing a file). A position that CheckSavedPosition refuses is not written.
GameFileSaveResult SaveGameFile(const std::string& path, const SavedPiles& piles, const SavedCardPlaces& places);

// Saves under the first free name for basePath (AppPath + "savedgame.gam" -> savedgame;01.gam,
// ;02, ...). When another program takes the name between the search and the write, the next free
// name is tried.
GameFileSaveResult SaveGameUnderFreeName(const std::string& basePath, const SavedPiles& piles,
                                         const SavedCardPlaces& places);

class Table;

// The position on a table as a saved game holds it.
SavedPiles PilesOf(const Table& table);
SavedCardPlaces PlacesOf(const Table& table);
// Puts a checked position on the table with the look of each pile, and restarts the undo history
// at it; false (and the table as it was) when the piles are not a position.
bool PutPosition(Table& table, const SavedPiles& piles);

// "Game saved to file:" CR LF path.
std::string GameSavedMessage(const std::string& path);
// "Game restored from file:" CR LF path.
std::string GameRestoredMessage(const std::string& path);

}  // namespace numberdeck
