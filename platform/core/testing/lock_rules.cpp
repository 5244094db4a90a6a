// Stand-ins of flock, read and write that apply the lock rules of a file system (lock_rules.h).
// Defined in the test program itself, they come before the C library's, which they call through
// dlsym(RTLD_NEXT).

#include "platform/core/testing/lock_rules.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

namespace platform::testing {

namespace {

LockRules rulesInForce = LockRules::kLocal;
std::function<void(int, int)> watchLock;
std::function<void(int)> watchWrite;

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
      errno = ENOLCK;
      return -1;
  }
  return RealFlock(fd, operation);
}

}  // namespace

FileSystemRules::FileSystemRules(LockRules rules) : before_(std::exchange(rulesInForce, rules)) {}

FileSystemRules::~FileSystemRules() { rulesInForce = before_; }

CallWatch::CallWatch(std::function<void(int, int)> afterLock, std::function<void(int)> beforeWrite) {
  watchLock = std::move(afterLock);
  watchWrite = std::move(beforeWrite);
}

CallWatch::~CallWatch() {
  watchLock = nullptr;
  watchWrite = nullptr;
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
  if (RefusedBySmb(fd)) {
    errno = EACCES;
    return -1;
  }
  return call(fd, buffer, size);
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
