#include "platform/core/file_lock.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "file_test_fixture.h"
#include "platform/core/file_io.h"
#include "platform/core/testing/lock_rules.h"
#include "platform/core/testing/scratch_files.h"

namespace platform {
namespace {

using testing::LockRules;

class FileLockTest : public FileIoTest {};

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// The file systems whose locks a change meets; those that keep none say so in more than one way.
const struct {
  const char* what;
  LockRules rules;
  int noLocksError = ENOLCK;
  bool fallocate = true;
} kFileSystems[] = {
    {"a local disk", LockRules::kLocal},
    {"NFS", LockRules::kNfs},
    {"SMB", LockRules::kSmb},
    {"no locks (ENOLCK)", LockRules::kNoLocks, ENOLCK},
    {"no locks (EOPNOTSUPP)", LockRules::kNoLocks, EOPNOTSUPP},
    {"no locks (ENOSYS)", LockRules::kNoLocks, ENOSYS},
    {"no locks (EINVAL)", LockRules::kNoLocks, EINVAL},
    // NFS before 4.2 whose lock service cannot be reached.
    {"no locks and no fallocate", LockRules::kNoLocks, ENOLCK, false},
};

TEST_F(FileLockTest, ALockKeptTooLongByAnotherProgramFailsTheChange) {
  using std::chrono::milliseconds;
  for (const auto& system : kFileSystems) {
    if (system.rules == LockRules::kNoLocks) continue;
    SCOPED_TRACE(system.what);
    const testing::FileSystemRules rules(system.rules);
    Write("a.cfg", "old");
    // Another open of the file stands for another program: its lock keeps this one out.
    const int other = ::open(Path("a.cfg").c_str(), O_RDWR);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);
    FileLock lock;
    const FileWriteResult busy = lock.Take(Path("a.cfg"), milliseconds(20));
    EXPECT_FALSE(busy.ok);
    EXPECT_EQ(busy.errorNumber, EWOULDBLOCK);
    EXPECT_EQ(busy.error, "another program is changing the file");
    ::close(other);

    // A missing file's lock is its folder's.
    const int folder = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_EQ(::flock(folder, LOCK_EX), 0);
    EXPECT_FALSE(lock.Take(Path("new.cfg"), milliseconds(20)).ok);
    ::close(folder);

    // A write inside this thread's own change of the file goes on at once.
    ASSERT_TRUE(lock.Take(Path("a.cfg"), milliseconds(20)).ok);
    EXPECT_TRUE(ReplaceFileAtomically(Path("a.cfg"), "new").ok);
    EXPECT_EQ(Read("a.cfg"), "new");
    lock.Release();
  }
}

// Every kind of change works as it would without a lock on each file system's locks: NFS locks a
// file only through a descriptor open for writing, SMB lets no other descriptor read or write a
// locked file, and some keep no locks at all, nor room reserved. Temporaries that killed writes
// left are cleared wherever a lock tells them from those of running writes.
TEST_F(FileLockTest, EveryChangeWorksOnEachFileSystemsLocks) {
  for (const auto& system : kFileSystems) {
    SCOPED_TRACE(system.what);
    OpenFolder();
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    Write("a.cfg", "a");
    Write("p.txt", "1\r\n");
    Write(".a.cfg.Ab12Cd.tmp", "left by a killed write");
    const testing::FileSystemRules rules(system.rules, system.noLocksError);
    std::optional<testing::WithoutFallocate> without;
    if (!system.fallocate) without.emplace();
    EXPECT_TRUE(ReplaceFileAtomically(Path("new.cfg"), "new").ok);
    EXPECT_TRUE(ReplaceFileAtomically(Path("a.cfg"), "b").ok);
    EXPECT_TRUE(WriteThroughScratch(Path("a.new"), Path("a.cfg"), "c").ok);
    EXPECT_TRUE(AppendToFile(Path("p.txt"), "2\r\n").ok);
    EXPECT_TRUE(AppendToFile(Path("q.txt"), "1\r\n").ok);
    {
      // A change that reads the file before it writes it.
      FileLock lock;
      ASSERT_TRUE(lock.Take(Path("p.txt")).ok);
      const FileReadResult read = ReadHeldFile(lock);
      EXPECT_EQ(read.text, "1\r\n2\r\n") << read.error;
      EXPECT_TRUE(ReplaceFileAtomically(Path("p.txt"), read.text + "3\r\n").ok);
    }
    // The same in place, where the folder takes no new files.
    ShutFolder({"a.cfg", "p.txt"});
    const auto as_user = [this] {
      const testing::AsOrdinaryUser user;
      if (!ReplaceFileAtomically(Path("a.cfg"), "in place").ok) std::_Exit(3);
      if (!AppendToFile(Path("p.txt"), "4\r\n").ok) std::_Exit(4);
      FileLock lock;
      if (!lock.Take(Path("p.txt")).ok) std::_Exit(5);
      const FileReadResult read = ReadHeldFile(lock);
      if (read.text != "1\r\n2\r\n3\r\n4\r\n") std::_Exit(6);
      if (!ReplaceFileAtomically(Path("p.txt"), read.text + "5\r\n").ok) std::_Exit(7);
      std::_Exit(0);
    };
    EXPECT_EXIT(as_user(), ::testing::ExitedWithCode(0), "");
    OpenFolder();
    EXPECT_EQ(Read("a.cfg"), "in place");
    EXPECT_EQ(Read("new.cfg"), "new");
    EXPECT_EQ(Read("p.txt"), "1\r\n2\r\n3\r\n4\r\n5\r\n");
    EXPECT_EQ(Read("q.txt"), "1\r\n");
    std::vector<std::string> left{"a.cfg", "new.cfg", "p.txt", "q.txt"};
    if (system.rules == LockRules::kNoLocks) left.insert(left.begin(), ".a.cfg.Ab12Cd.tmp");
    EXPECT_EQ(Entries(), left);
  }
}

// Where locks are mandatory (SMB), another program's change of a file refuses every read of it
// while it runs: a read waits for the change to end, and reads the file as the change left it.
TEST_F(FileLockTest, AReadThatAnotherProgramsChangeRefusesWaitsForItsEnd) {
  const testing::FileSystemRules rules(LockRules::kSmb);
  Write("a.cfg", "old contents");
  testing::OtherProgramsChange other(Path("a.cfg"), "new");
  bool refused = false;
  const testing::CallWatch watch(nullptr, nullptr, [&](int, long result) {
    if (result < 0 && errno == EACCES && !refused) {
      refused = true;
      other.Release();
    }
  });
  const FileReadResult read = ReadWholeFile(Path("a.cfg"));
  EXPECT_TRUE(refused) << "the read never met the other program's lock";
  EXPECT_TRUE(read.ok) << read.error;
  EXPECT_EQ(read.text, "new");
  EXPECT_TRUE(other.Ended());
}

// A lock that another program keeps past the wait: the file is held, neither missing nor damaged.
TEST_F(FileLockTest, AReadThatAnotherProgramsLockRefusesPastTheWaitTellsTheFileIsHeld) {
  const testing::FileSystemRules rules(LockRules::kSmb);
  Write("a.cfg", "contents");
  testing::OtherProgramsChange other(Path("a.cfg"));
  const FileReadResult read = ReadWholeFile(Path("a.cfg"));
  EXPECT_TRUE(other.Ended());
  EXPECT_FALSE(read.ok);
  EXPECT_TRUE(read.held);
  EXPECT_FALSE(read.missing);
  EXPECT_FALSE(ReadWholeFile(Path("missing.cfg")).held);
}

// A folder that the user may write and enter but not list: the lock of a file missing there cannot
// be had, and the file is made all the same.
TEST_F(FileLockTest, AFolderThatCannotBeListedStillTakesNewFiles) {
  for (const unsigned mode : {0300u, 0333u}) {
    SCOPED_TRACE(mode);
    OpenFolder();
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    Write("a.cfg", "a");
    ::chmod(Path("a.cfg").c_str(), 0666);
    // Root's folder is the ordinary user's, who tries the writes.
    if (::geteuid() == 0) {
      ASSERT_EQ(::chown(dir_.c_str(), testing::AsOrdinaryUser::kNobody, static_cast<gid_t>(-1)), 0);
    }
    ::chmod(dir_.c_str(), mode);
    const auto as_user = [this] {
      const testing::AsOrdinaryUser user;
      if (!ReplaceFileAtomically(Path("b.cfg"), "new").ok) std::_Exit(3);
      if (!AppendToFile(Path("log.txt"), "1\r\n").ok) std::_Exit(4);
      if (!AppendToFile(Path("log.txt"), "2\r\n").ok) std::_Exit(5);
      if (!ReplaceFileAtomically(Path("a.cfg"), "b").ok) std::_Exit(6);
      std::_Exit(0);
    };
    EXPECT_EXIT(as_user(), ::testing::ExitedWithCode(0), "");
    OpenFolder();
    EXPECT_EQ(Read("a.cfg"), "b");
    EXPECT_EQ(Read("b.cfg"), "new");
    EXPECT_EQ(Read("log.txt"), "1\r\n2\r\n");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"a.cfg", "b.cfg", "log.txt"}));
  }
}

// A link on the way to the file comes to point at another file while a change waits for the
// file's lock: the change waits for the lock of the file the link reaches now, and writes that one.
TEST_F(FileLockTest, AChangeWaitsForTheFileALinkPointsToOnceItHasTheLock) {
  Write("a.cfg", "a");
  Write("b.cfg", "b");
  fs::create_symlink("a.cfg", Path("now.cfg"));
  struct stat a {};
  struct stat b {};
  ASSERT_EQ(::stat(Path("a.cfg").c_str(), &a), 0);
  ASSERT_EQ(::stat(Path("b.cfg").c_str(), &b), 0);
  // Other programs hold both files' locks.
  int holdsA = ::open(Path("a.cfg").c_str(), O_RDWR);
  int holdsB = ::open(Path("b.cfg").c_str(), O_RDWR);
  ASSERT_EQ(::flock(holdsA, LOCK_EX), 0);
  ASSERT_EQ(::flock(holdsB, LOCK_EX), 0);
  bool waitedForB = false;
  const testing::CallWatch watch(
      [&](int fd, int result) {
        struct stat tried {};
        if (result == 0 || ::fstat(fd, &tried) != 0) return;
        if (holdsA >= 0 && SameFile(tried, a)) {
          // The change waits for a.cfg: the link is pointed at b.cfg, and a.cfg's holder ends.
          fs::remove(Path("now.cfg"));
          fs::create_symlink("b.cfg", Path("now.cfg"));
          ::close(std::exchange(holdsA, -1));
        } else if (holdsB >= 0 && SameFile(tried, b)) {
          waitedForB = true;
          ::close(std::exchange(holdsB, -1));
        }
      },
      nullptr);
  ASSERT_TRUE(ReplaceFileAtomically(Path("now.cfg"), "new").ok);
  EXPECT_TRUE(waitedForB) << "b.cfg was written while another program held its lock";
  EXPECT_EQ(Read("a.cfg"), "a");
  EXPECT_EQ(Read("b.cfg"), "new");
  EXPECT_TRUE(fs::is_symlink(Path("now.cfg")));
}

}  // namespace
}  // namespace platform
