#include "platform/core/file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace platform {

namespace {

constexpr char kNotRegular[] = "not a regular file";

std::string ErrnoText(int err) { return std::strerror(err); }

// An error number of our own for a file that is there but is no regular file; EISDIR for a folder.
constexpr int kNotRegularError = EINVAL;

// The error number of a lock that another program kept past the wait.
constexpr int kBusyError = EWOULDBLOCK;

FileWriteResult Failed(int err) {
  FileWriteResult result;
  result.errorNumber = err;
  result.error = err == kNotRegularError ? kNotRegular
                 : err == kBusyError     ? "another program is changing the file"
                                         : ErrnoText(err);
  return result;
}

FileWriteResult Done(int error) { return error == 0 ? FileWriteResult{true, {}, 0} : Failed(error); }

// 0 for a regular file; otherwise the error that refuses it.
int RegularOnly(const struct stat& info) {
  if (S_ISREG(info.st_mode)) return 0;
  return S_ISDIR(info.st_mode) ? EISDIR : kNotRegularError;
}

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

// Flushes fd to the disk and closes it, whatever error came before; that error, else the first
// of these, else 0.
int SyncAndClose(int fd, int error) {
  if (error == 0 && ::fsync(fd) != 0 && errno != EINVAL) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  return error;
}

// Room on the disk for length bytes from offset, before a byte of a file written in place changes.
int Reserve(int fd, long long offset, long long length) {
  if (length <= 0) return 0;
  return ::posix_fallocate(fd, static_cast<off_t>(offset), static_cast<off_t>(length));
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

// The file a write reaches, and what stands there now.
struct Target {
  std::string path;
  bool exists = false;
  struct stat info {};
};

// Finds the file that a write of path reaches. Refused: a device, a pipe or a folder there, which
// a rename would put a plain file in place of; and an existing file that the user may not write,
// since the rename needs only the folder's permission and would replace a file the user made
// read-only all the same.
int Reach(const std::string& path, Target* target) {
  if (const int error = ResolveLinks(path, &target->path); error != 0) return error;
  if (::stat(target->path.c_str(), &target->info) != 0) return errno == ENOENT ? 0 : errno;
  target->exists = true;
  if (const int error = RegularOnly(target->info); error != 0) return error;
  return ::access(target->path.c_str(), W_OK) == 0 ? 0 : errno;
}

// --- The file's lock ------------------------------------------------------------------------------

// The files whose locks this thread holds. A second lock of a file that the process holds already
// would wait for the first for ever, so a write inside a change of the same file takes it at once.
struct HeldFile {
  unsigned long long device;
  unsigned long long inode;
};
thread_local std::vector<HeldFile> heldFiles;

bool HeldHere(const struct stat& info) {
  return std::any_of(heldFiles.begin(), heldFiles.end(), [&info](const HeldFile& held) {
    return held.device == info.st_dev && held.inode == info.st_ino;
  });
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

constexpr std::chrono::milliseconds kLockPoll{5};

// Takes the lock of the open file fd, waiting until deadline at most; the error number or 0.
int WaitForLock(int fd, std::chrono::steady_clock::time_point deadline) {
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return 0;
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) return errno;
    if (std::chrono::steady_clock::now() >= deadline) return kBusyError;
    std::this_thread::sleep_for(kLockPoll);
  }
}

// What the lock of target is held on: the file, or its folder while there is none.
struct LockPlace {
  std::string path;
  struct stat info {};
  bool folder = false;
};

int PlaceOfLock(const std::string& target, LockPlace* place) {
  if (::stat(target.c_str(), &place->info) == 0) {
    place->path = target;
    place->folder = false;
    return RegularOnly(place->info);
  }
  if (errno != ENOENT) return errno;
  const std::string folder = FolderOf(target);
  place->path = folder.empty() ? "." : folder;
  place->folder = true;
  return ::stat(place->path.c_str(), &place->info) == 0 ? 0 : errno;
}

// Opens the place to hold its lock on; a file that may be written but not read will do too.
int OpenPlace(const LockPlace& place, int* fd) {
  const int flags = O_NONBLOCK | O_CLOEXEC | (place.folder ? O_DIRECTORY : 0);
  *fd = ::open(place.path.c_str(), O_RDONLY | flags);
  if (*fd < 0 && errno == EACCES && !place.folder) *fd = ::open(place.path.c_str(), O_WRONLY | flags);
  if (*fd < 0) return errno;
  struct stat opened {};
  if (::fstat(*fd, &opened) == 0 && SameFile(opened, place.info)) return 0;
  // Another file came in its place between the look and the open.
  ::close(*fd);
  *fd = -1;
  return 0;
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

// A writer holds a lock on its temporary while the temporary is open, so another writer clears
// only what a write that died left behind.
int LockTemporary(int fd) {
  while (::flock(fd, LOCK_EX) != 0) {
    if (errno != EINTR) return errno;
  }
  return 0;
}

// Removes the regular file at path when no writer holds it.
void RemoveIfAbandoned(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  struct stat opened {};
  struct stat named {};
  if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
      ::lstat(path.c_str(), &named) == 0 && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino) {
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
  if (error == 0 && ::flock(*fd, LOCK_EX | LOCK_NB) != 0) error = errno == EWOULDBLOCK ? EBUSY : errno;
  if (error == 0 && ::ftruncate(*fd, 0) != 0) error = errno;
  if (error != 0) {
    ::close(*fd);
    *fd = -1;
  }
  return error;
}

// The file itself, opened for writing where it stands.
int OpenInPlace(const Target& target, int* fd) {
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
int WriteInPlace(const Target& target, std::string_view bytes) {
  int fd = -1;
  if (const int error = OpenInPlace(target, &fd); error != 0) return error;
  int error = Reserve(fd, 0, static_cast<long long>(bytes.size()));
  if (error == 0) error = WriteAll(fd, bytes);
  if (error == 0 && ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) error = errno;
  return SyncAndClose(fd, error);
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
  if (const int error = Reach(path, &target); error != 0) return Failed(error);
  // A rename cannot carry the scratch file to a target in another folder, which may lie on
  // another file system.
  const bool useScratch = scratch != nullptr && FolderOf(*scratch) == FolderOf(target.path);
  if (scratch != nullptr && !useScratch) RemoveIfAbandoned(*scratch);
  ClearLeftovers(target.path);
  std::string temp;
  int fd = -1;
  const int opened = useScratch ? OpenScratch(temp = *scratch, &fd) : OpenTemporary(target.path, &temp, &fd);
  if (opened != 0) {
    if (TakesNoNewFiles(opened, target)) return Done(WriteInPlace(target, bytes));
    return Failed(opened);
  }
  GivePermissions(fd, target, useScratch);
  if (const int error = PutInPlace(fd, WriteAll(fd, bytes), temp, target.path); error != 0) {
    // A half-written temporary is of no use to anyone.
    ::unlink(temp.c_str());
    // A scratch file left from before may stand in a folder that takes no new names since.
    if (TakesNoNewFiles(error, target)) return Done(WriteInPlace(target, bytes));
    return Failed(error);
  }
  return Done(0);
}

}  // namespace

FileReadResult ReadFileStart(const std::string& path, std::size_t maxBytes) {
  FileReadResult result;
  const auto fail = [&result](std::string error) {
    result.error = std::move(error);
    return result;
  };
  // Looked at before it is opened: opening a device may do something of its own.
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    result.missing = errno == ENOENT;
    return fail(ErrnoText(errno));
  }
  if (!S_ISREG(info.st_mode)) return fail(kNotRegular);
  // O_NONBLOCK: a pipe put in the file's place since would otherwise wait for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    result.missing = errno == ENOENT;
    return fail(ErrnoText(errno));
  }
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return fail(kNotRegular);
  }
  // Read straight into a string of the file's size: one copy of the file in memory.
  std::string& text = result.text;
  text.resize(std::min(maxBytes, static_cast<std::size_t>(std::max<off_t>(info.st_size, 0))));
  std::size_t got = 0;
  ssize_t n = 1;
  while (got < text.size() && (n = ReadSome(fd, text.data() + got, text.size() - got)) > 0) got += static_cast<std::size_t>(n);
  text.resize(got);
  // The file may have grown since it was looked at; it is read to its end all the same.
  char more[8192];
  while (n > 0 && text.size() < maxBytes && (n = ReadSome(fd, more, std::min(sizeof more, maxBytes - text.size()))) > 0) {
    text.append(more, static_cast<std::size_t>(n));
  }
  const int error = n < 0 ? errno : 0;
  ::close(fd);
  if (error != 0) {
    text.clear();
    return fail(ErrnoText(error));
  }
  result.ok = true;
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

FileWriteResult FileLock::Take(const std::string& path, std::chrono::milliseconds wait) {
  Release();
  std::string target;
  if (const int error = ResolveLinks(path, &target); error != 0) return Failed(error);
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (bool first = true;; first = false) {
    // A name that keeps standing for new files is given up on like a lock kept too long.
    if (!first && std::chrono::steady_clock::now() >= deadline) return Failed(kBusyError);
    LockPlace place;
    if (const int error = PlaceOfLock(target, &place); error != 0) return Failed(error);
    if (HeldHere(place.info)) return Done(0);
    int fd = -1;
    if (const int error = OpenPlace(place, &fd); error != 0) return Failed(error);
    if (fd < 0) continue;
    if (const int error = WaitForLock(fd, deadline); error != 0) {
      ::close(fd);
      return Failed(error);
    }
    // While this waited, the holder may have put a new file in the name's place, or made the file
    // that was missing: the lock of the old one guards nothing then.
    LockPlace now;
    if (PlaceOfLock(target, &now) == 0 && now.folder == place.folder && SameFile(now.info, place.info)) {
      fd_ = fd;
      device_ = place.info.st_dev;
      inode_ = place.info.st_ino;
      heldFiles.push_back({device_, inode_});
      return Done(0);
    }
    ::close(fd);
  }
}

void FileLock::Release() {
  if (fd_ < 0) return;
  const auto held = std::find_if(heldFiles.begin(), heldFiles.end(), [this](const HeldFile& file) {
    return file.device == device_ && file.inode == inode_;
  });
  if (held != heldFiles.end()) heldFiles.erase(held);
  ::close(fd_);
  fd_ = -1;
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
    ::close(fd_);
    fd_ = -1;
  }
  lock_.Release();
}

FileWriteResult AppendRun::Start(const std::string& path, std::string* contents) {
  Abandon();
  contents->clear();
  FileWriteResult started = lock_.Take(path);
  if (started.ok) started = Begin(path, contents);
  if (!started.ok) lock_.Release();
  return started;
}

FileWriteResult AppendRun::Begin(const std::string& path, std::string* contents) {
  Target target;
  if (const int error = Reach(path, &target); error != 0) return Failed(error);
  if (target.exists) {
    FileReadResult old = ReadWholeFile(target.path);
    if (!old.ok) return FileWriteResult{false, old.error, old.missing ? ENOENT : EIO};
    *contents = std::move(old.text);
  }
  ClearLeftovers(target.path);
  int fd = -1;
  std::string temp;
  const int opened = OpenTemporary(target.path, &temp, &fd);
  inPlace_ = opened != 0 && TakesNoNewFiles(opened, target);
  if (inPlace_) {
    if (const int error = OpenInPlace(target, &fd); error != 0) return Failed(error);
    const off_t end = ::lseek(fd, 0, SEEK_END);
    if (end < 0) {
      const int error = errno;
      ::close(fd);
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
  int error = inPlace_ ? Reserve(fd_, length_, static_cast<long long>(bytes.size())) : 0;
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
    error = SyncAndClose(fd, 0);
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
