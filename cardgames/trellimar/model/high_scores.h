#pragma once

// The high-score table "trellimar.sco" in the program folder: ten lines, one entry each, the
// lowest score first. An entry is the score in five digits followed directly by the player's name
// ("00057Ann"); each of its bytes is combined with a fixed byte by exclusive or and written as two
// upper-case hexadecimal digits. Names are kept as UTF-8.

#include <array>
#include <string>
#include <string_view>

#include "platform/core/file_io.h"

namespace trellimar {

inline constexpr char kHighScoreFileName[] = "trellimar.sco";
inline constexpr int kHighScoreEntries = 10;
// Characters of a name that the table keeps; longer names are cut.
inline constexpr int kMaxNameLength = 25;
// LowestHighScore before the file was first read: no score is below it, so every win is offered.
inline constexpr int kNoScoresRead = 0;

// Entries 1 to 10 at 0 to 9, in the order of the sorted list: the lowest first.
using HighScoreTable = std::array<std::string, kHighScoreEntries>;

std::string ScrambleScoreEntry(std::string_view entry);
// The entry of a line; false for a line that is not pairs of hexadecimal digits.
bool UnscrambleScoreEntry(std::string_view line, std::string* entry);

// "00057" followed by the name cut to kMaxNameLength characters (whole UTF-8 characters).
std::string ScoreEntry(int score, std::string_view name);
// Whether the entry begins with its five score digits.
bool HasScore(const std::string& entry);
// The number in the first five characters of an entry; 0 for an entry that holds none.
int ScoreOf(const std::string& entry);
// The name after the score.
std::string NameOf(const std::string& entry);

// For i = 1 to 10 the whole part of i x 2.5, then "Name " and i: "00002Name 1" to "00025Name 10".
HighScoreTable DefaultHighScores();
// The lowest score of the table.
int LowestScore(const HighScoreTable& table);
// The table with the entry added in order and the lowest entry dropped (which is the new one when
// it sorts first).
HighScoreTable WithEntry(const HighScoreTable& table, const std::string& entry);

struct HighScoreRead {
  // The file was read whole and every line was a good entry.
  bool ok = false;
  // Ten entries in sorted order: a line that is missing or damaged reads as an empty entry, so a
  // damaged file neither loses its good lines nor keeps a win out of the table. Names are held to
  // what ScoreEntry keeps of a typed name.
  HighScoreTable table{};
  std::string problem;
};
HighScoreRead ParseHighScores(const std::string& text);
HighScoreRead ReadHighScores(const std::string& path);
std::string FormatHighScores(const HighScoreTable& table);
// Written through a temporary and a rename.
platform::FileWriteResult WriteHighScores(const std::string& path, const HighScoreTable& table);

}  // namespace trellimar
