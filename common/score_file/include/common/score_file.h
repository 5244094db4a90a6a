#pragma once

// The one-line statistics file of the score panel ("quandrel.sco"), without a window: a plain line
// such as "05Mar2008 12 5 0 7 " (the date, then the totals played, won, drawn and lost, each
// followed by a blank), scrambled with a key.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace common {

// The letters laid over the statistics line to scramble it.
inline constexpr char ScoreKey[] = "KVRZM";

// More digits than this cannot be a count that a run of games reaches (and would overflow).
inline constexpr std::size_t kMaxScoreCountDigits = 15;

// Each character combined with the key letter over it by exclusive or, written as two upper-case
// hexadecimal digits right-aligned with a blank (" A"). The result is twice as long as plain.
std::string ScrambleScoreLine(std::string_view plain);
// The reverse: pieces of two characters, blanks removed, read as hexadecimal (what is not a hex
// digit ends the number), combined with the key. A last piece of one character is read the same way.
std::string UnscrambleScoreLine(std::string_view scrambled);

// Index 1 to 4: played, won, drawn, lost; index 0 is not used.
using ScoreCounts = std::array<std::int64_t, 5>;

struct ScoreTotals {
  // The date as written (Latin-1 bytes).
  std::string date;
  ScoreCounts counts{};
  bool operator==(const ScoreTotals&) const = default;
};

// The plain line of the file's first line as read: the line end and anything from the first CR on
// dropped, the rest unscrambled.
std::string PlainScoreLine(std::string_view firstLine);

// The date and the four totals of a plain line, split at each blank: nothing when it has fewer
// than five fields or a count is not a whole number of at most kMaxScoreCountDigits digits.
std::optional<ScoreTotals> ParseScoreLine(std::string_view plain);

// The plain line a save writes: the date and a blank, then each count followed by a blank.
std::string FormatScoreLine(std::string_view date, const ScoreCounts& counts);

}  // namespace common
