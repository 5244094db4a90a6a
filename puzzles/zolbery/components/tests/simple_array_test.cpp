/*
 * Tests of clsSimpleArray, a list of strings each paired with a 32-bit data value. An index error
 * shows a MsgBox and appends a record to ErrorLog.txt. The tests cover sorted mode, storage growth
 * and shrinking, duplicate and match removal, the finders, the static Like matcher and
 * ErrorLogLine formatting. The fixture sets ProductName to "Zolbery", which appears in error
 * titles and log records. Items and Data read the list back through the public accessors.
 */
#include "zolbery/components/simple_array.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include <QRegularExpression>
#include <QStringList>

#include "common/testing/program_folder_test.h"

namespace zolbery {
namespace {

class SimpleArrayTest : public common::testing::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    ctx->ProductName = "Zolbery";
  }

  clsSimpleArray Make(const QStringList& items) {
    clsSimpleArray a(*ctx);
    for (const QString& item : items) a.AddItem(item);
    return a;
  }

  static QStringList Items(clsSimpleArray& a) {
    QStringList items;
    for (long i = 0; i < a.ListCount(); ++i) items << a.list(i);
    return items;
  }

  static std::vector<std::int32_t> Data(clsSimpleArray& a) {
    std::vector<std::int32_t> data;
    for (long i = 0; i < a.ListCount(); ++i) data.push_back(a.ItemData(i));
    return data;
  }

  // Expects one index error of function, shown and logged.
  void ExpectIndexError(const std::string& function) {
    ASSERT_FALSE(dialogs->asked.empty());
    const platform::Question& q = dialogs->asked.back();
    EXPECT_EQ(q.kind, "MsgBox");
    EXPECT_EQ(q.title, "Zolbery - ERROR");
    EXPECT_EQ(q.prompt,
              "Error occured: 0\n"
              "Description: The selected index number exceeds the number of elements dimensioned in the array!\n"
              "Module: clsSimpleArray\n"
              "Function: " + function);
    const QStringList lines = QString::fromStdString(ReadFile("ErrorLog.txt")).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    const QRegularExpression line(
        "^#\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d#,\"0\",\"The selected index number exceeds the number of "
        "elements dimensioned in the array!\",\"clsSimpleArray\",\"" + QRegularExpression::escape(QString::fromStdString(function)) +
        "\",\"Zolbery v1\\.0\\.0\",\"[^\"]*\",\"[^\"]*\"$");
    EXPECT_TRUE(line.match(lines.back()).hasMatch()) << lines.back().toStdString();
  }
};

TEST_F(SimpleArrayTest, AddsInOrderAtPositionsAndRefusesAGap) {
  clsSimpleArray a(*ctx);
  EXPECT_EQ(a.ListCount(), 0);
  EXPECT_EQ(a.NewIndex(), -1);
  EXPECT_EQ(a.Text(), "");
  a.AddItem("x");
  a.AddItem("y");
  a.AddItem("z");
  EXPECT_EQ(a.NewIndex(), 2);
  // Adding at index 0 inserts in front and moves NewIndex to 0. Text then gives "w", the item just
  // added.
  a.AddItem("w", 0);
  EXPECT_EQ(a.NewIndex(), 0);
  EXPECT_EQ(a.Text(), "w");
  // An index equal to the count appends. Count + 1 would leave a gap, so it is refused with an
  // error and nothing is added.
  a.AddItem("end", a.ListCount());
  EXPECT_EQ(Items(a), QStringList({"w", "x", "y", "z", "end"}));

  dialogs->Then(platform::vbOK, {}, "MsgBox");
  a.AddItem("gap", a.ListCount() + 1);
  ExpectIndexError("AddItem");
  EXPECT_EQ(a.ListCount(), 5);
}

TEST_F(SimpleArrayTest, OutOfRangeReadsAndWritesAreShownLoggedAndChangeNothing) {
  clsSimpleArray a = Make({"a", "b", "c"});
  // Five OK answers are queued, one per error. The list getter and setter report themselves as
  // "Get AddItem" and "Let AddItem", and five log lines result.
  dialogs->Then(platform::vbOK).Then(platform::vbOK).Then(platform::vbOK).Then(platform::vbOK).Then(platform::vbOK);
  EXPECT_EQ(a.list(5), "");
  ExpectIndexError("Get AddItem");
  a.SetList(-1, "q");
  ExpectIndexError("Let AddItem");
  EXPECT_EQ(a.ItemData(3), 0);
  ExpectIndexError("Get ItemData");
  a.SetItemData(3, 9);
  ExpectIndexError("Let ItemData");
  a.RemoveItem(3);
  ExpectIndexError("RemoveItem");
  EXPECT_EQ(Items(a), QStringList({"a", "b", "c"}));
  EXPECT_EQ(QString::fromStdString(ReadFile("ErrorLog.txt")).count("\r\n"), 5);
}

// Sorting is by character code, so "B" comes before "a". A given position is ignored. SetList
// re-sorts and moves the data with its item, so "bb" takes 42 to index 2, where NewIndex points.
TEST_F(SimpleArrayTest, SortedListKeepsCharacterCodeOrderAlsoWhenGivenAPlaceOrANewText) {
  clsSimpleArray a(*ctx);
  a.SetSorted(true);
  for (const char* item : {"b", "a", "c", "B"}) a.AddItem(item);
  EXPECT_EQ(Items(a), QStringList({"B", "a", "b", "c"}));
  // A position would put "d" first; the sorted list puts it last.
  a.AddItem("d", 0);
  EXPECT_EQ(Items(a), QStringList({"B", "a", "b", "c", "d"}));
  a.SetItemData(0, 42);
  a.SetList(0, "bb");
  EXPECT_EQ(Items(a), QStringList({"a", "b", "bb", "c", "d"}));
  EXPECT_EQ(a.ItemData(2), 42);
  EXPECT_EQ(a.NewIndex(), 2);
}

// An empty list has upper bound -1. 101 items fill 0..100, and the 102nd raises the bound to 201.
// Removing one item leaves last index 100 with 101 slots spare, more than 100, so the bound is cut
// back to 100.
TEST_F(SimpleArrayTest, StorageGrowsByAHundredAndShrinksWhenMoreThanAHundredStandSpare) {
  clsSimpleArray a(*ctx);
  EXPECT_EQ(a.UpperBound(), -1);
  for (int i = 0; i < 101; ++i) a.AddItem(QString::number(i));
  EXPECT_EQ(a.UpperBound(), 100);
  a.AddItem("101");
  EXPECT_EQ(a.UpperBound(), 201);
  a.RemoveItem(0);  // last index 100, 101 spare: cut down to the last index
  EXPECT_EQ(a.UpperBound(), 100);
  EXPECT_EQ(a.list(0), "1");
  EXPECT_EQ(a.list(100), "101");
  a.AddItem("next");
  EXPECT_EQ(a.UpperBound(), 201);
  while (a.ListCount() > 1) a.RemoveItem(0);
  EXPECT_EQ(a.Text(), "next");
  a.RemoveItem(0);
  EXPECT_EQ(a.UpperBound(), -1);
  EXPECT_EQ(a.NewIndex(), -1);
}

// Duplicates are compared ignoring case, so "A" goes as a copy of "a", and the first copy keeps
// its data 7. RemoveItemsMatching ignores case too.
TEST_F(SimpleArrayTest, RemovesDuplicatesAndMatchesKeepingTheFirstWithItsData) {
  clsSimpleArray a = Make({"a", "A", "b", "a"});
  a.SetItemData(0, 7);
  a.RemoveDuplicates();
  EXPECT_EQ(Items(a), QStringList({"a", "b"}));
  EXPECT_EQ(a.ItemData(0), 7);

  clsSimpleArray m = Make({"x", "X", "y", "x"});
  m.RemoveItemsMatching("x");
  EXPECT_EQ(Items(m), QStringList({"y"}));

  clsSimpleArray d = Make({"p", "q", "r"});
  d.SetItemData(0, 3);
  d.SetItemData(2, 3);
  // Items whose data is 3 go, leaving "q" with data 0. A failed FindItemData sets NewIndex to -1.
  d.RemoveItemDataMatching(3);
  EXPECT_EQ(Items(d), QStringList({"q"}));
  EXPECT_TRUE(d.FindItemData(0));
  EXPECT_FALSE(d.FindItemData(3));
  EXPECT_EQ(d.NewIndex(), -1);
}

// FindItem looks for a substring ignoring case, including é against É. A second argument of true
// asks for the whole item, and a miss sets NewIndex to -1.
TEST_F(SimpleArrayTest, FindItemIgnoresCaseAndComparesWholeCharacters) {
  clsSimpleArray a = Make({"pear", "apple", "Café"});
  EXPECT_TRUE(a.FindItem("PLE"));
  EXPECT_EQ(a.NewIndex(), 1);
  EXPECT_FALSE(a.FindItem("PLE", true));
  EXPECT_EQ(a.NewIndex(), -1);
  EXPECT_TRUE(a.FindItem("APPLE", true));
  EXPECT_TRUE(a.FindItem("fÉ"));
  EXPECT_EQ(a.NewIndex(), 2);
  // The low byte of U+0141 equals "A": a search by bytes would find it.
  clsSimpleArray letter = Make({"\u0141"});
  EXPECT_FALSE(letter.FindItem("A"));
}

// In Like, * matches any run, ? one character and # one digit. [a-c] is a range, [!...] negates it
// and []] stands for a literal ]. An unclosed [ matches nothing, and an empty pattern matches only
// empty text.
TEST(SimpleArrayPattern, MatchesTheWholeItemCaseSensitively) {
  struct Case {
    const char* text;
    const char* pattern;
    bool match;
  } cases[] = {
      {"abc", "a*", true},   {"abc", "A*", false},  {"abc", "*c", true},     {"abc", "a?c", true},
      {"abc", "a?", false},  {"a1", "a#", true},    {"ab", "a#", false},     {"bz", "[a-c]z", true},
      {"dz", "[a-c]z", false}, {"dz", "[!a-c]z", true}, {"az", "[!a]z", false}, {"", "*", true},
      {"abc", "", false},    {"a]", "a[]]", true},  {"a[", "a[", false},     {"aXbYc", "a*b*c", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(clsSimpleArray::Like(c.text, c.pattern), c.match) << c.text << " like " << c.pattern;
  }
}

// With start 0, FindString marks each item's data 1 for a match and 0 otherwise, and returns -1.
// With -1 it returns the first match. FindStringOld from 0 returns the next match, 2, and leaves
// NewIndex at -1.
TEST_F(SimpleArrayTest, FindStringMarksOrReturnsMatchesAndFindsNothingInAnEmptyList) {
  clsSimpleArray a = Make({"ab", "ba", "ac"});
  EXPECT_EQ(a.FindString("a*", 0), -1);
  EXPECT_EQ(Data(a), std::vector<std::int32_t>({1, 0, 1}));
  EXPECT_EQ(a.FindString("a*", -1), 0);
  EXPECT_EQ(a.FindStringOld("a*", 0), 2);
  EXPECT_EQ(a.NewIndex(), -1);
  EXPECT_EQ(a.FindStringOld("z*", -1), -1);

  clsSimpleArray empty(*ctx);
  EXPECT_EQ(empty.FindString("*", -1), -1);
  EXPECT_EQ(empty.FindStringAll("abc"), -1);
  EXPECT_EQ(empty.FindRandom("abc"), "");
}

TEST_F(SimpleArrayTest, FindRandomMarksWordsSpelledFromTheLettersAndReturnsOneOfThem) {
  clsSimpleArray a = Make({"beast", "bat", "tabs", "butter"});
  // For "tsetab", beast gets 5 and tabs 4, while bat and butter get 0. A failing search resets
  // every mark to 0 and returns an empty text.
  const QString found = a.FindRandom("tsetab");
  EXPECT_EQ(Data(a), std::vector<std::int32_t>({5, 0, 4, 0}));
  EXPECT_TRUE(found == "beast" || found == "tabs") << found.toStdString();
  EXPECT_EQ(a.FindRandom("xyz"), "");
  EXPECT_EQ(Data(a), std::vector<std::int32_t>({0, 0, 0, 0}));
}

TEST_F(SimpleArrayTest, FindStringAllCountsEachLetterAsOftenAsItIsGiven) {
  clsSimpleArray a = Make({"appeal", "apple"});
  // "pleap" has two p's, enough for "apple" (index 1), but only one a, too few for "appeal". An
  // empty item needs no letters, so it matches "q" at index 0.
  EXPECT_EQ(a.FindStringAll("pleap"), 1);
  EXPECT_EQ(a.FindStringAll("pl"), -1);
  a.AddItem("", 0);
  EXPECT_EQ(a.FindStringAll("q"), 0);
}

TEST_F(SimpleArrayTest, ALogThatLinksToAPipeIsPassedOverAndLeftAsItIs) {
  // Opened for appending, the pipe would wait for a reader for ever.
  ASSERT_EQ(::mkfifo(PathOf("log.pipe").c_str(), 0644), 0);
  std::filesystem::create_symlink("log.pipe", PathOf(ErrorLog::kFileName));
  // After the call the link and the pipe are still there as before.
  ErrorLog(*ctx).LogError(false, {"1", "d", "m", "f"});
  EXPECT_TRUE(std::filesystem::is_symlink(PathOf(ErrorLog::kFileName)));
  EXPECT_TRUE(std::filesystem::is_fifo(PathOf(ErrorLog::kFileName)));
}

// In ErrorLogLine, quotes are doubled, CR and LF are written as backslash escapes so the record
// stays on one line, and backslashes are doubled. The version {1, 2, 3} becomes "v1.2.3", and the
// record ends with CR LF.
TEST(ErrorLogLine, KeepsEveryFieldInsideItsQuotesAndTheRecordOnOneLine) {
  const QDateTime when(QDate(2026, 3, 5), QTime(7, 8, 9));
  const QString line = ErrorLogLine(when, {"5", "say \"hi\",\r\nnow", "C:\\mod", "F"}, "Zolbery", {1, 2, 3},
                                    "ann", "box");
  EXPECT_EQ(line,
            "#2026-03-05 07:08:09#,\"5\",\"say \"\"hi\"\",\\r\\nnow\",\"C:\\\\mod\",\"F\",\"Zolbery v1.2.3\","
            "\"ann\",\"box\"\r\n");
}

}  // namespace
}  // namespace zolbery
