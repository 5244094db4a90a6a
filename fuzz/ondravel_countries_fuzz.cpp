// Ondravel's "countries.txt", as the board reads it and as the country window lists it.

#include <algorithm>
#include <fstream>

#include "fuzz_support.h"
#include "ondravel/model/game.h"
#include "ondravel/model/option_files.h"

namespace {

// The flag pictures the program ships, and one of another letter case; the reader is handed them
// as the pictures it may use.
const std::vector<std::string>& Flags() {
  static const std::vector<std::string> flags = [] {
    std::vector<std::string> names = {"austria.gif", "belgium.gif", "denmark.gif", "finland.gif",
                                      "france.gif",  "germany.gif", "hungary.gif", "ireland.gif",
                                      "italy.gif",   "japan.gif",   "netherlands.gif", "norway.gif",
                                      "poland.gif",  "sweden.gif",  "switzerland.gif", "Extra.GIF"};
    for (const std::string& name : names) std::ofstream(fuzz::ScratchFolder() + name).put('G');
    return ondravel::ListFlagFiles(fuzz::ScratchFolder());
  }();
  return flags;
}

bool IsFlag(const std::string& name) { return std::find(Flags().begin(), Flags().end(), name) != Flags().end(); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string& folder = fuzz::ScratchFolder();
  FUZZ_CHECK(Flags().size() == 16);
  fuzz::WriteScratch("countries.txt", fuzz::Bytes(data, size));

  const ondravel::CountriesSetting read = ondravel::ReadCountries(folder, Flags());
  FUZZ_CHECK(read.flags.size() == static_cast<std::size_t>(ondravel::kCountries));
  for (const std::string& flag : read.flags) FUZZ_CHECK(IsFlag(flag));
  // Each country seats its guests at its own tables, so no flag may stand twice.
  std::vector<std::string> sorted = read.flags;
  std::sort(sorted.begin(), sorted.end());
  FUZZ_CHECK(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end());
  if (!read.notice.empty()) {
    FUZZ_CHECK(std::equal(read.flags.begin(), read.flags.end(), Flags().begin()));
  } else {
    FUZZ_CHECK(ondravel::WriteCountries(folder, read.flags).empty());
    const ondravel::CountriesSetting again = ondravel::ReadCountries(folder, Flags());
    FUZZ_CHECK(again.notice.empty());
    FUZZ_CHECK(again.flags == read.flags);
    fuzz::WriteScratch("countries.txt", fuzz::Bytes(data, size));
  }

  const std::vector<std::string> entries = ondravel::ReadCountryEntries(folder);
  FUZZ_CHECK(entries.size() <= static_cast<std::size_t>(ondravel::kCountries));
  for (const std::string& entry : entries) FUZZ_CHECK(entry.find('\n') == std::string::npos);
  return 0;
}
