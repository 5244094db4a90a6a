/*
 * Gives each fuzz run one scratch folder, made on the first call to ScratchFolder and removed with
 * the other statics at exit. WriteScratch and RemoveScratch address files in it by bare name.
 * FixedTime gives writers a constant stamp. Fail prints the check that failed and aborts, so
 * libFuzzer keeps the input.
 */
#include "fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fuzz {

namespace {

class Scratch {
 public:
  Scratch() {
    // mkdtemp fills in the six X characters in place, so the pattern string itself becomes the
    // folder's path.
    std::string pattern = (std::filesystem::temp_directory_path() / "suite-fuzz-XXXXXX").string();
    // With no folder no target can run, so failure aborts at once.
    if (::mkdtemp(pattern.data()) == nullptr) {
      std::perror("fuzz: no scratch folder");
      std::abort();
    }
    // The trailing slash lets callers join a file name by plain concatenation.
    folder_ = pattern + "/";
  }
  ~Scratch() {
    // The error_code overload keeps a failed removal from throwing out of a destructor during
    // exit.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  const std::string& Folder() const { return folder_; }

 private:
  std::string folder_;
};

}  // namespace

const std::string& ScratchFolder() {
  // A function-local static is built once, on first use, so every target shares the one folder.
  static const Scratch scratch;
  return scratch.Folder();
}

std::string WriteScratch(const std::string& name, std::string_view bytes) {
  const std::string path = ScratchFolder() + name;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  // Checked after close, so a failure while flushing the buffered bytes also aborts.
  if (!out) {
    std::fprintf(stderr, "fuzz: cannot write %s\n", path.c_str());
    std::abort();
  }
  return path;
}

// The result of remove is ignored, so a file that is not there is no error.
void RemoveScratch(const std::string& name) { std::remove((ScratchFolder() + name).c_str()); }

std::tm FixedTime() {
  std::tm when{};
  when.tm_year = 124;
  // Value-initialisation leaves tm_mday at 0, which is not a day of the month, so it is set.
  when.tm_mday = 1;
  when.tm_hour = 12;
  return when;
}

void Fail(const char* file, int line, const char* condition) {
  std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, condition);
  std::abort();
}

}  // namespace fuzz
