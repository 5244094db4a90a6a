#pragma once

// What the fuzz targets share: a scratch folder of the process for the files a reader takes by
// path, and a check that ends the run with a message, so that libFuzzer keeps the input.

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/color.h"
#include "platform/core/settings_file.h"

namespace fuzz {

// The input bytes as text.
inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// A folder of this process under the temporary folder, with its trailing separator; removed at
// the end of the run.
const std::string& ScratchFolder();
// Writes bytes to the file name of the scratch folder, replacing it; its path.
std::string WriteScratch(const std::string& name, std::string_view bytes);
// Removes the file name of the scratch folder, if it exists.
void RemoveScratch(const std::string& name);

// The time a writer stamps into a file; its value matters to no reader.
std::tm FixedTime();

[[noreturn]] void Fail(const char* file, int line, const char* condition);

// A colour the tables and the windows can use as it stands.
inline bool IsRgb(platform::Color colour) { return colour >= 0 && colour <= 0xFFFFFF; }

}  // namespace fuzz

#define FUZZ_CHECK(condition)                                  \
  do {                                                         \
    if (!(condition)) ::fuzz::Fail(__FILE__, __LINE__, #condition); \
  } while (false)

namespace fuzz {

// The bytes as a settings file, read through its layout: a read that fails gives the defaults and
// says why; one that succeeds passes check, and what it gave, written and read again, comes back
// the same (as same compares; equal unless given). It all stays in memory: the file's own reading
// and writing of whole files is the same for every layout, and a write to disk per input would
// slow a run a hundredfold.
template <class S>
void CheckSettingsFile(const platform::settings::File<S>& file, std::string_view bytes,
                       const std::function<void(const S&)>& check,
                       const std::function<bool(const S&, const S&)>& same = std::equal_to<S>()) {
  const platform::settings::ReadResult<S> read = file.Parse(bytes);
  if (!read.ok) {
    FUZZ_CHECK(read.settings == S{});
    FUZZ_CHECK(!read.problem.empty());
    return;
  }
  check(read.settings);
  const platform::settings::ReadResult<S> again = file.Parse(file.Format(read.settings, FixedTime()));
  FUZZ_CHECK(again.ok);
  FUZZ_CHECK(same(again.settings, read.settings));
}

}  // namespace fuzz
