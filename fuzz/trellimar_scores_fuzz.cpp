// The high-score table "trellimar.sco".

#include <algorithm>

#include "fuzz_support.h"
#include "trellimar/model/high_scores.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const trellimar::HighScoreRead read = trellimar::ParseHighScores(std::string(fuzz::Bytes(data, size)));
  FUZZ_CHECK(read.ok == read.problem.empty());
  // Damaged lines read as empty entries; every other entry has its score.
  FUZZ_CHECK(std::is_sorted(read.table.begin(), read.table.end()));
  for (const std::string& entry : read.table) {
    FUZZ_CHECK(entry.empty() || trellimar::HasScore(entry));
    FUZZ_CHECK(trellimar::ScoreOf(entry) >= 0 && trellimar::ScoreOf(entry) <= 99999);
    // Names are held to what a typed name may be: 25 characters, each at most four bytes.
    const std::string name = trellimar::NameOf(entry);
    const auto starts = std::count_if(name.begin(), name.end(), [](char c) { return (c & 0xC0) != 0x80; });
    FUZZ_CHECK(starts <= trellimar::kMaxNameLength);
    FUZZ_CHECK(name.size() <= 4 * static_cast<std::size_t>(trellimar::kMaxNameLength));
  }

  const trellimar::HighScoreRead again = trellimar::ParseHighScores(trellimar::FormatHighScores(read.table));
  FUZZ_CHECK(again.table == read.table);
  FUZZ_CHECK(again.ok == read.ok);
  return 0;
}
