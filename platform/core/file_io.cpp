#include "platform/core/file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

#include "file_system.h"

namespace platform {

namespace {

using detail::Done;
using detail::Failed;
using detail::FolderOf;
using detail::kNotRegularError;
using detail::LockTry;
using detail::RegularOnly;
using detail::SameFile;

std::string ErrnoText(int err) { return std::strerror(err); }

// Writes all of bytes to fd; the error number or 0.
int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno != EINTR) return errno;
    } else {
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
  }
  return 0;
}

// Reads what is there, up to size bytes; 0 at the end of the file, -1 on an error (in errno).
ssize_t ReadSome(int fd, char* buffer, std::size_t size) {
  for (;;) {
    const ssize_t n = ::read(fd, buffer, size);
    if (n >= 0 || errno != EINTR) return n;
  }
}

// Flushes fd to the disk unless an error came before; that error, else the flush's, else 0.
int Sync(int fd, int error) {
  if (error == 0 && ::fsync(fd) != 0 && errno != EINVAL) error = errno;
  return error;
}

// Flushes fd to the disk and closes it, whatever error came before; that error, else the first
// of these, else 0.
int SyncAndClose(int fd, int error) {
  error = Sync(fd, error);
  if (::close(fd) != 0 && error == 0) error = errno;
  return error;
}

// Room on the disk for a file of length bytes, before a byte of a file written in place changes:
// only what it grows by, past its end, so that where the file system cannot reserve room itself
// (ext2, NFS before 4.2) the C library, which then writes zeros in its place, has nothing inside
// the file to read, which a file the user may write but not read would refuse. A full disk stops
// those zeros midway: the file is then cut back to its length, so that a reservation that fails
// leaves it as it was; a cut that fails too leaves the zeros, and its error is the one reported.
int Reserve(int fd, long long length) {
  struct stat before {};
  if (::fstat(fd, &before) != 0) return errno;
  if (length <= before.st_size) return 0;
  const int error = ::posix_fallocate(fd, before.st_size, static_cast<off_t>(length - before.st_size));
  if (error == 0) return 0;
  while (::ftruncate(fd, before.st_size) != 0) {
    if (errno != EINTR) return errno;
  }
  return error;
}

// The same room past the end of a file that keeps its length meanwhile, so that a program killed
// before its write leaves no zeros in the file. Where the file system cannot reserve so, the write
// goes on without: a write that fails is taken back all the same.
int ReserveKeepingLength(int fd, long long offset, long long length) {
  if (length <= 0) return 0;
  while (::fallocate(fd, FALLOC_FL_KEEP_SIZE, static_cast<off_t>(offset), static_cast<off_t>(length)) != 0) {
    if (errno == EOPNOTSUPP || errno == ENOSYS) return 0;
    if (errno != EINTR) return errno;
  }
  return 0;
}

// The file a write reaches, and what stands there now.
struct Target {
  std::string path;
  bool exists = false;
  struct stat info {};
};

// Looks at the file that a write reaches, its links followed (FileLock::Path). Refused: a device,
// a pipe or a folder there, which a rename would put a plain file in place of; and an existing file
// that the user may not write, since the rename needs only the folder's permission and would
// replace a file the user made read-only all the same.
int Reach(const std::string& path, Target* target) {
  target->path = path;
  if (::stat(target->path.c_str(), &target->info) != 0) return errno == ENOENT ? 0 : errno;
  target->exists = true;
  if (const int error = RegularOnly(target->info); error != 0) return error;
  return ::access(target->path.c_str(), W_OK) == 0 ? 0 : errno;
}

// The temporaries beside a file are hidden: a dot, the file's name, a dot, six letters or digits
// and ".tmp", a name that no one gives a file of their own.
constexpr char kTemporaryEnd[] = ".tmp";
constexpr std::size_t kTemporaryMarks = 6;

std::string TemporaryPattern(const std::string& folder, const std::string& file) {
  return folder + "." + file + "." + std::string(kTemporaryMarks, 'X') + kTemporaryEnd;
}

bool IsTemporaryOf(std::string_view name, std::string_view file) {
  const std::string_view end = kTemporaryEnd;
  if (name.size() != 1 + file.size() + 1 + kTemporaryMarks + end.size() || name.front() != '.') return false;
  name.remove_prefix(1);
  if (name.substr(0, file.size()) != file || name[file.size()] != '.' || name.substr(name.size() - end.size()) != end) {
    return false;
  }
  const std::string_view marks = name.substr(file.size() + 1, kTemporaryMarks);
  return std::all_of(marks.begin(), marks.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  });
}

constexpr std::chrono::milliseconds kTemporaryPoll{1};

// A writer holds a lock on its temporary while the temporary is open, so another writer clears
// only what a write that died left behind. Where the file system keeps no locks, the writer goes on
// without, and no temporary is taken for a leftover.
int LockTemporary(int fd) {
  for (;;) {
    int error = 0;
    switch (detail::TryLock(fd, &error)) {
      case LockTry::kHeld:
      case LockTry::kNoLocks:
        return 0;
      case LockTry::kBusy:
        // Only another writer's look at whether it was left behind, which ends at once.
        std::this_thread::sleep_for(kTemporaryPoll);
        break;
      case LockTry::kFailed:
        return error;
    }
  }
}

// Removes the regular file at path when no writer holds it. Opened for writing, as NFS locks only
// such a descriptor; looked at first, as opening a device may do something of its own.
void RemoveIfAbandoned(const std::string& path) {
  struct stat named {};
  if (::lstat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode)) return;
  const int fd = ::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  struct stat opened {};
  int error = 0;
  if (::fstat(fd, &opened) == 0 && SameFile(opened, named) && detail::TryLock(fd, &error) == LockTry::kHeld &&
      ::lstat(path.c_str(), &named) == 0 && SameFile(named, opened)) {
    ::unlink(path.c_str());
  }
  ::close(fd);
}

// Clears the temporaries that earlier writes of target left when they were killed.
void ClearLeftovers(const std::string& target) {
  const std::string folder = FolderOf(target);
  const std::string file = target.substr(folder.size());
  const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.empty() ? "." : folder.c_str()), &::closedir);
  if (!dir) return;
  while (const dirent* entry = ::readdir(dir.get())) {
    if (IsTemporaryOf(entry->d_name, file)) RemoveIfAbandoned(folder + entry->d_name);
  }
}

// Opens a new temporary beside target, locked as its writer's; the error number or 0.
int OpenTemporary(const std::string& target, std::string* temp, int* fd) {
  for (;;) {
    const std::string folder = FolderOf(target);
    *temp = TemporaryPattern(folder, target.substr(folder.size()));
    *fd = ::mkostemps(temp->data(), static_cast<int>(std::strlen(kTemporaryEnd)), O_CLOEXEC);
    if (*fd < 0) return errno;
    struct stat info {};
    if (const int error = LockTemporary(*fd); error != 0) {
      ::close(*fd);
      ::unlink(temp->c_str());
      return error;
    }
    // Another writer may have taken it for a leftover before the lock was held.
    if (::fstat(*fd, &info) == 0 && info.st_nlink > 0) return 0;
    ::close(*fd);
  }
}

// Opens the scratch file, emptied and locked; the error number or 0. O_NOFOLLOW: the scratch name
// is fixed, so a link planted under it must not redirect the write; O_NONBLOCK: nor may a pipe.
int OpenScratch(const std::string& scratch, int* fd) {
  *fd = ::open(scratch.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  if (*fd < 0) return errno;
  struct stat info {};
  int error = ::fstat(*fd, &info) != 0 ? errno : RegularOnly(info);
  // Held by another writer, it is no scratch file of this write's to empty.
  if (error == 0 && detail::TryLock(*fd, &error) == LockTry::kBusy) error = EBUSY;
  if (error == 0 && ::ftruncate(*fd, 0) != 0) error = errno;
  if (error != 0) {
    ::close(*fd);
    *fd = -1;
  }
  return error;
}

// The file itself, for writing where it stands: through the descriptor that holds its lock where
// there is one, as no other may write it where locks are mandatory (owned false: the lock closes
// it); else opened by its name, for writing alone: the reservation of room reads nothing.
int OpenInPlace(const FileLock& lock, const Target& target, int* fd, bool* owned) {
  *fd = lock.WriteDescriptor();
  *owned = *fd < 0;
  if (!*owned) return 0;
  *fd = ::open(target.path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (*fd < 0) return errno;
  struct stat info {};
  const int error = ::fstat(*fd, &info) != 0 ? errno : RegularOnly(info);
  if (error != 0) {
    ::close(*fd);
    *fd = -1;
  }
  return error;
}

// Whether a failure to make a temporary means a folder that takes no new files, in which an
// existing file is written in place instead.
bool TakesNoNewFiles(int error, const Target& target) { return (error == EACCES || error == EPERM) && target.exists; }

// Overwrites an existing file where it stands. The room for the new contents is reserved before
// the first byte changes, and the old contents are cut off only after the new ones are written, so
// a full disk leaves the file as it was.
int WriteInPlace(const FileLock& lock, const Target& target, std::string_view bytes) {
  int fd = -1;
  bool owned = true;
  if (const int error = OpenInPlace(lock, target, &fd, &owned); error != 0) return error;
  // The lock's descriptor stands wherever a read under the lock left it.
  int error = ::lseek(fd, 0, SEEK_SET) < 0 ? errno : Reserve(fd, static_cast<long long>(bytes.size()));
  if (error == 0) error = WriteAll(fd, bytes);
  if (error == 0 && ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) error = errno;
  return owned ? SyncAndClose(fd, error) : Sync(fd, error);
}

// The replacement keeps the old file's permissions; mkstemp makes a file private, so a new file
// made that way gets the usual ones.
void GivePermissions(int fd, const Target& target, bool scratch) {
  if (target.exists) {
    ::fchmod(fd, target.info.st_mode & 07777);
  } else if (!scratch) {
    ::fchmod(fd, 0644);
  }
}

// Flushes and closes the written temporary and renames it over target; the error number or 0.
int PutInPlace(int fd, int error, const std::string& temp, const std::string& target) {
  error = SyncAndClose(fd, error);
  if (error == 0 && ::rename(temp.c_str(), target.c_str()) != 0) error = errno;
  return error;
}

// Every replacement of a file goes through here. The new contents are written to a temporary
// beside the file that path reaches (scratch, when given and beside it; else a fresh name) and
// renamed over that file, so links stay links and a failed write leaves the old file whole.
FileWriteResult Replace(const std::string& path, std::string_view bytes, const std::string* scratch) {
  FileLock lock;
  if (FileWriteResult taken = lock.Take(path); !taken.ok) return taken;
  Target target;
  if (const int error = Reach(lock.Path(), &target); error != 0) return Failed(error);
  // A rename cannot carry the scratch file to a target in another folder, which may lie on
  // another file system.
  const bool useScratch = scratch != nullptr && FolderOf(*scratch) == FolderOf(target.path);
  if (scratch != nullptr && !useScratch) RemoveIfAbandoned(*scratch);
  ClearLeftovers(target.path);
  std::string temp;
  int fd = -1;
  const int opened = useScratch ? OpenScratch(temp = *scratch, &fd) : OpenTemporary(target.path, &temp, &fd);
  if (opened != 0) {
    if (TakesNoNewFiles(opened, target)) return Done(WriteInPlace(lock, target, bytes));
    return Failed(opened);
  }
  GivePermissions(fd, target, useScratch);
  if (const int error = PutInPlace(fd, WriteAll(fd, bytes), temp, target.path); error != 0) {
    // A half-written temporary is of no use to anyone.
    ::unlink(temp.c_str());
    // A scratch file left from before may stand in a folder that takes no new names since.
    if (TakesNoNewFiles(error, target)) return Done(WriteInPlace(lock, target, bytes));
    return Failed(error);
  }
  return Done(0);
}

}  // namespace

namespace {

// Reads the open regular file fd of size bytes from where it stands to its end, at most maxBytes,
// into result; 0, or the error number of a read that failed.
int ReadOpenFile(int fd, off_t size, std::size_t maxBytes, FileReadResult& result) {
  // Read straight into a string of the file's size: one copy of the file in memory.
  std::string& text = result.text;
  text.resize(std::min(maxBytes, static_cast<std::size_t>(std::max<off_t>(size, 0))));
  std::size_t got = 0;
  ssize_t n = 1;
  while (got < text.size() && (n = ReadSome(fd, text.data() + got, text.size() - got)) > 0) got += static_cast<std::size_t>(n);
  text.resize(got);
  // The file may have grown since it was looked at; it is read to its end all the same.
  char more[8192];
  while (n > 0 && text.size() < maxBytes && (n = ReadSome(fd, more, std::min(sizeof more, maxBytes - text.size()))) > 0) {
    text.append(more, static_cast<std::size_t>(n));
  }
  if (n < 0) {
    const int error = errno;
    result.error = ErrnoText(error);
    text.clear();
    return error;
  }
  result.ok = true;
  return 0;
}

// One read of the file at path, as ReadFileStart gives it; readError is the error number of a
// read that the open let through and that failed, else 0.
FileReadResult ReadOnce(const std::string& path, std::size_t maxBytes, int* readError) {
  FileReadResult result;
  const auto fail = [&result](int error) {
    result.missing = error == ENOENT;
    result.error = error == kNotRegularError ? Failed(error).error : ErrnoText(error);
    return result;
  };
  // Looked at before it is opened: opening a device may do something of its own.
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return fail(errno);
  if (!S_ISREG(info.st_mode)) return fail(kNotRegularError);
  // O_NONBLOCK: a pipe put in the file's place since would otherwise wait for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return fail(errno);
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return fail(kNotRegularError);
  }
  *readError = ReadOpenFile(fd, info.st_size, maxBytes, result);
  ::close(fd);
  return result;
}

// Where locks are mandatory (SMB), another program's lock of a file refuses each read of it, which
// the open let through, for as long as that program's change runs; O_NONBLOCK makes it EAGAIN.
bool RefusedByLock(int readError) { return readError == EACCES || readError == EAGAIN; }

constexpr std::chrono::milliseconds kReadPoll{5};

}  // namespace

FileReadResult ReadFileStart(const std::string& path, std::size_t maxBytes) {
  // A read that another program's lock refuses waits for that program's change to end, as a change
  // does (FileLock::kWait), and then reads the file anew, as the change left it.
  const auto deadline = std::chrono::steady_clock::now() + FileLock::kWait;
  for (;;) {
    int readError = 0;
    FileReadResult result = ReadOnce(path, maxBytes, &readError);
    if (!RefusedByLock(readError)) return result;
    if (std::chrono::steady_clock::now() >= deadline) {
      result.held = true;
      return result;
    }
    std::this_thread::sleep_for(kReadPoll);
  }
}

FileReadResult ReadHeldFile(const FileLock& lock, std::size_t maxBytes) {
  const int fd = lock.ReadDescriptor();
  if (fd < 0) return ReadFileStart(lock.Path(), maxBytes);
  FileReadResult result;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || ::lseek(fd, 0, SEEK_SET) < 0) {
    result.error = ErrnoText(errno);
    return result;
  }
  ReadOpenFile(fd, info.st_size, maxBytes, result);
  return result;
}

FileReadResult ReadWholeFile(const std::string& path) {
  return ReadFileStart(path, std::numeric_limits<std::size_t>::max());
}

void Lines::iterator::Take(const char* at) {
  at_ = at;
  if (at == end_) {
    next_ = end_;
    line_ = {};
    return;
  }
  const void* found = std::memchr(at, '\n', static_cast<std::size_t>(end_ - at));
  const char* lineEnd = found != nullptr ? static_cast<const char*>(found) : end_;
  next_ = found != nullptr ? lineEnd + 1 : end_;
  line_ = std::string_view(at, static_cast<std::size_t>(lineEnd - at));
  if (!line_.empty() && line_.back() == '\r') line_.remove_suffix(1);
}

std::size_t Lines::size() const {
  const std::size_t ends = static_cast<std::size_t>(std::count(text_.begin(), text_.end(), '\n'));
  return ends + (!text_.empty() && text_.back() != '\n' ? 1 : 0);
}

std::vector<std::string> SplitLines(std::string_view text, std::size_t maxLines) {
  std::vector<std::string> lines;
  for (const std::string_view line : Lines(text)) {
    if (lines.size() == maxLines) break;
    lines.emplace_back(line);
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

AppendRun::~AppendRun() { Abandon(); }

void AppendRun::Abandon() {
  if (fd_ >= 0) {
    if (inPlace_) {
      ::ftruncate(fd_, static_cast<off_t>(begun_));
    } else {
      ::unlink(temp_.c_str());
    }
    if (ownsFd_) ::close(fd_);
    fd_ = -1;
  }
  lock_.Release();
}

FileWriteResult AppendRun::Start(const std::string& path, std::string* contents) {
  Abandon();
  contents->clear();
  FileWriteResult started = lock_.Take(path);
  if (started.ok) started = Begin(contents);
  if (!started.ok) lock_.Release();
  return started;
}

FileWriteResult AppendRun::Begin(std::string* contents) {
  Target target;
  if (const int error = Reach(lock_.Path(), &target); error != 0) return Failed(error);
  if (target.exists) {
    FileReadResult old = ReadHeldFile(lock_);
    if (!old.ok) return FileWriteResult{false, old.error, old.missing ? ENOENT : EIO};
    *contents = std::move(old.text);
  }
  ClearLeftovers(target.path);
  int fd = -1;
  std::string temp;
  const int opened = OpenTemporary(target.path, &temp, &fd);
  inPlace_ = opened != 0 && TakesNoNewFiles(opened, target);
  ownsFd_ = true;
  if (inPlace_) {
    if (const int error = OpenInPlace(lock_, target, &fd, &ownsFd_); error != 0) return Failed(error);
    const off_t end = ::lseek(fd, 0, SEEK_END);
    if (end < 0) {
      const int error = errno;
      if (ownsFd_) ::close(fd);
      return Failed(error);
    }
    begun_ = end;
  } else if (opened != 0) {
    return Failed(opened);
  } else {
    GivePermissions(fd, target, false);
    if (const int error = WriteAll(fd, *contents); error != 0) {
      ::close(fd);
      ::unlink(temp.c_str());
      return Failed(error);
    }
    begun_ = static_cast<long long>(contents->size());
  }
  target_ = target.path;
  temp_ = std::move(temp);
  fd_ = fd;
  length_ = begun_;
  return Done(0);
}

FileWriteResult AppendRun::Append(std::string_view bytes) {
  if (fd_ < 0) return Failed(EBADF);
  int error = inPlace_ ? ReserveKeepingLength(fd_, length_, static_cast<long long>(bytes.size())) : 0;
  if (error == 0) error = WriteAll(fd_, bytes);
  if (error != 0) {
    // Back to the end of the last whole write, so no part of these bytes stays.
    if (::ftruncate(fd_, static_cast<off_t>(length_)) != 0 || ::lseek(fd_, static_cast<off_t>(length_), SEEK_SET) < 0) {
      Abandon();
    }
    return Failed(error);
  }
  length_ += static_cast<long long>(bytes.size());
  return Done(0);
}

FileWriteResult AppendRun::Finish() {
  if (fd_ < 0) return Failed(EBADF);
  const int fd = fd_;
  fd_ = -1;
  int error = 0;
  if (inPlace_) {
    error = ownsFd_ ? SyncAndClose(fd, 0) : Sync(fd, 0);
  } else if ((error = PutInPlace(fd, 0, temp_, target_)) != 0) {
    ::unlink(temp_.c_str());
  }
  // Only now is the result in place for the next change to start from.
  lock_.Release();
  return Done(error);
}

FileWriteResult AppendToFile(const std::string& path, std::string_view bytes) {
  AppendRun run;
  std::string contents;
  if (FileWriteResult started = run.Start(path, &contents); !started.ok) return started;
  if (FileWriteResult appended = run.Append(bytes); !appended.ok) return appended;
  return run.Finish();
}

}  // namespace platform
