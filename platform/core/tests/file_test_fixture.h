#pragma once

// The fixture of the file layer's tests: a scratch folder, and what they look at in it.

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/core/testing/scratch_files.h"

namespace platform {

namespace fs = std::filesystem;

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
  // Makes the folder one that takes no new files from the writer of a death test's child (an
  // ordinary user, see AsOrdinaryUser), though the files named stay writable for it. Root may
  // create files in any folder, so a test run as root tries its writes as nobody, for whom the
  // folder (root's) takes no new files; any other user gets the same from a folder without write
  // permission.
  void ShutFolder(const std::vector<std::string>& writable) const {
    const bool root = ::geteuid() == 0;
    for (const std::string& name : writable) ::chmod(Path(name).c_str(), root ? 0666 : 0644);
    fs::permissions(dir_, root ? fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec
                               : fs::perms::owner_read | fs::perms::owner_exec);
  }
  void OpenFolder() const { fs::permissions(dir_, fs::perms::owner_all); }
  static unsigned Mode(const std::string& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 07777;
  }
};

}  // namespace platform
