#include "trellimar/ui/form6.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

#include "cardfaces/symbol_font.h"
#include "cardfaces_options/picture_options.h"
#include "common/box_control.h"
#include "common/col_pik.h"
#include "common/fn_dialog.h"
#include "platform/core/units.h"
#include "platform/dialogs.h"
#include "platform/picture_file.h"
#include "platform/qt_color.h"
#include "platform/widgets.h"
#include "trellimar/model/config_file.h"
#include "trellimar/ui/form1.h"

namespace trellimar {

using platform::PlaceInTwips;

namespace {

constexpr int kWindowWidth = 12780;
constexpr int kWindowHeight = 6600;
constexpr double kGlyphPoints = 14;

const char* const kSuitCaptions[] = {"Spade", "Heart", "Diamond", "Club"};
const char* const kStyleCaptions[] = {"Standard Windows", "Custom Small", "Custom Large", "Numbers Only",
                                      "Corners Only"};

QFont GlyphFont() {
  QFont font = cardfaces::SymbolFont();
  font.setPixelSize(platform::PointsToPixels(kGlyphPoints));
  return font;
}

// The back colour of a control, with text that stays readable on it.
void Paint(QWidget* w, platform::Color colour) {
  const QColor c = platform::ToQColor(colour);
  const QColor text = c.lightness() < 128 ? QColor(Qt::white) : QColor(Qt::black);
  QPalette p = w->palette();
  for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::Base}) p.setColor(role, c);
  p.setColor(QPalette::WindowText, text);
  p.setColor(QPalette::Text, text);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

}  // namespace

Form6::Form6(Form1& main) : numberdeck::Form6(main.State().ctx, *this, &main), main_(main) {
  setFixedSize(platform::TwipsToPixels(kWindowWidth), platform::TwipsToPixels(kWindowHeight));
  // The sound switch and the number colours belong to the number-deck games.
  Frame1->hide();
  Frame7->hide();
  NumCol[kValueColourButton]->hide();
  cmdreset->hide();

  PlaceInTwips(Frame6, 120, 120, 3900, 2640);
  Frame3->setTitle(QStringLiteral("Background Colour"));
  PlaceInTwips(Frame3, 120, 2850, 3900, 2040);
  PlaceInTwips(ColPik2, 120, 300, common::ColPik::kWidthTwips, common::ColPik::kHeightTwips);
  PlaceInTwips(Frame5, 4140, 120, 4560, 4470);
  PlaceInTwips(command3, kWindowWidth - 2760, kWindowHeight - 600, 1200, 450);
  PlaceInTwips(command4, kWindowWidth - 1440, kWindowHeight - 600, 1200, 450);
  CreateOwnControls();
}

Form6::~Form6() = default;

void Form6::CreateOwnControls() {
  SymbolsFrame = new QGroupBox(QStringLiteral("Suite Symbols"), this);
  PlaceInTwips(SymbolsFrame, 8820, 120, 3840, 2160);
  const QFont glyph = GlyphFont();
  for (int i = 0; i < kSuits; ++i) {
    Option1[i] = new QRadioButton(QString::fromLatin1(kSuitCaptions[i]), SymbolsFrame);
    PlaceInTwips(Option1[i], 120, 300 + i * 420, 1260, 360);
    Label3[i] = new QLabel(SymbolsFrame);
    Label3[i]->setFont(glyph);
    Label3[i]->setAlignment(Qt::AlignCenter);
    PlaceInTwips(Label3[i], 1440, 300 + i * 420, 420, 360);
    connect(Option1[i], &QRadioButton::clicked, this, [this] { ShowGlyphs(); });
  }
  Combo1 = new QComboBox(SymbolsFrame);
  Combo1->setFont(glyph);
  Combo1->setMaxVisibleItems(16);
  PlaceInTwips(Combo1, 2040, 300, 1080, 420);
  connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
  ResetSuite = new common::BoxControl(SymbolsFrame);
  ResetSuite->SetCaption(QStringLiteral("Reset"));
  ResetSuite->SetForeColor(platform::QBColor(0));
  PlaceInTwips(ResetSuite, 2040, 1560, 1080, 390);
  connect(ResetSuite, &common::BoxControl::MouseUp, this, [this] { ResetSuite_MouseUp(); });

  Frame2 = new QGroupBox(QStringLiteral("Card Style"), this);
  PlaceInTwips(Frame2, 8820, 2370, 3840, 2520);
  for (int i = 0; i < kStyles; ++i) {
    cs[i] = new QRadioButton(QString::fromLatin1(kStyleCaptions[i]), Frame2);
    PlaceInTwips(cs[i], 120, 300 + i * 360, 2400, 330);
  }
  RoundedCheck = new QCheckBox(QStringLiteral("Rounded Card"), Frame2);
  PlaceInTwips(RoundedCheck, 120, 2130, 2400, 330);

  Frame4 = new QGroupBox(QStringLiteral("Picture"), this);
  PlaceInTwips(Frame4, 4140, 4680, 4560, 1800);
  Check3 = new QCheckBox(QStringLiteral("Card Picture"), Frame4);
  PlaceInTwips(Check3, 120, 300, 1800, 330);
  gf1 = new common::FNDialog(main_.State().ctx, Frame4);
  PlaceInTwips(gf1, 1980, 300, 450, 330);
  connect(gf1, &common::FNDialog::MouseUp, this, [this] { gf1_MouseUp(); });
  Label2 = new QLabel(QStringLiteral("% Margin (1-99)"), Frame4);
  PlaceInTwips(Label2, 120, 780, 1800, 330);
  Text1 = new QLineEdit(Frame4);
  PlaceInTwips(Text1, 120, 1140, 900, 360);
  Image1 = new QLabel(Frame4);
  Image1->setScaledContents(true);
  Image1->setFrameShape(QFrame::Box);
  PlaceInTwips(Image1, 2640, 240, 1065, 1440);

  CardTextFrame = new QGroupBox(QStringLiteral("Card Text"), this);
  PlaceInTwips(CardTextFrame, 120, 4980, 3900, 780);
  Text2 = new QLineEdit(CardTextFrame);
  Text2->setToolTip(QStringLiteral("This text will be printed at the top and bottom part of a card"));
  PlaceInTwips(Text2, 120, 300, 3660, 360);

  for (common::BoxControl* b : {command3, command4}) b->raise();
}

void Form6::ShowModal() {
  const platform::Question question{"Form6", "", windowTitle().toStdString(), ""};
  Context().dialogs->Ask(question, [this] {
    Form_Activate();
    exec();
    return platform::Answer{platform::vbOK, {}};
  });
}

// --- Filling and painting --------------------------------------------------------------------------

void Form6::Form_Activate() {
  CfgSettings& s = main_.State().settings;
  // The shared part reads the scheme in use and the font from its settings.
  scratch_.SchemeName = s.SchemeName;
  scratch_.FontName = s.FontName;
  scratch_.SoundOn = Context().SoundOn;
  numberdeck::Form6::Form_Activate();

  const QFont glyph = GlyphFont();
  Combo1->clear();
  for (int i = 0; i < kGlyphChoices; ++i) Combo1->addItem(cardfaces::SymbolText(GlyphOfIndex(i), glyph));
  Option1[0]->setChecked(true);
  ShowGlyphs();

  ColPik2->SetSchemeColor(s.CardBackColor);
  Check3->setChecked(s.PictureOn == 1);
  RoundedCheck->setChecked(s.RoundedOn > 0);
  cs[static_cast<std::size_t>(std::clamp(s.CardStyle, 0, kStyles - 1))]->setChecked(true);

  // The picture path is kept with the picture switched off, so that switching it on again needs no
  // new choice; the preview shows it either way. A picture that cannot be loaded leaves the
  // preview as it was.
  if (s.CardPicturePath.empty()) {
    ShowPreview(QImage());
  } else if (QImage picture = platform::ReadPicture(s.CardPicturePath); !picture.isNull()) {
    ShowPreview(picture);
  }
  Text2->setText(QString::fromStdString(s.CardText));
  Text1->setText(QString::number(s.PictureMargin));
}

void Form6::ApplyDialogColors() {
  numberdeck::Form6::ApplyDialogColors();
  const common::ProgramContext& ctx = Context();
  const platform::Color back = ctx.SchemeColors[platform::kSchemeBackgroundRow];
  const platform::Color panel =
      ctx.SchemeColors[static_cast<std::size_t>(ctx.SchemePanelIndex) % ctx.SchemeColors.size()];
  for (QWidget* w : std::initializer_list<QWidget*>{CardTextFrame, Frame2, Frame4, Label2, RoundedCheck, Check3})
    Paint(w, back);
  for (QRadioButton* b : cs) Paint(b, back);
  Paint(Text1, panel);
  Paint(Text2, panel);
  gf1->SetBackColor(panel);
}

void Form6::ShowPreview(const QImage& picture) {
  preview_ = picture;
  Image1->setPixmap(picture.isNull() ? QPixmap() : QPixmap::fromImage(picture));
}

// --- Suit glyphs -----------------------------------------------------------------------------------

int& Form6::GlyphOfSuit(int suit) {
  CfgSettings& s = main_.State().settings;
  switch (suit) {
    case 1: return s.HeartGlyph;
    case 2: return s.DiamondGlyph;
    case 3: return s.ClubGlyph;
    default: return s.SpadeGlyph;
  }
}

void Form6::ShowGlyphs() {
  const QFont glyph = GlyphFont();
  for (int i = 0; i < kSuits; ++i) {
    Label3[i]->setText(cardfaces::SymbolText(GlyphOfSuit(i), glyph));
    if (Option1[i]->isChecked()) Combo1->setCurrentIndex(IndexOfGlyph(GlyphOfSuit(i)));
  }
}

void Form6::Combo1_Click() {
  const int code = GlyphOfIndex(Combo1->currentIndex());
  if (code == 0) return;
  for (int i = 0; i < kSuits; ++i) {
    if (!Option1[i]->isChecked()) continue;
    GlyphOfSuit(i) = code;
    Label3[i]->setText(cardfaces::SymbolText(code, GlyphFont()));
  }
}

void Form6::ResetSuite_MouseUp() {
  const CfgSettings defaults;
  CfgSettings& s = main_.State().settings;
  s.ClubGlyph = defaults.ClubGlyph;
  s.DiamondGlyph = defaults.DiamondGlyph;
  s.HeartGlyph = defaults.HeartGlyph;
  s.SpadeGlyph = defaults.SpadeGlyph;
  Option1[0]->setChecked(true);
  ShowGlyphs();
}

// --- Picture ---------------------------------------------------------------------------------------

void Form6::gf1_MouseUp() {
  const cardfaces::PictureChoice choice = cardfaces::ChooseCardPicture(Context(), *gf1);
  if (!choice.chosen) return;
  if (!choice.picture.isNull()) ShowPreview(choice.picture);
  main_.State().settings.CardPicturePath = choice.path.toStdString();
}

// --- Apply -----------------------------------------------------------------------------------------

int Form6::MsgboxA(const std::string& prompt, const std::string& typ) { return main_.MsgboxA(prompt, typ); }

void Form6::PressApplyTrigger() {
  CfgSettings& s = main_.State().settings;
  // The shared part has named the scheme picked, if any, and the font.
  s.SchemeName = scratch_.SchemeName;
  s.PictureOn = Check3->isChecked() ? 1 : 0;
  s.RoundedOn = RoundedCheck->isChecked() ? 1 : 0;
  for (int i = 0; i < kStyles; ++i) {
    if (cs[i]->isChecked()) {
      s.CardStyle = i;
      break;
    }
  }
  if (s.CardPicturePath.empty() && s.PictureOn == 1) s.PictureOn = 0;
  if (s.PictureOn == 1 && !preview_.isNull()) main_.State().Picture1 = preview_;
  s.FontName = scratch_.FontName;
  s.CardBackColor = ColPik2->SchemeColor();
  s.PictureMargin = cardfaces::MarginOfText(Text1->text());
  s.CardText = Text2->text().toStdString();
  main_.Command2->click();
  done(QDialog::Accepted);
}

}  // namespace trellimar
