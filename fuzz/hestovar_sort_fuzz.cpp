// Hestovar's puzzle files as the sorter reads them: every record at once.

#include <algorithm>
#include <tuple>

#include "fuzz_support.h"
#include "hestovar/model/sort_file.h"

namespace {

using Lines = std::tuple<std::string, std::string, std::vector<std::string>>;

// What the sorter keeps of each record whatever the order: its title, size line and rows.
std::vector<Lines> Contents(const std::vector<hestovar::PuzzleFileRecord>& records) {
  std::vector<Lines> contents;
  for (const hestovar::PuzzleFileRecord& record : records) contents.emplace_back(record.title, record.size, record.rows);
  std::sort(contents.begin(), contents.end());
  return contents;
}

void CheckRecord(const hestovar::PuzzleFileRecord& record) {
  FUZZ_CHECK(!record.mark.empty() && record.mark.front() == '#');
  FUZZ_CHECK(record.record.rows >= 1 && record.record.rows <= hestovar::kMaxSide);
  FUZZ_CHECK(record.record.cols >= 1 && record.record.cols <= hestovar::kMaxSide);
  FUZZ_CHECK(record.rows.size() == static_cast<std::size_t>(record.record.rows));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::WriteScratch("source.hvr", fuzz::Bytes(data, size));
  const hestovar::PuzzleFileReadResult read = hestovar::ReadPuzzleRecords(path);
  if (!read.ok) {
    FUZZ_CHECK(read.records.empty());
    FUZZ_CHECK(!read.error.empty());
    return 0;
  }
  for (const hestovar::PuzzleFileRecord& record : read.records) CheckRecord(record);
  const std::vector<Lines> contents = Contents(read.records);

  // Every key and order writes the same records, which read back as they were read. A random
  // order ignores the key.
  platform::Random random(1, [] { return 43210.5; });
  const auto sortsBack = [&](hestovar::SortKey key, hestovar::SortOrder order, bool renumber) {
    hestovar::SortRequest request;
    request.key = key;
    request.order = order;
    request.renumber = renumber;
    std::string text;
    for (const std::string& record : hestovar::SortedRecords(read.records, request, random)) text += record;
    const hestovar::PuzzleFileReadResult sorted = hestovar::ReadPuzzleRecords(fuzz::WriteScratch("sorted.hvr", text));
    return sorted.ok && Contents(sorted.records) == contents;
  };
  for (const hestovar::SortKey key : {hestovar::SortKey::Header, hestovar::SortKey::PuzzleSize,
                                      hestovar::SortKey::PuzzleNumber, hestovar::SortKey::Blanks}) {
    FUZZ_CHECK(sortsBack(key, hestovar::SortOrder::Ascending, false));
    FUZZ_CHECK(sortsBack(key, hestovar::SortOrder::Descending, true));
  }
  FUZZ_CHECK(sortsBack(hestovar::SortKey::PuzzleNumber, hestovar::SortOrder::Random, false));
  return 0;
}
