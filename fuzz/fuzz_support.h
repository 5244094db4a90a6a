#pragma once

// What the fuzz targets share: a scratch folder of the process for the files a reader takes by
// path, and a check that ends the run with a message, so that libFuzzer keeps the input.

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

#include "platform/core/color.h"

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
