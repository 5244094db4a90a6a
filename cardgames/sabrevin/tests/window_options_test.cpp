// The options window: the shared number-deck window with this program's card controls, applied
// through the hidden trigger.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

#include "common/box_control.h"
#include "numberdeck/options/form6.h"
#include "tests/window_fixture.h"
#include "ui/options_panel.h"

namespace sabrevin::testing {
namespace {

TEST(MarginText, LeadingNumberRoundedAndHeldToItsRange) {
  EXPECT_EQ(MarginOfText("0"), 0);
  EXPECT_EQ(MarginOfText("100"), 0);
  EXPECT_EQ(MarginOfText("abc"), 0);
  EXPECT_EQ(MarginOfText("12.5"), 12);
  EXPECT_EQ(MarginOfText("13.5"), 14);
  EXPECT_EQ(MarginOfText("7 percent"), 7);
}

TEST_F(WindowTest, ApplyReachesTheTableThroughTheTrigger) {
  SabrevinCfg cfg = PlainCfg();
  cfg.RoundedOn = 0;
  WriteCfg(cfg);
  StartWindow();
  ASSERT_EQ(form->State().cfg.CornerRadius, 0);
  const QPixmap before = form->Cardy[3]->Face();
  EXPECT_EQ(form->OptionsForm()->windowTitle(), "Sabrevin Options");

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
    form->OptionsForm()->command3_MouseUp();
    form->OptionsForm()->command4_MouseUp();
  });
  form->mnuoptions_Click();

  const SabrevinCfg& now = form->State().cfg;
  EXPECT_EQ(now.CardStyle, 2);
  EXPECT_EQ(now.RoundedOn, 1);
  EXPECT_EQ(now.CornerRadius, 106);
  EXPECT_EQ(now.BarStyle, 4);
  EXPECT_EQ(now.AnimSteps, 10);
  EXPECT_EQ(form->table().AnimSteps, 10);
  EXPECT_EQ(now.PictureMargin, 12);
  EXPECT_EQ(now.PictureOn, 0);
  EXPECT_EQ(form->State().CardText, "Club night");
  EXPECT_NE(form->Cardy[3]->Face().toImage(), before.toImage());
}

TEST_F(WindowTest, StyleThreeFromTheFileSelectsNoStyleAndKeepsIt) {
  SabrevinCfg cfg = PlainCfg();
  cfg.CardStyle = 3;
  WriteCfg(cfg);
  StartWindow();
  OptionsPanel& panel = *form->OptionsControls();
  panel.Load(form->State().cfg, {});
  for (QRadioButton* b : panel.cs) EXPECT_FALSE(b->isChecked());
  SabrevinCfg applied = form->State().cfg;
  QString text;
  QImage picture;
  panel.Apply(applied, text, picture);
  EXPECT_EQ(applied.CardStyle, 3);
}

TEST_F(WindowTest, SwatchesFollowTheStyleAndStyleTwoKeepsTheFixedBackground) {
  SabrevinCfg cfg = PlainCfg();
  cfg.CardBackColor = platform::RGB(200, 210, 220);
  WriteCfg(cfg);
  StartWindow();
  OptionsPanel& panel = *form->OptionsControls();
  numberdeck::Form6& window = *form->OptionsForm();
  panel.Load(form->State().cfg, {});
  EXPECT_TRUE(panel.BarOption[2]->isChecked());  // Rectangle
  panel.ShowCardColors();
  EXPECT_TRUE(window.NumCol[0]->isEnabled());
  EXPECT_FALSE(window.NumCol[5]->isEnabled());
  EXPECT_FALSE(panel.BGCol[0]->isEnabled());
  EXPECT_TRUE(panel.BGCol[5]->isEnabled());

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
  EXPECT_EQ(form->State().cfg.CardBackColor, platform::RGB(200, 210, 220));
}

TEST_F(WindowTest, OpeningTheWindowKeepsThePicturePath) {
  SabrevinCfg cfg = PlainCfg();
  cfg.PictureOn = 0;
  cfg.CardPicturePath = PathOf("cardpicture.png");
  WriteCfg(cfg);
  StartWindow();
  dialogs->ThenShow("Form6");
  QTimer::singleShot(0, [this] {
    form->OptionsForm()->command3_MouseUp();
    form->OptionsForm()->command4_MouseUp();
  });
  form->mnuoptions_Click();
  EXPECT_EQ(form->State().cfg.CardPicturePath, PathOf("cardpicture.png"));
  EXPECT_EQ(form->State().cfg.PictureOn, 0);
}

}  // namespace
}  // namespace sabrevin::testing
