// The high-score table "trellimar.sco".

#include <algorithm>

#include "fuzz_support.h"
#include "trellimar/model/high_scores.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const trellimar::HighScoreRead read = trellimar::ParseHighScores(std::string(fuzz::Bytes(data, size)));
  FUZZ_CHECK(read.ok == read.problem.empty());
  // A line is read only as an entry with its score; a line missing or damaged is left to the table
  // in memory.
  for (const auto& entry : read.entries) {
    FUZZ_CHECK(entry.has_value() || !read.ok);
    if (!entry) continue;
    FUZZ_CHECK(trellimar::HasScore(*entry));
    FUZZ_CHECK(trellimar::ScoreOf(*entry) >= 0 && trellimar::ScoreOf(*entry) <= 99999);
    // Names are held to what a typed name may be: 25 characters, each at most four bytes.
    const std::string name = trellimar::NameOf(*entry);
    const auto starts = std::count_if(name.begin(), name.end(), [](char c) { return (c & 0xC0) != 0x80; });
    FUZZ_CHECK(starts <= trellimar::kMaxNameLength);
    FUZZ_CHECK(name.size() <= 4 * static_cast<std::size_t>(trellimar::kMaxNameLength));
  }

  // Taken over a table in memory, whatever was read is written back whole and reads back the same.
  trellimar::HighScoreTables tables;
  tables.Set(trellimar::DefaultHighScores());
  tables.Take(read);
  FUZZ_CHECK(std::is_sorted(tables.List1.begin(), tables.List1.end()));
  const trellimar::HighScoreRead again = trellimar::ParseHighScores(trellimar::FormatHighScores(tables.HighScores));
  FUZZ_CHECK(again.ok);
  FUZZ_CHECK(again.Over({}) == tables.HighScores);
  return 0;
}
