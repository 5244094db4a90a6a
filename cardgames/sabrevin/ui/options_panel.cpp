/*
 * Adds this program's controls to the shared number-deck options window and keeps them in step
 * with the settings. The constructor builds the groups in twips on the widened window, hides the
 * sound and shared Reset controls and wires the clicks; Load fills the controls from SabrevinCfg
 * at each showing and Apply writes them back. The suit colours live in the shared window's number
 * swatches, read and written through NumColColor and SetNumColColor, so both swatches of a suit
 * edit one colour. A swatch click shows its colour in the shared picker ColPik2, a pick comes back
 * through ColPik2_SelColor, and ShowCardColors recolours and enables the swatches for the style
 * checked.
 */
#include "sabrevin/ui/options_panel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "cardfaces_options/picture_options.h"
#include "common/box_control.h"
#include "common/col_pik.h"
#include "common/fn_dialog.h"
#include "common/program_context.h"
#include "numberdeck/options/form6.h"
#include "platform/core/units.h"
#include "platform/dialogs.h"
#include "platform/picture_file.h"
#include "platform/qt_color.h"
#include "platform/widgets.h"

namespace sabrevin {

using numberdeck::Form6;
using platform::PlaceInTwips;

namespace {

// Left edge in twips of the column holding Card Style, Bar Style, Animation, Card Text and
// Picture; the window is fixed at kWindowWidth twips wide.
constexpr int kPanelLeft = 8820;
constexpr int kWindowWidth = 13500;
// Swatches 0 to 4 are the suits; index kFixedSwatch, 5, is the fixed one.
constexpr int kSuitSwatches = 5;

QGroupBox* Group(QWidget* parent, const char* caption, int left, int top, int width, int height) {
  auto* box = new QGroupBox(QString::fromLatin1(caption), parent);
  PlaceInTwips(box, left, top, width, height);
  return box;
}

// Stacks N radio buttons in the box, 300 twips apart from a top of 270 (button 2 sits at 870), in
// one button group owned by the box, which makes them exclusive.
template <std::size_t N>
void Radios(std::array<QRadioButton*, N>& buttons, QGroupBox* box, const std::array<const char*, N>& captions) {
  auto* group = new QButtonGroup(box);
  for (std::size_t i = 0; i < N; ++i) {
    buttons[i] = new QRadioButton(QString::fromLatin1(captions[i]), box);
    PlaceInTwips(buttons[i], 120, 270 + static_cast<int>(i) * 300, 3200, 290);
    group->addButton(buttons[i]);
  }
}

// Returns the first checked index, or -1 when none is checked, in which case Apply keeps the
// stored value.
template <std::size_t N>
int CheckedIndex(const std::array<QRadioButton*, N>& buttons) {
  for (std::size_t i = 0; i < N; ++i)
    if (buttons[i]->isChecked()) return static_cast<int>(i);
  return -1;
}

// Clears every button of an exclusive group, which the group itself never allows.
template <std::size_t N>
void ClearChecks(const std::array<QRadioButton*, N>& buttons) {
  // Needs buttons[0] to have a group, as every array Radios fills does.
  QButtonGroup* group = buttons[0]->group();
  group->setExclusive(false);
  for (QRadioButton* b : buttons) b->setChecked(false);
  group->setExclusive(true);
}

// Shows a colour on a swatch without changing the colour the swatch stands for.
void ShowSwatch(QRadioButton* swatch, platform::Color colour) {
  platform::SetColorRole(swatch, QPalette::Window, colour);
  platform::SetColorRole(swatch, QPalette::Button, colour);
  // Lightness is (max + min) / 2 of the channels, so RGB(40, 90, 200) gives 120 and white text.
  const bool dark = platform::ToQColor(colour).lightness() < 128;
  platform::SetColorRole(swatch, QPalette::WindowText, dark ? platform::RGB(255, 255, 255) : platform::RGB(0, 0, 0));
  // Without automatic fill the Window colour would not be painted behind the button.
  swatch->setAutoFillBackground(true);
}

void SetTextColour(QLabel* label, platform::Color colour) { platform::SetColorRole(label, QPalette::WindowText, colour); }

}  // namespace

// The form is the QObject parent, so the panel goes with the form; only the width changes, the
// height stays the form's.
OptionsPanel::OptionsPanel(common::ProgramContext& ctx, Form6& form) : QObject(&form), ctx_(ctx), form_(form) {
  form.setWindowTitle(QStringLiteral("Sabrevin Options"));
  form.setFixedSize(platform::TwipsToPixels(kWindowWidth), form.height());
  // This program plays no sounds: its switch gives way to the background swatches. The shared
  // Reset knows only the number colours and the font; this part's own resets the card look.
  form.Frame1->hide();
  form.cmdreset->hide();
  Frame8 = Group(&form, "BackGround", 120, 60, 3900, 810);
  for (std::size_t i = 0; i < BGCol.size(); ++i) {
    const int index = static_cast<int>(i);
    BGCol[i] = new QRadioButton(i < kSuitSwatches ? QStringLiteral("Colour %1").arg(index + 1) : QStringLiteral("Fixed ALL"),
                                Frame8);
    // Three swatches a row, 1260 twips apart: swatch 4 lands in column 1 of row 1, at 1350 by 510.
    PlaceInTwips(BGCol[i], 90 + (index % 3) * 1260, 240 + (index / 3) * 270, 1230, 250);
    // Exclusivity comes from the click handler, which checks only the swatch clicked before
    // showing its colour in the picker.
    BGCol[i]->setAutoExclusive(false);
    connect(BGCol[i], &QRadioButton::clicked, this, [this, i] {
      for (std::size_t k = 0; k < BGCol.size(); ++k) BGCol[k]->setChecked(k == i);
      BGCol_MouseUp(static_cast<int>(i));
    });
  }
  connect(form.ColPik2, &common::ColPik::SelColor, this, [this](platform::Color c) { ColPik2_SelColor(c); });
  // The fixed number colour is a sixth number swatch here, below the five suit colours.
  QRadioButton* fixedNumber = form.NumCol[kFixedSwatch];
  // Moving the swatch into Frame7 hides it, so it is shown again once all six are stacked 330
  // twips apart, the sixth at 1920.
  fixedNumber->setParent(form.Frame7);
  fixedNumber->setText(QStringLiteral("Fixed All"));
  for (int i = 0; i <= kFixedSwatch; ++i) PlaceInTwips(form.NumCol[static_cast<std::size_t>(i)], 90, 270 + i * 330, 1320, 300);
  fixedNumber->show();

  Frame2 = Group(&form, "Card Style", kPanelLeft, 120, 4560, 1500);
  Radios<3>(cs, Frame2, {"Clear BG, Coloured Numbers", "Fixed BG, Coloured Numbers", "Coloured BG, Fixed Numbers"});
  // Changing the style recolours and enables the swatches at once.
  for (QRadioButton* b : cs) connect(b, &QRadioButton::clicked, this, [this] { ShowCardColors(); });
  Check1 = new QCheckBox(QStringLiteral("Rounded Card"), Frame2);
  PlaceInTwips(Check1, 120, 1170, 1800, 290);
  CmdReset = new common::BoxControl(Frame2);
  CmdReset->SetCaption(QStringLiteral("Reset Style/Colours"));
  CmdReset->SetForeColor(platform::QBColor(0));
  PlaceInTwips(CmdReset, 2400, 1140, 2040, 330);
  connect(CmdReset, &common::BoxControl::MouseUp, this, [this] { CmdReset_MouseUp(); });

  Frame10 = Group(&form, "Bar Style", kPanelLeft, 1620, 2220, 1800);
  Radios<5>(BarOption, Frame10, {"None", "Rounded", "Rectangle", "Circle", "Central Bar"});
  Frame9 = Group(&form, "Animation", kPanelLeft + 2340, 1620, 2220, 1500);
  Radios<4>(Option1, Frame9, {"None", "Slow", "Medium", "Fast"});

  Frame1 = Group(&form, "Card Text", kPanelLeft, 3480, 4560, 660);
  Text2 = new QLineEdit(Frame1);
  Text2->setToolTip(QStringLiteral("This text will be printed at the top and bottom part of a card"));
  PlaceInTwips(Text2, 120, 270, 4300, 300);

  Frame4 = Group(&form, "Picture", kPanelLeft, 4200, 4560, 2160);
  Check3 = new QCheckBox(QStringLiteral("Card Picture"), Frame4);
  PlaceInTwips(Check3, 120, 270, 1800, 290);
  gf1 = new common::FNDialog(ctx_, Frame4);
  PlaceInTwips(gf1, 1980, 270, 450, 330);
  connect(gf1, &common::FNDialog::MouseUp, this, [this] { gf1_MouseUp(); });
  Text1 = new QLineEdit(Frame4);
  PlaceInTwips(Text1, 120, 1200, 600, 300);
  auto* label2 = new QLabel(QStringLiteral("% Margin (1-99)"), Frame4);
  PlaceInTwips(label2, 780, 1200, 1500, 300);
  Image1 = new QLabel(Frame4);
  Image1->setScaledContents(true);
  PlaceInTwips(Image1, 2700, 270, 1065, 1440);
}

void OptionsPanel::ApplyDialogColors() {
  // The index wraps, so SchemePanelIndex 7 with five scheme colours picks colour 2; the list must
  // not be empty.
  const platform::Color panel =
      ctx_.SchemeColors[static_cast<std::size_t>(ctx_.SchemePanelIndex) % ctx_.SchemeColors.size()];
  CmdReset->SetBackColor(panel);
  form_.addsch->SetBackColor(panel);
  gf1->SetBackColor(panel);
  for (QLineEdit* text : {Text1, Text2}) platform::SetColorRole(text, QPalette::Base, panel);
}

void OptionsPanel::Load(const SabrevinCfg& cfg, const QString& cardText) {
  form_.SetCardPickerStartColor(cfg.CardBackColor);
  // The picture box is ticked only for PictureOn exactly 1, the corners for any positive
  // RoundedOn.
  Check3->setChecked(cfg.PictureOn == 1);
  Check1->setChecked(cfg.RoundedOn > 0);
  ClearChecks(cs);
  // A style outside 0 to 2 leaves no style button checked, and Apply then keeps the stored style.
  if (cfg.CardStyle >= 0 && cfg.CardStyle <= 2) cs[static_cast<std::size_t>(cfg.CardStyle)]->setChecked(true);
  ClearChecks(BarOption);
  // The button whose decoration matches is checked: BarStyle 1 checks button 2, Rectangle.
  for (std::size_t i = 0; i < BarOption.size(); ++i) BarOption[i]->setChecked(kBarOfButton[i] == cfg.BarStyle);
  ClearChecks(Option1);
  // AnimSteps 10 checks Medium; a value not in kAnimSteps leaves none checked.
  for (std::size_t i = 0; i < Option1.size(); ++i)
    if (kAnimSteps[i] == cfg.AnimSteps) Option1[i]->setChecked(true);
  fixedBackground_ = cfg.CardBackColor;
  picturePath_ = QString::fromStdString(cfg.CardPicturePath);
  // An empty path clears the preview and the picture Apply would hand on.
  ShowPreview(picturePath_.isEmpty() ? QImage() : platform::ReadPicture(picturePath_.toStdString()));
  Text2->setText(cardText);
  Text1->setText(QString::number(cfg.PictureMargin));
}

void OptionsPanel::Apply(SabrevinCfg& cfg, QString& cardText, QImage& picture) const {
  cfg.PictureOn = Check3->isChecked() ? 1 : 0;
  cfg.RoundedOn = Check1->isChecked() ? 1 : 0;
  if (const int style = CheckedStyle(); style >= 0) cfg.CardStyle = style;
  // The fixed background comes from its swatch in style 1 and is kept in style 2, where the
  // swatches hold the suit colours, for a later change of style; a style no button stands for
  // takes the card picker's colour.
  if (cfg.CardStyle == 1) cfg.CardBackColor = fixedBackground_;
  if (cfg.CardStyle < 0 || cfg.CardStyle > 2) cfg.CardBackColor = form_.ColPik2->SchemeColor();
  cfg.CardPicturePath = picturePath_.toStdString();
  // The picture is switched off when no file was chosen or none could be read, and the caller's
  // picture is replaced only while it is on.
  if (cfg.PictureOn == 1 && (picturePath_.isEmpty() || picture_.isNull())) cfg.PictureOn = 0;
  if (cfg.PictureOn == 1) picture = picture_;
  cfg.PictureMargin = cardfaces::MarginOfText(Text1->text());
  cardText = Text2->text();
  // Speed and decoration change only when one of their buttons is checked.
  if (const int speed = CheckedIndex(Option1); speed >= 0) cfg.AnimSteps = kAnimSteps[static_cast<std::size_t>(speed)];
  if (const int bar = CheckedIndex(BarOption); bar >= 0) cfg.BarStyle = kBarOfButton[static_cast<std::size_t>(bar)];
}

int OptionsPanel::CheckedStyle() const { return CheckedIndex(cs); }

platform::Color OptionsPanel::FrameColour() const {
  return platform::FromQColor(Frame8->palette().color(QPalette::Window));
}

void OptionsPanel::ShowCardColors() {
  // Every swatch first takes the scheme's background colour; with no style checked they stay so
  // and keep their enabled state.
  const platform::Color window = ctx_.SchemeColors[platform::kSchemeBackgroundRow];
  for (int i = 0; i < Form6::kColourButtons; ++i) {
    ShowSwatch(form_.NumCol[static_cast<std::size_t>(i)], window);
    ShowSwatch(BGCol[static_cast<std::size_t>(i)], window);
  }
  const platform::Color frame = FrameColour();
  const auto use = [](QRadioButton* swatch, bool inUse, platform::Color colour) {
    swatch->setEnabled(inUse);
    ShowSwatch(swatch, colour);
  };
  const int style = CheckedStyle();
  // Coloured numbers: the suit colours go on the number swatches, the background swatches show the
  // frame colour, disabled, and both fixed swatches are disabled, the fixed background coming back
  // in style 1.
  if (style == 0 || style == 1) {
    for (std::size_t i = 0; i < kSuitSwatches; ++i) {
      use(form_.NumCol[i], true, form_.NumColColor(static_cast<int>(i)));
      use(BGCol[i], false, frame);
    }
    form_.NumCol[kFixedSwatch]->setEnabled(false);
    BGCol[kFixedSwatch]->setEnabled(false);
    if (style == 1) use(BGCol[kFixedSwatch], true, fixedBackground_);
  } else if (style == 2) {
    for (std::size_t i = 0; i < kSuitSwatches; ++i) {
      use(form_.NumCol[i], false, frame);
      use(BGCol[i], true, form_.NumColColor(static_cast<int>(i)));
    }
    use(form_.NumCol[kFixedSwatch], true, form_.NumColColor(kFixedSwatch));
    BGCol[kFixedSwatch]->setEnabled(false);
  }
  SetTextColour(form_.Label1, platform::QBColor(0));
}

void OptionsPanel::BGCol_MouseUp(int Index) {
  if (Index < 0 || Index >= static_cast<int>(BGCol.size())) return;
  // The fixed swatch shows fixedBackground_, a suit swatch the suit's colour from the shared
  // number swatch of the same index.
  form_.ShowInPicker(form_.ColPik2,
                     Index == kFixedSwatch ? fixedBackground_ : form_.NumColColor(Index));
}

void OptionsPanel::ColPik2_SelColor(platform::Color colour) {
  // Colours the window itself shows in the picker are no picks.
  if (form_.ShowingInPicker()) return;
  for (std::size_t i = 0; i < kSuitSwatches; ++i) {
    // Only a checked swatch in use takes the colour, which is stored as the suit colour in the
    // shared number swatch.
    if (!BGCol[i]->isChecked() || !BGCol[i]->isEnabled()) continue;
    form_.SetNumColColor(static_cast<int>(i), colour);
    ShowSwatch(BGCol[i], colour);
    // The number swatch of that suit is out of use while its background swatch is in use.
    ShowSwatch(form_.NumCol[i], FrameColour());
  }
  QRadioButton* fixedNumber = form_.NumCol[kFixedSwatch];
  // With the fixed number swatch selected and in use, the colour shows on the font sample Label1.
  if (fixedNumber->isChecked() && fixedNumber->isEnabled()) SetTextColour(form_.Label1, colour);
  if (BGCol[kFixedSwatch]->isChecked() && BGCol[kFixedSwatch]->isEnabled()) {
    // The fixed background keeps the pick here, for Apply to store in style 1.
    fixedBackground_ = colour;
    ShowSwatch(BGCol[kFixedSwatch], colour);
  }
}

void OptionsPanel::CmdReset_MouseUp() {
  if (form_.Host().MsgboxA("Reset Card Style and Colours?", "vbyesno+vbinformation") != platform::vbYes) return;
  // Style 0 is checked once the others are cleared; the suits get the standard palette colours 0
  // to 4, and their background swatches the frame colour.
  ClearChecks(cs);
  cs[0]->setChecked(true);
  const platform::Color frame = FrameColour();
  for (std::size_t i = 0; i < kSuitSwatches; ++i) {
    form_.SetNumColColor(static_cast<int>(i), platform::QBColor(static_cast<int>(i)));
    ShowSwatch(BGCol[i], frame);
  }
  Check3->setChecked(false);
  Check1->setChecked(true);
  Text1->setText(QStringLiteral("0"));
  form_.SetPreviewFont(QStringLiteral("Arial"));
  // Bar and animation buttons sit in exclusive groups, so checking one unchecks the rest.
  BarOption[2]->setChecked(true);  // Rectangle
  Option1[0]->setChecked(true);    // no animation
  // The shared window's command3 handler then runs, and the swatches are recoloured last to match
  // style 0.
  form_.command3_MouseUp();
  ShowCardColors();
}

void OptionsPanel::gf1_MouseUp() {
  const cardfaces::PictureChoice choice = cardfaces::ChooseCardPicture(ctx_, *gf1);
  // A cancelled choice changes nothing; a chosen path is kept even when no picture came back with
  // it, and the preview then stays as it was.
  if (!choice.chosen) return;
  if (!choice.picture.isNull()) ShowPreview(choice.picture);
  picturePath_ = choice.path;
}

void OptionsPanel::ShowPreview(const QImage& picture) {
  // picture_ is what Apply hands to the main window; a null image clears the label.
  picture_ = picture;
  Image1->setPixmap(picture.isNull() ? QPixmap() : QPixmap::fromImage(picture));
}

}  // namespace sabrevin
