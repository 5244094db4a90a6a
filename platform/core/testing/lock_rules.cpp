// Stand-ins of flock, read, write and the reservations of room that apply the rules of a file
// system (lock_rules.h).
// Defined in the test program itself, they come before the C library's, which they call through
// dlsym(RTLD_NEXT).

#include "platform/core/testing/lock_rules.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

namespace platform::testing {

namespace {

LockRules rulesInForce = LockRules::kLocal;
int noLocksError = ENOLCK;
bool withoutFallocate = false;
std::function<void(int, int)> watchLock;
std::function<void(int)> watchWrite;
std::function<void(int, long)> watchRead;

template <typename Call>
Call Real(const char* name) {
  return reinterpret_cast<Call>(::dlsym(RTLD_NEXT, name));
}

int RealFlock(int fd, int operation) {
  static const auto call = Real<int (*)(int, int)>("flock");
  return call(fd, operation);
}

bool IsRegular(int fd) {
  struct stat info {};
  return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

// Whether the open file description of fd holds a lock: the system lists the locks of each.
bool HoldsLock(int fd) {
  const std::string name = "/proc/self/fdinfo/" + std::to_string(fd);
  FILE* info = std::fopen(name.c_str(), "re");
  if (info == nullptr) return false;
  char line[256];
  bool holds = false;
  while (!holds && std::fgets(line, sizeof line, info) != nullptr) holds = std::strncmp(line, "lock:", 5) == 0;
  std::fclose(info);
  return holds;
}

// Whether any descriptor, of this program or another, holds the exclusive lock of fd's file.
bool LockedByAny(int fd) {
  const std::string name = "/proc/self/fd/" + std::to_string(fd);
  const int probe = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (probe < 0) return false;
  const bool locked = RealFlock(probe, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  // Closing the probe lets go of the shared lock it may have taken.
  ::close(probe);
  return locked;
}

bool RefusedBySmb(int fd) {
  if (rulesInForce != LockRules::kSmb || !IsRegular(fd)) return false;
  const int saved = errno;
  const bool refused = !HoldsLock(fd) && LockedByAny(fd);
  errno = saved;
  return refused;
}

int Flock(int fd, int operation) {
  switch (rulesInForce) {
    case LockRules::kLocal:
      return RealFlock(fd, operation);
    case LockRules::kNfs:
      if ((operation & LOCK_EX) != 0 && IsRegular(fd) && (::fcntl(fd, F_GETFL) & O_ACCMODE) == O_RDONLY) {
        errno = EBADF;
        return -1;
      }
      return RealFlock(fd, operation);
    case LockRules::kSmb: {
      const int result = RealFlock(fd, operation);
      if (result != 0 && errno == EWOULDBLOCK) errno = EACCES;
      return result;
    }
    case LockRules::kNoLocks:
      errno = noLocksError;
      return -1;
  }
  return RealFlock(fd, operation);
}

// What posix_fallocate does where the file system cannot reserve room: it reads the range within
// the file, which a descriptor open for writing alone refuses, and writes zeros past the end of the
// file to the end of the range, left there when a write fails; the error number or 0.
int ZerosPastTheEnd(int fd, off_t offset, off_t length) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) return errno;
  if (offset < info.st_size && (::fcntl(fd, F_GETFL) & O_ACCMODE) == O_WRONLY) return EBADF;
  static const char zeros[16] = {};
  for (off_t at = std::max(offset, info.st_size); at < offset + length;) {
    const ssize_t n = ::pwrite(fd, zeros, static_cast<std::size_t>(std::min<off_t>(sizeof zeros, offset + length - at)), at);
    if (n < 0) return errno;
    at += n;
  }
  return 0;
}

int Fallocate(int fd, int mode, off_t offset, off_t length) {
  static const auto call = Real<int (*)(int, int, off_t, off_t)>("fallocate");
  if (!withoutFallocate) return call(fd, mode, offset, length);
  errno = EOPNOTSUPP;
  return -1;
}

int PosixFallocate(int fd, off_t offset, off_t length) {
  static const auto call = Real<int (*)(int, off_t, off_t)>("posix_fallocate");
  return withoutFallocate ? ZerosPastTheEnd(fd, offset, length) : call(fd, offset, length);
}

}  // namespace

FileSystemRules::FileSystemRules(LockRules rules, int error)
    : before_(std::exchange(rulesInForce, rules)), beforeError_(std::exchange(noLocksError, error)) {}

FileSystemRules::~FileSystemRules() {
  rulesInForce = before_;
  noLocksError = beforeError_;
}

WithoutFallocate::WithoutFallocate() : before_(std::exchange(withoutFallocate, true)) {}

WithoutFallocate::~WithoutFallocate() { withoutFallocate = before_; }

CallWatch::CallWatch(std::function<void(int, int)> afterLock, std::function<void(int)> beforeWrite,
                     std::function<void(int, long)> afterRead) {
  watchLock = std::move(afterLock);
  watchWrite = std::move(beforeWrite);
  watchRead = std::move(afterRead);
}

CallWatch::~CallWatch() {
  watchLock = nullptr;
  watchWrite = nullptr;
  watchRead = nullptr;
}

}  // namespace platform::testing

using platform::testing::RefusedBySmb;

extern "C" int flock(int fd, int operation) {
  const int result = platform::testing::Flock(fd, operation);
  if (platform::testing::watchLock) {
    const int error = errno;
    platform::testing::watchLock(fd, result);
    errno = error;
  }
  return result;
}

extern "C" ssize_t read(int fd, void* buffer, size_t size) {
  static const auto call = platform::testing::Real<ssize_t (*)(int, void*, size_t)>("read");
  ssize_t result = -1;
  if (RefusedBySmb(fd)) {
    errno = EACCES;
  } else {
    result = call(fd, buffer, size);
  }
  if (platform::testing::watchRead) {
    const int error = errno;
    if (platform::testing::IsRegular(fd)) platform::testing::watchRead(fd, static_cast<long>(result));
    errno = error;
  }
  return result;
}

extern "C" ssize_t write(int fd, const void* buffer, size_t size) {
  static const auto call = platform::testing::Real<ssize_t (*)(int, const void*, size_t)>("write");
  if (platform::testing::watchWrite && platform::testing::IsRegular(fd)) platform::testing::watchWrite(fd);
  if (RefusedBySmb(fd)) {
    errno = EACCES;
    return -1;
  }
  return call(fd, buffer, size);
}

// Under either name, which the headers pick by the size of off_t.
extern "C" int fallocate(int fd, int mode, off_t offset, off_t length) {
  return platform::testing::Fallocate(fd, mode, offset, length);
}

extern "C" int fallocate64(int fd, int mode, off_t offset, off_t length) {
  return platform::testing::Fallocate(fd, mode, offset, length);
}

extern "C" int posix_fallocate(int fd, off_t offset, off_t length) {
  return platform::testing::PosixFallocate(fd, offset, length);
}

extern "C" int posix_fallocate64(int fd, off_t offset, off_t length) {
  return platform::testing::PosixFallocate(fd, offset, length);
}
