#include "platform/core/file_io.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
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
