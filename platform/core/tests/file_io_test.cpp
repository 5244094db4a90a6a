#include "platform/core/file_io.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/testing/scratch_files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

using testing::FailingWrites;

class FileIoTest : public testing::ScratchFolderTest {
 protected:
  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(Path(name), std::ios::binary) << bytes;
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  // Every entry below the folder, subfolders included, as paths relative to it; links not followed.
  std::vector<std::string> AllEntries() const {
    std::vector<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(dir_)) names.push_back(e.path().lexically_relative(dir_).string());
    std::sort(names.begin(), names.end());
    return names;
  }
  static unsigned Mode(const std::string& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 07777;
  }
};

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
  for (const auto& c : cases) EXPECT_EQ(SplitLines(c.text), c.lines) << c.text;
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
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) std::_Exit(2);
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
  // Root may create files in any folder, so the writes are tried by an ordinary user, for whom the
  // folder (root's) takes no new files and a.cfg is writable. Any other user gets the same from
  // a folder without write permission.
  const bool root = ::geteuid() == 0;
  ::chmod(Path("a.cfg").c_str(), root ? 0666 : 0644);
  ::chmod(Path("ro.cfg").c_str(), 0444);
  fs::permissions(dir_, root ? fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec
                             : fs::perms::owner_read | fs::perms::owner_exec);
  const auto as_user = [this] {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) std::_Exit(2);
    if (!ReplaceFileAtomically(Path("a.cfg"), "replaced").ok) std::_Exit(3);
    if (!WriteThroughScratch(Path("a.new"), Path("a.cfg"), "new").ok) std::_Exit(4);
    // Nothing new can be made there, and a read-only file stays refused.
    const FileWriteResult fresh = ReplaceFileAtomically(Path("b.cfg"), "new");
    if (fresh.ok || fresh.errorNumber != EACCES) std::_Exit(5);
    if (ReplaceFileAtomically(Path("ro.cfg"), "new").ok) std::_Exit(6);
    std::_Exit(0);
  };
  EXPECT_EXIT(as_user(), ::testing::ExitedWithCode(0), "");
  fs::permissions(dir_, fs::perms::owner_all);
  EXPECT_EQ(Read("a.cfg"), "new") << "the shorter contents are cut to their length";
  EXPECT_EQ(Read("ro.cfg"), "kept");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"a.cfg", "ro.cfg"}));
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
