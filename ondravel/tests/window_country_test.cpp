/*
 * Tests the country window, Form2, and the reading of countries.txt at start. Files are written
 * into the program folder before StartWindow; a bad list raises one notice box and the game falls
 * back to the first twelve usable flags. Form2 keeps two lists, Choices and Selection: right
 * clicks on List1 move a choice over, right clicks on List2 take one out, and Command2 draws a
 * random selection. Command6, Set, requires twelve, asks before resetting the board, writes
 * countries.txt and updates InUse and Marker.
 */
#include <QListWidget>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>

#include "ondravel/model/option_files.h"
#include "ondravel/tests/window_fixture.h"
#include "ondravel/ui/card_face.h"
#include "ondravel/ui/form2.h"
#include "platform/core/testing/scratch_files.h"

namespace ondravel::testing {
namespace {

class CountryWindowTest : public WindowTest {
 protected:
  // Flags are the usable flag files of the program folder; their first twelve are the defaults.
  std::vector<std::string> Flags() const { return UsableFlagFiles(ctx->AppPath); }
};

TEST_F(CountryWindowTest, ABadCountryListAtStartGivesTheDefaultFlags) {
  struct Case {
    const char* name;
    // Lines 4 to 6 of countries.txt.
    const char* middle;
    // A flag file spoilt before the start, or "".
    const char* spoilt;
    const char* notice;
  } cases[] = {
      {"a flag named three times", "france.gif\r\nfrance.gif\r\nfrance.gif\r\n", "",
       "france.gif\nFlag file named more than once"},
      {"a flag that is no picture", "france.gif\r\nnorway.gif\r\npoland.gif\r\n", "norway.gif",
       "norway.gif\nFlag file cannot be read as a picture"},
      {"a flag that is not there", "france.gif\r\natlantis.gif\r\npoland.gif\r\n", "",
       "atlantis.gif\nFlag file does not exit"},
      {"a blank line", "france.gif\r\n\r\npoland.gif\r\n", "", "Line 5 of countries.txt is empty"},
  };
  for (const Case& c : cases) {
    // The spoilt file stays for later cases, but Flags is read again each time, so the defaults
    // follow what is usable then.
    if (*c.spoilt) WriteFile(c.spoilt, "GIF89a");
    WriteFile("countries.txt", std::string("austria.gif\r\nbelgium.gif\r\ndenmark.gif\r\n") + c.middle +
                                   "germany.gif\r\nhungary.gif\r\nireland.gif\r\nitaly.gif\r\njapan.gif\r\nsweden.gif\r\n");
    dialogs->Then(platform::vbOK, {}, "MsgBox");
    StartWindow();
    EXPECT_EQ(dialogs->LastPrompt(), std::string(c.notice) + "\nDefault flags will be used")
        << c.name;
    const std::vector<std::string> flags = Flags();
    // The defaults are the first twelve usable flags, in the order Flags lists them.
    const std::vector<std::string> defaults(flags.begin(), flags.begin() + 12);
    EXPECT_EQ(form->Game().Countries, defaults) << c.name;
    // Twelve countries on the board, each on its own pair of tables.
    const auto& files = form->Game().CountryFiles;
    // Entry 0 of CountryFiles is skipped; entries 1 to 12 must be twelve different files.
    EXPECT_EQ(std::set<std::string>(files.begin() + 1, files.end()).size(), 12u) << c.name;
    // The country window brings over each saved flag once, and no name that is not a flag.
    const std::vector<std::string> selection = form->CountryForm()->Selection();
    EXPECT_EQ(std::set<std::string>(selection.begin(), selection.end()).size(), selection.size()) << c.name;
    for (const std::string& name : selection) EXPECT_NE(std::find(flags.begin(), flags.end(), name), flags.end()) << c.name;
  }
}

// norway.gif holds text, not a picture, so it is never offered as a choice nor drawn in any of
// five random rounds.
TEST_F(CountryWindowTest, OnlyFlagsThatArePicturesAreOfferedAndSaved) {
  WriteFile("norway.gif", "not a picture");
  StartWindow();
  Form2* f = form->CountryForm();
  const std::vector<std::string> choices = f->Choices();
  EXPECT_EQ(std::count(choices.begin(), choices.end(), "norway.gif"), 0);
  for (int round = 0; round < 5; ++round) {
    f->Command2_MouseUp();
    const std::vector<std::string> drawn = f->Selection();
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "norway.gif"), 0);
  }
  // A chosen flag that goes before Set leaves the selection and nothing is saved.
  const std::string gone = f->Selection()[4];
  // The fifth selected flag's file is deleted before Set: Set drops it, refuses with eleven left,
  // and writes no countries.txt.
  std::remove(PathOf(gone).c_str());
  dialogs->Then(platform::vbOK, {}, "MsgBox");
  f->Command6_MouseUp();
  EXPECT_EQ(dialogs->LastPrompt(), "Must select 12 countries");
  EXPECT_EQ(f->Selection().size(), 11u);
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(PathOf("countries.txt"))));
}

// With no countries.txt saved, the selection starts empty and every usable flag is a choice.
TEST_F(CountryWindowTest, SetSavesAChangedSelectionAndKeepsAnUnchangedOne) {
  StartWindow();
  Form2* f = form->CountryForm();
  EXPECT_TRUE(f->Selection().empty());
  EXPECT_EQ(f->Choices(), Flags());

  // Right clicks move the first twelve choices over; a thirteenth is not taken.
  for (int i = 0; i < 13; ++i) f->List1_MouseUp(2, 0);
  ASSERT_EQ(f->Selection().size(), 12u);
  const std::vector<std::string> chosen = f->Selection();

  dialogs->Then(platform::vbYes, {}, "MsgBox");
  f->Command6_MouseUp();
  EXPECT_EQ(dialogs->LastPrompt(), "Board will be reset, proceed?");
  // After Yes the twelve names are written one per line with "\r\n" ends, in the order chosen, and
  // become the ones in use.
  EXPECT_EQ(f->Marker(), Form2::kChanged);
  std::string expected;
  for (const std::string& name : chosen) expected += name + "\r\n";
  EXPECT_EQ(ReadFile("countries.txt"), expected);
  EXPECT_EQ(f->InUse(), chosen);

  // The same twelve in the same order: no question, nothing to rebuild.
  const std::size_t asked = dialogs->asked.size();
  f->Command6_MouseUp();
  EXPECT_EQ(f->Marker(), Form2::kUnchanged);
  EXPECT_EQ(dialogs->asked.size(), asked);

  // One taken out: the selection is refused.
  f->List2_MouseUp(2, 3);
  dialogs->Then(platform::vbOK, {}, "MsgBox");
  f->Command6_MouseUp();
  EXPECT_EQ(dialogs->LastPrompt(), "Must select 12 countries");
}

// Two saves that the system refuses: a folder where countries.txt should be, and a read-only file.
// Either way Set asks first, then reports the file name and the system's message, and the marker,
// the list in use, the game's countries and the file or folder stay as they were.
TEST_F(CountryWindowTest, ASelectionThatCannotBeSavedIsReportedAndChangesNothing) {
  OpenFolderToEveryone();
  for (const bool folder : {true, false}) {
    SCOPED_TRACE(folder ? "a folder in the place of countries.txt" : "a read-only countries.txt");
    // The window of the previous round is dropped before its files are changed.
    form.reset();
    std::filesystem::remove_all(PathOf("countries.txt"));
    std::string saved;
    if (folder) {
      std::filesystem::create_directory(PathOf("countries.txt"));
    } else {
      for (std::size_t i = 0; i < 12; ++i) saved += Flags()[i] + "\r\n";
      WriteFile("countries.txt", saved);
      ::chmod(PathOf("countries.txt").c_str(), 0444);
    }
    // A folder cannot be read as the list either, so a notice comes at start and needs an answer.
    if (folder) dialogs->Then(platform::vbOK, {}, "MsgBox");  // it cannot be read at start either
    StartWindow();
    const std::vector<std::string> inUse = form->Game().Countries;
    Form2* f = form->CountryForm();
    if (folder) {
      f->Command2_MouseUp();
    } else {
      // The first flag taken out and put back last.
      f->List2_MouseUp(2, 0);
      f->List1_MouseUp(2, 0);
    }
    ASSERT_EQ(f->Selection().size(), 12u);

    // One Yes for the reset question, one OK for the error report.
    dialogs->Then(platform::vbYes, {}, "MsgBox").Then(platform::vbOK, {}, "MsgBox");
    {
      // Root would write the read-only file.
      const platform::testing::AsOrdinaryUser player;
      // The ordinary-user scope lasts only for this Set.
      f->Command6_MouseUp();
    }
    ASSERT_GE(dialogs->asked.size(), 2u);
    EXPECT_EQ(dialogs->asked[dialogs->asked.size() - 2].prompt, "Board will be reset, proceed?");
    EXPECT_EQ(dialogs->LastPrompt(), std::string("countries.txt\r\n") + (folder ? "Is a directory" : "Permission denied"));
    EXPECT_EQ(f->Marker(), Form2::kUnchanged);
    EXPECT_EQ(f->InUse(), inUse);
    EXPECT_EQ(form->Game().Countries, inUse);
    if (folder) EXPECT_TRUE(std::filesystem::is_directory(PathOf("countries.txt")));
    else EXPECT_EQ(ReadFile("countries.txt"), saved);
    ::chmod(PathOf("countries.txt").c_str(), 0644);
  }
}

// Each random draw gives twelve different flags, and selection and choices together, sorted, are
// exactly the usable flags, so no flag is lost or doubled between the lists.
TEST_F(CountryWindowTest, RandomDrawsTwelveDifferentFlagsAndKeepsTheListsApart) {
  StartWindow();
  Form2* f = form->CountryForm();
  for (int round = 0; round < 3; ++round) {
    f->Command2_MouseUp();
    const std::vector<std::string> selection = f->Selection();
    const std::vector<std::string> choices = f->Choices();
    EXPECT_EQ(selection.size(), 12u);
    EXPECT_EQ(std::set<std::string>(selection.begin(), selection.end()).size(), 12u);
    std::vector<std::string> all = selection;
    all.insert(all.end(), choices.begin(), choices.end());
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, Flags());
  }
}

TEST_F(CountryWindowTest, RandomWithFewerThanTwelveFlagsTakesThemAll) {
  const std::vector<std::string> flags = Flags();
  // Only the first ten usable flags remain, so the start raises a notice that the list is not
  // complete.
  for (std::size_t i = 10; i < flags.size(); ++i) std::remove(PathOf(flags[i]).c_str());
  dialogs->Then(platform::vbOK, {}, "MsgBox");  // "Countries list not complete ( 10)"
  StartWindow();
  Form2* f = form->CountryForm();
  // With ten flags, a random draw takes all of them and leaves no choices.
  f->Command2_MouseUp();
  std::vector<std::string> selection = f->Selection();
  std::sort(selection.begin(), selection.end());
  EXPECT_EQ(selection, Flags());
  EXPECT_TRUE(f->Choices().empty());
}

TEST_F(CountryWindowTest, PreviewFollowsClicksAndClearsWithTheLastSelection) {
  StartWindow();
  Form2* f = form->CountryForm();
  // A left click on a choice previews it; a click below the last entry keeps the preview.
  f->List1_MouseUp(1, 0);
  EXPECT_EQ(f->Preview(), Flags()[0]);
  f->List1_MouseUp(1, 99);  // below the last entry
  EXPECT_EQ(f->Preview(), Flags()[0]);
  // Two right clicks on row 0 move the first two flags over; taking the first back out leaves the
  // second, which is then previewed, and taking that out too clears the preview.
  f->List1_MouseUp(2, 0);
  f->List1_MouseUp(2, 0);
  f->List2_MouseUp(2, 0);
  EXPECT_EQ(f->Preview(), Flags()[1]);
  f->List2_MouseUp(2, 0);
  EXPECT_EQ(f->Preview(), "");
}

}  // namespace
}  // namespace ondravel::testing
