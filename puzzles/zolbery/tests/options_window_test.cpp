#include <QFont>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include "window_fixture.h"
#include "zolbery/board/status_line.h"
#include "zolbery/components/col_pik.h"
#include "zolbery/ui/form6.h"

namespace zolbery {
namespace {

using testing::WindowTest;

// Whether a frame's caption shows whole: the place the style draws it in lies inside the frame.
bool CaptionShowsWhole(const QGroupBox& frame) {
  QStyleOptionGroupBox option;
  option.initFrom(&frame);
  option.text = frame.title();
  option.lineWidth = 1;
  option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  option.textAlignment = frame.alignment();
  return frame.rect().contains(
      frame.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &frame));
}

class OptionsWindowTest : public WindowTest {
 protected:
  Form6& Options() {
    WriteDefaultCfg();
    Open();
    Form6& options = form->OptionsForm();
    options.Form_Activate();
    return options;
  }

  void SelectScheme(Form6& options, const QString& name) {
    const QList<QListWidgetItem*> found = options.List1->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    options.List1->setCurrentItem(found.front());
    options.List1_MouseUp();
  }
};

TEST_F(OptionsWindowTest, TheSampleSizeStepsByClicksWithin8And32) {
  Form6& options = Options();
  EXPECT_EQ(options.windowTitle(), "Zolbery Options");
  EXPECT_EQ(options.Label2->text(), "Size= 11");
  for (int i = 0; i < 3; ++i) QTest::mouseClick(options.Label1, Qt::LeftButton);
  EXPECT_EQ(options.Label2->text(), "Size= 14");
  for (int i = 0; i < 30; ++i) QTest::mouseClick(options.Label1, Qt::LeftButton);
  EXPECT_EQ(options.SampleFontSize(), 32);
  for (int i = 0; i < 30; ++i) QTest::mouseClick(options.Label1, Qt::RightButton);
  EXPECT_EQ(options.SampleFontSize(), 8);
}

TEST_F(OptionsWindowTest, ApplyStoresTheSettingsAndRedrawsTheBoard) {
  Form6& options = Options();
  SelectScheme(options, "ocean");
  options.ColPik1->SetSchemeColor(platform::RGB(10, 20, 30));
  QTest::mouseClick(options.Label3, Qt::LeftButton);
  QTest::mouseClick(options.Label6, Qt::LeftButton);
  QTest::mouseClick(options.Label1, Qt::LeftButton);
  options.Option3->setChecked(true);
  Click(options.Command1);

  const ZolberyConfig& s = form->Settings();
  EXPECT_EQ(s.SchemeName, "ocean.col");
  EXPECT_EQ(s.DiscColor, platform::RGB(10, 20, 30));
  EXPECT_EQ(s.NumberColor, platform::RGB(10, 20, 30));
  EXPECT_EQ(s.NumberFontSize, 12);
  EXPECT_EQ(s.GridStyle, kFlat);
  const BoardLook& look = form->Board().Look();
  EXPECT_EQ(look.DiscColor, s.DiscColor);
  EXPECT_EQ(look.GridStyle, kFlat);
  EXPECT_EQ(look.BackColor, ctx->SchemeColors[2]);
  EXPECT_EQ(form->Board().Picture2->Text(), " 3 piles, maximum number 8");
}

// A preview changes the window's colours only: closing without Apply leaves the scheme name and
// the colours the main window uses as they were, and a scheme that cannot be read changes nothing.
TEST_F(OptionsWindowTest, APreviewNeverChangesTheSavedScheme) {
  Form6& options = Options();
  const platform::SchemeColorTable applied = ctx->SchemeColors;
  SelectScheme(options, "ocean");
  EXPECT_NE(ctx->SchemeColors, applied);
  EXPECT_EQ(options.Frame1->title(), "Colour Scheme: ocean");

  WriteFile("all.col", "xp.col\r\n");
  dialogs->Then(platform::vbOK, {}, "MsgBox");
  SelectScheme(options, "xp");
  EXPECT_EQ(dialogs->LastPrompt().rfind("Color Scheme: xp.col not found", 0), 0u) << dialogs->LastPrompt();
  EXPECT_EQ(form->Settings().SchemeName, "xp.col");

  // The window closes as its Exit closes it.
  dialogs->Then(platform::vbOK, {}, "Form6");
  form->mnucolsch_Click();
  EXPECT_EQ(ctx->SchemeColors, applied);
  EXPECT_EQ(form->Settings().SchemeName, "xp.col");
}

// Opened again after a preview left without Apply, the window selects the scheme in effect, so an
// Apply made for the font or the colours does not take the scheme previewed before.
TEST_F(OptionsWindowTest, ReopenedItSelectsTheSchemeInEffect) {
  Form6& options = Options();
  const std::string inEffect = form->Settings().SchemeName;
  ASSERT_NE(inEffect, "ocean.col");
  EXPECT_EQ(options.SelectedScheme().toStdString() + ".col", inEffect);
  SelectScheme(options, "ocean");
  dialogs->Then(platform::vbOK, {}, "Form6");
  form->mnucolsch_Click();
  const platform::SchemeColorTable applied = ctx->SchemeColors;

  options.Form_Activate();
  EXPECT_EQ(options.SelectedScheme().toStdString() + ".col", inEffect);
  EXPECT_EQ(options.Frame1->title().toStdString(), "Colour Scheme: " + inEffect);
  Click(options.Command1);
  EXPECT_EQ(form->Settings().SchemeName, inEffect);
  EXPECT_EQ(ctx->SchemeColors, applied);
}

// "Arial" is not installed; the font system draws it with a family that stands in for it, which
// the list shows under its own name and does not select for it.
TEST_F(OptionsWindowTest, AFontNotInstalledSelectsNothingButTheSampleTakesIt) {
  WriteDefaultCfg();
  Open();
  Form6& options = form->OptionsForm();
  ASSERT_TRUE(options.List2->findItems("Arial", Qt::MatchFixedString).isEmpty());
  for (const char* font : {"Arial", "No Such Font Family"}) {
    SCOPED_TRACE(font);
    form->Settings().FontName = "DejaVu Serif";
    options.Form_Activate();
    ASSERT_GE(options.List2->currentRow(), 0);
    form->Settings().FontName = font;
    options.Form_Activate();
    EXPECT_EQ(options.List2->currentRow(), -1);
    EXPECT_TRUE(options.List2->selectedItems().isEmpty());
    EXPECT_EQ(options.SampleFontName(), font);
    EXPECT_EQ(QFontInfo(options.Label1->font()).family(), QFontInfo(QFont(font)).family());
  }
}

// The scheme's frame names the scheme whole, with its ending when the window opens and without it
// during a preview; the scheme list keeps the window's font.
TEST_F(OptionsWindowTest, TheSchemeFrameShowsItsWholeCaption) {
  std::string longScheme = "a-rather-long-name.col\r\n";
  for (int row = 0; row < 13; ++row) longScheme += " 200; 180; 160\r\n";
  WriteFile("all.col", ReadFile("all.col") + longScheme);
  Form6& options = Options();
  const int listPixels = QFontInfo(options.List1->font()).pixelSize();
  for (const std::string name : {"xp", "winclassic", "default", "lavender", "a-rather-long-name"}) {
    SCOPED_TRACE(name);
    form->Settings().SchemeName = name + ".col";
    options.Form_Activate();
    EXPECT_EQ(options.Frame1->title().toStdString(), "Colour Scheme: " + name + ".col");
    EXPECT_TRUE(CaptionShowsWhole(*options.Frame1));
    SelectScheme(options, QString::fromStdString(name));
    EXPECT_EQ(options.Frame1->title().toStdString(), "Colour Scheme: " + name);
    EXPECT_TRUE(CaptionShowsWhole(*options.Frame1));
    EXPECT_EQ(QFontInfo(options.List1->font()).pixelSize(), listPixels);
  }
}

// A name too long for the frame even in its smallest letters is cut in its middle: the words
// before it stay whole, and so does the name's ending.
TEST_F(OptionsWindowTest, ASchemeNameTooLongForTheSmallestLettersIsCutInItsMiddle) {
  const std::string name = "mediterraneansunsetevening";
  std::string scheme = name + ".col\r\n";
  for (int row = 0; row < 13; ++row) scheme += " 200; 180; 160\r\n";
  WriteFile("all.col", ReadFile("all.col") + scheme);
  Form6& options = Options();
  form->Settings().SchemeName = name + ".col";
  options.Form_Activate();
  const std::string title = options.Frame1->title().toStdString();
  EXPECT_TRUE(title.starts_with("Colour Scheme: medit")) << title;
  EXPECT_TRUE(title.ends_with("ing.col")) << title;
  EXPECT_NE(title.find("\u2026"), std::string::npos) << title;
  EXPECT_TRUE(CaptionShowsWhole(*options.Frame1));
  EXPECT_EQ(QFontInfo(options.Frame1->font()).pixelSize(), 8);
}

}  // namespace
}  // namespace zolbery
