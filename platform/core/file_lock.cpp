#include "platform/core/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <thread>
#include <vector>

#include "file_system.h"

namespace platform {

using detail::Done;
using detail::Failed;
using detail::FolderOf;
using detail::kBusyError;
using detail::LockTry;
using detail::RegularOnly;
using detail::SameFile;

namespace detail {

LockTry TryLock(int fd, int* error) {
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return LockTry::kHeld;
    switch (errno) {
      case EINTR:
        continue;
      // SMB answers another holder's lock with a refusal, as a byte-range lock of fcntl(2) may.
      case EWOULDBLOCK:
      case EACCES:
        return LockTry::kBusy;
      // NFS places an exclusive lock only through a descriptor open for writing; a folder, or a
      // file the user may only read, has none. The others: a file system with no locks at all.
      case EBADF:
      case EINVAL:
      case ENOLCK:
      case EOPNOTSUPP:
      case ENOSYS:
        return LockTry::kNoLocks;
      default:
        *error = errno;
        return LockTry::kFailed;
    }
  }
}

}  // namespace detail

namespace {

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

// The files whose locks this thread holds, and the descriptors that hold them (-1 for a folder's).
// A second lock of a file that the process holds already would wait for the first for ever, so a
// write inside a change of the same file takes it at once, and writes through the same descriptor.
struct HeldFile {
  unsigned long long device;
  unsigned long long inode;
  int fd;
  int access;
};
thread_local std::vector<HeldFile> heldFiles;

const HeldFile* HeldHere(const struct stat& info) {
  const auto held = std::find_if(heldFiles.begin(), heldFiles.end(), [&info](const HeldFile& file) {
    return file.device == info.st_dev && file.inode == info.st_ino;
  });
  return held == heldFiles.end() ? nullptr : &*held;
}

constexpr std::chrono::milliseconds kLockPoll{5};

// Takes the lock of the open file fd, waiting until deadline at most; another holder past it
// fails with kBusyError.
LockTry WaitForLock(int fd, std::chrono::steady_clock::time_point deadline, int* error) {
  for (;;) {
    const LockTry tried = detail::TryLock(fd, error);
    if (tried != LockTry::kBusy) return tried;
    if (std::chrono::steady_clock::now() >= deadline) {
      *error = kBusyError;
      return LockTry::kFailed;
    }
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

// Whether an open may try again with less access.
bool OpenRefused(int error) { return error == EACCES || error == EPERM || error == EROFS || error == ETXTBSY; }

// Opens the place to hold its lock on: a file for reading and writing wherever the user may (the
// lock of NFS needs a descriptor open for writing, that of SMB lets no other read or write), else
// for writing or for reading alone. The error number; 0 with fd -1 when another file came in its
// place since it was looked at.
int OpenPlace(const LockPlace& place, int* fd, int* access) {
  constexpr int kFlags = O_NONBLOCK | O_CLOEXEC;
  if (place.folder) {
    *access = O_RDONLY;
    *fd = ::open(place.path.c_str(), O_RDONLY | O_DIRECTORY | kFlags);
  } else {
    for (const int mode : {O_RDWR, O_WRONLY, O_RDONLY}) {
      *access = mode;
      *fd = ::open(place.path.c_str(), mode | kFlags);
      if (*fd >= 0 || !OpenRefused(errno)) break;
    }
  }
  if (*fd < 0) return errno == ENOENT ? 0 : errno;
  struct stat opened {};
  if (::fstat(*fd, &opened) == 0 && SameFile(opened, place.info)) return 0;
  ::close(*fd);
  *fd = -1;
  return 0;
}

// Whether path still reaches target, and target is still the place whose lock is held.
bool StillReaches(const std::string& path, const std::string& target, const LockPlace& place) {
  std::string now;
  LockPlace at;
  return ResolveLinks(path, &now) == 0 && now == target && PlaceOfLock(now, &at) == 0 && at.folder == place.folder &&
         SameFile(at.info, place.info);
}

}  // namespace

FileWriteResult FileLock::Take(const std::string& path, std::chrono::milliseconds wait) {
  Release();
  path_.clear();
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (bool first = true;; first = false) {
    // A name that keeps standing for new files is given up on like a lock kept too long.
    if (!first && std::chrono::steady_clock::now() >= deadline) return Failed(kBusyError);
    if (const int error = ResolveLinks(path, &path_); error != 0) return Failed(error);
    LockPlace place;
    if (const int error = PlaceOfLock(path_, &place); error != 0) return Failed(error);
    if (const HeldFile* held = HeldHere(place.info)) {
      fileFd_ = held->fd;
      access_ = held->access;
      return Done(0);
    }
    int fd = -1;
    int access = 0;
    const int opened = OpenPlace(place, &fd, &access);
    // A place the user may not open keeps no lock: a folder that cannot be listed, or a file that
    // cannot be read or written, which the write itself then refuses.
    if (opened == EACCES || opened == EPERM) return Done(0);
    if (opened != 0) return Failed(opened);
    if (fd < 0) continue;
    int error = 0;
    const LockTry locked = WaitForLock(fd, deadline, &error);
    if (locked != LockTry::kHeld) {
      ::close(fd);
      return locked == LockTry::kNoLocks ? Done(0) : Failed(error);
    }
    // While this waited, the holder may have put a new file in the name's place or made the file
    // that was missing, or a link on the way may point elsewhere now: the lock of the old one
    // guards nothing then.
    if (!StillReaches(path, path_, place)) {
      ::close(fd);
      continue;
    }
    lockFd_ = fd;
    fileFd_ = place.folder ? -1 : fd;
    access_ = access;
    device_ = place.info.st_dev;
    inode_ = place.info.st_ino;
    heldFiles.push_back({device_, inode_, fileFd_, access_});
    return Done(0);
  }
}

void FileLock::Release() {
  if (lockFd_ >= 0) {
    const auto held = std::find_if(heldFiles.begin(), heldFiles.end(), [this](const HeldFile& file) {
      return file.device == device_ && file.inode == inode_;
    });
    if (held != heldFiles.end()) heldFiles.erase(held);
    ::close(lockFd_);
    lockFd_ = -1;
  }
  fileFd_ = -1;
  access_ = 0;
}

int FileLock::ReadDescriptor() const { return access_ == O_WRONLY ? -1 : fileFd_; }

int FileLock::WriteDescriptor() const { return access_ == O_RDONLY ? -1 : fileFd_; }

}  // namespace platform
