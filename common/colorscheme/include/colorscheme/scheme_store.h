#pragma once

// The colour-scheme store: the file "all.col" in the program folder, which every program of the
// suite reads in the same format. No window and no card table: the puzzle programs link it too.
//
// A scheme is a block of 14 lines ended by CR LF: the key (the name in lower case followed by
// ".col"), then rows 0 to 12, each " R; G; B" with every part 0-255 written with its leading
// blank. A line holding ".col" is a key line; the text before its first ".col" is the scheme's
// name as lists show it. "default.col" is the default scheme; when the file lacks it, a built-in
// copy serves.
//
// A wanted key names the first block whose whole key line matches it (KeyMatch says how), so load,
// preview, replace and delete each act on exactly one block: "ocean.col.old" is another scheme
// than "ocean.col", and a second block under the same key is never touched with the first.
//
// Changes are written to "newall.cox" and renamed over "all.col", so a failure leaves the old
// file whole.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/scheme_colors.h"

namespace colorscheme {

inline constexpr int kSchemeRowCount = platform::kSchemeRowCount;
using SchemeColorTable = platform::SchemeColorTable;

inline constexpr char kSchemeFileName[] = "all.col";
inline constexpr char kSchemeScratchFileName[] = "newall.cox";
inline constexpr char kDefaultSchemeKey[] = "default.col";
inline constexpr char kSchemeKeyMark[] = ".col";

enum class KeyMatch {
  // The whole key, ignoring letter case and blanks around the name: "Sea.col" and " SEA .col"
  // are the key "sea.col"; "sea.col.old" is not. The card programs match this way.
  kIgnoreCaseAndBlanks,
  // The whole key line byte for byte, as the puzzle programs' readers match.
  kExact,
};

// The name a line shows in the scheme list: the text before its first ".col"; false when the
// line holds no ".col".
bool SchemeNameOfLine(std::string_view line, std::string* name);
// Whether two keys name the same scheme.
bool SameSchemeKey(std::string_view a, std::string_view b, KeyMatch match = KeyMatch::kIgnoreCaseAndBlanks);
// The key a typed name is stored under: blanks around it dropped, lower case, ".col" appended.
std::string SchemeKeyOf(std::string_view name);
// Why a typed name cannot be stored, or "" for a good one. A ".col" inside the name (in any letter
// case, since the key is stored in lower case) would make the list show only the text before it, a
// name no operation finds again; a ";" or a line break would break the file's lines.
std::string SchemeNameProblem(std::string_view name);

// One row as stored: " R; G; B". A system colour is written as the colour it stands for.
std::string SchemeRowText(platform::Color colour);

// The default scheme as stored rows, used when "all.col" holds no "default.col".
SchemeColorTable BuiltInDefaultScheme();

// The rows a program shows: row 3 = row 2 + 32 per part (a sum above 256 becomes 254, and 256 is
// taken as 255), row 5 = row 4 - 32 per part (a result below 1 becomes 8). The stored rows 3 and 5
// are not used.
SchemeColorTable DeriveSchemeRows(const SchemeColorTable& stored);

// A scheme generated from one base colour (row 2) at a contrast in percent (100 = normal): rows 3
// to 8 are the base plus contrast/100 x -128, -32, -64, 128, 32, 64 per part, each part limited to
// 1..244; rows 0, 1 and 9-12 fixed.
SchemeColorTable MakeSchemeFromBase(platform::Color base, long contrast);

struct SchemeReadResult {
  bool ok = false;
  // When ok: the scheme's colours; otherwise the table that was passed in (or all zero).
  SchemeColorTable colors{};
  // Colour 2 of the result; 0 when the read failed.
  platform::Color colour2 = 0;
  // When not ok: the notice to show (the caller then sets SchemeName to "default.col", unless held).
  std::string message;
  // Not ok because another program's lock kept all.col from being read: the scheme may well be
  // there, so its name stays.
  bool held = false;
};

enum class SchemeChange {
  kAdded,
  kReplaced,
  kDeleted,
  // Nothing changed:
  kEmptyName,      // no name typed or no entry given: the window does nothing
  kAlreadyExists,  // Add: a scheme is stored under that key
  kBadName,        // Add: the name cannot be stored (see SchemeNameProblem)
  kNotFound,       // Replace / Delete: no scheme of that name is stored
  kActiveScheme,   // Delete: the scheme is the one in use
  kAddError,       // Add failed; all.col is as it was
  kUpdateError,    // Replace / Delete failed; all.col is as it was
};

struct SchemeChangeResult {
  SchemeChange outcome = SchemeChange::kEmptyName;
  // The name as typed or selected, and the key derived from it.
  std::string name;
  std::string key;
  // For the error outcomes: why, in words.
  std::string error;

  // The notice to show ("" for kEmptyName): "Color Scheme: " & name & " added", ... " already
  // exists", "Color Scheme: " & key & " replaced" / " deleted" / " not found", "Cannot delete
  // currently active Color Scheme", "Error in adding Color Scheme:" CR LF key (for a name that cannot
  // be stored CR LF why, in place of the key), "Error in updating Color Scheme:" CR LF key.
  std::string Message() const;
};

// One entry of the scheme list: the name it shows and the key line of its block as stored. Names
// may repeat ("ocean.col" and "ocean.col.old" both show "ocean"); key lines tell the blocks apart.
struct SchemeEntry {
  std::string name;
  std::string keyLine;

  friend bool operator==(const SchemeEntry&, const SchemeEntry&) = default;
};

class SchemeStore {
 public:
  // appPath: the program folder with its trailing separator.
  explicit SchemeStore(std::string appPath, KeyMatch match = KeyMatch::kIgnoreCaseAndBlanks);

  std::string AllColPath() const { return appPath_ + kSchemeFileName; }
  std::string NewAllColPath() const { return appPath_ + kSchemeScratchFileName; }

  // The names of all stored schemes in file order (the list box sorts them); empty when the file
  // cannot be read.
  std::vector<std::string> SchemeNames() const;
  // The same with the key line of each.
  std::vector<SchemeEntry> SchemeEntries() const;

  // The key of a scheme list entry: the entry with ".col" (blanks dropped and lower case unless
  // keys match exactly).
  std::string KeyOfEntry(std::string_view entry) const;
  // The key of an entry read from the file: as above, followed by what its key line holds after
  // its first ".col", so that "ocean.col.old" names its own block and not that of "ocean.col".
  std::string KeyOfEntry(const SchemeEntry& entry) const;

  // The scheme of key with rows 3 and 5 derived. A part above 255 shows as 255 (the derived rows
  // start from it as written). A key not stored ("default.col" too), an unreadable file or a
  // damaged block (missing rows, a row that is not three whole numbers) gives ok false and the
  // notice "Colour Scheme: " & key & " not found" (for a damaged block followed by CR LF and where
  // the damage is); nothing is half-read. A file that another program holds gives held and the
  // notice "Colour Scheme: " & key & " could not be read: all.col is in use by another program".
  SchemeReadResult LoadColorScheme(const std::string& key) const;

  // The scheme of key with all 13 rows as stored, found and checked as LoadColorScheme finds it.
  // Failure: current
  // unchanged, colour2 0, the notice "Color Scheme: " & key & " not found" and where a damaged
  // block is damaged; held as LoadColorScheme, with "Color Scheme: " in its notice.
  SchemeReadResult ReadStoredScheme(const std::string& key, const SchemeColorTable& current) const;

  // As ReadStoredScheme, for the options window's preview, except that the key "default.col"
  // reads nothing: current with colours 2 and 4 the system window colour and colour 3 given by
  // defaultColour3.
  SchemeReadResult ReadSchemeForDialog(const std::string& key, const SchemeColorTable& current,
                                       platform::Color defaultColour3 = 0) const;

  // Appends the scheme under the key of typedName, unless the name cannot be stored or a key line
  // is that whole key (letter case and surrounding blanks ignored, whatever the store's matching).
  SchemeChangeResult AddScheme(const std::string& typedName, const SchemeColorTable& colors) const;
  // Replaces the rows of the stored scheme of the entry (a list entry, or a name typed).
  SchemeChangeResult ReplaceScheme(const SchemeEntry& entry, const SchemeColorTable& colors) const;
  SchemeChangeResult ReplaceScheme(const std::string& entry, const SchemeColorTable& colors) const;
  // Removes the scheme of the entry unless it is activeSchemeName (the key in use).
  SchemeChangeResult DeleteScheme(const SchemeEntry& entry, const std::string& activeSchemeName) const;
  SchemeChangeResult DeleteScheme(const std::string& entry, const std::string& activeSchemeName) const;

 private:
  std::string appPath_;
  KeyMatch match_;
};

}  // namespace colorscheme
