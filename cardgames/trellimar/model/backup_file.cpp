/*
 * Reads and writes the deal file. FormatBackup puts CR LF after each entry, and WriteBackupFile
 * hands that text to ReplaceFileAtomically. ReadBackupFile loads the whole file and passes its
 * text to ParseBackup. ParseBackup turns each number field into the card index of the next
 * position and stops at the first field that is not a usable number or repeats one. Every failure
 * comes back through Failed with ok false and the error text.
 */
#include "trellimar/model/backup_file.h"

#include <cmath>
#include <optional>

#include "platform/core/print_zone.h"
#include "trellimar/model/grid.h"

namespace trellimar {

namespace {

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
  for (const std::string_view line : platform::Lines(text)) {
    ++lineNumber;
    for (const std::string& field : platform::NumberFields(line)) {
      const std::optional<double> number = platform::ParseNumberField(field);
      // Rejects a field that is not a number, is negative, is 63 or more, or has a fraction such
      // as 7.5. The field is cut to 20 characters for the message.
      if (!number || *number < 0 || *number >= kPositionCount || *number != std::floor(*number)) {
        return Failed("line " + std::to_string(lineNumber) + " holds no card of the deal: " + field.substr(0, 20));
      }
      const int c = static_cast<int>(*number);
      if (seen[c]) return Failed("line " + std::to_string(lineNumber) + " names card " + field + " twice");
      seen[c] = true;
      read.order.push_back(c);
    }
  }
  // With every value below 63 and no repeats, exactly 63 entries means each index appears once. An
  // empty file fails here with "0 places".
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
