// The deal file "backup.txt".

#include <set>

#include "fuzz_support.h"
#include "trellimar/model/backup_file.h"
#include "trellimar/model/grid.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // ParseBackup works on text in memory, so no scratch file is needed.
  const trellimar::BackupRead read = trellimar::ParseBackup(std::string(fuzz::Bytes(data, size)));
  if (!read.ok) {
    FUZZ_CHECK(!read.error.empty());
    return 0;
  }
  // The count, the distinct set and its smallest and largest values together make the order a
  // permutation of 0 to kPositionCount - 1.
  FUZZ_CHECK(read.order.size() == static_cast<std::size_t>(trellimar::kPositionCount));
  const std::set<int> distinct(read.order.begin(), read.order.end());
  FUZZ_CHECK(distinct.size() == read.order.size());
  FUZZ_CHECK(*distinct.begin() >= 0 && *distinct.rbegin() < trellimar::kPositionCount);

  std::vector<std::string> entries;
  // Each card is written as ThreeDigits gives it, and FormatBackup must give text that parses back
  // to the same order.
  for (const int card : read.order) entries.push_back(trellimar::ThreeDigits(card));
  const trellimar::BackupRead again = trellimar::ParseBackup(trellimar::FormatBackup(entries));
  FUZZ_CHECK(again.ok);
  FUZZ_CHECK(again.order == read.order);
  return 0;
}
