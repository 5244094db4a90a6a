#include "platform/core/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

namespace {

std::string ErrnoText(int err) { return std::strerror(err); }

FileWriteResult Failed(int err) {
  FileWriteResult result;
  result.errorNumber = err;
  result.error = ErrnoText(err);
  return result;
}

// Writes all of bytes to fd, flushes it to the disk and closes it; the error number or 0.
int WriteAndClose(int fd, std::string_view bytes) {
  int error = 0;
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0 && error == 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno != EINTR) error = errno;
    } else {
      p += n;
      left -= static_cast<std::size_t>(n);
    }
  }
  if (error == 0 && ::fsync(fd) != 0 && errno != EINVAL) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  return error;
}

// EACCES when path is an existing file that the user may not write, else 0. The rename that
// replaces a file needs only the folder's permission, so without this a file the user made
// read-only would be replaced all the same.
int RefuseReadOnly(const std::string& path) {
  if (::access(path.c_str(), W_OK) == 0 || errno == ENOENT) return 0;
  return errno;
}

}  // namespace

FileReadResult ReadWholeFile(const std::string& path) {
  FileReadResult result;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    result.missing = errno == ENOENT;
    result.error = ErrnoText(errno);
    return result;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    result.error = "not a readable file";
    ::close(fd);
    return result;
  }
  char buffer[8192];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      result.error = ErrnoText(errno);
      ::close(fd);
      return result;
    }
    if (n == 0) break;
    result.text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  result.ok = true;
  return result;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    const bool last = end == std::string_view::npos;
    if (last) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    start = last ? text.size() : end + 1;
  }
  return lines;
}

FileWriteResult ReplaceFileAtomically(const std::string& path, std::string_view bytes) {
  if (const int error = RefuseReadOnly(path); error != 0) return Failed(error);
  std::string temp = path + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return Failed(errno);
  // mkstemp makes the file private; the replacement keeps the old file's permissions, and a new
  // file gets the usual ones.
  struct stat old {};
  const mode_t mode = ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
  ::fchmod(fd, mode);
  int error = WriteAndClose(fd, bytes);
  if (error == 0 && ::rename(temp.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temp.c_str());
    return Failed(error);
  }
  return FileWriteResult{true, {}, 0};
}

FileWriteResult WriteThroughScratch(const std::string& scratch, const std::string& path, std::string_view bytes) {
  if (const int error = RefuseReadOnly(path); error != 0) return Failed(error);
  // O_NOFOLLOW: the scratch name is fixed, so a link planted under it must not redirect the write.
  const int fd = ::open(scratch.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return Failed(errno);
  if (const int error = WriteAndClose(fd, bytes); error != 0) {
    // A half-written scratch file is of no use to anyone.
    ::unlink(scratch.c_str());
    return Failed(error);
  }
  // When the rename fails the scratch file keeps the complete new contents.
  if (::rename(scratch.c_str(), path.c_str()) != 0) return Failed(errno);
  return FileWriteResult{true, {}, 0};
}

FileWriteResult CreateNewFile(const std::string& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return Failed(errno);
  if (const int error = WriteAndClose(fd, bytes); error != 0) {
    ::unlink(path.c_str());
    return Failed(error);
  }
  return FileWriteResult{true, {}, 0};
}

}  // namespace platform
