/*
 * Writes, reads and checks saved positions of 14 digits for each card. Loading parses every line
 * into piles and places, then checks the whole position and sorts the foundations, so nothing from
 * a file that fails anywhere reaches the caller. Saving checks first, formats the text once and
 * creates the file exclusively. PutPosition turns piles into the table's undo-record text and
 * restores it.
 */
#include "numberdeck/freecell/saved_game.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "numberdeck/table.h"
#include "platform/core/file_names.h"
#include "platform/core/shown_value.h"

namespace numberdeck {

using platform::CreateNewFile;
using platform::FileReadResult;
using platform::FileWriteResult;
using platform::ReadWholeFile;

// Every loop below indexes these arrays by kPiles and kCards, so their sizes must match.
static_assert(std::tuple_size_v<SavedPiles> == kPiles && std::tuple_size_v<SavedCardPlaces> == kCards);

namespace {

constexpr std::size_t kLineLength = 14;
constexpr int kMaxPlace = 99999;

// Zero-pads to width, e.g. Digits(7, 2) gives "07". A wider value prints in full, which is why
// places are clamped before formatting.
std::string Digits(int value, int width) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%0*d", width, value);
  return buffer;
}

// No bounds or sign checks: the caller has already made sure the line is 14 digits. E.g. "0312..."
// read from 0 for 2 gives 3.
int Number(std::string_view line, std::size_t from, std::size_t count) {
  int value = 0;
  for (std::size_t i = from; i < from + count; ++i) value = value * 10 + (line[i] - '0');
  return value;
}

std::string LoadFailed(const std::string& path, const std::string& problem) {
  return "Cannot load game file:\r\n" + platform::ShownValue(path) + "\r\n" + problem;
}

GameFileSaveResult SaveFailed(const std::string& path, const std::string& problem) {
  return {false, path, "Game could not be saved to file:\r\n" + platform::ShownValue(path) + "\r\n" + problem};
}

GameFileSaveResult Incomplete(const std::string& path, const std::string& problem) {
  return SaveFailed(path, "the position is not complete: " + problem);
}

}  // namespace

std::optional<std::string> CheckSavedPosition(const SavedPiles& piles) {
  // Counts the times each card is listed; the first count to reach 2 ends the check at that
  // duplicate.
  std::array<int, kCards> seen{};
  for (int pile = 0; pile < kPiles; ++pile) {
    for (const int card : piles[static_cast<std::size_t>(pile)]) {
      if (card < 0 || card >= kCards) {
        return "pile " + Digits(pile, 2) + " holds card " + std::to_string(card) + "; cards are 00 to 49";
      }
      if (++seen[static_cast<std::size_t>(card)] == 2) return "card " + Digits(card, 2) + " is listed twice";
    }
  }
  std::string missing;
  int missingCount = 0;
  for (int card = 0; card < kCards; ++card) {
    if (seen[static_cast<std::size_t>(card)] != 0) continue;
    // Only the first five missing cards are named, in ascending order, e.g. with 00 to 06 missing:
    // "7 cards are missing: 00, 01, 02, 03, 04, ...".
    if (++missingCount <= 5) missing += (missing.empty() ? "" : ", ") + Digits(card, 2);
  }
  // All cards missing means an empty position, which gets its own message.
  if (missingCount == kCards) return std::string("the file holds no cards");
  if (missingCount > 0) {
    return (missingCount == 1
                ? "card " + missing + " is missing"
                : std::to_string(missingCount) + " cards are missing: " + missing + (missingCount > 5 ? ", ..." : ""));
  }
  for (int pile = kFirstCell; pile < kFirstCell + kCells; ++pile) {
    const std::size_t count = piles[static_cast<std::size_t>(pile)].size();
    if (count > 1) {
      return "free cell " + Digits(pile, 2) + " holds " + std::to_string(count) + " cards; a free cell holds one";
    }
  }
  for (int pile = kFirstFoundation; pile < kPiles; ++pile) {
    // Sorts a copy, so the caller's list keeps its order.
    std::vector<int> cards = piles[static_cast<std::size_t>(pile)];
    std::sort(cards.begin(), cards.end());
    if (cards.empty()) continue;
    // Card numbers run on from one suit into the next, so a run from a 0 must stop at ten cards.
    bool oneSuit = cards.front() % kValues == 0 && cards.size() <= static_cast<std::size_t>(kValues);
    // E.g. sorted 20, 21, 23 fails at 23, because 23 is not 21 + 1.
    for (std::size_t i = 1; oneSuit && i < cards.size(); ++i) oneSuit = cards[i] == cards[i - 1] + 1;
    if (!oneSuit) return "foundation " + Digits(pile, 2) + " does not hold one suit rising by one from 0";
  }
  return std::nullopt;
}

std::string FormatGameFile(const SavedPiles& piles, const SavedCardPlaces& places) {
  std::string text;
  for (int pile = 0; pile < kPiles; ++pile) {
    for (const int card : piles[static_cast<std::size_t>(pile)]) {
      // A card number out of range gets place 0, 0 rather than indexing past the array.
      const SavedCardPlace place =
          card >= 0 && card < kCards ? places[static_cast<std::size_t>(card)] : SavedCardPlace{};
      // Clamping keeps each field at five digits, so every line stays 14 characters long.
      text += Digits(pile, 2) + Digits(card, 2) + Digits(std::clamp(place.left, 0, kMaxPlace), 5) +
              Digits(std::clamp(place.top, 0, kMaxPlace), 5) + "\r\n";
    }
  }
  return text;
}

GameFileReadResult LoadGameFile(const std::string& path) {
  GameFileReadResult result;
  const FileReadResult file = ReadWholeFile(path);
  if (!file.ok) {
    result.message = LoadFailed(path, "the file could not be read (" + file.error + ")");
    return result;
  }
  SavedGame game;
  std::size_t number = 0;
  // Blank lines are counted until a line with text follows them: at the very end (an editor's
  // extra line end) they are harmless.
  std::size_t blankFrom = 0;
  for (const std::string_view line : platform::Lines(file.text)) {
    // Every line is counted, blank ones too, so the numbers in messages match the file's lines.
    ++number;
    if (line.find_first_not_of(" \t") == std::string_view::npos) {
      // Keeps only the first line of a run of blanks.
      if (blankFrom == 0) blankFrom = number;
      continue;
    }
    // Text after blank lines is reported at the first blank line, since those blanks were not at
    // the file's end.
    const std::string where = "line " + std::to_string(blankFrom != 0 ? blankFrom : number);
    if (blankFrom != 0 || line.size() != kLineLength ||
        !std::all_of(line.begin(), line.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      result.message = LoadFailed(path, where + " is not 14 digits");
      return result;
    }
    const int pile = Number(line, 0, 2);
    const int card = Number(line, 2, 2);
    // Two digits cannot be negative, so only the upper bound needs a test.
    if (pile >= kPiles) {
      result.message = LoadFailed(path, where + " names pile " + Digits(pile, 2) + "; piles are 00 to 19");
      return result;
    }
    if (card >= kCards) {
      result.message = LoadFailed(path, where + " names card " + Digits(card, 2) + "; cards are 00 to 49");
      return result;
    }
    // A duplicate card overwrites its place but is listed twice in piles, where CheckSavedPosition
    // finds it.
    game.piles[static_cast<std::size_t>(pile)].push_back(card);
    game.places[static_cast<std::size_t>(card)] = SavedCardPlace{Number(line, 4, 5), Number(line, 9, 5)};
  }
  if (const auto problem = CheckSavedPosition(game.piles)) {
    result.message = LoadFailed(path, *problem);
    return result;
  }
  // Foundation lists keep ascending order, however the file listed them.
  for (int pile = kFirstFoundation; pile < kPiles; ++pile) {
    auto& cards = game.piles[static_cast<std::size_t>(pile)];
    std::sort(cards.begin(), cards.end());
  }
  result.ok = true;
  result.game = game;
  return result;
}

GameFileSaveResult SaveGameFile(const std::string& path, const SavedPiles& piles, const SavedCardPlaces& places) {
  // The check comes before the file is created, so a refused position leaves no file behind.
  if (const auto problem = CheckSavedPosition(piles)) return Incomplete(path, *problem);
  const FileWriteResult written = CreateNewFile(path, FormatGameFile(piles, places));
  if (!written.ok) return SaveFailed(path, written.error);
  return {true, path, {}};
}

GameFileSaveResult SaveGameUnderFreeName(const std::string& basePath, const SavedPiles& piles,
                                         const SavedCardPlaces& places) {
  if (const auto problem = CheckSavedPosition(piles)) return Incomplete(basePath, *problem);
  const std::string text = FormatGameFile(piles, places);
  // Each try asks for a fresh free name; 99 tries match the 99 numbered names.
  for (int tries = 0; tries < 99; ++tries) {
    const std::optional<std::string> free = platform::NextFreeFileName(basePath);
    // No free name is left, so the search ends.
    if (!free) break;
    const FileWriteResult written = CreateNewFile(*free, text);
    if (written.ok) return {true, *free, {}};
    // Only a name taken since the search is worth another try.
    if (written.errorNumber != EEXIST) return SaveFailed(*free, written.error);
  }
  return SaveFailed(basePath, "all 99 numbered file names are taken");
}

SavedPiles PilesOf(const Table& table) {
  SavedPiles piles;
  for (std::size_t p = 0; p < piles.size(); ++p) {
    // Stack items hold card numbers as text.
    for (const std::string& item : table.Stacks[p].Items()) piles[p].push_back(std::stoi(item));
  }
  return piles;
}

SavedCardPlaces PlacesOf(const Table& table) {
  SavedCardPlaces places;
  for (std::size_t c = 0; c < places.size(); ++c) places[c] = SavedCardPlace{table.Labels[c].Left, table.Labels[c].Top};
  return places;
}

bool PutPosition(Table& table, const SavedPiles& piles) {
  // The table's record form: each card's TwoDigits text and a comma, each pile closed by "#",
  // piles in order 0 to 19.
  std::string record;
  for (const std::vector<int>& pile : piles) {
    for (const int card : pile) record += TwoDigits(card) + ",";
    record += "#";
  }
  if (!table.RestoreRecord(record)) return false;
  // The history restarts only after a successful restore, so a refused position leaves the undo
  // list as it was.
  table.RestartUndo();
  return true;
}

std::string GameSavedMessage(const std::string& path) { return "Game saved to file:\r\n" + platform::ShownValue(path); }

std::string GameRestoredMessage(const std::string& path) { return "Game restored from file:\r\n" + platform::ShownValue(path); }

}  // namespace numberdeck
