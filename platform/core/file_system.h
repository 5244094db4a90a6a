#pragma once

// What the file layer's reads and writes (file_io.cpp) and its lock (file_lock.cpp) share.

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/core/file_result.h"

namespace platform::detail {

// An error number of our own for a file that is there but is no regular file; EISDIR for a folder.
inline constexpr int kNotRegularError = EINVAL;

// The error number of a lock that another program kept past the wait.
inline constexpr int kBusyError = EWOULDBLOCK;

inline FileWriteResult Failed(int error) {
  FileWriteResult result;
  result.errorNumber = error;
  result.error = error == kNotRegularError ? "not a regular file"
                 : error == kBusyError     ? "another program is changing the file"
                                           : std::strerror(error);
  return result;
}

inline FileWriteResult Done(int error) { return error == 0 ? FileWriteResult{true, {}, 0} : Failed(error); }

// 0 for a regular file; otherwise the error that refuses it.
inline int RegularOnly(const struct stat& info) {
  if (S_ISREG(info.st_mode)) return 0;
  return S_ISDIR(info.st_mode) ? EISDIR : kNotRegularError;
}

inline bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// The folder part of a path with its separator; "" for a bare name.
inline std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// How one try of the exclusive lock of an open file went.
enum class LockTry {
  kHeld,
  // Another open of the file holds it.
  kBusy,
  // The file system keeps no such lock here; the change goes on without it.
  kNoLocks,
  // Anything else; the error number tells.
  kFailed,
};

// Tries once to take the exclusive lock of the open file fd, by the rules of the file system it
// lies on (file_lock.cpp).
LockTry TryLock(int fd, int* error);

}  // namespace platform::detail
