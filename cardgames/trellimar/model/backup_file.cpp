#include "trellimar/model/backup_file.h"

#include <algorithm>
#include <cctype>

#include "trellimar/model/grid.h"

namespace trellimar {

namespace {

std::string Trimmed(std::string_view line) {
  const auto first = line.find_first_not_of(" \t");
  if (first == std::string_view::npos) return "";
  return std::string(line.substr(first, line.find_last_not_of(" \t") - first + 1));
}

BackupRead Failed(std::string error) {
  BackupRead read;
  read.error = std::move(error);
  return read;
}

}  // namespace

std::string FormatBackup(const std::vector<std::string>& entries) {
  std::string text;
  for (const auto& entry : entries) text += entry + "\r\n";
  return text;
}

BackupRead ParseBackup(const std::string& text) {
  BackupRead read;
  // The places a deal fills: the 52 cards and the 11 blanks that the ordered layout lays out.
  std::vector<bool> seen(kPositionCount, false);
  int lineNumber = 0;
  for (const std::string_view raw : platform::Lines(text)) {
    ++lineNumber;
    const std::string line = Trimmed(raw);
    if (line.empty()) continue;
    const bool digits = line.size() <= 3 && std::all_of(line.begin(), line.end(), [](unsigned char ch) {
      return std::isdigit(ch) != 0;
    });
    const int c = digits ? std::stoi(line) : -1;
    if (c < 0 || c >= kPositionCount) {
      return Failed("line " + std::to_string(lineNumber) + " holds no card of the deal: " + line.substr(0, 20));
    }
    if (seen[c]) return Failed("line " + std::to_string(lineNumber) + " names card " + line + " twice");
    seen[c] = true;
    read.order.push_back(c);
  }
  if (read.order.size() != static_cast<std::size_t>(kPositionCount)) {
    return Failed("it holds " + std::to_string(read.order.size()) + " places instead of " +
                  std::to_string(kPositionCount));
  }
  read.ok = true;
  return read;
}

BackupRead ReadBackupFile(const std::string& path) {
  const platform::FileReadResult file = platform::ReadWholeFile(path);
  if (!file.ok) return Failed(file.missing ? "the file does not exist" : file.error);
  return ParseBackup(file.text);
}

platform::FileWriteResult WriteBackupFile(const std::string& path, const std::vector<std::string>& entries) {
  return platform::ReplaceFileAtomically(path, FormatBackup(entries));
}

}  // namespace trellimar
