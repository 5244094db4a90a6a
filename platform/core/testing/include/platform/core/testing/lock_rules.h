#pragma once

// The lock rules of file systems other than a local disk, as flock(2) gives them, and a file system
// that cannot reserve room for a file, for tests. A test program built with lock_rules.cpp makes
// every flock, read, write and reservation of room of its own go through these stand-ins, which
// apply the rules in force and then call the system's own. With no rules set (a local disk), they
// change nothing.

#include <cerrno>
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
  // A file system that keeps no locks: flock fails, with ENOLCK or the error number given.
  kNoLocks,
};

// While it lives, the rules are in force in this process, and in the processes it starts after.
class FileSystemRules {
 public:
  // noLocksError: what flock fails with under kNoLocks.
  explicit FileSystemRules(LockRules rules, int noLocksError = ENOLCK);
  ~FileSystemRules();
  FileSystemRules(const FileSystemRules&) = delete;
  FileSystemRules& operator=(const FileSystemRules&) = delete;

 private:
  LockRules before_;
  int beforeError_;
};

// While it lives, the file system cannot reserve room for a file (ext2, NFS before 4.2): fallocate
// fails with EOPNOTSUPP, and posix_fallocate does what the C library then does: it reads the part
// of the range within the file (EBADF on a descriptor open for writing alone) and writes zeros past
// its end, which a disk that fills up midway (testing::FailingWrites) leaves there.
class WithoutFallocate {
 public:
  WithoutFallocate();
  ~WithoutFallocate();
  WithoutFallocate(const WithoutFallocate&) = delete;
  WithoutFallocate& operator=(const WithoutFallocate&) = delete;

 private:
  bool before_;
};

// Watches the program's calls while it lives: afterLock after each flock, with the descriptor and
// what flock gave (0, or -1 with the error number in errno as it stays); beforeWrite before each
// write to a regular file; afterRead after each read of a regular file, with what read gave (the
// count, or -1 with the error number in errno). A test makes something happen at a given moment
// with them, as another program or a kill would.
class CallWatch {
 public:
  CallWatch(std::function<void(int fd, int result)> afterLock, std::function<void(int fd)> beforeWrite,
            std::function<void(int fd, long result)> afterRead = nullptr);
  ~CallWatch();
  CallWatch(const CallWatch&) = delete;
  CallWatch& operator=(const CallWatch&) = delete;
};

}  // namespace platform::testing
