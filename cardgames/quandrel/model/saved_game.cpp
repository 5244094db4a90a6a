/*
 * Saves and loads a free-cell position as text, with one line of 14 digits per card giving its
 * pile, its card number, and its left and top place. CheckSavedPosition guards both directions.
 * LoadGameFile hands back only a position with every card exactly once, free cells holding at most
 * one card, and foundations forming sorted runs. The two save functions write nothing for an
 * incomplete position. SaveGameUnderFreeName writes through CreateNewFile under a free numbered
 * name, retrying when that name turns out to be taken.
 */
#include "model/saved_game.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "platform/core/file_names.h"

namespace quandrel {

namespace {

// Piles 10 to 14 are free cells and 15 to 19 are foundations. A line holds 2 digits of pile, 2 of
// card, then 5 each of left and top, which caps a place at 99999.
constexpr int kPileCount = 20;
constexpr int kCardCount = 50;
constexpr int kFirstFreeCell = 10;
constexpr int kFirstFoundationPile = 15;
constexpr std::size_t kLineLength = 14;
constexpr int kMaxPlace = 99999;

// Zero-padded to width, so Digits(7, 2) gives "07".
std::string Digits(int value, int width) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%0*d", width, value);
  return buffer;
}

// Reads count characters as a decimal number; callers have already checked that every one is a
// digit.
int Number(const std::string& line, std::size_t from, std::size_t count) {
  int value = 0;
  for (std::size_t i = from; i < from + count; ++i) value = value * 10 + (line[i] - '0');
  return value;
}

std::string LoadFailed(const std::string& path, const std::string& problem) {
  return "Cannot load game file:\r\n" + path + "\r\n" + problem;
}

std::string SaveFailed(const std::string& path, const std::string& problem) {
  return "Game could not be saved to file:\r\n" + path + "\r\n" + problem;
}

}  // namespace

std::optional<std::string> CheckSavedPosition(const SavedPiles& piles) {
  // seen counts each card; the checks run in a fixed order, so the first problem found is the one
  // reported.
  std::array<int, kCardCount> seen{};
  for (int pile = 0; pile < kPileCount; ++pile) {
    for (const int card : piles[static_cast<std::size_t>(pile)]) {
      if (card < 0 || card >= kCardCount) {
        return "pile " + Digits(pile, 2) + " holds card " + std::to_string(card) + "; cards are 00 to 49";
      }
      // A duplicate is reported as soon as its second copy turns up.
      if (++seen[static_cast<std::size_t>(card)] == 2) return "card " + Digits(card, 2) + " is listed twice";
    }
  }
  std::string missing;
  int missingCount = 0;
  for (int card = 0; card < kCardCount; ++card) {
    if (seen[static_cast<std::size_t>(card)] != 0) continue;
    // Up to five missing cards are named; beyond that, ", ..." is added to the message.
    if (++missingCount <= 5) missing += (missing.empty() ? "" : ", ") + Digits(card, 2);
  }
  // An empty position gets its own message rather than a list of 50 missing cards.
  if (missingCount == kCardCount) return std::string("the file holds no cards");
  if (missingCount > 0) {
    return (missingCount == 1
                ? "card " + missing + " is missing"
                : std::to_string(missingCount) + " cards are missing: " + missing + (missingCount > 5 ? ", ..." : ""));
  }
  for (int pile = kFirstFreeCell; pile < kFirstFoundationPile; ++pile) {
    const std::size_t count = piles[static_cast<std::size_t>(pile)].size();
    if (count > 1) {
      return "free cell " + Digits(pile, 2) + " holds " + std::to_string(count) + " cards; a free cell holds one";
    }
  }
  for (int pile = kFirstFoundationPile; pile < kPileCount; ++pile) {
    std::vector<int> cards = piles[static_cast<std::size_t>(pile)];
    // Sorted first, so the listed order does not matter: 12, 10, 11 becomes 10, 11, 12 and passes.
    // 11, 12 fails because it does not start on a multiple of 10, and 10, 12 fails on the gap.
    std::sort(cards.begin(), cards.end());
    if (cards.empty()) continue;
    const int first = cards.front();
    for (std::size_t i = 0; i < cards.size(); ++i) {
      if (first % 10 != 0 || cards[i] != first + static_cast<int>(i)) {
        return "foundation " + Digits(pile, 2) + " does not hold one suit rising by one from 0";
      }
    }
  }
  return std::nullopt;
}

std::string FormatGameFile(const SavedPiles& piles, const SavedCardPlaces& places) {
  std::string text;
  for (int pile = 0; pile < kPileCount; ++pile) {
    for (const int card : piles[static_cast<std::size_t>(pile)]) {
      const SavedCardPlace place =
          card >= 0 && card < kCardCount ? places[static_cast<std::size_t>(card)] : SavedCardPlace{};
      // Card 27 in pile 3 at left 1200, top 45 gives "0327" "01200" "00045"; clamping keeps each
      // place field at five digits. Cards are written pile by pile in list order, so a load
      // rebuilds each list the same way.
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
  std::vector<std::string> lines = SplitLines(file.text);
  // Blank lines at the very end (an editor's extra line end) are harmless.
  while (!lines.empty() && lines.back().find_first_not_of(" \t") == std::string::npos) lines.pop_back();

  SavedGame game;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const std::string where = "line " + std::to_string(i + 1);
    // Only digits are allowed, so pile and card can never be negative and only the upper bounds
    // need checking.
    if (line.size() != kLineLength ||
        !std::all_of(line.begin(), line.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      result.message = LoadFailed(path, where + " is not 14 digits");
      return result;
    }
    const int pile = Number(line, 0, 2);
    const int card = Number(line, 2, 2);
    if (pile >= kPileCount) {
      result.message = LoadFailed(path, where + " names pile " + Digits(pile, 2) + "; piles are 00 to 19");
      return result;
    }
    if (card >= kCardCount) {
      result.message = LoadFailed(path, where + " names card " + Digits(card, 2) + "; cards are 00 to 49");
      return result;
    }
    game.piles[static_cast<std::size_t>(pile)].push_back(card);
    // A card listed twice overwrites its place here, but CheckSavedPosition then refuses the file.
    game.places[static_cast<std::size_t>(card)] = SavedCardPlace{Number(line, 4, 5), Number(line, 9, 5)};
  }
  if (const auto problem = CheckSavedPosition(game.piles)) {
    result.message = LoadFailed(path, *problem);
    return result;
  }
  // Foundation lists keep ascending order, however the file listed them.
  for (int pile = kFirstFoundationPile; pile < kPileCount; ++pile) {
    auto& cards = game.piles[static_cast<std::size_t>(pile)];
    std::sort(cards.begin(), cards.end());
  }
  result.ok = true;
  result.game = game;
  return result;
}

GameFileSaveResult SaveGameFile(const std::string& path, const SavedPiles& piles, const SavedCardPlaces& places) {
  GameFileSaveResult result;
  result.path = path;
  // An incomplete position is refused before the file is touched.
  if (const auto problem = CheckSavedPosition(piles)) {
    result.message = SaveFailed(path, "the position is not complete: " + *problem);
    return result;
  }
  const FileWriteResult written = CreateNewFile(path, FormatGameFile(piles, places));
  if (!written.ok) {
    result.message = SaveFailed(path, written.error);
    return result;
  }
  result.ok = true;
  return result;
}

GameFileSaveResult SaveGameUnderFreeName(const std::string& basePath, const SavedPiles& piles,
                                         const SavedCardPlaces& places) {
  GameFileSaveResult result;
  result.path = basePath;
  if (const auto problem = CheckSavedPosition(piles)) {
    result.message = SaveFailed(basePath, "the position is not complete: " + *problem);
    return result;
  }
  const std::string text = FormatGameFile(piles, places);
  // The text is formatted once. Each try asks NextFreeFileName for a name, which may already be
  // taken by the time CreateNewFile runs; in that case EEXIST leads to another try. When no free
  // name is found, the search ends at once.
  for (int tries = 0; tries < 99; ++tries) {
    const std::optional<std::string> free = platform::NextFreeFileName(basePath);
    if (!free) break;
    result.path = *free;
    const FileWriteResult written = CreateNewFile(*free, text);
    if (written.ok) {
      result.ok = true;
      return result;
    }
    // Only a name taken since the search is worth another try.
    if (written.errorNumber != EEXIST) {
      result.message = SaveFailed(*free, written.error);
      return result;
    }
  }
  // On failure the result names the base path again, not the last name tried.
  result.path = basePath;
  result.message = SaveFailed(basePath, "all 99 numbered file names are taken");
  return result;
}

std::string GameSavedMessage(const std::string& path) { return "Game saved to file:\r\n" + path; }

std::string GameRestoredMessage(const std::string& path) { return "Game restored from file:\r\n" + path; }

}  // namespace quandrel
