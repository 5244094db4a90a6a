#pragma once

// The high-score table "trellimar.sco" in the program folder: ten lines, one entry each, the
// lowest score first. An entry is the score in five digits followed directly by the player's name
// ("00057Ann"); each of its bytes is combined with a fixed byte by exclusive or and written as two
// upper-case hexadecimal digits. Names are kept as UTF-8.

#include <array>
#include <optional>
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

// Entries 1 to 10 at 0 to 9; as a sorted list, the lowest first.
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
  // Every line was read and held an entry.
  bool ok = false;
  // Entries 1 to 10 as lines 1 to 10 hold them; nothing where a line is missing or damaged (an
  // empty line holds no entry either). Names are held to what ScoreEntry keeps of a typed name.
  std::array<std::optional<std::string>, kHighScoreEntries> entries{};
  std::string problem;

  // The table kept, with the entries read in their places: where a line could not be read, the
  // entry of kept stays.
  HighScoreTable Over(HighScoreTable kept) const;
};
HighScoreRead ParseHighScores(const std::string& text);
HighScoreRead ReadHighScores(const std::string& path);
std::string FormatHighScores(const HighScoreTable& table);
// Written through a temporary and a rename.
platform::FileWriteResult WriteHighScores(const std::string& path, const HighScoreTable& table);
// Writes table as a new file under the file's lock, and only while the file is still missing: a
// table that another copy made meanwhile is kept as it stands.
platform::FileWriteResult CreateHighScores(const std::string& path, const HighScoreTable& table);

// The table in memory: HighScores, the entries in the order of the file's lines, which a write
// puts in the file; List1, the sorted list of the score window, which it shows and an entry joins.
struct HighScoreTables {
  HighScoreTable HighScores{};
  HighScoreTable List1{};

  // Both hold table.
  void Set(const HighScoreTable& table);
  // The entries read replace those of HighScores, the others stay, and List1 is refilled from
  // the result: the next entry joins the entries the file held, so none of them is written back
  // over with what was shown before.
  void Take(const HighScoreRead& read);
  // The entry joins List1, whose lowest entry goes (the new one when it sorts first); HighScores
  // takes the list.
  void Enter(const std::string& entry);
};

// Enters a score into the table as the file holds it when the entry is made: under the file's lock
// the file is read again into tables (as Take does), the entry joins it (none when the player gave
// no name) and the table is written, so that an entry another copy made while the name was being
// typed stays. When the lock cannot be had, the entry joins the table in memory only.
platform::FileWriteResult EnterHighScore(const std::string& path, HighScoreTables& tables,
                                         const std::optional<std::string>& entry);

}  // namespace trellimar
