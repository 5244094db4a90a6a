/*
 * Prints the failed requirement to standard error after a fixed prefix, flushes it, then aborts.
 */
#include "platform/core/require.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

void RequirementFailed(std::string_view what) {
  std::fprintf(stderr, "Program fault: %.*s\n", static_cast<int>(what.size()), what.data());
  std::fflush(stderr);
  std::abort();
}

}  // namespace platform
