// The options window: the glyph picker, Apply through the main window's trigger, and the card
// picture path, forgotten when the window opens with the picture off.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTimer>

#include "cardfaces/symbol_font.h"
#include "common/box_control.h"
#include "common/col_pik.h"
#include "common/options_window.h"
#include "platform/core/units.h"
#include "platform/qt_color.h"
#include "schemepanel/scheme_frame.h"
#include "trellimar/tests/window_fixture.h"
#include "trellimar/ui/form2.h"
#include "trellimar/ui/form6.h"

namespace trellimar::testing {
namespace {

// Starts the main window and builds the options window over it before each test. TearDown drops
// the options window first, so it never outlives the main window it was built on.
class TrellimarOptionsTest : public TrellimarWindowTest {
 protected:
  void SetUp() override {
    TrellimarWindowTest::SetUp();
    StartWindow();
    options = std::make_unique<Form6>(*form);
  }
  void TearDown() override {
    options.reset();
    TrellimarWindowTest::TearDown();
  }

  // A picture file in the program folder, of one colour.
  std::string PictureFile(const std::string& name, const QColor& colour) {
    // Thirty by forty pixels of one colour, so any pixel read back shows which file it came from.
    QImage picture(30, 40, QImage::Format_RGB32);
    picture.fill(colour);
    // EXPECT rather than ASSERT, since the helper returns a value; a failed save still returns the
    // path.
    EXPECT_TRUE(picture.save(QString::fromStdString(PathOf(name))));
    return PathOf(name);
  }

  // Reads and writes the main window's settings, the same values that Apply stores into.
  CfgSettings& settings() { return form->State().settings; }
  std::unique_ptr<Form6> options;
};

TEST_F(TrellimarOptionsTest, HoldsItsOwnFramesUnderTheirNamesAndNothingHidden) {
  options->show();
  // Form_Activate fills the window as opening it would; it runs after show so the controls are
  // visible when checked.
  options->Form_Activate();
  EXPECT_EQ(options->windowTitle(), "Trellimar Options");
  EXPECT_EQ(options->Frame1->title(), "Card Text");
  EXPECT_EQ(options->Check1->text(), "Rounded Card");
  EXPECT_EQ(options->Frame7->title(), "Suite Symbols");
  // Every group box must be visible, and the sorted titles must be exactly these seven.
  QStringList frames;
  for (const QGroupBox* frame : options->findChildren<QGroupBox*>()) {
    EXPECT_TRUE(frame->isVisible()) << frame->title().toStdString();
    frames << frame->title();
  }
  frames.sort();
  EXPECT_EQ(frames, QStringList({"Background Colour", "Card Style", "Card Text", "Colour Scheme", "Font", "Picture",
                                 "Suite Symbols"}));
  for (const common::BoxControl* button : options->findChildren<common::BoxControl*>()) {
    EXPECT_TRUE(button->isVisible()) << button->Caption().toStdString();
  }
}

TEST_F(TrellimarOptionsTest, AClickedSchemeIsPreviewedAndExitLeavesTheSchemeInUse) {
  const CfgSettings before = settings();
  ASSERT_NE(before.SchemeName, "ocean.col");
  options->show();
  options->Form_Activate();
  const QList<QListWidgetItem*> ocean = options->Frame5->List1->findItems("ocean", Qt::MatchExactly);
  ASSERT_EQ(ocean.size(), 1);
  // Clicks the centre of the row so the click goes through the list's own handling.
  QTest::mouseClick(options->Frame5->List1->viewport(), Qt::LeftButton, {}, options->Frame5->List1->visualItemRect(ocean[0]).center());

  // The stored rows of "ocean": 2 the window, 4 the buttons, Add among them.
  const QColor back(176, 206, 230);
  const QColor panel(132, 176, 212);
  EXPECT_EQ(options->palette().color(QPalette::Window), back);
  EXPECT_EQ(options->Frame1->palette().color(QPalette::Window), back);
  EXPECT_EQ(options->Frame6->List2->palette().color(QPalette::Base), back);
  EXPECT_EQ(platform::ToQColor(options->Frame5->ColPik1->SchemeColor()), back);
  // Each of the four buttons takes the panel colour, and so does the text field below.
  for (const common::BoxControl* button : {options->Frame5->addsch, options->Frame5->showsch, options->Command3, options->command4}) {
    EXPECT_EQ(platform::ToQColor(button->BackColor()), panel) << button->Caption().toStdString();
  }
  EXPECT_EQ(options->Text2->palette().color(QPalette::Base), panel);

  // command4 closes without applying: the window hides, and the scheme and font stay as before.
  QTest::mouseClick(options->command4, Qt::LeftButton);
  EXPECT_FALSE(options->isVisible());
  EXPECT_EQ(settings().SchemeName, before.SchemeName);
  EXPECT_EQ(settings().FontName, before.FontName);
}

TEST_F(TrellimarOptionsTest, TheGlyphPickerSetsTheSelectedSuitAtOnce) {
  options->Form_Activate();
  // The list holds kGlyphChoices entries and starts on glyph 170.
  ASSERT_EQ(options->Combo1->count(), kGlyphChoices);
  EXPECT_EQ(options->Combo1->currentIndex(), IndexOfGlyph(170));

  // Another suit's option button leaves the list showing what it showed.
  options->show();
  // Checking the second suit's button does not move the list.
  QTest::mouseClick(options->Option1[1], Qt::LeftButton);
  ASSERT_TRUE(options->Option1[1]->isChecked());
  EXPECT_EQ(options->Combo1->currentIndex(), IndexOfGlyph(170));
  // Row 94 maps to glyph 161. Combo1_Click stores it on the checked suit alone, the heart, leaving
  // the spade at 170, and the suit's label redraws it.
  options->Combo1->setCurrentIndex(94);
  options->Combo1_Click();
  EXPECT_EQ(settings().HeartGlyph, 161);
  EXPECT_EQ(settings().SpadeGlyph, 170);
  EXPECT_EQ(options->Label3[1]->text(), cardfaces::SymbolText(161, options->Label3[1]->font()));

  // Reset puts the heart back to 169 and checks the first suit's button again.
  options->ResetSuite_MouseUp();
  EXPECT_EQ(settings().HeartGlyph, 169);
  EXPECT_TRUE(options->Option1[0]->isChecked());
}

// Every scheme previewed, then one applied and the window opened again: the suit symbols' group
// keeps the application's colours, on its controls and on the screen.
TEST_F(TrellimarOptionsTest, TheSuitSymbolsKeepTheirOwnColoursUnderEveryScheme) {
  const QPalette own = QApplication::palette();
  // An unstyled group box of the same title and size, drawn to compare the frame's ground against.
  QGroupBox plain(options->Frame7->title());
  plain.resize(options->Frame7->size());
  const auto check = [&](const std::string& when) {
    SCOPED_TRACE(when);
    std::vector<QWidget*> group = {options->Frame7, options->Combo1};
    // The group is the frame, the list, and each suit's button and label.
    for (int i = 0; i < Form6::kSuits; ++i) group.insert(group.end(), {options->Option1[i], options->Label3[i]});
    for (const QWidget* w : group) {
      for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::WindowText, QPalette::Base}) {
        EXPECT_EQ(w->palette().color(role), own.color(role)) << w->metaObject()->className() << " role " << role;
      }
    }
    // Between the glyph list and Reset the group shows the ground of a frame in its own colours.
    const QPoint ground(platform::TwipsToPixels(2500), platform::TwipsToPixels(1100));
    // Compares one pixel of the grabbed frame with the same pixel of the plain box.
    EXPECT_EQ(options->Frame7->grab().toImage().pixelColor(ground), plain.grab().toImage().pixelColor(ground));
  };
  options->show();
  options->Form_Activate();
  QListWidget* list = options->Frame5->List1;
  ASSERT_GT(list->count(), 1);
  // Each row is clicked and must change the window's own colour, showing the preview took, before
  // the group is checked.
  for (int row = 0; row < list->count(); ++row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    ASSERT_NE(options->palette().color(QPalette::Window), own.color(QPalette::Window))
        << list->item(row)->text().toStdString();
    check("previewing " + list->item(row)->text().toStdString());
  }
  // Apply, then open again, so the check covers the window filled afresh under the applied scheme.
  options->Command3_MouseUp();
  options->show();
  options->Form_Activate();
  check("after Apply of " + settings().SchemeName);
}

TEST_F(TrellimarOptionsTest, ApplyStoresTheSettingsAndRedrawsTheFacesThroughTheTrigger) {
  options->Form_Activate();
  const QImage before = form->Cardy[0]->Face().toImage();
  options->cs[2]->setChecked(true);
  options->Check1->setChecked(true);
  // The margin typed as 12.6 is stored as 13 in PictureMargin.
  options->Text1->setText("12.6");
  options->Text2->setText("My deck");
  options->ColPik2->SetSchemeColor(platform::RGB(200, 230, 255));
  // The picture box ticked without a picture chosen: pictures stay off.
  options->Check3->setChecked(true);
  // Row 0 is selected; its name plus .col is what Apply must store.
  options->Frame5->List1->setCurrentRow(0);
  const std::string scheme = options->Frame5->List1->item(0)->text().toStdString() + ".col";

  options->Command3_MouseUp();
  const CfgSettings& s = settings();
  EXPECT_EQ(s.CardStyle, 2);
  EXPECT_EQ(s.RoundedOn, 1);
  EXPECT_EQ(s.PictureMargin, 13);
  EXPECT_EQ(s.CardText, "My deck");
  EXPECT_EQ(s.CardBackColor, platform::RGB(200, 230, 255));
  EXPECT_EQ(s.PictureOn, 0);
  EXPECT_EQ(s.SchemeName, scheme);
  EXPECT_NE(form->Cardy[0]->Face().toImage(), before);

  // With no scheme picked, Apply keeps the scheme in use.
  options->Form_Activate();
  options->Command3_MouseUp();
  EXPECT_EQ(settings().SchemeName, scheme);
}

TEST_F(TrellimarOptionsTest, OpeningWithThePictureOffForgetsItsPathAndApplyWithoutOneLeavesItOff) {
  // The picture file exists, so only PictureOn decides whether the path survives opening.
  settings().CardPicturePath = PictureFile("mine.png", QColor(0, 160, 0));
  settings().PictureOn = 0;
  options->Form_Activate();
  EXPECT_EQ(settings().CardPicturePath, "");
  EXPECT_FALSE(options->Check3->isChecked());

  // Ticking the box without choosing a picture leaves pictures off.
  options->Check3->setChecked(true);
  options->Command3_MouseUp();
  EXPECT_EQ(settings().PictureOn, 0);
}

TEST_F(TrellimarOptionsTest, OpeningWithThePictureOnKeepsItsPathAndApplyTakesThePicture) {
  settings().CardPicturePath = PictureFile("mine.png", QColor(0, 160, 0));
  settings().PictureOn = 1;
  options->Form_Activate();
  EXPECT_EQ(settings().CardPicturePath, PathOf("mine.png"));
  EXPECT_TRUE(options->Check3->isChecked());

  options->Command3_MouseUp();
  EXPECT_EQ(settings().PictureOn, 1);
  // The picture is loaded into the state; a pixel of the green file shows it came from mine.png.
  EXPECT_EQ(form->State().Picture1.pixelColor(5, 5), QColor(0, 160, 0));
  EXPECT_EQ(settings().CardPicturePath, PathOf("mine.png"));
}

// Start, deal, Options, click another scheme, Exit, Scores: the scheme clicked was never applied,
// so neither the main window nor the score window shows it.
TEST_F(TrellimarWindowTest, APreviewLeftWithoutApplyEndsWithTheOptionsWindowAndTheScoresShowTheSchemeInEffect) {
  StartWindow();
  // Deals first, so the preview is left with cards on the table.
  form->Label3_Click();
  ASSERT_TRUE(form->grid().Dealt);
  // The colour table in effect before Options opens.
  const platform::SchemeColorTable applied = ctx->SchemeColors;

  platform::SchemeColorTable previewed{};
  dialogs->ThenShow("Form6");
  // Runs inside the shown options window: picks rose and previews it with List1_MouseUp. It
  // records the colours put in effect, then leaves with command4, without Apply.
  QTimer::singleShot(0, [this, &previewed] {
    Form6* options = form->OptionsForm();
    options->Frame5->List1->setCurrentItem(options->Frame5->List1->findItems("rose", Qt::MatchExactly).value(0));
    options->List1_MouseUp();
    previewed = ctx->SchemeColors;
    options->command4_MouseUp();
  });
  QTest::mouseClick(form->cmdOptions, Qt::LeftButton);
  // The preview did change the colours, and leaving restored the applied ones and kept xp.col.
  ASSERT_NE(previewed, applied);
  EXPECT_EQ(ctx->SchemeColors, applied);
  EXPECT_EQ(form->State().settings.SchemeName, "xp.col");
  // Picture2 takes colour 2 of the applied table.
  EXPECT_EQ(form->Picture2->palette().color(QPalette::Window), platform::ToQColor(applied[2]));

  dialogs->Then(platform::vbOK, {}, "Form2");
  QTest::mouseClick(form->cmdShowscore, Qt::LeftButton);
  Form2* scores = form->HighScoreForm();
  ASSERT_NE(scores, nullptr);
  EXPECT_EQ(scores->palette().color(QPalette::Window), platform::ToQColor(applied[2]));
  EXPECT_EQ(scores->Scorex->BackColor(), applied[4]);
  // The first entry's band, in colour 3.
  const QImage shown = scores->grab().toImage();
  const int left = platform::TwipsToPixels(Form2::kMargin) + 1;
  // One pixel inside the first entry's band, kMargin plus two band steps down, converted from
  // twips and stepped in by one.
  const int top = platform::TwipsToPixels(Form2::kMargin + 2 * Form2::kBandStep) + 1;
  EXPECT_EQ(shown.pixelColor(left, top), platform::ToQColor(applied[3]));
}

}  // namespace
}  // namespace trellimar::testing
