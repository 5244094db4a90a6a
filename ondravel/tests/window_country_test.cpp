#include <QListWidget>

#include <algorithm>
#include <cstdio>
#include <set>

#include "model/option_files.h"
#include "tests/window_fixture.h"
#include "ui/form2.h"

namespace ondravel::testing {
namespace {

class CountryWindowTest : public WindowTest {
 protected:
  std::vector<std::string> Flags() const { return ListFlagFiles(ctx->AppPath); }
};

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
  for (std::size_t i = 10; i < flags.size(); ++i) std::remove(PathOf(flags[i]).c_str());
  dialogs->Then(platform::vbOK, {}, "MsgBox");  // "Countries list not complete ( 10)"
  StartWindow();
  Form2* f = form->CountryForm();
  f->Command2_MouseUp();
  std::vector<std::string> selection = f->Selection();
  std::sort(selection.begin(), selection.end());
  EXPECT_EQ(selection, Flags());
  EXPECT_TRUE(f->Choices().empty());
}

TEST_F(CountryWindowTest, PreviewFollowsClicksAndClearsWithTheLastSelection) {
  StartWindow();
  Form2* f = form->CountryForm();
  f->List1_MouseUp(1, 0);
  EXPECT_EQ(f->Preview(), Flags()[0]);
  f->List1_MouseUp(1, 99);  // below the last entry
  EXPECT_EQ(f->Preview(), Flags()[0]);
  f->List1_MouseUp(2, 0);
  f->List1_MouseUp(2, 0);
  f->List2_MouseUp(2, 0);
  EXPECT_EQ(f->Preview(), Flags()[1]);
  f->List2_MouseUp(2, 0);
  EXPECT_EQ(f->Preview(), "");
}

}  // namespace
}  // namespace ondravel::testing
