/*
 * Scrambles the score line by combining each character with the ScoreKey letter at its position
 * modulo the key length, and unscrambles it the same way. Also splits a plain line into a date and
 * four counts, and writes a plain line back from them.
 */
#include "common/score_file.h"

#include <algorithm>
#include <vector>

#include "platform/core/hex.h"

namespace common {

namespace {

// The length of the key without its terminating null.
constexpr std::size_t kKeyLength = sizeof(ScoreKey) - 1;
static_assert(kKeyLength == 5);

bool IsCount(std::string_view text) {
  // One to 15 decimal digits. The largest such value, fifteen nines, is well below the int64
  // limit, so the loop at 490 cannot overflow.
  return !text.empty() && text.size() <= kMaxScoreCountDigits &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The fields between blanks, empty ones included.
std::vector<std::string_view> SplitAtBlanks(std::string_view line) {
  std::vector<std::string_view> fields;
  for (;;) {
    const std::size_t blank = line.find(' ');
    // Blanks in a row give empty fields, and a trailing blank gives an empty last field.
    // "05Mar2008 12 5 0 7 " therefore splits into six fields.
    fields.push_back(line.substr(0, blank));
    if (blank == std::string_view::npos) return fields;
    line.remove_prefix(blank + 1);
  }
}

}  // namespace

std::string ScrambleScoreLine(std::string_view plain) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(plain.size() * 2);
  for (std::size_t i = 0; i < plain.size(); ++i) {
    const int value = static_cast<unsigned char>(plain[i]) ^ static_cast<unsigned char>(ScoreKey[i % kKeyLength]);
    // A value below 16 gets a blank in place of its high digit, so 10 is written " A" and 123 is
    // written "7B". Every piece stays two characters long, which lets unscrambling step by two.
    out += value < 16 ? ' ' : kHex[value >> 4];
    out += kHex[value & 15];
  }
  return out;
}

std::string UnscrambleScoreLine(std::string_view scrambled) {
  std::string out;
  out.reserve(scrambled.size() / 2 + 1);
  // n counts pieces, so each piece meets the key letter of its plain character's position.
  for (std::size_t pos = 0, n = 0; pos < scrambled.size(); pos += 2, ++n) {
    int value = 0;
    for (const char c : scrambled.substr(pos, 2)) {
      if (c == ' ') continue;
      const int digit = platform::HexDigitValue(c);
      // A non-hex character ends the piece's number, so "G1" reads as 0.
      if (digit < 0) break;
      value = value * 16 + digit;
    }
    out += static_cast<char>(value ^ static_cast<unsigned char>(ScoreKey[n % kKeyLength]));
  }
  return out;
}

std::string PlainScoreLine(std::string_view firstLine) {
  // When there is no line end, find gives npos and substr keeps the whole view.
  firstLine = firstLine.substr(0, firstLine.find('\n'));
  firstLine = firstLine.substr(0, firstLine.find('\r'));
  return UnscrambleScoreLine(firstLine);
}

std::optional<ScoreTotals> ParseScoreLine(std::string_view plain) {
  const std::vector<std::string_view> fields = SplitAtBlanks(plain);
  // Fields beyond the fifth are ignored, so a line with six zero counts parses using its first
  // four.
  if (fields.size() < 5) return std::nullopt;
  ScoreTotals totals;
  for (std::size_t i = 1; i <= 4; ++i) {
    if (!IsCount(fields[i])) return std::nullopt;
    std::int64_t count = 0;
    for (const char c : fields[i]) count = count * 10 + (c - '0');
    totals.counts[i] = count;
  }
  // The date field is taken as written; it is not checked.
  totals.date = std::string(fields[0]);
  return totals;
}

std::string FormatScoreLine(std::string_view date, const ScoreCounts& counts) {
  std::string line = std::string(date) + ' ';
  // counts[0] is not written. Dates "05Mar2008" with counts 12, 5, 0, 7 give "05Mar2008 12 5 0 7
  // ".
  for (std::size_t i = 1; i <= 4; ++i) line += std::to_string(counts[i]) + ' ';
  return line;
}

}  // namespace common
