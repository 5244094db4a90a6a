#include "hestovar/model/puzzle_appender.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>
#include <utility>

#include "platform/core/file_io.h"

namespace hestovar {

namespace {

PuzzleWriteResult Failed(int error) { return {false, std::strerror(error)}; }

// The number of lines beginning with "#", as CountPuzzles counts them, without splitting the text.
int CountMarks(std::string_view text) {
  int count = 0;
  for (std::size_t at = 0; at < text.size();) {
    if (text[at] == '#') ++count;
    const std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) break;
    at = end + 1;
  }
  return count;
}

// Writes all of bytes at the file's position; the error number or 0.
int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

}  // namespace

PuzzleAppender::PuzzleAppender(std::string path) : path_(std::move(path)) {}

PuzzleAppender::~PuzzleAppender() { Discard(); }

void PuzzleAppender::Discard() {
  if (fd_ < 0) return;
  ::close(fd_);
  ::unlink(copy_.c_str());
  fd_ = -1;
}

PuzzleWriteResult PuzzleAppender::Start() {
  Discard();
  // A file the user may not write is not replaced through the rename either.
  if (::access(path_.c_str(), W_OK) != 0 && errno != ENOENT) return Failed(errno);
  platform::FileReadResult old = platform::ReadWholeFile(path_);
  if (!old.ok && !old.missing) return {false, old.error};
  // A last line without its line end would swallow the next record mark.
  if (!old.text.empty() && old.text.back() != '\n') old.text += "\r\n";
  copy_ = path_ + ".XXXXXX";
  const int fd = ::mkstemp(copy_.data());
  if (fd < 0) return Failed(errno);
  // mkstemp makes the copy private; the file keeps its own permissions, a new one the usual ones.
  struct stat info {};
  ::fchmod(fd, ::stat(path_.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0644);
  fd_ = fd;
  if (const int error = WriteAll(fd_, old.text); error != 0) {
    Discard();
    return Failed(error);
  }
  count_ = CountMarks(old.text);
  length_ = static_cast<long long>(old.text.size());
  return {true, {}};
}

PuzzleAppendResult PuzzleAppender::Add(const Board& board, const std::string& title, int number) {
  if (fd_ < 0) return {false, 0, "no run has been started"};
  const int written = number == 0 ? count_ + 1 : number;
  const std::string record = FormatPuzzleRecord(board, written, title);
  if (const int error = WriteAll(fd_, record); error != 0) {
    // Back to the end of the last whole record, so the copy still reads as a puzzle file.
    if (::ftruncate(fd_, static_cast<off_t>(length_)) != 0 || ::lseek(fd_, static_cast<off_t>(length_), SEEK_SET) < 0) {
      Discard();
    }
    return {false, 0, std::strerror(error)};
  }
  ++count_;
  length_ += static_cast<long long>(record.size());
  return {true, written, {}};
}

PuzzleWriteResult PuzzleAppender::Finish() {
  if (fd_ < 0) return {false, "no run has been started"};
  int error = ::fsync(fd_) != 0 && errno != EINVAL ? errno : 0;
  if (::close(fd_) != 0 && error == 0) error = errno;
  fd_ = -1;
  if (error == 0 && ::rename(copy_.c_str(), path_.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(copy_.c_str());
    return Failed(error);
  }
  return {true, {}};
}

PuzzleAppendResult AppendPuzzle(const std::string& path, const Board& board, const std::string& title) {
  PuzzleAppender run(path);
  if (const PuzzleWriteResult started = run.Start(); !started.ok) return {false, 0, started.error};
  PuzzleAppendResult added = run.Add(board, title);
  if (!added.ok) return added;
  if (const PuzzleWriteResult finished = run.Finish(); !finished.ok) return {false, 0, finished.error};
  return added;
}

}  // namespace hestovar
