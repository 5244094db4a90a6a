/*
 * Reads and writes deal files and words the notices about them. ReadDealFile takes the file whole,
 * checks the line count, then each trimmed line for a card seen once, and hands back the order
 * only if every line passed. Saving either replaces a file through ReplaceFileAtomically or
 * creates a new file under a free name. Every notice puts its parts on CR LF lines and shows paths
 * through ShownValue.
 */
#include "pemberlux/model/deal_file.h"

#include <array>
#include <cerrno>

#include "numberdeck/table.h"
#include "platform/core/file_names.h"
#include "platform/core/shown_value.h"

namespace pemberlux {

namespace {

std::string LoadFailed(const std::string& path, const std::string& problem) {
  return "Cannot load game file:\r\n" + platform::ShownValue(path) + "\r\n" + problem;
}

DealSaveResult SaveFailed(const std::string& path, const std::string& problem) {
  return {false, path, "Game could not be saved to file:\r\n" + platform::ShownValue(path) + "\r\n" + problem};
}

// A line of only blanks and tabs gives an empty string; otherwise "  07\t" gives "07".
std::string Trimmed(std::string_view line) {
  const std::size_t first = line.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return std::string(line.substr(first, line.find_last_not_of(" \t") - first + 1));
}

}  // namespace

std::string FormatDealOrder(const platform::StringList& order) {
  std::string text;
  for (const auto& item : order.Items()) text += item + "\r\n";
  return text;
}

DealFileRead ReadDealFile(const std::string& path) {
  DealFileRead result;
  const platform::FileReadResult file = platform::ReadWholeFile(path);
  if (!file.ok) {
    result.message = LoadFailed(path, file.missing ? "the file does not exist" : file.error);
    return result;
  }
  const platform::Lines lines(file.text);
  // The count is checked before any line is parsed, so a file of the wrong length reports its
  // count rather than a card error.
  if (const std::size_t count = lines.size(); count != static_cast<std::size_t>(numberdeck::kCards)) {
    result.message = LoadFailed(path, "a deal file holds 50 lines, this one " + std::to_string(count));
    return result;
  }
  std::array<bool, numberdeck::kCards> seen{};
  std::vector<std::string> order;
  std::size_t i = 0;
  for (const std::string_view line : lines) {
    const std::string item = Trimmed(line);
    const int card = numberdeck::CardOfItem(item);
    const std::string where = "line " + std::to_string(++i);
    if (card < 0) {
      result.message = LoadFailed(path, where + " holds no card number 00 to 49: \"" + item + "\"");
      return result;
    }
    // seen marks each card read, so the second line naming a card fails, naming the line (counted
    // from 1) and the card.
    if (seen[static_cast<std::size_t>(card)]) {
      result.message = LoadFailed(path, where + ": card " + numberdeck::TwoDigits(card) + " is listed twice");
      return result;
    }
    seen[static_cast<std::size_t>(card)] = true;
    // The item stored is rebuilt by TwoDigits from the card number, not copied from the text read.
    order.push_back(numberdeck::TwoDigits(card));
  }
  result.ok = true;
  result.order = std::move(order);
  return result;
}

platform::FileWriteResult SaveCardOrder(const std::string& path, const platform::StringList& order) {
  return platform::ReplaceFileAtomically(path, FormatDealOrder(order));
}

DealSaveResult SaveDealUnderFreeName(const platform::StringList& order, const std::string& basePath) {
  const std::string text = FormatDealOrder(order);
  std::string tried = basePath;
  // Another program may take a free name between the search and the write: try the next one.
  for (int attempt = 0; attempt < 99; ++attempt) {
    const std::optional<std::string> name = platform::NextFreeFileName(basePath);
    if (!name) break;
    tried = *name;
    const platform::FileWriteResult written = platform::CreateNewFile(*name, text);
    if (written.ok) return {true, *name, {}};
    // EEXIST means the name was taken after the search, so the loop asks for the next free name;
    // any other error ends the save at once.
    if (written.errorNumber != EEXIST) return SaveFailed(*name, written.error);
  }
  // Reached after 99 taken names or when no free name is found; path holds the last name tried, or
  // basePath if none was.
  return {false, tried, "Game could not be saved to file:\r\n" + platform::ShownValue(basePath) + "\r\nno free file name is left"};
}

std::string GameSavedMessage(const std::string& path) { return "Game saved to file:\r\n" + platform::ShownValue(path); }

std::string GameRestoredMessage(const std::string& path) { return "Game restored from file:\r\n" + platform::ShownValue(path); }

std::string DealNotSavedMessage(const std::string& path, const std::string& why) {
  return "Game file:\r\n" + platform::ShownValue(path) + "\r\ncould not be written: " + why;
}

}  // namespace pemberlux
