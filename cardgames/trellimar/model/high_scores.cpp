/*
 * Keeps the ten-entry high-score table. Entries are five score digits plus a cut name, written one
 * per line as hex of each byte combined with a fixed byte, and read back line by line.
 * ParseHighScores yields a HighScoreRead, and Over lays that read onto a kept table, so damaged
 * lines leave the kept entries in place. HighScoreTables holds the table in file order and a
 * sorted copy, and WithEntry adds a new entry to the sorted copy by dropping the lowest.
 * EnterHighScore and CreateHighScores take the file lock before they read or write, so both steps
 * happen under that one lock.
 */
#include "trellimar/model/high_scores.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <vector>

#include "platform/core/hex.h"
#include "platform/core/leading_number.h"

namespace trellimar {

namespace {

// The byte every character is combined with.
constexpr unsigned char kScramble = 0x5A;
constexpr std::size_t kScoreDigits = 5;

// The length in bytes of the first count UTF-8 characters of text. A character has at most three
// continuation bytes; a longer run, which only a damaged file holds, counts as several.
std::size_t Utf8Prefix(std::string_view text, int count) {
  // Each pass takes one lead byte, then any continuation bytes (10xxxxxx), up to four bytes in
  // all. For "Zoë" (Z, o, then two bytes for ë), a count of 2 gives 2 and a count of 3 gives 4. A
  // count past the end stops at the text's size.
  std::size_t i = 0;
  for (int n = 0; n < count && i < text.size(); ++n) {
    const std::size_t end = std::min(text.size(), i + 4);
    ++i;
    while (i < end && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
  }
  return i;
}

}  // namespace

// Each byte becomes two upper-case hex digits, so the line is twice the entry's length and holds
// no line break, whatever the name contains.
std::string ScrambleScoreEntry(std::string_view entry) {
  std::string line;
  for (const char c : entry) {
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02X", static_cast<unsigned char>(c) ^ kScramble);
    line += hex;
  }
  return line;
}

// A line of odd length, or one with any non-hex pair, fails. entry is assigned only after the
// whole line has been decoded, so a failure leaves it as it was. An empty line succeeds with an
// empty entry, which HasScore then rejects.
bool UnscrambleScoreEntry(std::string_view line, std::string* entry) {
  if (line.size() % 2 != 0) return false;
  std::string plain;
  for (std::size_t i = 0; i < line.size(); i += 2) {
    const int high = platform::HexDigitValue(line[i]);
    const int low = platform::HexDigitValue(line[i + 1]);
    if (high < 0 || low < 0) return false;
    plain.push_back(static_cast<char>((high * 16 + low) ^ kScramble));
  }
  *entry = std::move(plain);
  return true;
}

std::string ScoreEntry(int score, std::string_view name) {
  char digits[16];
  // The clamp keeps the score at five digits: -3 gives "00000", 57 gives "00057" and 123456 gives
  // "99999".
  std::snprintf(digits, sizeof digits, "%05d", std::clamp(score, 0, 99999));
  // Line ends would split the entry over two lines of the file.
  std::string clean;
  for (const char c : name) {
    if (c != '\r' && c != '\n') clean.push_back(c);
  }
  return digits + clean.substr(0, Utf8Prefix(clean, kMaxNameLength));
}

bool HasScore(const std::string& entry) {
  // The unsigned char cast keeps isdigit defined for the bytes of UTF-8 names above 127.
  return entry.size() >= kScoreDigits && std::all_of(entry.begin(), entry.begin() + kScoreDigits, [](unsigned char c) {
           return std::isdigit(c) != 0;
         });
}

int ScoreOf(const std::string& entry) {
  const double number = platform::LeadingValue(std::string_view(entry).substr(0, kScoreDigits));
  return static_cast<int>(std::clamp(number, 0.0, 99999.0));
}

std::string NameOf(const std::string& entry) { return entry.size() > kScoreDigits ? entry.substr(kScoreDigits) : ""; }

HighScoreTable DefaultHighScores() {
  HighScoreTable table;
  for (int i = 1; i <= kHighScoreEntries; ++i) {
    // This is integer division: i = 1, 2, 3 and 10 give 2, 5, 7 and 25, so the defaults are
    // already lowest first.
    table[static_cast<std::size_t>(i - 1)] = ScoreEntry(i * 5 / 2, "Name " + std::to_string(i));
  }
  return table;
}

int LowestScore(const HighScoreTable& table) {
  int lowest = ScoreOf(table[0]);
  for (const auto& entry : table) lowest = std::min(lowest, ScoreOf(entry));
  return lowest;
}

HighScoreTable WithEntry(const HighScoreTable& table, const std::string& entry) {
  std::vector<std::string> list(table.begin(), table.end());
  list.push_back(entry);
  // A sorted list: the five-digit scores put the lowest first.
  std::stable_sort(list.begin(), list.end());
  HighScoreTable result;
  // The new entry is sorted in with the ten, and the first of the eleven is dropped. With
  // "00002Name 1" lowest, an entry "00001Bo" is itself the one dropped.
  std::copy(list.begin() + 1, list.end(), result.begin());
  return result;
}

HighScoreRead ParseHighScores(const std::string& text) {
  HighScoreRead read;
  const std::vector<std::string> lines = platform::SplitLines(text, kHighScoreEntries);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string entry;
    // Only the first bad line is reported, numbered from 1. Later lines are still read, so their
    // entries can be used.
    if (!UnscrambleScoreEntry(lines[i], &entry) || !HasScore(entry)) {
      if (read.problem.empty()) read.problem = "line " + std::to_string(i + 1) + " holds no score";
      continue;
    }
    // A name is held to what a player may type, or a file written elsewhere would be carried into
    // every later table.
    read.entries[i] = ScoreEntry(ScoreOf(entry), NameOf(entry));
  }
  // A short file is reported only when no line was bad, so the first problem stays the one shown.
  if (read.problem.empty() && lines.size() < static_cast<std::size_t>(kHighScoreEntries)) {
    read.problem = "the file holds " + std::to_string(lines.size()) + " of its 10 lines";
  }
  read.ok = read.problem.empty();
  return read;
}

HighScoreTable HighScoreRead::Over(HighScoreTable kept) const {
  for (std::size_t i = 0; i < kept.size(); ++i) {
    if (entries[i]) kept[i] = *entries[i];
  }
  return kept;
}

HighScoreRead ReadHighScores(const std::string& path) {
  const platform::FileReadResult file = platform::ReadWholeFile(path);
  if (!file.ok) {
    HighScoreRead read;
    read.problem = file.missing ? "the file does not exist" : file.error;
    return read;
  }
  return ParseHighScores(file.text);
}

std::string FormatHighScores(const HighScoreTable& table) {
  std::string text;
  for (const auto& entry : table) text += ScrambleScoreEntry(entry) + "\r\n";
  return text;
}

platform::FileWriteResult WriteHighScores(const std::string& path, const HighScoreTable& table) {
  return platform::ReplaceFileAtomically(path, FormatHighScores(table));
}

platform::FileWriteResult CreateHighScores(const std::string& path, const HighScoreTable& table) {
  platform::FileLock lock;
  const platform::FileWriteResult taken = lock.Take(path);
  if (!taken.ok) return taken;
  // Nothing of the file is needed: only whether it is there now.
  if (!platform::ReadHeldFile(lock, 0).missing) return taken;
  return WriteHighScores(lock.Path(), table);
}

void HighScoreTables::Set(const HighScoreTable& table) {
  HighScores = table;
  List1 = table;
  std::stable_sort(List1.begin(), List1.end());
}

void HighScoreTables::Take(const HighScoreRead& read) { Set(read.Over(HighScores)); }

// WithEntry works on List1, and Set then gives HighScores that sorted list too, so after an entry
// the file is written in score order.
void HighScoreTables::Enter(const std::string& entry) { Set(WithEntry(List1, entry)); }

platform::FileWriteResult EnterHighScore(const std::string& path, HighScoreTables& tables,
                                         const std::optional<std::string>& entry) {
  platform::FileLock lock;
  const platform::FileWriteResult taken = lock.Take(path);
  if (taken.ok) {
    const platform::FileReadResult file = platform::ReadHeldFile(lock);
    // The file is read and taken before the entry joins, so the entry competes with what the file
    // holds now. A missing or unreadable file leaves tables as they are.
    if (file.ok) tables.Take(ParseHighScores(file.text));
  }
  if (entry) tables.Enter(*entry);
  // Without the lock nothing is written and the lock's failure is returned, though the entry has
  // already joined the tables in memory.
  return taken.ok ? WriteHighScores(lock.Path(), tables.HighScores) : taken;
}

}  // namespace trellimar
