// The statistics file of the score panel ("quandrel.sco"): its first line.

#include "common/score_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The raw bytes become plain text first, and only a line that then parses is checked further.
  const std::string plain = common::PlainScoreLine(fuzz::Bytes(data, size));
  const std::optional<common::ScoreTotals> read = common::ParseScoreLine(plain);
  if (!read) return 0;
  FUZZ_CHECK(read->date.find(' ') == std::string::npos);
  // counts[0] must be zero, and counts 1 to 4 must fit in fifteen decimal digits.
  FUZZ_CHECK(read->counts[0] == 0);
  for (std::size_t i = 1; i <= 4; ++i) FUZZ_CHECK(read->counts[i] >= 0 && read->counts[i] <= 999'999'999'999'999);

  // Writing reverses reading: format, scramble, then add the CRLF ending. PlainScoreLine and the
  // parser must then give equal totals.
  const std::string written = common::ScrambleScoreLine(common::FormatScoreLine(read->date, read->counts)) + "\r\n";
  const std::optional<common::ScoreTotals> again = common::ParseScoreLine(common::PlainScoreLine(written));
  FUZZ_CHECK(again == read);
  return 0;
}
