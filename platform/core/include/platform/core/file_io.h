#pragma once

// Whole-file reads and writes that never leave a file half written: a replacement goes to a
// temporary beside the file and is renamed over it, and a new file is created exclusively.
//
// A replacement writes to the file that the path reaches: through a symbolic link, the link's
// target is replaced and the link stays. In a folder that takes no new files, an existing file
// that the user may write is written in place instead, as no temporary can stand beside it.

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct FileReadResult {
  bool ok = false;
  // The file does not exist (ok is false).
  bool missing = false;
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

FileReadResult ReadWholeFile(const std::string& path);

// The lines of text; each may end in CR LF or LF alone (the line end is not part of the line). A
// final line without a line end counts; text ending in a line end gives no empty last line.
std::vector<std::string> SplitLines(std::string_view text);

// Writes bytes to a temporary file beside path, flushes and closes it, and renames it over path,
// so that a failed write leaves the old file whole. The old file's permissions are kept. An
// existing file that the user may not write is refused (EACCES), as a direct write would be.
FileWriteResult ReplaceFileAtomically(const std::string& path, std::string_view bytes);

// Writes bytes to the scratch file (replacing it), then renames the scratch file over path. A
// failure leaves path whole; a path that the user may not write is refused (EACCES). When path is a
// link into another folder, a temporary beside its target serves instead of the scratch file.
FileWriteResult WriteThroughScratch(const std::string& scratch, const std::string& path, std::string_view bytes);

// Creates path, which must not exist yet, and writes bytes to it. An existing file is never
// touched; a failed write removes the half-written new file.
FileWriteResult CreateNewFile(const std::string& path, std::string_view bytes);

}  // namespace platform
