// The options window: the shared number-deck window with this program's card controls, applied
// through the hidden trigger.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include <functional>

#include "common/box_control.h"
#include "common/col_pik.h"
#include "common/fn_dialog.h"
#include "common/help_form.h"
#include "platform/qt_color.h"
#include "numberdeck/options/form6.h"
#include "sabrevin/tests/window_fixture.h"
#include "sabrevin/ui/options_panel.h"

namespace sabrevin::testing {
namespace {

// The colour a swatch shows.
platform::Color Shown(const QWidget* swatch) { return platform::FromQColor(swatch->palette().color(QPalette::Window)); }

// With RoundedOn 0 from the file, the corner radius starts at 0, so Check1 turning it on must
// change it to 106.
TEST_F(WindowTest, ApplyReachesTheTableThroughTheTrigger) {
  SabrevinCfg cfg = PlainCfg();
  cfg.RoundedOn = 0;
  WriteCfg(cfg);
  StartWindow();
  ASSERT_EQ(form->State().cfg.CornerRadius, 0);
  const QPixmap before = form->Cardy[3]->Face();
  form->OptionsControls();
  EXPECT_EQ(form->OptionsForm()->windowTitle(), "Sabrevin Options");

  // The scripted dialogs show Form6 for real. The zero-delay timer then runs inside that window's
  // event loop, after mnuoptions_Click has opened it, and mnuoptions_Click returns only once the
  // lambda's Exit closes the window.
  dialogs->ThenShow("Form6");
  QTimer::singleShot(0, [this] {
    OptionsPanel& panel = *form->OptionsControls();
    panel.cs[2]->click();
    panel.Check1->setChecked(true);
    panel.BarOption[4]->click();   // Central Bar
    panel.Option1[2]->click();     // Medium
    panel.Text2->setText(QStringLiteral("Club night"));
    panel.Text1->setText(QStringLiteral("12.5"));
    panel.Check3->setChecked(true);  // no picture chosen: stays off
    // Apply (command3) takes the settings through the trigger. Exit (command4) then closes the
    // window.
    form->OptionsForm()->command3_MouseUp();
    form->OptionsForm()->command4_MouseUp();
  });
  form->mnuoptions_Click();

  const SabrevinCfg& now = form->State().cfg;
  EXPECT_EQ(now.CardStyle, 2);
  EXPECT_EQ(now.RoundedOn, 1);
  // The radius follows from the switch: 1065 / 10 rounded to the even neighbour.
  EXPECT_EQ(now.CornerRadius, 106);
  EXPECT_EQ(now.BarStyle, 4);
  EXPECT_EQ(now.AnimSteps, 10);
  // The animation steps reach the table as well as the stored settings.
  EXPECT_EQ(form->table().AnimSteps, 10);
  // The margin text "12.5" is stored as 12.
  EXPECT_EQ(now.PictureMargin, 12);
  // The picture box was ticked, but with no picture chosen the picture stays off.
  EXPECT_EQ(now.PictureOn, 0);
  EXPECT_EQ(form->State().CardText, "Club night");
  // The card face is redrawn with the new style, so its image differs from the one taken before.
  EXPECT_NE(form->Cardy[3]->Face().toImage(), before.toImage());
}

// Style 3 is not one of the radio buttons, so none is checked. Every swatch then shows the window
// colour, scheme colour 2, and Apply still keeps style 3.
TEST_F(WindowTest, StyleThreeFromTheFileSelectsNoStyleAndKeepsIt) {
  SabrevinCfg cfg = PlainCfg();
  cfg.CardStyle = 3;
  WriteCfg(cfg);
  StartWindow();
  OptionsPanel& panel = *form->OptionsControls();
  numberdeck::Form6& window = *form->OptionsForm();
  // Load with an empty second argument, then Form_Activate, brings the panel and window to the
  // state they have when first shown.
  panel.Load(form->State().cfg, {});
  window.Form_Activate();
  for (QRadioButton* b : panel.cs) EXPECT_FALSE(b->isChecked());
  const platform::Color windowColour = ctx->SchemeColors[2];
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(Shown(window.NumCol[i]), windowColour) << i;
    EXPECT_EQ(Shown(panel.BGCol[i]), windowColour) << i;
  }
  // The card picker opens on the card background and gives Apply its colour.
  EXPECT_EQ(window.ColPik2->SchemeColor(), form->State().cfg.CardBackColor);
  window.ColPik2->SetSchemeColor(platform::RGB(90, 80, 70));
  SabrevinCfg applied = form->State().cfg;
  QString text;
  QImage picture;
  // Apply writes into a copy of the settings. The picked card colour becomes the card background.
  panel.Apply(applied, text, picture);
  EXPECT_EQ(applied.CardStyle, 3);
  EXPECT_EQ(applied.CardBackColor, platform::RGB(90, 80, 70));
}

TEST_F(WindowTest, SwatchesFollowTheStyleAndStyleTwoKeepsTheFixedBackground) {
  SabrevinCfg cfg = PlainCfg();
  cfg.CardBackColor = platform::RGB(200, 210, 220);
  WriteCfg(cfg);
  StartWindow();
  OptionsPanel& panel = *form->OptionsControls();
  numberdeck::Form6& window = *form->OptionsForm();
  panel.Load(form->State().cfg, {});
  // Bar style 1 from the file checks button 2.
  EXPECT_TRUE(panel.BarOption[2]->isChecked());  // Rectangle
  // In style 1 the suit colours sit on the number swatches 0–4 plus the fixed background swatch 5.
  // The suit background swatches and the fixed number swatch are disabled.
  panel.ShowCardColors();
  EXPECT_TRUE(window.NumCol[0]->isEnabled());
  EXPECT_FALSE(window.NumCol[5]->isEnabled());
  EXPECT_FALSE(panel.BGCol[0]->isEnabled());
  EXPECT_TRUE(panel.BGCol[5]->isEnabled());

  // Style 2 swaps this: the suits move to the background swatches, and the fixed number swatch
  // replaces the fixed background.
  panel.cs[2]->click();
  EXPECT_FALSE(window.NumCol[0]->isEnabled());
  EXPECT_TRUE(window.NumCol[5]->isEnabled());
  EXPECT_TRUE(panel.BGCol[2]->isEnabled());
  EXPECT_FALSE(panel.BGCol[5]->isEnabled());
  // A colour picked for the background swatch of suit 3 becomes that suit's colour on Apply.
  panel.BGCol[2]->click();
  panel.ColPik2_SelColor(platform::RGB(1, 99, 1));
  window.command3_MouseUp();
  EXPECT_EQ(form->State().cfg.CardStyle, 2);
  EXPECT_EQ(form->State().cfg.SuitColor[2], platform::RGB(1, 99, 1));
  // Style 2 has no fixed background, so the stored card background keeps its value from the file.
  EXPECT_EQ(form->State().cfg.CardBackColor, platform::RGB(200, 210, 220));
}

// The file holds a picture path with the picture switched off. Opening the window and applying
// clears the path.
TEST_F(WindowTest, OpeningTheWindowWithThePictureOffForgetsItsPath) {
  SabrevinCfg cfg = PlainCfg();
  cfg.PictureOn = 0;
  cfg.CardPicturePath = PathOf("cardpicture.jpg");
  WriteCfg(cfg);
  StartWindow();
  dialogs->ThenShow("Form6");
  QTimer::singleShot(0, [this] {
    form->OptionsForm()->command3_MouseUp();
    form->OptionsForm()->command4_MouseUp();
  });
  form->mnuoptions_Click();
  EXPECT_EQ(form->State().cfg.CardPicturePath, "");
  EXPECT_EQ(form->State().cfg.PictureOn, 0);
}

// Opens the options window and runs check in it before Exit.
void InOptionsWindow(Form1& form, common::testing::ScriptedDialogs& dialogs,
                     const std::function<void(OptionsPanel&, numberdeck::Form6&)>& check) {
  // Each call needs its own scripted Form6, since every call opens the window again.
  dialogs.ThenShow("Form6");
  // check is copied into the lambda, which runs later from the timer. form is captured by
  // reference and outlives the modal call.
  QTimer::singleShot(0, [&form, check] {
    check(*form.OptionsControls(), *form.OptionsForm());
    // Exit closes the window even when an ASSERT in check has returned early from it, so
    // mnuoptions_Click never waits forever.
    form.OptionsForm()->command4_MouseUp();
  });
  form.mnuoptions_Click();
}

TEST_F(WindowTest, EachStyleShowsItsSwatchesAndTheSampleTakesTheFixedNumberColour) {
  SabrevinCfg cfg = PlainCfg();
  cfg.CardBackColor = platform::RGB(200, 210, 220);
  cfg.NumberColor = platform::RGB(250, 250, 0);
  WriteCfg(cfg);
  StartWindow();
  InOptionsWindow(*form, *dialogs, [this](OptionsPanel& panel, numberdeck::Form6& window) {
    // Frame8's background is the colour a disabled suit swatch shows.
    const platform::Color off = Shown(panel.Frame8);
    const auto& suits = form->State().cfg.SuitColor;
    struct Case {
      int style;
      bool suitNumbers;  // the number swatches hold the suit colours, else the background swatches
      bool fixedBackground;
      bool fixedNumber;
    };
    // Style 0 has suit numbers only, style 1 adds the fixed background, and style 2 has suit
    // backgrounds plus a fixed number. Disabled fixed swatches show scheme colour 2.
    for (const Case& c : {Case{0, true, false, false}, Case{1, true, true, false}, Case{2, false, false, true}}) {
      SCOPED_TRACE(c.style);
      panel.cs[static_cast<std::size_t>(c.style)]->click();
      for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(window.NumCol[i]->isEnabled(), c.suitNumbers);
        EXPECT_EQ(panel.BGCol[i]->isEnabled(), !c.suitNumbers);
        EXPECT_EQ(Shown(window.NumCol[i]), c.suitNumbers ? suits[i] : off);
        EXPECT_EQ(Shown(panel.BGCol[i]), c.suitNumbers ? off : suits[i]);
      }
      EXPECT_EQ(panel.BGCol[5]->isEnabled(), c.fixedBackground);
      EXPECT_EQ(Shown(panel.BGCol[5]), c.fixedBackground ? platform::RGB(200, 210, 220) : ctx->SchemeColors[2]);
      EXPECT_EQ(window.NumCol[5]->isEnabled(), c.fixedNumber);
      EXPECT_EQ(Shown(window.NumCol[5]), c.fixedNumber ? platform::RGB(250, 250, 0) : ctx->SchemeColors[2]);
      // In every style the font sample starts in black.
      EXPECT_EQ(window.Label1->palette().color(QPalette::WindowText), QColor(Qt::black));
    }
    // In style 2 a colour picked for the fixed number swatch shows on the font sample at once.
    window.NumCol[5]->click();
    window.ColPik2->SetSchemeColor(platform::RGB(0, 0, 250));
    EXPECT_EQ(window.Label1->palette().color(QPalette::WindowText), QColor(0, 0, 250));
    window.command3_MouseUp();
  });
  EXPECT_EQ(form->State().cfg.NumberColor, platform::RGB(0, 0, 250));
}

TEST_F(WindowTest, StyleOneWithASuitAndTheFixedBackgroundSelectedPicksForBoth) {
  SabrevinCfg cfg = PlainCfg();
  cfg.CardBackColor = platform::RGB(200, 210, 220);
  WriteCfg(cfg);
  StartWindow();
  const platform::Color suit3 = form->State().cfg.SuitColor[2];
  InOptionsWindow(*form, *dialogs, [suit3](OptionsPanel& panel, numberdeck::Form6& window) {
    // Suit 3's number swatch and the fixed background swatch are both selected.
    window.NumCol[2]->click();
    // Showing the fixed background's colour in the picker is no pick for suit 3.
    panel.BGCol[5]->click();
    // Only showing the background's colour in the picker leaves suit 3's colour as it was.
    EXPECT_EQ(window.NumColColor(2), suit3);
    EXPECT_EQ(window.ColPik2->SchemeColor(), platform::RGB(200, 210, 220));

    // One pick reaches both selected swatches, and Apply stores it in both the suit colour and the
    // card background.
    window.ColPik2->SetSchemeColor(platform::RGB(10, 120, 30));
    EXPECT_EQ(Shown(window.NumCol[2]), platform::RGB(10, 120, 30));
    EXPECT_EQ(Shown(panel.BGCol[5]), platform::RGB(10, 120, 30));
    window.command3_MouseUp();
  });
  EXPECT_EQ(form->State().cfg.SuitColor[2], platform::RGB(10, 120, 30));
  EXPECT_EQ(form->State().cfg.CardBackColor, platform::RGB(10, 120, 30));
}

TEST_F(WindowTest, ResetStyleAndColoursAfterAYesResetsTheCardLookAndAppliesIt) {
  SabrevinCfg cfg = PlainCfg();
  cfg.CardStyle = 2;
  cfg.BarStyle = 4;
  cfg.AnimSteps = 10;
  cfg.RoundedOn = 0;
  cfg.PictureOn = 1;
  cfg.CardPicturePath = PathOf("cardpicture.jpg");
  cfg.PictureMargin = 20;
  cfg.FontName = "Liberation Serif";
  cfg.NumberColor = platform::RGB(250, 250, 0);
  cfg.SuitColor = {platform::RGB(1, 1, 1), platform::RGB(2, 2, 2), platform::RGB(3, 3, 3), platform::RGB(4, 4, 4),
                   platform::RGB(5, 5, 5)};
  WriteCfg(cfg);
  StartWindow();
  const QImage before = form->Cardy[3]->Face().toImage();

  // Form6 is shown, then the first MsgboxA question is answered No and the second Yes. asked[0] is
  // the window itself, so the first question is asked[1].
  dialogs->ThenShow("Form6").Then(platform::vbNo, {}, "MsgboxA").Then(platform::vbYes, {}, "MsgboxA");
  QTimer::singleShot(0, [this] {
    numberdeck::Form6& window = *form->OptionsForm();
    OptionsPanel& panel = *form->OptionsControls();
    // The shared Reset knows only the number colours and the font: this window has its own.
    EXPECT_FALSE(window.cmdreset->isVisible());
    EXPECT_TRUE(panel.CmdReset->isVisible());
    EXPECT_EQ(panel.CmdReset->Caption(), "Reset Style/Colours");
    // The No leaves everything as it was, style 2 included.
    panel.CmdReset_MouseUp();
    EXPECT_EQ(form->State().cfg.CardStyle, 2);
    // The Yes resets the panel to style 0, which enables the suit number swatches again.
    panel.CmdReset_MouseUp();
    EXPECT_TRUE(panel.cs[0]->isChecked());
    EXPECT_TRUE(window.NumCol[0]->isEnabled());
    // Only Exit follows, yet the reset is already in force below: the reset applies itself.
    window.command4_MouseUp();
  });
  form->mnuoptions_Click();
  EXPECT_EQ(dialogs->asked[1].prompt, "Reset Card Style and Colours?");
  EXPECT_EQ(dialogs->asked[1].style, "vbyesno+vbinformation");

  const SabrevinCfg& now = form->State().cfg;
  EXPECT_EQ(now.CardStyle, 0);
  // The suit colours go back to QBColor 0–4. The number colour, checked below, is left as the file
  // had it.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(now.SuitColor[static_cast<std::size_t>(i)], platform::QBColor(i)) << i;
  EXPECT_EQ(now.PictureOn, 0);
  EXPECT_EQ(now.RoundedOn, 1);
  EXPECT_EQ(now.CornerRadius, 106);
  EXPECT_EQ(now.PictureMargin, 0);
  EXPECT_EQ(now.FontName, "Arial");
  EXPECT_EQ(now.BarStyle, 1);
  EXPECT_EQ(now.AnimSteps, 0);
  EXPECT_EQ(now.NumberColor, platform::RGB(250, 250, 0));
  // The card background follows the table colour again, scheme colour 2.
  EXPECT_EQ(now.CardBackColor, ctx->SchemeColors[2]);
  EXPECT_NE(form->Cardy[3]->Face().toImage(), before);
}

// Every button of the window, Add too, and the picture chooser and the text boxes take the panel
// colour: at the opening and at every preview, also one that changes the panel colour alone.
TEST_F(WindowTest, EveryButtonOfTheOptionsWindowTakesThePanelColourOfTheSchemeShown) {
  WriteCfg(PlainCfg());
  StartWindow();
  InOptionsWindow(*form, *dialogs, [this](OptionsPanel& panel, numberdeck::Form6& window) {
    // Read anew on each call, so it follows the scheme while a preview changes it.
    const auto panelColour = [this] { return ctx->SchemeColors[static_cast<std::size_t>(ctx->SchemePanelIndex)]; };
    const auto expectPanelColour = [&] {
      for (common::BoxControl* b : {window.showsch, window.addsch, window.repsch, window.delsch, window.command3,
                                    window.command4, panel.CmdReset}) {
        EXPECT_EQ(b->BackColor(), panelColour()) << b->Caption().toStdString();
      }
      EXPECT_EQ(panel.gf1->BackColor(), panelColour());
      EXPECT_EQ(panel.Text1->palette().color(QPalette::Base), platform::ToQColor(panelColour()));
    };
    {
      SCOPED_TRACE("opened");
      // The window must take the panel colour when it first opens.
      expectPanelColour();
    }
    const platform::SchemeColorTable opened = ctx->SchemeColors;
    {
      SCOPED_TRACE("a scheme picked");
      // Picking "rose" and releasing the mouse previews the scheme. The ASSERT makes sure the
      // panel colour really changed, or the check after it would prove nothing.
      window.List1->setCurrentItem(window.List1->findItems("rose", Qt::MatchExactly).value(0));
      window.List1_MouseUp();
      ASSERT_NE(ctx->SchemeColors[platform::kSchemePanelRow], opened[platform::kSchemePanelRow]);
      expectPanelColour();
    }
    {
      SCOPED_TRACE("the contrast changed");
      const platform::SchemeColorTable picked = ctx->SchemeColors;
      // Raising the contrast by 50 must change the panel row but not the background row. This is
      // the case where the panel colour changes alone.
      window.ContrastV->setValue(window.ContrastV->value() + 50);
      ASSERT_EQ(ctx->SchemeColors[platform::kSchemeBackgroundRow], picked[platform::kSchemeBackgroundRow]);
      ASSERT_NE(ctx->SchemeColors[platform::kSchemePanelRow], picked[platform::kSchemePanelRow]);
      expectPanelColour();
    }
  });
}

// Picks scheme in the options window's list (its preview), then Apply when apply, then Exit.
void PickScheme(Form1& form, common::testing::ScriptedDialogs& dialogs, const QString& scheme, bool apply) {
  InOptionsWindow(form, dialogs, [&form, scheme, apply](OptionsPanel&, numberdeck::Form6& window) {
    const QList<QListWidgetItem*> found = window.List1->findItems(scheme, Qt::MatchExactly);
    // Exactly one list entry must match. An ASSERT failure returns from the lambda only, and
    // InOptionsWindow still presses Exit.
    ASSERT_EQ(found.size(), 1) << scheme.toStdString();
    window.List1->setCurrentItem(found.front());
    window.List1_MouseUp();
    // Without Apply the scheme stays a preview, left again by the Exit that InOptionsWindow
    // presses.
    if (apply) window.command3_MouseUp();
  });
}

// The colour the menu bar shows at the window's far edge, beyond its one menu.
QColor FarEndOf(QMenuBar& bar) {
  // Grabs the rendered bar and reads a pixel 3 from its right edge at mid height, beyond the bar's
  // single menu.
  const QImage image = bar.grab().toImage();
  return image.pixelColor(image.width() - 3, image.height() / 2);
}

TEST_F(WindowTest, TheMenuBarTakesAStrongSchemeAcrossTheWindowAndItsSystemColourAgainForADefaultOne) {
  WriteCfg(PlainCfg());
  StartWindow();
  // The bar spans the whole window, so its far end is still bar and not window.
  ASSERT_EQ(form->MenuBar->width(), form->width());
  const QColor system = platform::ToQColor(platform::SystemColorValue(platform::kMenuBar));
  PickScheme(*form, *dialogs, "rose", true);
  ASSERT_EQ(form->State().cfg.SchemeName, "rose.col");
  // After Apply the bar takes the scheme's lighter row all the way across.
  EXPECT_EQ(FarEndOf(*form->MenuBar), platform::ToQColor(ctx->SchemeColors[platform::kSchemeLighterRow]));

  PickScheme(*form, *dialogs, "default", true);
  // The "default" scheme gives the bar its system colour back.
  EXPECT_EQ(FarEndOf(*form->MenuBar), system);
}

// A scheme picked and left by Exit without Apply leaves the window as it was, and the windows
// opened afterwards show the scheme in effect.
TEST_F(WindowTest, APreviewLeftWithoutApplyEndsWithTheOptionsWindow) {
  WriteCfg(PlainCfg());
  StartWindow();
  PickScheme(*form, *dialogs, "rose", true);
  const platform::SchemeColorTable applied = ctx->SchemeColors;
  const QColor bar = FarEndOf(*form->MenuBar);

  PickScheme(*form, *dialogs, "slate", false);
  // The scheme table, the stored name and the bar all keep the state from the applied "rose".
  EXPECT_EQ(ctx->SchemeColors, applied);
  EXPECT_EQ(form->State().cfg.SchemeName, "rose.col");
  EXPECT_EQ(FarEndOf(*form->MenuBar), bar);
  form->mnuhelp_Click();
  // The help window, opened after the preview ended, shows the applied scheme's colour 2.
  form->Shell().HelpForm()->Form_Activate();
  EXPECT_EQ(form->Shell().HelpForm()->palette().color(QPalette::Window), platform::ToQColor(applied[2]));
}

}  // namespace
}  // namespace sabrevin::testing
