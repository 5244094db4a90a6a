#include "ui/options_panel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>

#include "common/box_control.h"
#include "common/col_pik.h"
#include "common/fn_dialog.h"
#include "common/program_context.h"
#include "numberdeck/options/form6.h"
#include "platform/core/units.h"
#include "platform/qt_color.h"
#include "platform/widgets.h"

namespace sabrevin {

using platform::PlaceInTwips;

namespace {

constexpr int kPanelLeft = 8820;
constexpr int kWindowWidth = 13500;

QGroupBox* Group(QWidget* parent, const char* caption, int left, int top, int width, int height) {
  auto* box = new QGroupBox(QString::fromLatin1(caption), parent);
  PlaceInTwips(box, left, top, width, height);
  return box;
}

template <std::size_t N>
void Radios(std::array<QRadioButton*, N>& buttons, QGroupBox* box, const std::array<const char*, N>& captions) {
  auto* group = new QButtonGroup(box);
  for (std::size_t i = 0; i < N; ++i) {
    buttons[i] = new QRadioButton(QString::fromLatin1(captions[i]), box);
    PlaceInTwips(buttons[i], 120, 270 + static_cast<int>(i) * 300, 3200, 290);
    group->addButton(buttons[i]);
  }
}

template <std::size_t N>
int CheckedIndex(const std::array<QRadioButton*, N>& buttons) {
  for (std::size_t i = 0; i < N; ++i)
    if (buttons[i]->isChecked()) return static_cast<int>(i);
  return -1;
}

// Clears every button of an exclusive group, which the group itself never allows.
template <std::size_t N>
void ClearChecks(const std::array<QRadioButton*, N>& buttons) {
  QButtonGroup* group = buttons[0]->group();
  group->setExclusive(false);
  for (QRadioButton* b : buttons) b->setChecked(false);
  group->setExclusive(true);
}

void ShowSwatch(QRadioButton* swatch, platform::Color colour) {
  platform::SetColorRole(swatch, QPalette::Window, colour);
  platform::SetColorRole(swatch, QPalette::Button, colour);
  const bool dark = platform::ToQColor(colour).lightness() < 128;
  platform::SetColorRole(swatch, QPalette::WindowText, dark ? platform::RGB(255, 255, 255) : platform::RGB(0, 0, 0));
}

}  // namespace

int MarginOfText(const QString& text) {
  const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^\\s*[0-9]*\\.?[0-9]*")).match(text);
  bool ok = false;
  const double value = m.captured(0).trimmed().toDouble(&ok);
  const int margin = ok ? static_cast<int>(platform::RoundEven(value)) : 0;
  return margin < 1 || margin > 99 ? 0 : margin;
}

OptionsPanel::OptionsPanel(common::ProgramContext& ctx, numberdeck::Form6& form)
    : QObject(&form), ctx_(ctx), form_(form) {
  form.setWindowTitle(QStringLiteral("Sabrevin Options"));
  form.setFixedSize(platform::TwipsToPixels(kWindowWidth), form.height());
  // This program plays no sounds: its switch gives way to the background swatches.
  form.Frame1->hide();
  Frame8 = Group(&form, "BackGround", 120, 60, 3900, 810);
  for (std::size_t i = 0; i < BGCol.size(); ++i) {
    const int index = static_cast<int>(i);
    BGCol[i] = new QRadioButton(i < 5 ? QStringLiteral("Colour %1").arg(index + 1) : QStringLiteral("Fixed ALL"), Frame8);
    PlaceInTwips(BGCol[i], 90 + (index % 3) * 1260, 240 + (index / 3) * 270, 1230, 250);
    BGCol[i]->setAutoExclusive(false);
    BGCol[i]->setAutoFillBackground(true);
    connect(BGCol[i], &QRadioButton::clicked, this, [this, i] {
      for (std::size_t k = 0; k < BGCol.size(); ++k) BGCol[k]->setChecked(k == i);
      BGCol_MouseUp(static_cast<int>(i));
    });
  }
  connect(form.ColPik2, &common::ColPik::SelColor, this, [this](platform::Color c) { ColPik2_SelColor(c); });

  Frame2 = Group(&form, "Card Style", kPanelLeft, 120, 4560, 1440);
  Radios<3>(cs, Frame2, {"Clear BG, Coloured Numbers", "Fixed BG, Coloured Numbers", "Coloured BG, Fixed Numbers"});
  for (QRadioButton* b : cs) connect(b, &QRadioButton::clicked, this, [this] { ShowCardColors(); });
  Check1 = new QCheckBox(QStringLiteral("Rounded Card"), Frame2);
  PlaceInTwips(Check1, 120, 1110, 3000, 290);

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
  PlaceInTwips(Check3, 120, 270, 2000, 290);
  gf1 = new common::BoxControl(Frame4);
  gf1->SetCaption(QStringLiteral("Choose..."));
  PlaceInTwips(gf1, 120, 660, 1300, 390);
  connect(gf1, &common::BoxControl::MouseUp, this, [this] { gf1_MouseUp(); });
  Text1 = new QLineEdit(Frame4);
  PlaceInTwips(Text1, 120, 1200, 600, 300);
  auto* label2 = new QLabel(QStringLiteral("% Margin (1-99)"), Frame4);
  PlaceInTwips(label2, 780, 1200, 1500, 300);
  Image1 = new QLabel(Frame4);
  Image1->setScaledContents(true);
  PlaceInTwips(Image1, 2700, 270, 1065, 1440);
}

void OptionsPanel::Load(const SabrevinCfg& cfg, const QString& cardText) {
  Check3->setChecked(cfg.PictureOn == 1);
  Check1->setChecked(cfg.RoundedOn > 0);
  ClearChecks(cs);
  if (cfg.CardStyle >= 0 && cfg.CardStyle <= 2) cs[static_cast<std::size_t>(cfg.CardStyle)]->setChecked(true);
  ClearChecks(BarOption);
  for (std::size_t i = 0; i < BarOption.size(); ++i) BarOption[i]->setChecked(kBarOfButton[i] == cfg.BarStyle);
  ClearChecks(Option1);
  for (std::size_t i = 0; i < Option1.size(); ++i)
    if (kAnimSteps[i] == cfg.AnimSteps) Option1[i]->setChecked(true);
  for (std::size_t i = 0; i < cfg.SuitColor.size(); ++i) bg_[i] = cfg.SuitColor[i];
  bg_[5] = cfg.CardBackColor;
  picturePath_ = QString::fromStdString(cfg.CardPicturePath);
  picture_ = picturePath_.isEmpty() ? QImage() : QImageReader(picturePath_).read();
  Image1->setPixmap(QPixmap::fromImage(picture_));
  Text2->setText(cardText);
  Text1->setText(QString::number(cfg.PictureMargin));
}

void OptionsPanel::Apply(SabrevinCfg& cfg, QString& cardText, QImage& picture) const {
  cfg.PictureOn = Check3->isChecked() ? 1 : 0;
  cfg.RoundedOn = Check1->isChecked() ? 1 : 0;
  if (const int style = CheckedIndex(cs); style >= 0) cfg.CardStyle = style;
  // The fixed background comes from its swatch in style 1; in style 2 the swatches hold the suit
  // colours and the fixed background is kept for a later change of style.
  if (cfg.CardStyle == 1) cfg.CardBackColor = bg_[5];
  if (cfg.CardStyle == 2)
    for (std::size_t i = 0; i < cfg.SuitColor.size(); ++i) cfg.SuitColor[i] = bg_[i];
  cfg.CardPicturePath = picturePath_.toStdString();
  if (cfg.PictureOn == 1 && (picturePath_.isEmpty() || picture_.isNull())) cfg.PictureOn = 0;
  if (cfg.PictureOn == 1) picture = picture_;
  cfg.PictureMargin = MarginOfText(Text1->text());
  cardText = Text2->text();
  if (const int speed = CheckedIndex(Option1); speed >= 0) cfg.AnimSteps = kAnimSteps[static_cast<std::size_t>(speed)];
  if (const int bar = CheckedIndex(BarOption); bar >= 0) cfg.BarStyle = kBarOfButton[static_cast<std::size_t>(bar)];
}

int OptionsPanel::CheckedStyle() const { return CheckedIndex(cs); }

void OptionsPanel::ShowCardColors() {
  form_.ShowCardColors();
  const int style = CheckedStyle();
  const bool colouredNumbers = style == 0 || style == 1;
  for (std::size_t i = 0; i < BGCol.size(); ++i) {
    const bool inUse = i < 5 ? style == 2 : style == 1;
    BGCol[i]->setEnabled(inUse);
    ShowSwatch(BGCol[i], inUse ? bg_[i] : ctx_.SchemeColors[2]);
  }
  for (int i = 0; i < numberdeck::Form6::kColourButtons; ++i) {
    const bool number = i == numberdeck::Form6::kValueColourButton;
    form_.NumCol[static_cast<std::size_t>(i)]->setEnabled(number ? style == 2 : colouredNumbers);
  }
}

void OptionsPanel::BGCol_MouseUp(int Index) {
  if (Index < 0 || Index >= static_cast<int>(BGCol.size())) return;
  form_.ColPik2->SetSchemeColor(bg_[static_cast<std::size_t>(Index)]);
}

void OptionsPanel::ColPik2_SelColor(platform::Color colour) {
  for (std::size_t i = 0; i < BGCol.size(); ++i) {
    if (!BGCol[i]->isChecked() || !BGCol[i]->isEnabled()) continue;
    bg_[i] = colour;
    ShowSwatch(BGCol[i], colour);
  }
}

void OptionsPanel::gf1_MouseUp() {
  const QString remembered = QDir::currentPath();
  common::FNDialog chooser(ctx_);
  chooser.SetTitle(QStringLiteral("Select a picture"));
  chooser.SetFileTypes(QStringLiteral("*.bmp;*.jpg;*.png;*.gif;*.ico"));
  chooser.SetFileTypesName(QStringLiteral("Picture File"));
  chooser.SetTitle(QString::fromStdString(ctx_.ProductName));
  QString folder = QString::fromStdString(ctx_.AppPath);
  if (folder.size() > 1 && folder.endsWith('/')) folder.chop(1);
  chooser.SetDefaultDir(folder);
  const QString path = chooser.GetFileName(QStringLiteral("OPEN"));
  QDir::setCurrent(remembered);
  if (!path.isEmpty()) ChoosePicture(path);
}

void OptionsPanel::ChoosePicture(const QString& path) {
  const QImage chosen = QImageReader(path).read();
  if (chosen.isNull()) return;
  picture_ = chosen;
  picturePath_ = path;
  Image1->setPixmap(QPixmap::fromImage(picture_));
}

}  // namespace sabrevin
