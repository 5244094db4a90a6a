/*
 * Tests SchemeStore on all.col in the program folder, where each scheme is a key line ending in
 * ".col" followed by rows of three ";"-separated parts. LoadColorScheme returns rows 3 and 5
 * derived from rows 2 and 4, while ReadSchemeForDialog returns rows as stored plus row 2 as
 * colour2. AddScheme, ReplaceScheme and DeleteScheme rewrite the file through the scratch file
 * newall.cox and leave every other block as it was. They share one key-matching rule, with
 * KeyMatch::kExact as the byte-for-byte alternative.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/testing/program_folder_test.h"
#include "colorscheme/scheme_store.h"
#include "platform/core/color.h"
#include "platform/core/testing/lock_rules.h"
#include "platform/core/testing/scratch_files.h"

namespace colorscheme {
namespace {

using platform::RGB;

// Builds the thirteen rows of one block: rows 0 and 1 fixed, rows 2 to 4 from the arguments, rows
// 5 to 12 as "row; 0; 0", so row 12 reads RGB(12, 0, 0).
std::string Rows(const std::string& row2, const std::string& row3 = " 9; 9; 9",
                 const std::string& row4 = " 20; 40; 33") {
  std::string text = " 1; 1; 1\r\n 240; 240; 240\r\n" + row2 + "\r\n" + row3 + "\r\n" + row4 + "\r\n";
  for (int row = 5; row < 13; ++row) text += " " + std::to_string(row) + "; 0; 0\r\n";
  return text;
}

// Three schemes; the middle one under a key in mixed case, as a hand-edited file may have it.
const std::string kFixture = "alpha.col\r\n" + Rows(" 230; 40; 100") + "Sea.col\r\n" + Rows(" 223; 224; 225") +
                             "bluesky.col\r\n" + Rows(" 10; 20; 30");

// SetUp rewrites all.col with kFixture before each test, so changes never carry over; Store()
// builds a fresh SchemeStore with the default key matching on each call.
class SchemeStoreTest : public common::testing::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    WriteFile("all.col", kFixture);
  }
  SchemeStore Store() const { return SchemeStore(ctx->AppPath); }
  bool Exists(const std::string& name) const { return std::filesystem::exists(PathOf(name)); }

  // Each row differs in its blue part, so comparing whole tables notices a row written to the
  // wrong place.
  SchemeColorTable Preview() const {
    SchemeColorTable colors{};
    for (int i = 0; i < kSchemeRowCount; ++i) colors[static_cast<std::size_t>(i)] = RGB(200, 100, i);
    return colors;
  }
};

// Loaded, alpha's rows 3 and 5 are computed from rows 2 and 4 and the stored 9; 9; 9 and 5; 0; 0
// are ignored, while rows such as 4 and 12 come as written; the dialog read returns the stored
// rows instead.
TEST_F(SchemeStoreTest, LoadDerivesRowsThreeAndFiveAndTheDialogReadsThemAsStored) {
  const SchemeReadResult alpha = Store().LoadColorScheme("alpha.col");
  ASSERT_TRUE(alpha.ok) << alpha.message;
  EXPECT_EQ(alpha.colors[2], RGB(230, 40, 100));
  EXPECT_EQ(alpha.colors[3], RGB(254, 72, 132));
  EXPECT_EQ(alpha.colors[4], RGB(20, 40, 33));
  EXPECT_EQ(alpha.colors[5], RGB(8, 8, 1));
  EXPECT_EQ(alpha.colors[12], RGB(12, 0, 0));
  // 223 + 32 = 255 stays, 256 becomes 255, 257 becomes 254.
  EXPECT_EQ(Store().LoadColorScheme("Sea.col").colors[3], RGB(255, 255, 254));

  const SchemeReadResult stored = Store().ReadSchemeForDialog("alpha.col", Preview());
  ASSERT_TRUE(stored.ok);
  EXPECT_EQ(stored.colors[3], RGB(9, 9, 9));
  EXPECT_EQ(stored.colors[5], RGB(5, 0, 0));
  EXPECT_EQ(stored.colour2, RGB(230, 40, 100));
}

// A part over 255, such as 256 or 1000, becomes 255 in both reads instead of refusing the block,
// unlike a negative part.
TEST_F(SchemeStoreTest, PartsAboveTwoFiftyFiveAreTakenAsTwoFiftyFive) {
  // Row 5 is derived from the part as written, so 300 - 32 is still above 255.
  WriteFile("all.col", "big.col\r\n" + Rows(" 1; 256; 3", " 9; 9; 9", " 300; 40; 1000") + kFixture);
  const SchemeReadResult load = Store().LoadColorScheme("big.col");
  ASSERT_TRUE(load.ok) << load.message;
  EXPECT_EQ(load.colors[2], RGB(1, 255, 3));
  EXPECT_EQ(load.colors[3], RGB(33, 254, 35));
  EXPECT_EQ(load.colors[4], RGB(255, 40, 255));
  EXPECT_EQ(load.colors[5], RGB(255, 8, 255));
  const SchemeReadResult stored = Store().ReadSchemeForDialog("big.col", Preview());
  ASSERT_TRUE(stored.ok) << stored.message;
  EXPECT_EQ(stored.colors[4], RGB(255, 40, 255));
  EXPECT_EQ(stored.colour2, RGB(1, 255, 3));
}

// At percent 100 the base gives row 4 as the base minus 32 per part, row 5 minus 64 and row 3
// minus 128, with parts stopping at 1. The percent scales these offsets: at 50, row 3 is the base
// minus 64, equal to row 5 at 100, and at -100 grey 100 becomes 228.
TEST(SchemeArithmetic, MakeSchemeFromBase) {
  const SchemeColorTable normal = MakeSchemeFromBase(RGB(200, 100, 50), 100);
  EXPECT_EQ(normal[0], RGB(1, 1, 1));
  EXPECT_EQ(normal[1], RGB(240, 240, 240));
  EXPECT_EQ(normal[2], RGB(200, 100, 50));
  EXPECT_EQ(normal[3], RGB(72, 1, 1));
  EXPECT_EQ(normal[4], RGB(168, 68, 18));
  EXPECT_EQ(normal[5], RGB(136, 36, 1));
  EXPECT_EQ(normal[6], RGB(244, 228, 178));
  EXPECT_EQ(normal[7], RGB(232, 132, 82));
  EXPECT_EQ(normal[8], RGB(244, 164, 114));
  EXPECT_EQ(normal[9], platform::QBColor(4));
  EXPECT_EQ(normal[10], platform::QBColor(12));
  EXPECT_EQ(normal[11], platform::QBColor(2));
  EXPECT_EQ(normal[12], platform::QBColor(10));
  EXPECT_EQ(MakeSchemeFromBase(RGB(200, 100, 50), 50)[3], RGB(136, 36, 1));
  // 0.05 x -32 = -1.6 -> -2; 0.05 x 32 = 1.6 -> 2; halves go to the even neighbour: 0.25 x -32 = -8.
  EXPECT_EQ(MakeSchemeFromBase(RGB(100, 100, 100), 5)[4], RGB(98, 98, 98));
  EXPECT_EQ(MakeSchemeFromBase(RGB(100, 100, 100), -100)[3], RGB(228, 228, 228));
}

// The default key in any case previews without a block in all.col: rows 2 and 4 and colour2 take
// the system window colour, row 3 is 0 unless the third argument gives another, and rows such as 7
// keep the table passed in.
TEST_F(SchemeStoreTest, TheDefaultSchemePreviewsWithoutTheFileButLoadsOnlyFromIt) {
  SchemeColorTable current = Preview();
  const SchemeReadResult dialog = Store().ReadSchemeForDialog("Default.col", current);
  ASSERT_TRUE(dialog.ok);
  EXPECT_EQ(dialog.colors[2], platform::SystemColorValue(platform::kWindow));
  EXPECT_EQ(dialog.colors[4], platform::SystemColorValue(platform::kWindow));
  EXPECT_EQ(dialog.colors[3], 0);
  EXPECT_EQ(dialog.colors[7], current[7]);
  EXPECT_EQ(dialog.colour2, platform::SystemColorValue(platform::kWindow));
  EXPECT_EQ(Store().ReadSchemeForDialog("default.col", current, RGB(64, 64, 200)).colors[3], RGB(64, 64, 200));

  // Loaded, the default scheme comes from the file like any other: without it, it is not found.
  for (const bool fileThere : {true, false}) {
    // kFixture holds no default block, so the load fails with the file present as well as after it
    // is removed.
    if (!fileThere) std::filesystem::remove(PathOf("all.col"));
    const SchemeReadResult load = Store().LoadColorScheme("default.col");
    EXPECT_FALSE(load.ok) << fileThere;
    EXPECT_EQ(load.message, "Colour Scheme: default.col not found") << fileThere;
  }
  // With no all.col the name list is empty rather than an error.
  EXPECT_TRUE(Store().SchemeNames().empty());
}

// A part is taken by its numeric value, to the nearest whole number, as a hand-edited file may write it.
TEST_F(SchemeStoreTest, PartsAreTakenByTheirNumericValue) {
  // "200.0" is read as 200, "20.4" as 20, "39.6e0" as 40, and "32.5 blue" as 32, a half going to
  // the even neighbour and the text after that number ignored; blanks or a tab around a part are
  // allowed.
  WriteFile("all.col", "typed.col\r\n" + Rows(" 200.0; 100.0; 50.0", " 9; 9; 9", "\t20.4 ;  39.6e0; 32.5 blue") + kFixture);
  const SchemeReadResult load = Store().LoadColorScheme("typed.col");
  ASSERT_TRUE(load.ok) << load.message;
  EXPECT_EQ(load.colors[2], RGB(200, 100, 50));
  EXPECT_EQ(load.colors[4], RGB(20, 40, 32));
  EXPECT_EQ(Store().ReadSchemeForDialog("typed.col", Preview()).colour2, RGB(200, 100, 50));
}

// A missing key gives "Colour" from LoadColorScheme and "Color" from the dialog read, which also
// hands back the table passed in unchanged and colour2 as 0.
TEST_F(SchemeStoreTest, MissingSchemesAndDamagedBlocksAreRefusedWhole) {
  const SchemeReadResult missing = Store().LoadColorScheme("ocean.col");
  EXPECT_FALSE(missing.ok);
  EXPECT_EQ(missing.message, "Colour Scheme: ocean.col not found");
  const SchemeReadResult dialog = Store().ReadSchemeForDialog("ocean.col", Preview());
  EXPECT_FALSE(dialog.ok);
  EXPECT_EQ(dialog.message, "Color Scheme: ocean.col not found");
  EXPECT_EQ(dialog.colour2, 0);
  EXPECT_EQ(dialog.colors, Preview());

  // Refused: too few rows before the file ends or the next key, two parts, a word, an empty part,
  // a negative part, and 1e400, which no double holds.
  const struct {
    const char* what;
    std::string block;
  } cases[] = {
      {"file ends inside the block", "bad.col\r\n 1; 2; 3\r\n 4; 5; 6\r\n"},
      {"next key inside the block", "bad.col\r\n 1; 2; 3\r\nnext.col\r\n" + Rows(" 1; 2; 3")},
      {"two parts", "bad.col\r\n" + Rows(" 1; 2")},
      {"a word", "bad.col\r\n" + Rows(" 1; green; 3")},
      {"an empty part", "bad.col\r\n" + Rows(" 1;; 3")},
      {"negative", "bad.col\r\n" + Rows(" 1; 2; 3", " 1; 2; 3", " -4; 5; 6")},
      {"a number too large for any reader", "bad.col\r\n" + Rows(" 1; 1e400; 3")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile("all.col", kFixture + c.block);
    const SchemeReadResult load = Store().LoadColorScheme("bad.col");
    EXPECT_FALSE(load.ok);
    // rfind at position 0 tests only that the message starts with this text; the line number after
    // it is left unchecked.
    EXPECT_EQ(load.message.rfind("Colour Scheme: bad.col not found\r\nall.col, line ", 0), 0u) << load.message;
    EXPECT_FALSE(Store().ReadSchemeForDialog("bad.col", Preview()).ok);
  }
}

// AddScheme stores the name in lower case with ".col" and appends fourteen lines, key and thirteen
// rows, after the untouched old text. Row 0, set to a system colour value, is written as three
// plain parts. SchemeNames lists names without ".col", in file order and in the case the file
// holds.
TEST_F(SchemeStoreTest, AddAppendsOneBlockAndRefusesANameAlreadyStored) {
  SchemeColorTable colors = MakeSchemeFromBase(RGB(200, 100, 50), 100);
  colors[0] = platform::SystemColorValue(platform::kButtonFace);
  const SchemeChangeResult added = Store().AddScheme("Ocean", colors);
  EXPECT_EQ(added.outcome, SchemeChange::kAdded);
  EXPECT_EQ(added.Message(), "Color Scheme: Ocean added");
  const std::string text = ReadFile("all.col");
  ASSERT_EQ(text.rfind(kFixture, 0), 0u) << "the stored schemes stay as they were";
  const std::string block = text.substr(kFixture.size());
  const std::string head = "ocean.col\r\n 240; 240; 240\r\n 240; 240; 240\r\n 200; 100; 50\r\n 72; 1; 1\r\n";
  EXPECT_EQ(block.substr(0, head.size()), head);
  EXPECT_EQ(std::count(block.begin(), block.end(), '\n'), 14);
  EXPECT_EQ(Store().SchemeNames(), (std::vector<std::string>{"alpha", "Sea", "bluesky", "ocean"}));
  EXPECT_FALSE(Exists("newall.cox"));
  EXPECT_EQ(Store().ReadSchemeForDialog("ocean.col", {}).colors[3], RGB(72, 1, 1));

  // A name that only begins like a stored one is a new name.
  EXPECT_EQ(Store().AddScheme("Blue", colors).outcome, SchemeChange::kAdded);
  // The trailing blank does not make a new name, and the message repeats the name as typed; a name
  // of blanks only gives kEmptyName.
  const SchemeChangeResult again = Store().AddScheme("OCEAN ", colors);
  EXPECT_EQ(again.outcome, SchemeChange::kAlreadyExists);
  EXPECT_EQ(again.Message(), "Color Scheme: OCEAN  already exists");
  EXPECT_EQ(Store().AddScheme("  ", colors).outcome, SchemeChange::kEmptyName);
  EXPECT_EQ(Store().SchemeNames().size(), 5u);

  // With all.col removed, Add creates it holding just the new block.
  std::filesystem::remove(PathOf("all.col"));
  EXPECT_EQ(Store().AddScheme("First", colors).outcome, SchemeChange::kAdded);
  EXPECT_EQ(Store().SchemeNames(), std::vector<std::string>{"first"});
}

// Each of these names is refused with the same message and leaves all.col exactly as kFixture; a
// blank alone, as in "sea cold", is allowed.
TEST_F(SchemeStoreTest, AddRefusesANameThatCannotBeStoredAsItIs) {
  // A ".col" inside the name would list it under the text before it, where no operation finds it.
  for (const char* name : {"sea.cold", "Sea.COL", "alpha.col", "a;b", "two\nlines", "tab\there"}) {
    SCOPED_TRACE(name);
    const SchemeChangeResult add = Store().AddScheme(name, Preview());
    EXPECT_EQ(add.outcome, SchemeChange::kBadName);
    EXPECT_EQ(add.Message(), "Error in adding Color Scheme:\r\nA color scheme name cannot hold \".col\", \";\" or a line break");
    EXPECT_EQ(ReadFile("all.col"), kFixture);
  }
  EXPECT_EQ(SchemeNameProblem("sea cold"), "");
}

// Replacing alpha leaves the text from "Sea.col" on as in kFixture, and deleting bluesky, the last
// block, cuts the file where its key began. DeleteScheme's second argument is the key in use,
// matched in any case, so "Alpha" against "ALPHA.col" is refused.
TEST_F(SchemeStoreTest, ReplaceAndDeleteChangeOnlyTheirBlock) {
  const SchemeChangeResult replaced = Store().ReplaceScheme("alpha", Preview());
  EXPECT_EQ(replaced.outcome, SchemeChange::kReplaced);
  EXPECT_EQ(replaced.Message(), "Color Scheme: alpha.col replaced");
  EXPECT_EQ(Store().ReadSchemeForDialog("alpha.col", {}).colors, Preview());
  const std::string afterReplace = ReadFile("all.col");
  EXPECT_EQ(afterReplace.substr(afterReplace.find("Sea.col")), kFixture.substr(kFixture.find("Sea.col")));

  const SchemeChangeResult deleted = Store().DeleteScheme("bluesky", "alpha.col");
  EXPECT_EQ(deleted.outcome, SchemeChange::kDeleted);
  EXPECT_EQ(deleted.Message(), "Color Scheme: bluesky.col deleted");
  EXPECT_EQ(ReadFile("all.col"), afterReplace.substr(0, afterReplace.find("bluesky.col")));
  EXPECT_FALSE(Exists("newall.cox"));

  const SchemeChangeResult active = Store().DeleteScheme("Alpha", "ALPHA.col");
  EXPECT_EQ(active.outcome, SchemeChange::kActiveScheme);
  EXPECT_EQ(active.Message(), "Cannot delete currently active Color Scheme");

  // Nothing stored under the name: nothing is reported as done, and the file stays as it is.
  const std::string before = ReadFile("all.col");
  const SchemeChangeResult notReplaced = Store().ReplaceScheme("ocean", Preview());
  EXPECT_EQ(notReplaced.outcome, SchemeChange::kNotFound);
  EXPECT_EQ(notReplaced.Message(), "Color Scheme: ocean.col not found");
  EXPECT_EQ(Store().DeleteScheme("ocean", "alpha.col").outcome, SchemeChange::kNotFound);
  EXPECT_EQ(ReadFile("all.col"), before);
}

// All.col is rewritten at the top of each pass because the pass replaces and then deletes Sea.
TEST_F(SchemeStoreTest, OneMatchingRuleForLoadAddReplaceAndDelete) {
  // The stored key is "Sea.col"; every spelling below names it, in every operation.
  for (const std::string name : {"Sea", "sea", " SEA "}) {
    SCOPED_TRACE(name);
    WriteFile("all.col", kFixture);
    EXPECT_TRUE(Store().LoadColorScheme(name + ".col").ok);
    EXPECT_TRUE(Store().ReadSchemeForDialog(name + ".col", {}).ok);
    EXPECT_EQ(Store().AddScheme(name, Preview()).outcome, SchemeChange::kAlreadyExists);
    EXPECT_EQ(Store().DeleteScheme(name, "sea.col").outcome, SchemeChange::kActiveScheme);
    EXPECT_EQ(Store().ReplaceScheme(name, Preview()).outcome, SchemeChange::kReplaced);
    EXPECT_EQ(Store().LoadColorScheme("Sea.col").colors[2], Preview()[2]);
    EXPECT_EQ(Store().DeleteScheme(name, "alpha.col").outcome, SchemeChange::kDeleted);
    EXPECT_EQ(Store().SchemeNames(), (std::vector<std::string>{"alpha", "bluesky"}));
  }
}

// A block cut short ends where the next key line begins, so deleting it leaves exactly kFixture;
// replacing a one-row block puts a whole block in its place, still first in the list.
TEST_F(SchemeStoreTest, ADamagedBlockIsRemovedWithoutItsNeighbour) {
  WriteFile("all.col", "short.col\r\n 1; 2; 3\r\n 4; 5; 6\r\n" + kFixture);
  EXPECT_EQ(Store().DeleteScheme("short", "alpha.col").outcome, SchemeChange::kDeleted);
  EXPECT_EQ(ReadFile("all.col"), kFixture);
  WriteFile("all.col", "short.col\r\n 1; 2; 3\r\n" + kFixture);
  EXPECT_EQ(Store().ReplaceScheme("short", Preview()).outcome, SchemeChange::kReplaced);
  EXPECT_TRUE(Store().LoadColorScheme("short.col").ok);
  EXPECT_EQ(Store().SchemeNames(), (std::vector<std::string>{"short", "alpha", "Sea", "bluesky"}));
}

// Two programs changing all.col at the same time: one adds schemes while the other replaces one
// again and again and then deletes another. Neither undoes a change of the other.
TEST_F(SchemeStoreTest, ChangesOfTwoProgramsAtOnceAllStay) {
  constexpr int kChanges = 25;
  const auto adding = [this] {
    for (int i = 1; i <= kChanges; ++i) {
      if (Store().AddScheme("new" + std::to_string(i), Preview()).outcome != SchemeChange::kAdded) return false;
    }
    return true;
  };
  const auto replacingAndDeleting = [this] {
    for (int i = 1; i <= kChanges; ++i) {
      const SchemeChangeResult replaced = Store().ReplaceScheme("bluesky", MakeSchemeFromBase(RGB(i, 2, 3), 100));
      if (replaced.outcome != SchemeChange::kReplaced) return false;
    }
    return Store().DeleteScheme("alpha", "Sea.col").outcome == SchemeChange::kDeleted;
  };
  // RunAtOnce runs both lambdas at once, each returning false at its first failed change.
  // Afterwards alpha is gone, Sea and bluesky keep their places, new1 to new25 follow in order,
  // and bluesky holds RGB(25, 2, 3) from the last replace.
  platform::testing::RunAtOnce({adding, replacingAndDeleting});
  std::vector<std::string> names{"Sea", "bluesky"};
  for (int i = 1; i <= kChanges; ++i) names.push_back("new" + std::to_string(i));
  EXPECT_EQ(Store().SchemeNames(), names);
  EXPECT_EQ(Store().ReadSchemeForDialog("bluesky.col", {}).colors[2], RGB(kChanges, 2, 3));
}

// Add, Replace and Delete read all.col under its lock as each file system lets them: where the lock
// is mandatory (SMB), through the lock's own descriptor alone.
TEST_F(SchemeStoreTest, ChangesWorkOnEachFileSystemsLocks) {
  using platform::testing::LockRules;
  for (const LockRules rules : {LockRules::kNfs, LockRules::kSmb, LockRules::kNoLocks}) {
    WriteFile("all.col", kFixture);
    // Each pass writes a fresh kFixture and sets one file system's rules through this object
    // before the same three changes.
    const platform::testing::FileSystemRules system(rules);
    EXPECT_EQ(Store().AddScheme("ocean", Preview()).outcome, SchemeChange::kAdded);
    EXPECT_EQ(Store().ReplaceScheme("alpha", Preview()).outcome, SchemeChange::kReplaced);
    EXPECT_EQ(Store().DeleteScheme("bluesky", "alpha.col").outcome, SchemeChange::kDeleted);
    EXPECT_EQ(Store().SchemeNames(), (std::vector<std::string>{"alpha", "Sea", "ocean"}));
    EXPECT_EQ(Store().ReadSchemeForDialog("alpha.col", {}).colors, Preview());
  }
}

TEST_F(SchemeStoreTest, AFailedWriteIsReportedAndLeavesAllColWhole) {
  // The scratch file cannot be written when a folder stands in its place, for root as well.
  std::filesystem::create_directory(PathOf("newall.cox"));
  const SchemeChangeResult add = Store().AddScheme("Ocean", Preview());
  // Add gives kAddError with a non-empty error text, Replace and Delete give kUpdateError, and
  // all.col keeps its text.
  EXPECT_EQ(add.outcome, SchemeChange::kAddError);
  EXPECT_EQ(add.Message(), "Error in adding Color Scheme:\r\nocean.col");
  EXPECT_FALSE(add.error.empty());
  const SchemeChangeResult replace = Store().ReplaceScheme("alpha", Preview());
  EXPECT_EQ(replace.outcome, SchemeChange::kUpdateError);
  EXPECT_EQ(replace.Message(), "Error in updating Color Scheme:\r\nalpha.col");
  EXPECT_EQ(Store().DeleteScheme("alpha", "sea.col").outcome, SchemeChange::kUpdateError);
  EXPECT_EQ(ReadFile("all.col"), kFixture);

  std::filesystem::remove(PathOf("newall.cox"));
  std::filesystem::remove(PathOf("all.col"));
  // With all.col gone, Replace and Delete also report kUpdateError, not kNotFound.
  EXPECT_EQ(Store().ReplaceScheme("alpha", Preview()).outcome, SchemeChange::kUpdateError);
  EXPECT_EQ(Store().DeleteScheme("alpha", "sea.col").outcome, SchemeChange::kUpdateError);
}

// Lookup takes the first block whose whole key line matches, so "ocean.col" reaches 1; 2; 3, not
// the blocks before or after, and "ocean.col.ol" is not found. The first delete removes only
// "ocean.col", the replace then reaches the twin, and the second delete removes it.
TEST_F(SchemeStoreTest, EachOperationActsOnExactlyOneBlock) {
  // Neighbours that name the same scheme up to ".col", and a second block under one key.
  const std::string ocean = "ocean.col\r\n" + Rows(" 1; 2; 3");
  const std::string old = "ocean.col.old\r\n" + Rows(" 4; 5; 6");
  const std::string twin = "OCEAN.col\r\n" + Rows(" 7; 8; 9");
  WriteFile("all.col", old + ocean + twin);

  EXPECT_EQ(Store().LoadColorScheme("ocean.col").colors[2], RGB(1, 2, 3));
  EXPECT_EQ(Store().ReadSchemeForDialog("ocean.col.old", {}).colour2, RGB(4, 5, 6));
  EXPECT_FALSE(Store().LoadColorScheme("ocean.col.ol").ok);
  EXPECT_EQ(Store().AddScheme("ocean", Preview()).outcome, SchemeChange::kAlreadyExists);
  // The scheme in use is ocean.col.old, which is not the list entry "ocean".
  EXPECT_EQ(Store().DeleteScheme("ocean", "ocean.col.old").outcome, SchemeChange::kDeleted);
  EXPECT_EQ(ReadFile("all.col"), old + twin);
  EXPECT_EQ(Store().ReplaceScheme("Ocean", Preview()).outcome, SchemeChange::kReplaced);
  EXPECT_EQ(ReadFile("all.col").substr(0, old.size()), old);
  EXPECT_EQ(Store().LoadColorScheme("ocean.col.old").colors[2], RGB(4, 5, 6));
  EXPECT_EQ(Store().DeleteScheme("ocean", "default.col").outcome, SchemeChange::kDeleted);
  EXPECT_EQ(ReadFile("all.col"), old);
  EXPECT_EQ(Store().DeleteScheme("ocean", "default.col").outcome, SchemeChange::kNotFound);
}

// SchemeEntries pairs the shown name, the text before ".col", with the whole keyLine, so two
// entries showing "ocean" still reach different blocks.
TEST_F(SchemeStoreTest, EntriesThatShowTheSameNameEachReachTheirOwnBlock) {
  const std::string old = "ocean.col.old\r\n" + Rows(" 4; 5; 6");
  const std::string ocean = "ocean.col\r\n" + Rows(" 1; 2; 3");
  WriteFile("all.col", old + ocean);
  const std::vector<SchemeEntry> entries = Store().SchemeEntries();
  ASSERT_EQ(entries, (std::vector<SchemeEntry>{{"ocean", "ocean.col.old"}, {"ocean", "ocean.col"}}));

  const SchemeChangeResult replaced = Store().ReplaceScheme(entries[0], Preview());
  EXPECT_EQ(replaced.Message(), "Color Scheme: ocean.col.old replaced");
  EXPECT_EQ(Store().ReadSchemeForDialog(entries[0].keyLine, {}).colors, Preview());
  const std::string file = ReadFile("all.col");
  EXPECT_EQ(file.substr(file.find("\r\nocean.col\r\n") + 2), ocean);

  EXPECT_EQ(Store().DeleteScheme(entries[0], "ocean.col.old").outcome, SchemeChange::kActiveScheme);
  const SchemeChangeResult deleted = Store().DeleteScheme(entries[1], "ocean.col.old");
  EXPECT_EQ(deleted.Message(), "Color Scheme: ocean.col deleted");
  EXPECT_EQ(Store().SchemeEntries(), (std::vector<SchemeEntry>{{"ocean", "ocean.col.old"}}));

  // Add compares whole keys: the name is free again although "ocean.col.old" still shows it.
  EXPECT_EQ(Store().AddScheme("Ocean", Preview()).outcome, SchemeChange::kAdded);
  EXPECT_EQ(Store().AddScheme("ocean", Preview()).outcome, SchemeChange::kAlreadyExists);
}

// Under kExact only "Sea.col" itself matches; case, a trailing blank or a missing ".col" fail.
// SameSchemeKey by default ignores case and the blanks in " Sea .COL" but still needs the whole
// key.
TEST_F(SchemeStoreTest, ExactKeysMatchTheWholeLineByteForByte) {
  const SchemeStore exact(ctx->AppPath, KeyMatch::kExact);
  EXPECT_TRUE(exact.LoadColorScheme("Sea.col").ok);
  for (const char* key : {"sea.col", "Sea.col ", "Sea"}) {
    const SchemeReadResult load = exact.LoadColorScheme(key);
    EXPECT_FALSE(load.ok) << key;
    EXPECT_EQ(load.message, std::string("Colour Scheme: ") + key + " not found");
  }
  // Rows 3 and 5 are derived as for the card programs.
  EXPECT_EQ(exact.LoadColorScheme("alpha.col").colors, Store().LoadColorScheme("alpha.col").colors);
  EXPECT_EQ(exact.KeyOfEntry("Sea"), "Sea.col");
  EXPECT_EQ(exact.ReplaceScheme("sea", Preview()).outcome, SchemeChange::kNotFound);
  EXPECT_EQ(exact.DeleteScheme("Sea", "alpha.col").outcome, SchemeChange::kDeleted);
  EXPECT_EQ(exact.SchemeNames(), (std::vector<std::string>{"alpha", "bluesky"}));

  EXPECT_TRUE(SameSchemeKey(" Sea .COL", "sea.col"));
  EXPECT_FALSE(SameSchemeKey("sea.col.old", "sea.col"));
  EXPECT_FALSE(SameSchemeKey("Sea.col", "sea.col", KeyMatch::kExact));
}

}  // namespace
}  // namespace colorscheme
