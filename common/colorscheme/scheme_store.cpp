#include "colorscheme/scheme_store.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <optional>
#include <utility>

#include "platform/core/file_io.h"
#include "platform/core/leading_number.h"
#include "platform/core/print_zone.h"
#include "platform/core/shown_value.h"
#include "platform/core/units.h"

namespace colorscheme {

namespace {

using platform::Color;
using platform::FileReadResult;
using platform::FileWriteResult;
using platform::NumberText;
using platform::ReadWholeFile;
using platform::RGB;
using platform::ShownValue;
using platform::Lines;
using platform::WriteThroughScratch;

constexpr char kCrLf[] = "\r\n";
constexpr std::size_t kRows = kSchemeRowCount;

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// What identifies a key when case and blanks are ignored: lower case, blanks around the key and
// around the name before a final ".col" dropped. Text after ".col" stays part of the key.
std::string KeyIdentity(std::string_view key) {
  std::string lower = Lower(TrimBlanks(key));
  const std::string_view mark = kSchemeKeyMark;
  if (lower.size() >= mark.size() && lower.compare(lower.size() - mark.size(), mark.size(), mark) == 0) {
    lower = std::string(TrimBlanks(std::string_view(lower).substr(0, lower.size() - mark.size()))) + kSchemeKeyMark;
  }
  return lower;
}

// The red, green and blue parts of a row as written.
using RowParts = std::array<int, 3>;
// Parts above 255 show as 255, but the derived rows start from the number as written; a bound this
// high changes none of them.
constexpr int kPartBound = 99999;

// A colour part by its numeric value, to the nearest whole number: blanks before it are skipped and
// text after the number ignored. A part with no number, or one below 0, is refused.
std::optional<int> ParsePart(std::string_view part) {
  const std::optional<platform::LeadingNumber> number = platform::ReadLeadingNumber(part);
  if (!number) return std::nullopt;
  const long value = platform::RoundEven(std::min(number->value, static_cast<double>(kPartBound)));
  if (value < 0) return std::nullopt;
  return static_cast<int>(value);
}

// The first three parts of a row split at ";"; further parts are ignored.
std::optional<RowParts> ParseRow(std::string_view line) {
  RowParts rgb{};
  for (int i = 0; i < 3; ++i) {
    const std::size_t semi = line.find(';');
    if (semi == std::string_view::npos && i < 2) return std::nullopt;
    const auto value = ParsePart(line.substr(0, semi));
    if (!value) return std::nullopt;
    rgb[static_cast<std::size_t>(i)] = *value;
    line = semi == std::string_view::npos ? std::string_view() : line.substr(semi + 1);
  }
  return rgb;
}

Color ColourOf(const RowParts& parts) {
  return RGB(std::min(parts[0], 255), std::min(parts[1], 255), std::min(parts[2], 255));
}

RowParts PartsOf(Color colour) {
  const Color rgb = platform::TranslateColor(colour);
  return {platform::GetRed(rgb), platform::GetGreen(rgb), platform::GetBlue(rgb)};
}

// Rows 3 and 5 of the main window from the parts of rows 2 and 4; the other rows stay.
SchemeColorTable DeriveRows(SchemeColorTable rows, const RowParts& row2, const RowParts& row4) {
  RowParts lighter{};
  RowParts darker{};
  for (std::size_t i = 0; i < 3; ++i) {
    const int sum = row2[i] + 32;
    lighter[i] = sum > 256 ? 254 : sum;
    const int difference = row4[i] - 32;
    darker[i] = difference < 1 ? 8 : difference;
  }
  rows[3] = ColourOf(lighter);
  rows[5] = ColourOf(darker);
  return rows;
}

struct FoundBlock {
  bool found = false;
  // Another program's lock kept the file from being read.
  bool held = false;
  // When found but damaged: where and what.
  std::string damage;
  std::array<RowParts, kSchemeRowCount> rows{};

  SchemeColorTable Colours() const {
    SchemeColorTable colours{};
    for (std::size_t row = 0; row < colours.size(); ++row) colours[row] = ColourOf(rows[row]);
    return colours;
  }
};

using LineAt = platform::Lines::iterator;

// The first key line of key and its line number (from 1); the end when there is none.
LineAt FindKeyLine(const Lines& lines, std::string_view key, KeyMatch match, std::size_t* number = nullptr) {
  std::size_t n = 0;
  for (LineAt at = lines.begin(); at != lines.end(); ++at) {
    ++n;
    if (SchemeNameOfLine(*at, nullptr) && SameSchemeKey(*at, key, match)) {
      if (number != nullptr) *number = n;
      return at;
    }
  }
  return lines.end();
}

// Whether the line ends the block before it: a key line, or no line at all.
bool EndsBlock(const LineAt& at, const LineAt& end) {
  return at == end || at->find(kSchemeKeyMark) != std::string_view::npos;
}

// Finds the first block of key in the lines and reads its 13 rows as stored.
FoundBlock FindBlock(const Lines& lines, const std::string& key, KeyMatch match) {
  FoundBlock block;
  std::size_t keyLine = 0;
  LineAt at = FindKeyLine(lines, key, match, &keyLine);
  if (at == lines.end()) return block;
  block.found = true;
  for (std::size_t row = 0; row < kRows; ++row) {
    ++at;
    if (EndsBlock(at, lines.end())) {
      block.damage = std::string(kSchemeFileName) + ", line " + std::to_string(keyLine) +
                     ": the scheme ends after " + std::to_string(row) + " of " + std::to_string(kSchemeRowCount) +
                     " rows";
      return block;
    }
    const auto rgb = ParseRow(*at);
    if (!rgb) {
      block.damage = std::string(kSchemeFileName) + ", line " + std::to_string(keyLine + 1 + row) + ": row " +
                     std::to_string(row) + " is not three whole numbers";
      return block;
    }
    block.rows[row] = *rgb;
  }
  return block;
}

// The block of key in the scheme file; not found when the file cannot be read.
FoundBlock ReadBlock(const std::string& allCol, const std::string& key, KeyMatch match) {
  const FileReadResult file = ReadWholeFile(allCol);
  if (file.ok) return FindBlock(Lines(file.text), key, match);
  FoundBlock none;
  none.held = file.held;
  return none;
}

// The result of a scheme that cannot be read, its notice beginning with title ("Colour Scheme: "
// and the key): not found, and for a damaged block where the damage is; or all.col in use.
SchemeReadResult NotReadResult(const std::string& title, const FoundBlock& block, SchemeReadResult result) {
  result.held = block.held;
  if (block.held) {
    result.message = title + " could not be read: all.col is in use by another program";
  } else {
    result.message = title + " not found";
    if (!block.damage.empty()) result.message += kCrLf + block.damage;
  }
  return result;
}

bool IsDefaultKey(std::string_view key, KeyMatch match) { return SameSchemeKey(key, kDefaultSchemeKey, match); }

std::string BlockText(const std::string& keyLine, const SchemeColorTable& colors) {
  std::string text = keyLine + kCrLf;
  for (const Color colour : colors) text += SchemeRowText(colour) + kCrLf;
  return text;
}

// Rewrites the lines with the block of key replaced by what replace returns for its key line; a
// block ends after 13 rows or at the next key line, whichever comes first, so a damaged block never
// swallows its neighbour. False when no block has the key.
template <typename Replace>
bool RewriteBlock(const Lines& lines, const std::string& key, KeyMatch match, std::string* text, Replace replace) {
  const LineAt keyLine = FindKeyLine(lines, key, match);
  if (keyLine == lines.end()) return false;
  LineAt blockEnd = std::next(keyLine);
  for (std::size_t rows = 0; rows < kRows && !EndsBlock(blockEnd, lines.end()); ++rows) ++blockEnd;
  bool inBlock = false;
  for (LineAt at = lines.begin(); at != lines.end(); ++at) {
    if (at == keyLine) {
      *text += replace(std::string(*at));
      inBlock = true;
    }
    if (at == blockEnd) inBlock = false;
    if (!inBlock) {
      *text += *at;
      *text += kCrLf;
    }
  }
  return true;
}

// Rewrites the scheme file through the scratch file with the blocks of entry replaced as replace
// says, and records in result what happened: done, not found, or the error that left the file whole.
template <typename Replace>
void RewriteSchemeFile(const std::string& allCol, const std::string& scratch, KeyMatch match, Replace replace,
                       SchemeChange done, SchemeChangeResult& result) {
  // Held until the new file is in place, so that no other program's change of the file is undone.
  platform::FileLock lock;
  if (const FileWriteResult taken = lock.Take(allCol); !taken.ok) {
    result.outcome = SchemeChange::kUpdateError;
    result.error = taken.error;
    return;
  }
  const FileReadResult file = platform::ReadHeldFile(lock);
  if (!file.ok) {
    result.outcome = SchemeChange::kUpdateError;
    result.error = std::string(kSchemeFileName) + ": " + file.error;
    return;
  }
  std::string text;
  if (!RewriteBlock(Lines(file.text), result.key, match, &text, replace)) {
    result.outcome = SchemeChange::kNotFound;
    return;
  }
  const FileWriteResult written = WriteThroughScratch(scratch, lock.Path(), text);
  if (!written.ok) {
    result.outcome = SchemeChange::kUpdateError;
    result.error = written.error;
    return;
  }
  result.outcome = done;
}

}  // namespace

bool SchemeNameOfLine(std::string_view line, std::string* name) {
  const std::size_t mark = line.find(kSchemeKeyMark);
  if (mark == std::string_view::npos) return false;
  if (name) *name = std::string(line.substr(0, mark));
  return true;
}

bool SameSchemeKey(std::string_view a, std::string_view b, KeyMatch match) {
  return match == KeyMatch::kExact ? a == b : KeyIdentity(a) == KeyIdentity(b);
}

std::string SchemeKeyOf(std::string_view name) { return Lower(TrimBlanks(name)) + kSchemeKeyMark; }

std::string SchemeNameProblem(std::string_view name) {
  const bool control = std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
  if (Lower(name).find(kSchemeKeyMark) != std::string::npos || name.find(';') != std::string_view::npos || control) {
    return "A color scheme name cannot hold \".col\", \";\" or a line break";
  }
  return {};
}

std::string SchemeRowText(Color colour) {
  const Color rgb = platform::TranslateColor(colour);
  return NumberText(platform::GetRed(rgb)) + ";" + NumberText(platform::GetGreen(rgb)) + ";" +
         NumberText(platform::GetBlue(rgb));
}

SchemeColorTable BuiltInDefaultScheme() {
  return {RGB(249, 249, 249), RGB(240, 240, 240), RGB(240, 240, 240), RGB(254, 254, 254), RGB(212, 212, 212),
          RGB(180, 180, 180), RGB(28, 28, 28),    RGB(244, 244, 244), RGB(244, 244, 244), RGB(128, 0, 0),
          RGB(255, 0, 0),     RGB(0, 128, 0),     RGB(0, 255, 0)};
}

SchemeColorTable DeriveSchemeRows(const SchemeColorTable& stored) {
  return DeriveRows(stored, PartsOf(stored[2]), PartsOf(stored[4]));
}

SchemeColorTable MakeSchemeFromBase(Color base, long contrast) {
  SchemeColorTable colors{};
  colors[2] = base;
  colors[0] = RGB(1, 1, 1);
  colors[1] = RGB(240, 240, 240);
  // A system colour has no parts of its own; the colour it stands for gives them.
  const Color rgb = platform::TranslateColor(base);
  const int r = platform::GetRed(rgb);
  const int g = platform::GetGreen(rgb);
  const int b = platform::GetBlue(rgb);
  const float k = static_cast<float>(contrast) / 100.0f;
  constexpr std::array<std::pair<int, int>, 6> kFactors = {{{3, -128}, {4, -32}, {5, -64}, {6, 128}, {7, 32}, {8, 64}}};
  for (const auto& [row, factor] : kFactors) {
    const int d = static_cast<int>(platform::RoundEven(static_cast<double>(k * static_cast<float>(factor))));
    const auto part = [d](int value) { return std::min(std::max(value + d, 1), 244); };
    colors[static_cast<std::size_t>(row)] = RGB(part(r), part(g), part(b));
  }
  colors[9] = platform::QBColor(4);
  colors[10] = platform::QBColor(12);
  colors[11] = platform::QBColor(2);
  colors[12] = platform::QBColor(10);
  return colors;
}

std::string SchemeChangeResult::Message() const {
  switch (outcome) {
    case SchemeChange::kAdded:
      return "Color Scheme: " + ShownValue(name) + " added";
    case SchemeChange::kReplaced:
      return "Color Scheme: " + ShownValue(key) + " replaced";
    case SchemeChange::kDeleted:
      return "Color Scheme: " + ShownValue(key) + " deleted";
    case SchemeChange::kEmptyName:
      return {};
    case SchemeChange::kAlreadyExists:
      return "Color Scheme: " + ShownValue(name) + " already exists";
    case SchemeChange::kNotFound:
      return "Color Scheme: " + ShownValue(key) + " not found";
    case SchemeChange::kActiveScheme:
      return "Cannot delete currently active Color Scheme";
    case SchemeChange::kBadName:
      return "Error in adding Color Scheme:\r\n" + error;
    case SchemeChange::kAddError:
      return "Error in adding Color Scheme:\r\n" + ShownValue(key);
    case SchemeChange::kUpdateError:
      return "Error in updating Color Scheme:\r\n" + ShownValue(key);
  }
  return {};
}

SchemeStore::SchemeStore(std::string appPath, KeyMatch match) : appPath_(std::move(appPath)), match_(match) {}

std::string SchemeStore::KeyOfEntry(std::string_view entry) const {
  return match_ == KeyMatch::kExact ? std::string(entry) + kSchemeKeyMark : SchemeKeyOf(entry);
}

std::string SchemeStore::KeyOfEntry(const SchemeEntry& entry) const {
  const std::string shown = entry.name + kSchemeKeyMark;
  const std::string_view line = entry.keyLine;
  const std::string_view rest = line.substr(0, shown.size()) == shown ? line.substr(shown.size()) : std::string_view();
  return KeyOfEntry(entry.name) + std::string(rest);
}

std::vector<SchemeEntry> SchemeStore::SchemeEntries() const {
  std::vector<SchemeEntry> entries;
  const FileReadResult file = ReadWholeFile(AllColPath());
  if (!file.ok) return entries;
  for (const std::string_view line : Lines(file.text)) {
    std::string name;
    if (SchemeNameOfLine(line, &name)) entries.push_back({name, std::string(line)});
  }
  return entries;
}

std::vector<std::string> SchemeStore::SchemeNames() const {
  std::vector<std::string> names;
  for (SchemeEntry& entry : SchemeEntries()) names.push_back(std::move(entry.name));
  return names;
}

SchemeReadResult SchemeStore::LoadColorScheme(const std::string& key) const {
  SchemeReadResult result;
  // The default scheme too comes from the file: a file without it is reported, and the caller
  // decides what stands in.
  const FoundBlock block = ReadBlock(AllColPath(), key, match_);
  if (!block.found || !block.damage.empty()) return NotReadResult("Colour Scheme: " + ShownValue(key), block, result);
  result.ok = true;
  result.colors = DeriveRows(block.Colours(), block.rows[2], block.rows[4]);
  result.colour2 = result.colors[2];
  return result;
}

SchemeReadResult SchemeStore::ReadSchemeForDialog(const std::string& key, const SchemeColorTable& current,
                                                  Color defaultColour3) const {
  SchemeReadResult result;
  result.colors = current;
  if (IsDefaultKey(key, match_)) {
    result.ok = true;
    result.colors[2] = platform::SystemColorValue(platform::kWindow);
    result.colors[4] = platform::SystemColorValue(platform::kWindow);
    result.colors[3] = defaultColour3;
    result.colour2 = result.colors[2];
    return result;
  }
  return ReadStoredScheme(key, current);
}

SchemeReadResult SchemeStore::ReadStoredScheme(const std::string& key, const SchemeColorTable& current) const {
  SchemeReadResult result;
  result.colors = current;
  // The programs that take the rows as stored read "default.col" from the file like any other
  // key: a file without it is reported, and the caller decides what stands in.
  const FoundBlock block = ReadBlock(AllColPath(), key, match_);
  if (!block.found || !block.damage.empty()) return NotReadResult("Color Scheme: " + ShownValue(key), block, result);
  result.ok = true;
  result.colors = block.Colours();
  result.colour2 = result.colors[2];
  return result;
}

SchemeChangeResult SchemeStore::AddScheme(const std::string& typedName, const SchemeColorTable& colors) const {
  SchemeChangeResult result;
  result.name = typedName;
  if (TrimBlanks(typedName).empty()) return result;
  result.key = SchemeKeyOf(typedName);
  if (std::string problem = SchemeNameProblem(typedName); !problem.empty()) {
    result.outcome = SchemeChange::kBadName;
    result.error = std::move(problem);
    return result;
  }
  platform::FileLock lock;
  if (const FileWriteResult taken = lock.Take(AllColPath()); !taken.ok) {
    result.outcome = SchemeChange::kAddError;
    result.error = taken.error;
    return result;
  }
  const FileReadResult file = platform::ReadHeldFile(lock);
  if (!file.ok && !file.missing) {
    result.outcome = SchemeChange::kAddError;
    result.error = std::string(kSchemeFileName) + ": " + file.error;
    return result;
  }
  const Lines lines(file.text);
  // Whole keys: "ocean.col.old" leaves the name "ocean" free. Letter case is ignored for every
  // store, as a key differing only in case would be the same name in the list.
  if (FindKeyLine(lines, result.key, KeyMatch::kIgnoreCaseAndBlanks) != lines.end()) {
    result.outcome = SchemeChange::kAlreadyExists;
    return result;
  }
  std::string text;
  text.reserve(file.text.size() + kRows * 16 + result.key.size() + 2);
  for (const std::string_view line : lines) {
    text += line;
    text += kCrLf;
  }
  text += BlockText(result.key, colors);
  const FileWriteResult written = WriteThroughScratch(NewAllColPath(), lock.Path(), text);
  if (!written.ok) {
    result.outcome = SchemeChange::kAddError;
    result.error = written.error;
    return result;
  }
  result.outcome = SchemeChange::kAdded;
  return result;
}

SchemeChangeResult SchemeStore::ReplaceScheme(const std::string& entry, const SchemeColorTable& colors) const {
  return ReplaceScheme(SchemeEntry{entry, entry + kSchemeKeyMark}, colors);
}

SchemeChangeResult SchemeStore::DeleteScheme(const std::string& entry, const std::string& activeSchemeName) const {
  return DeleteScheme(SchemeEntry{entry, entry + kSchemeKeyMark}, activeSchemeName);
}

SchemeChangeResult SchemeStore::ReplaceScheme(const SchemeEntry& entry, const SchemeColorTable& colors) const {
  SchemeChangeResult result;
  result.name = entry.name;
  if (TrimBlanks(entry.name).empty()) return result;
  result.key = KeyOfEntry(entry);
  // The stored key line stays as it is; only the rows change.
  RewriteSchemeFile(AllColPath(), NewAllColPath(), match_,
                    [&colors](const std::string& keyLine) { return BlockText(keyLine, colors); },
                    SchemeChange::kReplaced, result);
  return result;
}

SchemeChangeResult SchemeStore::DeleteScheme(const SchemeEntry& entry, const std::string& activeSchemeName) const {
  SchemeChangeResult result;
  result.name = entry.name;
  if (TrimBlanks(entry.name).empty()) return result;
  result.key = KeyOfEntry(entry);
  if (SameSchemeKey(result.key, activeSchemeName, match_)) {
    result.outcome = SchemeChange::kActiveScheme;
    return result;
  }
  RewriteSchemeFile(AllColPath(), NewAllColPath(), match_, [](const std::string&) { return std::string(); },
                    SchemeChange::kDeleted, result);
  return result;
}

}  // namespace colorscheme
