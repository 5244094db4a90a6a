#pragma once

// The lock of one file. Changes made at the same time by several programs, or by several copies of
// one, take it in turn, so that none of them undoes another: a change that reads the file and puts
// a new one in its place holds it from before its read until its result is in place, and the
// writes of file_io.h take it themselves for as long as they run (at once where this thread holds
// it already). Readers do not take it; where it is mandatory (SMB below), a reader that it refuses
// waits for it (file_io.h).
//
// It is an flock(2) lock, held on the file itself, or on its folder while the file is missing, and
// taken again when the name has come to stand for another file by the time it is held (a
// replacement by rename, a file made meanwhile, a link pointed elsewhere). So it holds in a folder
// that takes no new files too, and leaves nothing behind.
//
// File systems differ in their locks, and a change must work on each as it would without a lock:
// - NFS emulates flock with byte-range locks, which an exclusive lock takes only on a descriptor
//   open for writing: the file is opened for writing wherever the user may.
// - SMB (Linux 5.5 on) makes the lock mandatory: no other descriptor may read or write the locked
//   file, the holder's own included. The lock's descriptor serves the change's reads and writes in
//   place (ReadDescriptor, WriteDescriptor), and another holder's refusal counts as busy.
// - Where the file system keeps no locks at all, or the lock's place cannot be opened (a folder the
//   user may write and enter but not list), the change goes on without a lock, as before there was
//   one: a write that works is worth more than the rare clash the lock keeps out.

#include <chrono>
#include <string>

#include "platform/core/file_result.h"

namespace platform {

class FileLock {
 public:
  // How long a change waits for another program's to end before it gives up.
  static constexpr std::chrono::milliseconds kWait{5000};

  FileLock() = default;
  ~FileLock() { Release(); }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  // Takes the lock of the file that path reaches, through any symbolic links. Fails when another
  // holder keeps it past wait (EWOULDBLOCK), and for what no write may reach (a folder, a pipe).
  FileWriteResult Take(const std::string& path, std::chrono::milliseconds wait = kWait);
  // Lets go of the lock; where this thread held it before Take, it stays held.
  void Release();

  // The file that the path given to Take reached, its links followed when the lock was had: what
  // a change under the lock reads and writes, wherever the links point since.
  const std::string& Path() const { return path_; }
  // The descriptor that holds the lock of the file, open for reading or for writing; -1 where
  // there is none of that kind (the lock is held on the folder, or on nothing). Closed by Release.
  int ReadDescriptor() const;
  int WriteDescriptor() const;

 private:
  std::string path_;
  // The open file or folder whose lock this holds; -1 where this thread held it before, or none.
  int lockFd_ = -1;
  // The file's descriptor that holds its lock, this one's or the thread's earlier one, and how it
  // is open (O_RDWR, O_WRONLY, O_RDONLY).
  int fileFd_ = -1;
  int access_ = 0;
  unsigned long long device_ = 0;
  unsigned long long inode_ = 0;
};

}  // namespace platform
