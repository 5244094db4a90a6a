#pragma once

// Deal files: the deal order of a game, 50 lines ended by CR LF, each a card number in two digits.
// Lines 1-28 are the columns (line 1 column 1; lines 2-3 column 2, bottom first; ...), lines 29-50
// the stock (line 50 the card the stock shows first). "tempgame.txt" keeps the deal in play; Save
// Game writes the deal in play in the same layout under a free name ("savedgame;01.gam", ...).

#include <string>
#include <vector>

#include "platform/core/file_io.h"
#include "platform/core/string_list.h"

namespace pemberlux {

inline constexpr char kDealOrderFile[] = "tempgame.txt";
inline constexpr char kSavedGameFileName[] = "savedgame.gam";

// The file text of a deal order.
std::string FormatDealOrder(const platform::StringList& order);

struct DealFileRead {
  bool ok = false;
  // The 50 items "NN" in file order (only when ok).
  std::vector<std::string> order;
  // When not ok: "Cannot load game file:" CR LF path CR LF what is wrong.
  std::string message;
};

// Reads a deal file whole and checks it: exactly 50 lines, each a card 0-49, every card once.
// Nothing is returned unless the whole file passed.
DealFileRead ReadDealFile(const std::string& path);

// Writes the deal order through a temporary beside path, so a failed write leaves the old file.
platform::FileWriteResult SaveCardOrder(const std::string& path, const platform::StringList& order);

struct DealSaveResult {
  bool ok = false;
  // The file written.
  std::string path;
  // When not ok: the notice to show.
  std::string message;
};

// Writes the deal order, as the deal file holds it, under the first free name for basePath; never
// replaces a file.
DealSaveResult SaveDealUnderFreeName(const platform::StringList& order, const std::string& basePath);

// "Game saved to file:" CR LF path; "Game restored from file:" CR LF path.
std::string GameSavedMessage(const std::string& path);
std::string GameRestoredMessage(const std::string& path);
// The notice when the deal in play could not be written.
std::string DealNotSavedMessage(const std::string& path, const std::string& why);

}  // namespace pemberlux
