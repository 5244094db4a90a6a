/*
 * Drives the options window Form6 through Qt mouse clicks and emitted colour-picker signals
 * against a fake host that logs the host calls the window makes and snapshots the settings at each
 * Apply. Every test starts from a program folder whose all.col holds three schemes with
 * distinguishable rows, a scheme in use whose colour 2 is a system colour, and settings naming
 * ocean.col and arial. The window is already activated and shown, with the call log cleared.
 * Dialog answers are queued on the context's dialog seam before the click that asks them, and the
 * tests read back the prompts and the rewritten file.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFont>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "common/box_control.h"
#include "common/col_pik.h"
#include "common/font_list.h"
#include "common/testing/program_folder_test.h"
#include "colorscheme/scheme_store.h"
#include "numberdeck/options/form6.h"
#include "platform/qt_color.h"

namespace {

using platform::Color;
using platform::QBColor;
using platform::RGB;
using numberdeck::CfgSettings;
using numberdeck::Form6;
using colorscheme::SchemeColorTable;

// Records what the window asks of its program, and otherwise does what the free-cell table does.
class FakeHost final : public numberdeck::OptionsHost {
 public:
  explicit FakeHost(common::ProgramContext& ctx) : ctx_(ctx) {}

  CfgSettings& Settings() override { return settings; }
  // The question goes through the dialog seam tagged "MsgboxA", with the type string as its style,
  // so a test queues its answer under that tag and can read the style back, as the Reset test
  // does.
  int MsgboxA(const std::string& prompt, const std::string& typ) override {
    return ctx_.dialogs->Ask({"MsgboxA", prompt, "", typ}, [] { return platform::Answer{}; }).button;
  }
  // Keeps a copy of the settings as they stand at each press, so a test can check what every Apply
  // or Reset handed to the program, in order.
  void PressApplyTrigger() override {
    calls.push_back("PressApplyTrigger");
    applied.push_back(settings);
  }
  // These three overrides log the call (ReadSchemeForDialog with its key) and then run the base
  // behaviour, so the window still paints and reads schemes while the tests check which calls were
  // made and in what order.
  void ShowCardColors(Form6& form) override {
    calls.push_back("ShowCardColors");
    OptionsHost::ShowCardColors(form);
  }
  void ApplyDialogColors(Form6& form) override {
    calls.push_back("ApplyDialogColors");
    OptionsHost::ApplyDialogColors(form);
  }
  Color ReadSchemeForDialog(Form6& form, const std::string& key) override {
    calls.push_back("ReadSchemeForDialog " + key);
    return OptionsHost::ReadSchemeForDialog(form, key);
  }

  // Counts exact matches only, so a ReadSchemeForDialog call is counted under its full text
  // including the key.
  int Count(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
  }

  // The window reads these when activated and writes them at Apply or Reset; tests set them before
  // Form_Activate to control what it shows.
  CfgSettings settings;
  std::vector<std::string> calls;
  // One snapshot per PressApplyTrigger.
  std::vector<CfgSettings> applied;

 private:
  common::ProgramContext& ctx_;
};

// A stored scheme whose rows tell apart: row i is RGB(red, 10 i, 100 + i).
SchemeColorTable Stored(int red) {
  SchemeColorTable t{};
  // Red picks the scheme and green and blue the row: Block("Sunset.col", 150) in kAllCol holds the
  // same rows as Stored(150), which is how a test recognises a preview taken as stored.
  for (int i = 0; i < colorscheme::kSchemeRowCount; ++i) t[i] = RGB(red, 10 * i, 100 + i);
  return t;
}

// One scheme as all.col holds it: the key line, then one " red; green; blue" line a row, each
// ended by CRLF; row 3 of red 20 reads " 20; 30; 103".
std::string Block(const std::string& key, int red) {
  std::string text = key + "\r\n";
  for (int i = 0; i < colorscheme::kSchemeRowCount; ++i) {
    text += " " + std::to_string(red) + "; " + std::to_string(10 * i) + "; " + std::to_string(100 + i) + "\r\n";
  }
  return text;
}

// The key of the third scheme is in mixed case, as a file edited by hand may have it.
const std::string kAllCol = Block("default.col", 200) + Block("ocean.col", 20) + Block("Sunset.col", 150);

// The scheme in use when the window opens: colour 2 a system colour, as the default scheme has it.
SchemeColorTable Applied() {
  // Red 90 matches no block of kAllCol, so the scheme in use can be told from any stored one.
  SchemeColorTable t = Stored(90);
  t[2] = platform::SystemColorValue(platform::kWindow);
  return t;
}

// The row texts in display order.
QStringList Items(const QListWidget* list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
  return items;
}

// The Window role of the palette is the background a widget paints, compared against scheme
// colours.
QColor BackOf(const QWidget* w) { return w->palette().color(QPalette::Window); }

class OptionsWindowTest : public common::testing::ProgramFolderTest {
 protected:
  // The file and the scheme in use are set before Form6 is built and activated, which read them;
  // the calls made while opening are cleared so each test's log starts empty.
  void SetUp() override {
    ProgramFolderTest::SetUp();
    ctx->ProductName = "Quandrel";
    ctx->SchemeColors = Applied();
    WriteFile("all.col", kAllCol);
    host = std::make_unique<FakeHost>(*ctx);
    host->settings.SchemeName = "ocean.col";
    host->settings.FontName = "arial";
    form = std::make_unique<Form6>(*ctx, *host);
    form->Form_Activate();
    form->show();
    host->calls.clear();
  }
  // The window is destroyed before the host it was built with, and both before the folder fixture
  // tears down.
  void TearDown() override {
    form.reset();
    host.reset();
    ProgramFolderTest::TearDown();
  }

  void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
  // Clicks the centre of the one row with that exact text, firing the list's mouse handling; it
  // fails when the text shows on more or fewer than one row. SelectScheme only makes the row
  // current, without a click.
  void ClickScheme(const QString& name) {
    const QList<QListWidgetItem*> found = form->List1->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    QTest::mouseClick(form->List1->viewport(), Qt::LeftButton, {}, form->List1->visualItemRect(found.front()).center());
  }
  void SelectScheme(const QString& name) {
    const QList<QListWidgetItem*> found = form->List1->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    form->List1->setCurrentItem(found.front());
  }

  std::unique_ptr<FakeHost> host;
  std::unique_ptr<Form6> form;
};

// --- Opening ---------------------------------------------------------------------------------------

TEST_F(OptionsWindowTest, ListsAreFilledAtStartAndTheWindowIsTitledWithTheProduct) {
  // The title is the ProductName set in SetUp plus " Options"; schemes show without ".col",
  // keeping the mixed case the file has.
  EXPECT_EQ(form->windowTitle(), "Quandrel Options");
  EXPECT_EQ(Items(form->List1), QStringList({"default", "ocean", "Sunset"}));
  const QStringList fonts = Items(form->List2);
  QStringList sorted = fonts;
  common::SortLikeListBox(sorted);
  EXPECT_EQ(fonts, sorted);
  // The list holds whatever family the system resolves Arial to, not necessarily the literal name.
  EXPECT_TRUE(fonts.contains(QFontInfo(QFont("Arial")).family())) << "the family that serves Arial";
}

TEST_F(OptionsWindowTest, ShownModallyThroughTheSeamFilledAndEndedByExit) {
  // The first modal display is answered on the seam by the vbOK queued for "Form6" without showing
  // the window; the request carries the window title.
  dialogs->Then(platform::vbOK, {}, "Form6");
  form->hide();
  form->ShowModal();
  ASSERT_EQ(dialogs->asked.size(), 1u);
  EXPECT_EQ(dialogs->asked[0].title, "Quandrel Options");

  // Shown for real: it is filled from the settings, and Exit ends the modal display.
  ctx->SoundOn = ctx->FalseValue;
  // This time the window is really shown; the zero-delay timer runs inside the modal loop, sees
  // the sound box refilled from SoundOn false, and clicks Exit (command4) to end the loop.
  dialogs->ThenShow("Form6");
  QTimer::singleShot(0, form.get(), [this] {
    EXPECT_FALSE(form->Check1->isChecked());
    Click(form->command4);
  });
  form->ShowModal();
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(form->List1->count(), 3) << "hidden, not discarded";
}

TEST_F(OptionsWindowTest, ActivatingResetsTheContrastBarWithoutPreviewAndPaintsTheScheme) {
  form->ContrastV->setValue(150);  // left there at the last opening; this previews
  // The bar move above previewed, so the scheme in use is put back and the log cleared to see only
  // what activation does.
  ctx->SchemeColors = Applied();
  host->calls.clear();

  form->Form_Activate();

  // Activation returns the bar to 100 with an empty tag without previewing, so the scheme colours
  // stay as Applied().
  EXPECT_EQ(form->ContrastV->value(), 100);
  EXPECT_EQ(form->ContrastVTag(), "");
  EXPECT_EQ(ctx->SchemeColors, Applied()) << "neither the bar nor the base colour picker previews";
  // ColPik1 shows colour 2 translated from its system value; the card picker starts at its fixed
  // start colour.
  EXPECT_EQ(form->ColPik1->SchemeColor(), platform::TranslateColor(Applied()[2]));
  EXPECT_EQ(form->ColPik2->SchemeColor(), Form6::kCardPickerStartColor);
  EXPECT_EQ(host->Count("ApplyDialogColors"), 1);
  EXPECT_EQ(host->Count("ShowCardColors"), 1);

  const QColor back = platform::ToQColor(Applied()[2]);
  // Frames, label, check box and the list base take colour 2, buttons take colour 4 except Add,
  // which keeps the system button face, and the contrast bar keeps its own background.
  for (const QWidget* w : std::initializer_list<const QWidget*>{form.get(), form->Frame1, form->Frame3, form->Frame5,
                                                                 form->Frame6, form->Frame7, form->Label1, form->Check1}) {
    EXPECT_EQ(BackOf(w), back) << w->metaObject()->className();
  }
  EXPECT_EQ(form->List1->palette().color(QPalette::Base), back);
  for (const common::BoxControl* b : {form->cmdreset, form->showsch, form->repsch, form->delsch, form->command3,
                                      form->command4}) {
    EXPECT_EQ(b->BackColor(), Applied()[4]) << b->Caption().toStdString();
  }
  EXPECT_EQ(form->addsch->BackColor(), platform::SystemColorValue(platform::kButtonFace));
  EXPECT_NE(BackOf(form->ContrastV), back);
  // A pixel near the corner of a rendering of the window confirms colour 2 is really painted, not
  // only set in the palette.
  EXPECT_EQ(form->grab().toImage().pixelColor(3, 3), back);
}

// --- Scheme preview --------------------------------------------------------------------------------

TEST_F(OptionsWindowTest, PickingASchemePreviewsItAsStoredWithoutChangingTheSchemeInUse) {
  ClickScheme("Sunset");

  // A click reads the scheme by its stored key, mixed case kept, and repaints the dialog; the host
  // sees nothing else.
  EXPECT_EQ(host->calls, std::vector<std::string>({"ReadSchemeForDialog Sunset.col", "ApplyDialogColors"}));
  EXPECT_EQ(ctx->SchemeColors, Stored(150)) << "all 13 rows as stored, 3 and 5 not derived";
  EXPECT_EQ(form->ColPik1->SchemeColor(), Stored(150)[2]);
  EXPECT_EQ(BackOf(form->Frame5), platform::ToQColor(Stored(150)[2]));
  EXPECT_EQ(form->repsch->BackColor(), Stored(150)[4]);

  // Exit after a preview neither stores the previewed scheme nor applies anything.
  Click(form->command4);
  EXPECT_EQ(host->settings.SchemeName, "ocean.col");
  EXPECT_EQ(host->Count("PressApplyTrigger"), 0);
}

TEST_F(OptionsWindowTest, PickingTheDefaultSchemeReadsNoFile) {
  // all.col no longer holds default.col, yet picking default still works from built-in values:
  // colours 2 and 4 become the system window colour, colour 3 is 0, and rows such as 7 keep the
  // scheme in use.
  WriteFile("all.col", Block("ocean.col", 20));
  ClickScheme("default");
  EXPECT_EQ(ctx->SchemeColors[2], platform::SystemColorValue(platform::kWindow));
  EXPECT_EQ(ctx->SchemeColors[4], platform::SystemColorValue(platform::kWindow));
  EXPECT_EQ(ctx->SchemeColors[3], 0);
  EXPECT_EQ(ctx->SchemeColors[7], Applied()[7]);
}

TEST_F(OptionsWindowTest, APreviewThatFailsKeepsTheSchemeInUse) {
  WriteFile("all.col", Block("default.col", 200) + Block("ocean.col", 20));  // Sunset gone since start-up
  dialogs->Then(platform::vbOK, {}, "MsgBox");

  ClickScheme("Sunset");

  // The failed read names the key in its stored case, and leaves the setting and the scheme in use
  // alone while the base picker drops to 0.
  EXPECT_EQ(dialogs->LastPrompt(), "Color Scheme: Sunset.col not found");
  EXPECT_EQ(host->settings.SchemeName, "ocean.col");
  EXPECT_EQ(ctx->SchemeColors, Applied());
  EXPECT_EQ(form->ColPik1->SchemeColor(), 0);
}

TEST_F(OptionsWindowTest, PickingASchemeWithTheContrastBarMovedPreviewsItsBaseAtNormalContrast) {
  // A pick with the bar away from 100 moves it back to 100 and builds the preview from the stored
  // colour 2 at contrast 100; only a pick with the bar already at 100 takes every row as stored.
  form->ContrastV->setValue(150);
  ClickScheme("ocean");
  EXPECT_EQ(form->ContrastV->value(), 100);
  EXPECT_EQ(ctx->SchemeColors, colorscheme::MakeSchemeFromBase(Stored(20)[2], 100));

  ClickScheme("Sunset");  // the bar is at 100 now: as stored
  EXPECT_EQ(ctx->SchemeColors, Stored(150));
}

TEST_F(OptionsWindowTest, ViewAndTheContrastBarPreviewASchemeMadeFromTheBaseColour) {
  const Color base = RGB(200, 100, 50);
  // The emitted signal stands for a user's pick: colour 2 changes at once. The picker is then set
  // to show that colour and the log cleared.
  emit form->ColPik1->SelColor(base);
  EXPECT_EQ(ctx->SchemeColors[2], base) << "the base colour is colour 2 at once";
  form->ColPik1->SetSchemeColor(base);
  host->calls.clear();

  // View (showsch) builds the whole scheme from the base colour at the bar's contrast and repaints
  // the dialog.
  Click(form->showsch);
  EXPECT_EQ(ctx->SchemeColors, colorscheme::MakeSchemeFromBase(base, 100));
  EXPECT_EQ(host->calls, std::vector<std::string>({"ApplyDialogColors"}));

  // Moving the bar rebuilds the scheme at the new contrast; at 50, colour 3 of base (200, 100, 50)
  // comes out as (136, 36, 1), buttons repaint in the new colour 4, and the settings still name
  // ocean.col.
  form->ContrastV->setValue(50);
  EXPECT_EQ(ctx->SchemeColors, colorscheme::MakeSchemeFromBase(base, 50));
  EXPECT_EQ(ctx->SchemeColors[3], RGB(136, 36, 1));
  EXPECT_EQ(form->repsch->BackColor(), ctx->SchemeColors[4]);
  EXPECT_EQ(host->settings.SchemeName, "ocean.col");
}

// --- Add, Replace, Delete --------------------------------------------------------------------------

TEST_F(OptionsWindowTest, AddRefusesEmptyAndExistingNamesAndAppendsANewOne) {
  struct Case {
    std::string typed;
    std::string message;  // "" when nothing is shown
  };
  // A name matching a stored key in any case or with spaces around it is refused and quoted as
  // typed, a name holding ".col" gets the rule message, and an empty entry shows nothing more.
  const std::vector<Case> refused = {
      {"", ""},
      {"Ocean", "Color Scheme: Ocean already exists"},
      {" SUNSET ", "Color Scheme:  SUNSET  already exists"},
      {"sea.cold", "Error in adding Color Scheme:\r\nA color scheme name cannot hold \".col\", \";\" or a line break"},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.typed);
    // The log is cleared per case so asked.front() is this case's input box and the count tells
    // whether a message followed.
    dialogs->asked.clear();
    dialogs->Then(platform::vbOK, c.typed, "InputBox");
    if (!c.message.empty()) dialogs->Then(platform::vbOK, {}, "MsgBox");
    Click(form->addsch);
    EXPECT_EQ(dialogs->asked.front().prompt, "Enter new Color Scheme name");
    EXPECT_EQ(dialogs->asked.size(), c.message.empty() ? 1u : 2u);
    if (!c.message.empty()) {
      EXPECT_EQ(dialogs->LastPrompt(), c.message);
    }
    EXPECT_EQ(ReadFile("all.col"), kAllCol);
  }

  // A new scheme stores the colours in use, here red 77, appended under the lower-case key
  // "blue.col"; the list shows it first.
  ctx->SchemeColors = Stored(77);
  dialogs->ThenText("Blue", "InputBox").Then(platform::vbOK, {}, "MsgBox");
  Click(form->addsch);
  EXPECT_EQ(dialogs->LastPrompt(), "Color Scheme: Blue added");
  EXPECT_EQ(ReadFile("all.col"), kAllCol + Block("blue.col", 77));
  EXPECT_EQ(Items(form->List1), QStringList({"blue", "default", "ocean", "Sunset"}));
}

TEST_F(OptionsWindowTest, ReplaceAsksAndRewritesOnlyTheSelectedScheme) {
  // With no row selected, Replace only asks for a selection.
  dialogs->Then(platform::vbOK, {}, "MsgBox");
  Click(form->repsch);
  EXPECT_EQ(dialogs->LastPrompt(), "Select a color scheme to replace");

  ctx->SchemeColors = Stored(33);
  SelectScheme("Sunset");
  // No to the Yes/No question leaves the file untouched.
  dialogs->Then(platform::vbNo, {}, "MsgBox");
  Click(form->repsch);
  EXPECT_EQ(dialogs->LastPrompt(), "Replace color scheme: Sunset");
  EXPECT_EQ(dialogs->asked.back().style, std::to_string(platform::vbYesNo));
  EXPECT_EQ(ReadFile("all.col"), kAllCol);

  // Yes rewrites only the Sunset block, in place and with its key's case kept, with the colours in
  // use (red 33); the message names the key in lower case.
  dialogs->Then(platform::vbYes, {}, "MsgBox").Then(platform::vbOK, {}, "MsgBox");
  Click(form->repsch);
  EXPECT_EQ(dialogs->LastPrompt(), "Color Scheme: sunset.col replaced");
  EXPECT_EQ(ReadFile("all.col"), Block("default.col", 200) + Block("ocean.col", 20) + Block("Sunset.col", 33));
}

TEST_F(OptionsWindowTest, ReplaceOrDeleteOfASchemeNoLongerStoredSaysSoAndChangesNothing) {
  // The list still shows Sunset from start-up, but the file lacks it; both buttons report the
  // lower-case key not found and leave the file alone.
  const std::string without = Block("default.col", 200) + Block("ocean.col", 20);
  WriteFile("all.col", without);
  SelectScheme("Sunset");
  for (common::BoxControl* button : {form->repsch, form->delsch}) {
    SCOPED_TRACE(button->Caption().toStdString());
    dialogs->Then(platform::vbYes, {}, "MsgBox").Then(platform::vbOK, {}, "MsgBox");
    Click(button);
    EXPECT_EQ(dialogs->LastPrompt(), "Color Scheme: sunset.col not found");
    EXPECT_EQ(ReadFile("all.col"), without);
  }
}

TEST_F(OptionsWindowTest, DeleteAsksRefusesTheSchemeInUseAndRemovesAnother) {
  dialogs->Then(platform::vbOK, {}, "MsgBox");
  Click(form->delsch);
  EXPECT_EQ(dialogs->LastPrompt(), "Select a color scheme to delete");

  SelectScheme("ocean");
  dialogs->Then(platform::vbNo, {}, "MsgBox");
  Click(form->delsch);
  EXPECT_EQ(dialogs->LastPrompt(), "Delete color scheme: ocean");
  EXPECT_EQ(ReadFile("all.col"), kAllCol);

  // The setting names the selected scheme in another case, so the in-use check ignores case and
  // refuses.
  host->settings.SchemeName = "OCEAN.col";
  dialogs->Then(platform::vbYes, {}, "MsgBox").Then(platform::vbOK, {}, "MsgBox");
  Click(form->delsch);
  EXPECT_EQ(dialogs->LastPrompt(), "Cannot delete currently active Color Scheme");
  EXPECT_EQ(ReadFile("all.col"), kAllCol);

  // Deleting a scheme not in use removes its block and its row.
  SelectScheme("Sunset");
  dialogs->Then(platform::vbYes, {}, "MsgBox").Then(platform::vbOK, {}, "MsgBox");
  Click(form->delsch);
  EXPECT_EQ(dialogs->LastPrompt(), "Color Scheme: sunset.col deleted");
  EXPECT_EQ(ReadFile("all.col"), Block("default.col", 200) + Block("ocean.col", 20));
  EXPECT_EQ(Items(form->List1), QStringList({"default", "ocean"}));
}

TEST_F(OptionsWindowTest, EntriesThatShowTheSameNameEachActOnTheirOwnScheme) {
  // "ocean.col.old" also shows as "ocean", giving two rows with one text; rows are clicked by
  // number because ClickScheme needs a single match.
  const std::string old = Block("ocean.col.old", 60);
  WriteFile("all.col", old + kAllCol);
  // The list is refilled by hand to read the rewritten file.
  form->FillSchemeList();
  ASSERT_EQ(Items(form->List1), QStringList({"default", "ocean", "ocean", "Sunset"}));
  const auto clickRow = [this](int row) {
    QTest::mouseClick(form->List1->viewport(), Qt::LeftButton, {}, form->List1->visualItemRect(form->List1->item(row)).center());
  };
  const auto answerYesThenOk = [this] { dialogs->Then(platform::vbYes, {}, "MsgBox").Then(platform::vbOK, {}, "MsgBox"); };

  // The entries stand in file order, each previewing its own block.
  clickRow(1);
  EXPECT_EQ(ctx->SchemeColors, Stored(60));
  clickRow(2);
  EXPECT_EQ(ctx->SchemeColors, Stored(20));
  // Apply after clicking row 1 stores that row's full key, ocean.col.old, as the scheme in use.
  clickRow(1);
  Click(form->command3);
  EXPECT_EQ(host->settings.SchemeName, "ocean.col.old");

  ctx->SchemeColors = Stored(33);
  // Making row 2 current without a click targets the ocean.col block, so Replace rewrites it and
  // not the .old one.
  form->List1->setCurrentRow(2);
  answerYesThenOk();
  Click(form->repsch);
  EXPECT_EQ(dialogs->LastPrompt(), "Color Scheme: ocean.col replaced");
  EXPECT_EQ(ReadFile("all.col"), old + Block("default.col", 200) + Block("ocean.col", 33) + Block("Sunset.col", 150));

  // Delete removes ocean.col; row 1, ocean.col.old, is now the scheme in use and is refused.
  answerYesThenOk();
  Click(form->delsch);
  EXPECT_EQ(dialogs->LastPrompt(), "Color Scheme: ocean.col deleted");
  EXPECT_EQ(ReadFile("all.col"), old + Block("default.col", 200) + Block("Sunset.col", 150));
  form->List1->setCurrentRow(1);
  answerYesThenOk();
  Click(form->delsch);
  EXPECT_EQ(dialogs->LastPrompt(), "Cannot delete currently active Color Scheme");

  // "ocean.col.old" leaves the name "ocean" free.
  dialogs->ThenText("ocean", "InputBox").Then(platform::vbOK, {}, "MsgBox");
  Click(form->addsch);
  EXPECT_EQ(dialogs->LastPrompt(), "Color Scheme: ocean added");
  // The new block brings back a second "ocean" row.
  EXPECT_EQ(Items(form->List1), QStringList({"default", "ocean", "ocean", "Sunset"}));
}

// --- Apply -----------------------------------------------------------------------------------------

TEST_F(OptionsWindowTest, ApplyStoresTheSettingsAndPressesTheTrigger) {
  Click(form->command3);
  ASSERT_EQ(host->applied.size(), 1u);
  EXPECT_EQ(host->applied[0].SchemeName, "ocean.col") << "no scheme selected: kept";
  EXPECT_EQ(host->applied[0].FontName, "arial");

  // The scheme pick, suit button 1 with its picked colour and the sound box all reach the second
  // snapshot; untouched suit 0 and the card text colour keep their defaults.
  ClickScheme("Sunset");
  form->NumCol[1]->click();
  emit form->ColPik2->SelColor(RGB(1, 2, 3));
  form->Check1->click();  // sound off
  Click(form->command3);

  ASSERT_EQ(host->applied.size(), 2u);
  const CfgSettings& s = host->applied[1];
  EXPECT_EQ(s.SchemeName, "Sunset.col");
  EXPECT_EQ(s.SuitColor[1], RGB(1, 2, 3));
  EXPECT_EQ(s.SuitColor[0], CfgSettings{}.SuitColor[0]);
  EXPECT_EQ(s.CardTextColor, CfgSettings{}.CardTextColor);
  EXPECT_EQ(s.SoundOn, ctx->FalseValue);
  EXPECT_EQ(ctx->SoundOn, ctx->FalseValue);
  EXPECT_TRUE(form->isVisible()) << "the window stays open after Apply";
}

// --- Sound, font, card colours ---------------------------------------------------------------------

TEST_F(OptionsWindowTest, TheSoundSwitchHoldsAtOnce) {
  // The sound box acts on context and settings at once, without Apply: switching off plays
  // nothing, switching on plays the on/off sound from the program folder.
  EXPECT_TRUE(form->Check1->isChecked());
  form->Check1->click();
  EXPECT_EQ(ctx->SoundOn, ctx->FalseValue);
  EXPECT_EQ(host->settings.SoundOn, ctx->FalseValue);
  EXPECT_TRUE(sounds->played.empty());

  form->Check1->click();
  EXPECT_EQ(ctx->SoundOn, ctx->TrueValue);
  EXPECT_EQ(sounds->played, std::vector<std::string>({PathOf("_soundonoff.wav")}));
  EXPECT_EQ(host->Count("PressApplyTrigger"), 0);
}

TEST_F(OptionsWindowTest, AStoredFontNameSelectsItsFontAndAPickedFontIsPreviewedAndApplied) {
  // The stored "arial" selects the system's family for Arial while the preview keeps the stored
  // spelling.
  ASSERT_NE(form->List2->currentItem(), nullptr);
  EXPECT_EQ(form->List2->currentItem()->text(), QFontInfo(QFont("Arial")).family());
  EXPECT_EQ(form->PreviewFontName(), "arial");

  // Needs DejaVu Serif installed; a click previews it on Label1, QFontInfo confirming it really
  // resolved, and the setting changes only at Apply.
  const QList<QListWidgetItem*> dejavu = form->List2->findItems("DejaVu Serif", Qt::MatchExactly);
  ASSERT_EQ(dejavu.size(), 1);
  QTest::mouseClick(form->List2->viewport(), Qt::LeftButton, {}, form->List2->visualItemRect(dejavu.front()).center());
  EXPECT_EQ(form->Label1->font().family(), "DejaVu Serif");
  EXPECT_EQ(QFontInfo(form->Label1->font()).family(), "DejaVu Serif");
  EXPECT_EQ(host->settings.FontName, "arial") << "a preview until Apply";
  Click(form->command3);
  EXPECT_EQ(host->settings.FontName, "DejaVu Serif");
}

TEST_F(OptionsWindowTest, AColourButtonTakesTheColourPickedForItAtOnce) {
  const CfgSettings before = host->settings;
  // Suit buttons 0 to 4 start in the suit colours; button 5 is the card text colour, as the Apply
  // below shows.
  EXPECT_EQ(form->NumColColor(3), CfgSettings{}.SuitColor[3]);
  EXPECT_EQ(BackOf(form->NumCol[3]), platform::ToQColor(CfgSettings{}.SuitColor[3]));

  // Pressing a button shows its colour in ColPik2 but chooses nothing.
  form->NumCol[2]->click();
  EXPECT_TRUE(form->NumCol[2]->isChecked());
  EXPECT_EQ(form->ColPik2->SchemeColor(), CfgSettings{}.SuitColor[2]);
  EXPECT_EQ(host->settings.SuitColor, CfgSettings{}.SuitColor) << "showing the colour picks nothing";

  // A pick goes at once to the checked button's colour and background.
  emit form->ColPik2->SelColor(RGB(10, 20, 30));
  EXPECT_EQ(form->NumColColor(2), RGB(10, 20, 30));
  EXPECT_EQ(BackOf(form->NumCol[2]), QColor(10, 20, 30));

  form->NumCol[5]->click();
  EXPECT_FALSE(form->NumCol[2]->isChecked()) << "one group";
  EXPECT_EQ(form->NumColColor(2), RGB(10, 20, 30)) << "another button keeps the colour picked";
  emit form->ColPik2->SelColor(RGB(40, 50, 60));
  EXPECT_EQ(form->NumColColor(5), RGB(40, 50, 60));
  EXPECT_EQ(host->settings, before) << "the settings change at Apply";
  EXPECT_EQ(host->Count("PressApplyTrigger"), 0);

  Click(form->command3);
  EXPECT_EQ(host->settings.SuitColor[2], RGB(10, 20, 30));
  EXPECT_EQ(host->settings.CardTextColor, RGB(40, 50, 60));
}

TEST_F(OptionsWindowTest, ReopeningShowsTheSettingsInUseAndForgetsWhatWasNotApplied) {
  // Unapplied changes: a suit colour, a scheme pick and a font chosen through the mouse-up
  // handler, then Exit.
  form->NumCol[2]->click();
  emit form->ColPik2->SelColor(RGB(10, 20, 30));
  ClickScheme("Sunset");
  form->List2->setCurrentRow(0);
  form->List2_MouseUp();
  Click(form->command4);

  // Activating again forgets them: the card picker is back at its start colour, suit 2 at its
  // setting, no scheme is selected and the font preview is the stored name.
  form->Form_Activate();

  EXPECT_EQ(form->ColPik2->SchemeColor(), Form6::kCardPickerStartColor);
  EXPECT_EQ(form->NumColColor(2), CfgSettings{}.SuitColor[2]);
  EXPECT_EQ(form->SelectedScheme(), "") << "Apply keeps the scheme in use";
  EXPECT_EQ(form->PreviewFontName(), "arial");

  // A later Apply applies the settings in use, not what was left behind.
  Click(form->command3);
  ASSERT_EQ(host->applied.size(), 1u);
  EXPECT_EQ(host->applied[0].SuitColor, CfgSettings{}.SuitColor);
  EXPECT_EQ(host->applied[0].SchemeName, "ocean.col");
  EXPECT_EQ(host->applied[0].FontName, "arial");
}

TEST_F(OptionsWindowTest, ResetAsksThenRestoresTheDefaultColoursAndFontAndApplies) {
  // Non-default colours are set and the window activated so it shows them before Reset.
  host->settings.SuitColor = {RGB(1, 1, 1), RGB(2, 2, 2), RGB(3, 3, 3), RGB(4, 4, 4), RGB(5, 5, 5)};
  host->settings.CardTextColor = RGB(6, 6, 6);
  form->Form_Activate();
  const CfgSettings before = host->settings;

  // No to the question changes and applies nothing.
  dialogs->Then(platform::vbNo, {}, "MsgboxA");
  Click(form->cmdreset);
  EXPECT_EQ(dialogs->LastPrompt(), "Reset Card Colours and Font?");
  EXPECT_EQ(dialogs->asked.back().style, "vbyesno+vbinformation");
  EXPECT_EQ(host->settings, before);
  EXPECT_EQ(host->Count("PressApplyTrigger"), 0);

  dialogs->Then(platform::vbYes, {}, "MsgboxA");
  // Yes restores QBColor 0 to 4 for the suits, QBColor 15 for the text and "Arial" with a capital,
  // then applies at once.
  Click(form->cmdreset);
  ASSERT_EQ(host->applied.size(), 1u);
  // The first five colours of the palette, suit 4 dark cyan, unlike a new configuration file.
  const std::array<Color, 5> reset = {QBColor(0), QBColor(1), QBColor(2), QBColor(3), QBColor(4)};
  EXPECT_EQ(reset[3], 8421376);
  EXPECT_NE(CfgSettings{}.SuitColor[3], reset[3]);
  EXPECT_EQ(host->applied[0].SuitColor, reset);
  EXPECT_EQ(host->applied[0].CardTextColor, QBColor(15));
  EXPECT_EQ(host->applied[0].FontName, "Arial");
  // The buttons show the reset colours too, suits on 0 to 4 and the text colour on 5.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(form->NumColColor(i), reset[i]);
  EXPECT_EQ(form->NumColColor(5), QBColor(15));
}

}  // namespace
