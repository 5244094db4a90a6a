#include "platform/core/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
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

// Writes all of bytes to fd; the error number or 0.
int WriteAll(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno != EINTR) return errno;
    } else {
      p += n;
      left -= static_cast<std::size_t>(n);
    }
  }
  return 0;
}

// Flushes fd to the disk and closes it, whatever error came before; that error, else the first
// of these, else 0.
int SyncAndClose(int fd, int error) {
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

// The folder part of a path with its separator; "" for a bare name.
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// As many links as the system itself follows before it gives up.
constexpr int kMaxLinkHops = 40;

// The file that a write to path reaches: path itself, or the end of its chain of symbolic links,
// which need not exist yet. A rename over the link itself would put a plain file in its place and
// leave the file it points to as it was.
int ResolveLinks(std::string path, std::string* target) {
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
      *target = std::move(path);
      return 0;
    }
    std::string link(PATH_MAX, '\0');
    const ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
    if (n < 0) return errno;
    if (static_cast<std::size_t>(n) == link.size()) return ENAMETOOLONG;
    link.resize(static_cast<std::size_t>(n));
    path = !link.empty() && link.front() == '/' ? link : FolderOf(path) + link;
  }
  return ELOOP;
}

// Overwrites an existing file where it stands. The old contents are cut off only after the new
// ones are written, so a write that fails at once leaves the file as it was.
int WriteInPlace(const std::string& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  int error = WriteAll(fd, bytes);
  if (error == 0 && ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) error = errno;
  return SyncAndClose(fd, error);
}

FileWriteResult Done(int error) { return error == 0 ? FileWriteResult{true, {}, 0} : Failed(error); }

// Every replacement of a file goes through here. The new contents are written to a temporary
// beside the file that path reaches (scratch, when given and beside it; else a fresh name) and
// renamed over that file, so links stay links and a failed write leaves the old file whole.
FileWriteResult Replace(const std::string& path, std::string_view bytes, const std::string* scratch) {
  std::string target;
  if (const int error = ResolveLinks(path, &target); error != 0) return Failed(error);
  if (const int error = RefuseReadOnly(target); error != 0) return Failed(error);
  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;

  // A rename cannot carry the scratch file to a target in another folder, which may lie on
  // another file system.
  const bool useScratch = scratch != nullptr && FolderOf(*scratch) == FolderOf(target);
  std::string temp;
  int fd = -1;
  if (useScratch) {
    temp = *scratch;
    // O_NOFOLLOW: the scratch name is fixed, so a link planted under it must not redirect the write.
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
  } else {
    temp = target + ".XXXXXX";
    fd = ::mkstemp(temp.data());
  }
  if (fd < 0) {
    const int error = errno;
    // A folder that takes no new files may still hold a file that the user may write; writing it
    // in place keeps the change, though a failure part way through then spoils the old contents.
    if ((error == EACCES || error == EPERM) && exists && S_ISREG(old.st_mode)) return Done(WriteInPlace(target, bytes));
    return Failed(error);
  }
  // The replacement keeps the old file's permissions. mkstemp makes a file private, so a new file
  // made that way gets the usual ones.
  if (exists) {
    ::fchmod(fd, old.st_mode & 07777);
  } else if (!useScratch) {
    ::fchmod(fd, 0644);
  }
  if (const int error = SyncAndClose(fd, WriteAll(fd, bytes)); error != 0) {
    // A half-written temporary is of no use to anyone.
    ::unlink(temp.c_str());
    return Failed(error);
  }
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    const int error = errno;
    // The scratch file is kept: it holds the complete new contents.
    if (!useScratch) ::unlink(temp.c_str());
    return Failed(error);
  }
  return Done(0);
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
  return Replace(path, bytes, nullptr);
}

FileWriteResult WriteThroughScratch(const std::string& scratch, const std::string& path, std::string_view bytes) {
  return Replace(path, bytes, &scratch);
}

FileWriteResult CreateNewFile(const std::string& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return Failed(errno);
  if (const int error = SyncAndClose(fd, WriteAll(fd, bytes)); error != 0) {
    ::unlink(path.c_str());
    return Failed(error);
  }
  return FileWriteResult{true, {}, 0};
}

}  // namespace platform
