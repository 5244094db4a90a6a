#pragma once

// What a read or a write of a file gives back.

#include <string>

namespace platform {

struct FileReadResult {
  bool ok = false;
  // The file does not exist (ok is false).
  bool missing = false;
  // The file is there, but another program's lock kept it from being read for as long as a reader
  // waits for one (ok is false): it is in use, neither missing nor damaged.
  bool held = false;
  std::string text;
  // Why the read failed, in words.
  std::string error;
};

struct FileWriteResult {
  bool ok = false;
  // Why the write failed, in words, and the system's error number.
  std::string error;
  int errorNumber = 0;
};

}  // namespace platform
