#pragma once

// A check of the program's own use of its parts (never of its input), which holds in every build:
// a Release build stops as loudly as the test build does, instead of running on with a window that
// cannot work.

#include <string_view>

namespace platform {

// Writes what was required to standard error and ends the program abnormally.
[[noreturn]] void RequirementFailed(std::string_view what);

inline void Require(bool condition, std::string_view what) {
  if (!condition) RequirementFailed(what);
}

}  // namespace platform
