#include "platform/core/file_io.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "file_test_fixture.h"
#include "platform/core/testing/lock_rules.h"
#include "platform/core/testing/scratch_files.h"

namespace platform {
namespace {

using testing::FailingWrites;

TEST_F(FileIoTest, ReadsTheWholeFileAndTellsAMissingOneFromAnUnreadableOne) {
  const std::string bytes("line 1\r\nline\0 2\n\xff", 17);
  Write("a.cfg", bytes);
  const FileReadResult read = ReadWholeFile(Path("a.cfg"));
  EXPECT_TRUE(read.ok);
  EXPECT_EQ(read.text, bytes);

  const FileReadResult missing = ReadWholeFile(Path("missing.cfg"));
  EXPECT_FALSE(missing.ok);
  EXPECT_TRUE(missing.missing);
  EXPECT_FALSE(missing.error.empty());

  fs::create_directory(Path("folder"));
  const FileReadResult folder = ReadWholeFile(Path("folder"));
  EXPECT_FALSE(folder.ok);
  EXPECT_FALSE(folder.missing);
}

TEST(SplitLines, EitherLineEndAndNoEmptyLastLine) {
  const struct {
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},
      {"one", {"one"}},
      {"one\r\ntwo\n", {"one", "two"}},
      {"one\n\r\nthree", {"one", "", "three"}},
      {"\r\n", {""}},
      {"a\rb\r\n", {"a\rb"}},  // a lone CR is no line end
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SplitLines(c.text), c.lines) << c.text;
    EXPECT_EQ(Lines(c.text).size(), c.lines.size()) << c.text;
    EXPECT_EQ(Lines(c.text).front(), c.lines.empty() ? "" : c.lines.front()) << c.text;
  }
  EXPECT_EQ(SplitLines("one\ntwo\nthree", 2), (std::vector<std::string>{"one", "two"}));
  auto second = std::next(Lines("one\r\ntwo\nthree").begin());
  EXPECT_EQ(second.Rest(), "two\nthree");
}

TEST_F(FileIoTest, ReplacingKeepsThePermissionsAndLeavesNoTemporary) {
  Write("a.cfg", "old contents");
  ::chmod(Path("a.cfg").c_str(), 0640);
  ASSERT_TRUE(ReplaceFileAtomically(Path("a.cfg"), "new").ok);
  EXPECT_EQ(Read("a.cfg"), "new");
  EXPECT_EQ(Mode(Path("a.cfg")), 0640u);

  ASSERT_TRUE(ReplaceFileAtomically(Path("b.cfg"), "fresh").ok);
  EXPECT_EQ(Read("b.cfg"), "fresh");
  EXPECT_EQ(Mode(Path("b.cfg")), 0644u);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"a.cfg", "b.cfg"}));
}

TEST_F(FileIoTest, AFailedReplacementLeavesTheOldFileWholeAndNoTemporary) {
  Write("a.cfg", "old");
  {
    FailingWrites failing;
    const FileWriteResult result = ReplaceFileAtomically(Path("a.cfg"), "much longer contents");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.errorNumber, EFBIG);
    EXPECT_FALSE(result.error.empty());
  }
  EXPECT_EQ(Read("a.cfg"), "old");

  fs::create_directory(Path("folder"));
  EXPECT_FALSE(ReplaceFileAtomically(Path("folder"), "x").ok);
  EXPECT_TRUE(fs::is_directory(Path("folder")));
  EXPECT_FALSE(ReplaceFileAtomically(Path("no such folder/a.cfg"), "x").ok);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"a.cfg", "folder"}));
}

TEST_F(FileIoTest, AReadOnlyFileIsNeverReplaced) {
  Write("a.cfg", "kept");
  ::chmod(Path("a.cfg").c_str(), 0444);
  // The folder lets anyone rename files in it, which is all that replacing a file takes.
  fs::permissions(dir_, fs::perms::all);
  // Root may write any file, so the writes are tried by an ordinary user.
  const auto as_user = [this] {
    const testing::AsOrdinaryUser user;
    const FileWriteResult replaced = ReplaceFileAtomically(Path("a.cfg"), "new");
    const FileWriteResult through = WriteThroughScratch(Path("a.new"), Path("a.cfg"), "new");
    const bool refused = !replaced.ok && replaced.errorNumber == EACCES && !through.ok && through.errorNumber == EACCES;
    std::_Exit(refused ? 0 : 1);
  };
  EXPECT_EXIT(as_user(), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(Read("a.cfg"), "kept");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"a.cfg"}));
}

TEST_F(FileIoTest, WritingThroughTheScratchFileEndsWithTheScratchRenamed) {
  Write("all.col", "old");
  Write("all.new", "left from an earlier run");
  ASSERT_TRUE(WriteThroughScratch(Path("all.new"), Path("all.col"), "new schemes").ok);
  EXPECT_EQ(Read("all.col"), "new schemes");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"all.col"}));
}

TEST_F(FileIoTest, ALinkPlantedAtTheScratchNameRedirectsNothing) {
  Write("elsewhere", "untouched");
  Write("all.col", "old");
  fs::create_symlink(Path("elsewhere"), Path("all.new"));
  EXPECT_FALSE(WriteThroughScratch(Path("all.new"), Path("all.col"), "new").ok);
  EXPECT_EQ(Read("elsewhere"), "untouched");
  EXPECT_EQ(Read("all.col"), "old");
}

TEST_F(FileIoTest, AWriteThroughALinkReplacesItsTargetAndTheLinkStays) {
  const std::function<FileWriteResult()> writers[] = {
      [this] { return ReplaceFileAtomically(Path("a.cfg"), "new"); },
      [this] { return WriteThroughScratch(Path("a.new"), Path("a.cfg"), "new"); },
  };
  const struct {
    const char* what;
    std::vector<std::pair<std::string, std::string>> links;  // name, what it points to
    std::string target;
  } cases[] = {
      {"beside it", {{"a.cfg", "b.cfg"}}, "b.cfg"},
      {"in a subfolder", {{"a.cfg", "sub/b.cfg"}}, "sub/b.cfg"},
      {"by an absolute path", {{"a.cfg", "ABS/sub/b.cfg"}}, "sub/b.cfg"},
      {"through a second link", {{"a.cfg", "c.lnk"}, {"c.lnk", "sub/b.cfg"}}, "sub/b.cfg"},
      {"not there yet", {{"a.cfg", "sub/new.cfg"}}, "sub/new.cfg"},
  };
  for (const auto& write : writers) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.what);
      fs::remove_all(dir_);
      fs::create_directories(Path("sub"));
      Write("b.cfg", "old");
      Write("sub/b.cfg", "old");
      ::chmod(Path("sub/b.cfg").c_str(), 0640);
      for (const auto& [name, to] : c.links) {
        fs::create_symlink(to.rfind("ABS/", 0) == 0 ? Path(to.substr(4)) : to, Path(name));
      }
      const std::vector<std::string> before = AllEntries();

      ASSERT_TRUE(write().ok);
      EXPECT_EQ(Read(c.target), "new");
      for (const auto& [name, to] : c.links) EXPECT_TRUE(fs::is_symlink(Path(name))) << name;
      if (c.target == "sub/b.cfg") {
        EXPECT_EQ(Mode(Path(c.target)), 0640u);
      }
      std::vector<std::string> expected = before;
      if (std::find(before.begin(), before.end(), c.target) == before.end()) expected.push_back(c.target);
      std::sort(expected.begin(), expected.end());
      EXPECT_EQ(AllEntries(), expected) << "no temporary is left and no link is replaced";
    }
  }

  fs::remove_all(dir_);
  fs::create_directories(dir_);
  fs::create_symlink("a.cfg", Path("a.cfg"));
  const FileWriteResult loop = ReplaceFileAtomically(Path("a.cfg"), "x");
  EXPECT_FALSE(loop.ok);
  EXPECT_EQ(loop.errorNumber, ELOOP);
  EXPECT_EQ(Entries(), std::vector<std::string>{"a.cfg"});
}

TEST_F(FileIoTest, AFolderThatTakesNoNewFilesStillLetsAWritableFileBeWritten) {
  Write("a.cfg", "old contents");
  Write("ro.cfg", "kept");
  // A scratch file left from before the folder took no new names can be written, not renamed.
  Write("a.new", "left");
  ShutFolder({"a.cfg", "a.new"});
  ::chmod(Path("ro.cfg").c_str(), 0444);
  const auto as_user = [this] {
    const testing::AsOrdinaryUser user;
    if (!ReplaceFileAtomically(Path("a.cfg"), "replaced").ok) std::_Exit(3);
    if (!WriteThroughScratch(Path("a.new"), Path("a.cfg"), "new").ok) std::_Exit(4);
    // Nothing new can be made there, and a read-only file stays refused.
    const FileWriteResult fresh = ReplaceFileAtomically(Path("b.cfg"), "new");
    if (fresh.ok || fresh.errorNumber != EACCES) std::_Exit(5);
    if (ReplaceFileAtomically(Path("ro.cfg"), "new").ok) std::_Exit(6);
    std::_Exit(0);
  };
  EXPECT_EXIT(as_user(), ::testing::ExitedWithCode(0), "");
  OpenFolder();
  EXPECT_EQ(Read("a.cfg"), "new") << "the shorter contents are cut to their length";
  EXPECT_EQ(Read("ro.cfg"), "kept");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"a.cfg", "a.new", "ro.cfg"}));
}

// On a file system that reserves room, and on one that cannot (where the C library writes zeros
// past the end of the file instead, which the full disk stops midway).
TEST_F(FileIoTest, AWriteInPlaceWithoutRoomLeavesTheFileUntouched) {
  // A scheme file that grows by a block, as Add writes it; the disk takes 10 bytes more than the
  // old contents, less than the new ones need.
  const std::string old = "k0.col\r\n 1;2;3\r\n";
  const std::string grown = old + "k1.col\r\n 4;5;6\r\n 7;8;9\r\n";
  for (const bool fallocate : {true, false}) {
    SCOPED_TRACE(fallocate ? "with fallocate" : "without fallocate");
    OpenFolder();
    Write("all.col", old);
    ShutFolder({"all.col"});
    const auto as_user = [&] {
      const testing::AsOrdinaryUser user;
      std::optional<testing::WithoutFallocate> without;
      if (!fallocate) without.emplace();
      FailingWrites full(old.size() + 10);
      const FileWriteResult written = WriteThroughScratch(Path("all.new"), Path("all.col"), grown);
      std::_Exit(!written.ok && written.errorNumber == EFBIG ? 0 : 3);
    };
    EXPECT_EXIT(as_user(), ::testing::ExitedWithCode(0), "");
    OpenFolder();
    EXPECT_EQ(Read("all.col"), old) << "byte for byte";
    EXPECT_EQ(Entries(), std::vector<std::string>{"all.col"});
  }
}

// Where the file system cannot reserve room, the C library reads the part of the range that lies
// inside the file; only the growth is reserved, so a file that the user may write but not read is
// written in place all the same.
TEST_F(FileIoTest, AFileThatMayBeWrittenButNotReadIsWrittenInPlaceWithoutFallocate) {
  Write("wo.cfg", "old");
  ShutFolder({"wo.cfg"});
  ::chmod(Path("wo.cfg").c_str(), 0222);
  const auto as_user = [this] {
    const testing::AsOrdinaryUser user;
    const testing::WithoutFallocate without;
    const FileWriteResult written = ReplaceFileAtomically(Path("wo.cfg"), "new and longer");
    std::_Exit(written.ok ? 0 : 3);
  };
  EXPECT_EXIT(as_user(), ::testing::ExitedWithCode(0), "");
  OpenFolder();
  ::chmod(Path("wo.cfg").c_str(), 0644);
  EXPECT_EQ(Read("wo.cfg"), "new and longer");
}

TEST_F(FileIoTest, AnAppendRunKeepsTheOldContentsWholeBesideTheFileOrInPlace) {
  const std::string old = "#1\r\nold\r\n";
  const struct {
    const char* what;
    bool inPlace;
    bool fallocate;
  } cases[] = {
      {"through a copy", false, true},
      {"in place", true, true},
      {"in place on a file system without fallocate", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const bool inPlace = c.inPlace;
    const bool fallocate = c.fallocate;
    OpenFolder();
    fs::remove_all(dir_);
    fs::create_directories(Path("sub"));
    Write("sub/p.hvr", old);
    // Through a link, the link's target grows and the link stays.
    fs::create_symlink("sub/p.hvr", Path("p.hvr"));
    if (inPlace) {
      ShutFolder({});
      fs::permissions(Path("sub"), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
      ::chmod(Path("sub/p.hvr").c_str(), 0666);
    }
    const auto as_user = [&] {
      // As nobody for the whole run: root may write in the shut folder and would take the copy.
      std::optional<testing::AsOrdinaryUser> user;
      if (inPlace) user.emplace();
      std::optional<testing::WithoutFallocate> without;
      if (!fallocate) without.emplace();
      std::string contents;
      {
        // A run left unfinished changes nothing.
        AppendRun run;
        if (!run.Start(Path("p.hvr"), &contents).ok || contents != old) std::_Exit(3);
        if (!run.Append("#2\r\n").ok) std::_Exit(4);
      }
      if (Read("sub/p.hvr") != old) std::_Exit(5);
      AppendRun run;
      if (!run.Start(Path("p.hvr"), &contents).ok) std::_Exit(6);
      if (!run.Append("#2\r\n").ok) std::_Exit(7);
      {
        // A write that finds no room is taken back whole.
        FailingWrites full(old.size() + 8);
        if (run.Append("#3\r\nno room for it\r\n").ok) std::_Exit(8);
      }
      if (!run.Append("#3\r\n").ok || !run.Finish().ok) std::_Exit(9);
      std::_Exit(0);
    };
    EXPECT_EXIT(as_user(), ::testing::ExitedWithCode(0), "");
    OpenFolder();
    fs::permissions(Path("sub"), fs::perms::owner_all);
    EXPECT_EQ(Read("sub/p.hvr"), old + "#2\r\n#3\r\n");
    EXPECT_TRUE(fs::is_symlink(Path("p.hvr")));
    EXPECT_EQ(AllEntries(), (std::vector<std::string>{"p.hvr", "sub", "sub/p.hvr"}));
  }
}

// A program killed in an append in place after its room was reserved, before its bytes were
// written, leaves the file as it was: no zeros where the bytes were to go.
TEST_F(FileIoTest, AnAppendInPlaceKilledBeforeItsWriteLeavesTheFileAsItWas) {
  const std::string old = "#1\r\nold\r\n";
  Write("p.txt", old);
  ShutFolder({"p.txt"});
  const auto killed = [this] {
    const testing::AsOrdinaryUser user;
    AppendRun run;
    std::string contents;
    if (!run.Start(Path("p.txt"), &contents).ok) std::_Exit(3);
    const testing::CallWatch killedAtTheWrite(nullptr, [](int) { std::_Exit(0); });
    run.Append(std::string(30000, 'x'));
    std::_Exit(4);
  };
  EXPECT_EXIT(killed(), ::testing::ExitedWithCode(0), "");
  OpenFolder();
  EXPECT_EQ(Read("p.txt"), old);
}

// Programs appending to one file at the same time, each run numbering its line after the lines it
// finds: no run undoes another's, so every line stays and no number stands twice. Through a copy,
// in place where the folder takes no new files, and from a file that none of them finds, on a
// local disk and on the locks of NFS and SMB.
TEST_F(FileIoTest, AppendsFromSeveralProgramsAtOnceKeepEveryLineOfEach) {
  using testing::LockRules;
  constexpr int kWriters = 3;
  constexpr int kRuns = 40;
  // A long first line, so that each run takes a while to copy the file and the runs meet.
  const std::string head = std::string(256 * 1024, 'x') + "\r\n";
  const struct {
    const char* what;
    LockRules rules;
    bool inPlace;
    bool missing;
  } cases[] = {
      {"through a copy", LockRules::kLocal, false, false},
      {"in place", LockRules::kLocal, true, false},
      {"from a missing file", LockRules::kLocal, false, true},
      {"through a copy on NFS", LockRules::kNfs, false, false},
      {"in place on NFS", LockRules::kNfs, true, false},
      {"from a missing file on NFS", LockRules::kNfs, false, true},
      {"through a copy on SMB", LockRules::kSmb, false, false},
      {"in place on SMB", LockRules::kSmb, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    OpenFolder();
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    if (!c.missing) Write("p.txt", head);
    if (c.inPlace) ShutFolder({"p.txt"});
    const testing::FileSystemRules rules(c.rules);
    const std::function<bool()> writer = [&] {
      std::optional<testing::AsOrdinaryUser> user;
      if (c.inPlace) user.emplace();
      for (int i = 0; i < kRuns; ++i) {
        AppendRun run;
        std::string contents;
        if (!run.Start(Path("p.txt"), &contents).ok) return false;
        // A missing file starts with the long line, written by whichever run comes first.
        const std::string text = contents.empty() ? head : std::to_string(Lines(contents).size()) + "\r\n";
        if (!run.Append(text).ok || !run.Finish().ok) return false;
      }
      return true;
    };
    testing::RunAtOnce(std::vector<std::function<bool()>>(kWriters, writer));
    OpenFolder();
    std::vector<std::string> expected{head.substr(0, head.size() - 2)};
    for (int n = 1; n <= kWriters * kRuns - (c.missing ? 1 : 0); ++n) expected.push_back(std::to_string(n));
    const std::vector<std::string> lines = SplitLines(Read("p.txt"));
    EXPECT_EQ(lines.size(), expected.size());
    EXPECT_TRUE(lines == expected) << "each number once, in order";
    EXPECT_EQ(Entries(), std::vector<std::string>{"p.txt"});
  }
}

TEST_F(FileIoTest, AReaderRefusesAPipeOrAFolderAtOnce) {
  // Opened as a file, a pipe waits for a writer that never comes.
  ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0644), 0);
  fs::create_directory(Path("folder"));
  fs::create_symlink("pipe", Path("to pipe"));
  fs::create_symlink("folder", Path("to folder"));
  for (const char* name : {"pipe", "to pipe", "folder", "to folder"}) {
    const FileReadResult read = ReadWholeFile(Path(name));
    EXPECT_FALSE(read.ok) << name;
    EXPECT_FALSE(read.missing) << name;
    EXPECT_EQ(read.error, "not a regular file") << name;
  }
  Write("a.cfg", "0123456789");
  EXPECT_EQ(ReadFileStart(Path("a.cfg"), 4).text, "0123");
  EXPECT_EQ(ReadFileStart(Path("a.cfg"), 40).text, "0123456789");
}

TEST_F(FileIoTest, AWriteReachesOnlyARegularFileAndLeavesAnythingElseAsItIs) {
  const std::function<FileWriteResult()> writers[] = {
      [this] { return ReplaceFileAtomically(Path("a.cfg"), "new"); },
      [this] { return WriteThroughScratch(Path("a.new"), Path("a.cfg"), "new"); },
      [this] { return AppendToFile(Path("a.cfg"), "new"); },
  };
  const struct {
    const char* what;
    bool pipe;  // a pipe at sub/p, else a folder
    bool linked;
  } cases[] = {{"a pipe", true, false}, {"a link to a pipe", true, true}, {"a folder", false, false},
               {"a link to a folder", false, true}};
  for (const auto& write : writers) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.what);
      fs::remove_all(dir_);
      fs::create_directories(Path("sub"));
      const std::string thing = c.linked ? Path("sub/p") : Path("a.cfg");
      if (c.pipe) {
        ASSERT_EQ(::mkfifo(thing.c_str(), 0644), 0);
      } else {
        fs::create_directory(thing);
      }
      if (c.linked) fs::create_symlink("sub/p", Path("a.cfg"));
      const std::vector<std::string> before = AllEntries();

      const FileWriteResult written = write();
      EXPECT_FALSE(written.ok);
      EXPECT_FALSE(written.error.empty());
      EXPECT_EQ(fs::is_symlink(Path("a.cfg")), c.linked);
      EXPECT_EQ(c.pipe ? fs::is_fifo(thing) : fs::is_directory(thing), true);
      EXPECT_EQ(AllEntries(), before);
    }
  }
}

TEST_F(FileIoTest, AWriteClearsTheTemporariesThatKilledWritesLeft) {
  const std::function<FileWriteResult()> writers[] = {
      [this] { return ReplaceFileAtomically(Path("a.cfg"), "new"); },
      // The scratch file is the one a killed write left: it is written and renamed.
      [this] { return WriteThroughScratch(Path(".a.cfg.Ab12Cd.tmp"), Path("a.cfg"), "new"); },
      [this] { return AppendToFile(Path("a.cfg"), "new"); },
  };
  for (const auto& write : writers) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    Write("a.cfg", "");
    Write(".a.cfg.Ab12Cd.tmp", "half written");
    Write(".a.cfg.Ef34Gh.tmp", "half written");
    // Not temporaries of this file: the player's own, another file's.
    Write("a.cfg.backup", "kept");
    Write("a.cfg.backup.tmp", "kept");
    Write(".a.cfg.backup", "kept");
    Write(".b.cfg.Ab12Cd.tmp", "kept");
    // A temporary that a running write holds stays.
    Write(".a.cfg.Busy56.tmp", "being written");
    const int held = ::open(Path(".a.cfg.Busy56.tmp").c_str(), O_RDONLY);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    ASSERT_TRUE(write().ok);
    ::close(held);
    EXPECT_EQ(Read("a.cfg"), "new");
    EXPECT_EQ(Entries(), (std::vector<std::string>{".a.cfg.Busy56.tmp", ".a.cfg.backup", ".b.cfg.Ab12Cd.tmp", "a.cfg",
                                                   "a.cfg.backup", "a.cfg.backup.tmp"}));
  }

  // The scratch file goes too when a link takes the write into another folder.
  fs::remove_all(dir_);
  fs::create_directories(Path("sub"));
  Write("all.new", "left from a killed write");
  Write("sub/all.col", "old");
  fs::create_symlink("sub/all.col", Path("all.col"));
  ASSERT_TRUE(WriteThroughScratch(Path("all.new"), Path("all.col"), "new").ok);
  EXPECT_EQ(Read("sub/all.col"), "new");
  EXPECT_EQ(AllEntries(), (std::vector<std::string>{"all.col", "sub", "sub/all.col"}));
}

TEST_F(FileIoTest, AFullDiskLeavesTheOldFileWhole) {
  // A small file system of its own, in a mount namespace of this test's process, so nothing else
  // sees it; where the system allows neither, there is nothing to test it with.
  fs::create_directories(Path("disk"));
  if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
      ::mount("suite-test", Path("disk").c_str(), "tmpfs", 0, "size=64k,mode=0755") != 0) {
    GTEST_SKIP() << "no small file system can be mounted here: " << std::strerror(errno);
  }
  struct Unmount {
    std::string at;
    ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
  } unmount{Path("disk")};
  const std::string old = "k0.col\r\n 1;2;3\r\n";
  Write("disk/all.col", old);
  ::chmod(Path("disk/all.col").c_str(), 0666);
  {
    // Everything else the disk holds.
    std::ofstream filler(Path("disk/filler"), std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) filler.flush();
  }
  const std::string grown = old + std::string(8192, ';');
  const FileWriteResult replaced = WriteThroughScratch(Path("disk/all.new"), Path("disk/all.col"), grown);
  EXPECT_FALSE(replaced.ok);
  EXPECT_EQ(replaced.errorNumber, ENOSPC);
  // In place, where the folder takes no new files for the writer.
  const auto as_user = [&] {
    const testing::AsOrdinaryUser user;
    const FileWriteResult inPlace = ReplaceFileAtomically(Path("disk/all.col"), grown);
    std::_Exit(!inPlace.ok && inPlace.errorNumber == ENOSPC ? 0 : 3);
  };
  if (::geteuid() == 0) {
    EXPECT_EXIT(as_user(), ::testing::ExitedWithCode(0), "");
  }
  EXPECT_EQ(Read("disk/all.col"), old);
  fs::remove(Path("disk/filler"));
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(Path("disk"))) left.push_back(e.path().filename().string());
  EXPECT_EQ(left, std::vector<std::string>{"all.col"});
}

TEST_F(FileIoTest, ANewFileNeverReplacesAnotherAndAFailedOneIsRemoved) {
  ASSERT_TRUE(CreateNewFile(Path("savedgame;01.gam"), "game").ok);
  EXPECT_EQ(Read("savedgame;01.gam"), "game");

  const FileWriteResult again = CreateNewFile(Path("savedgame;01.gam"), "other");
  EXPECT_FALSE(again.ok);
  EXPECT_EQ(again.errorNumber, EEXIST);
  EXPECT_EQ(Read("savedgame;01.gam"), "game");

  {
    FailingWrites failing;
    EXPECT_FALSE(CreateNewFile(Path("savedgame;02.gam"), "a game too long to fit").ok);
  }
  EXPECT_EQ(Entries(), (std::vector<std::string>{"savedgame;01.gam"}));
}

}  // namespace
}  // namespace platform
