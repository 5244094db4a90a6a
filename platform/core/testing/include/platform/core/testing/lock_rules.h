#pragma once

// The lock rules of file systems other than a local disk, as flock(2) gives them, for tests. A test
// program built with lock_rules.cpp makes every flock, read and write of its own go through these
// stand-ins, which apply the rules in force and then call the system's own. With no rules set
// (a local disk), they change nothing.

#include <functional>

namespace platform::testing {

enum class LockRules {
  // A local disk: the system's own calls.
  kLocal,
  // NFS: flock is emulated with byte-range locks on the whole file, so an exclusive lock of a file
  // needs a descriptor open for writing (EBADF otherwise). Folders keep their locks local.
  kNfs,
  // SMB from Linux 5.5: the lock is mandatory. A read or write of a locked file through any
  // descriptor but the one that holds the lock fails with EACCES, the holder's other descriptors
  // included; a lock that another holds refuses with EACCES, as a byte-range lock does.
  kSmb,
  // A file system that keeps no locks: flock fails with ENOLCK.
  kNoLocks,
};

// While it lives, the rules are in force in this process, and in the processes it starts after.
class FileSystemRules {
 public:
  explicit FileSystemRules(LockRules rules);
  ~FileSystemRules();
  FileSystemRules(const FileSystemRules&) = delete;
  FileSystemRules& operator=(const FileSystemRules&) = delete;

 private:
  LockRules before_;
};

// Watches the program's calls while it lives: afterLock after each flock, with the descriptor and
// what flock gave (0, or -1 with the error number in errno as it stays); beforeWrite before each
// write to a regular file. A test makes something happen at a given moment with them, as another
// program or a kill would.
class CallWatch {
 public:
  CallWatch(std::function<void(int fd, int result)> afterLock, std::function<void(int fd)> beforeWrite);
  ~CallWatch();
  CallWatch(const CallWatch&) = delete;
  CallWatch& operator=(const CallWatch&) = delete;
};

}  // namespace platform::testing
