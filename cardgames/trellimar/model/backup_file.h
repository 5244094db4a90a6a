#pragma once

// The deal file "backup.txt": one card index a line, three digits with leading zeros; line k
// holds the card of position k.

#include <string>
#include <vector>

#include "platform/core/file_io.h"

namespace trellimar {

struct BackupRead {
  bool ok = false;
  // The card indices of positions 1 to 63.
  std::vector<int> order;
  // What is wrong with the file, in words.
  std::string error;
};

// The entries, each ended by CR LF.
std::string FormatBackup(const std::vector<std::string>& entries);

// Accepts only a deal: the card indices 0 to 62, each exactly once, read one number after another
// (a number ends at a blank, a comma or the end of its line).
BackupRead ParseBackup(const std::string& text);
BackupRead ReadBackupFile(const std::string& path);

// Written to a temporary beside the file and renamed over it.
platform::FileWriteResult WriteBackupFile(const std::string& path, const std::vector<std::string>& entries);

}  // namespace trellimar
