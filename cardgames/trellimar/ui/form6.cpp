/*
 * Builds and runs the card options window. The constructor builds its controls in two passes and
 * fills the scheme and font lists once. ShowModal runs through OptionsButtons, which calls
 * Form_Activate so that every opening reloads the controls from main_.State().settings. Glyph
 * choices and the picture path are written into the settings at once. Command3_MouseUp copies the
 * remaining controls into the settings, clicks the main window's Command2 and exits.
 * ApplyDialogColors repaints the controls from ctx.SchemeColors; it runs at each opening and as
 * the scheme frame's applyColors hook.
 */
#include "trellimar/ui/form6.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

#include "cardfaces/symbol_font.h"
#include "cardfaces_options/picture_options.h"
#include "common/box_control.h"
#include "common/col_pik.h"
#include "common/fn_dialog.h"
#include "common/font_list.h"
#include "common/options_window.h"
#include "schemepanel/scheme_frame.h"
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

// The window size in twips; Apply and Exit are placed from its bottom-right corner.
constexpr int kWindowWidth = 12780;
constexpr int kWindowHeight = 6600;
constexpr double kGlyphPoints = 14;

// The index order matches GlyphOfSuit: 0 spade, 1 heart, 2 diamond, 3 club.
const char* const kSuitCaptions[] = {"Spade", "Heart", "Diamond", "Club"};
// A caption's index is the CardStyle value that Apply stores.
const char* const kStyleCaptions[] = {"Standard Windows", "Custom Small", "Custom Large", "Numbers Only",
                                      "Corners Only"};

// Labels and list items share this font, so a glyph looks the same in both places.
QFont GlyphFont() {
  QFont font = cardfaces::SymbolFont();
  font.setPixelSize(platform::PointsToPixels(kGlyphPoints));
  return font;
}

// The back colour of a control, with text that stays readable on it.
void Paint(QWidget* w, platform::Color colour) {
  const QColor c = platform::ToQColor(colour);
  // A back colour with lightness below 128 gets white text; for example, RGB(0, 0, 128) has
  // lightness 64. Lighter backs get black text.
  const QColor text = c.lightness() < 128 ? QColor(Qt::white) : QColor(Qt::black);
  QPalette p = w->palette();
  // Setting all three roles lets group boxes, buttons and edit fields take the colour alike.
  for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::Base}) p.setColor(role, c);
  p.setColor(QPalette::WindowText, text);
  p.setColor(QPalette::Text, text);
  w->setPalette(p);
  // Without auto-fill the Window role would not be painted behind the control.
  w->setAutoFillBackground(true);
}

}  // namespace

Form6::Form6(Form1& main)
    : QDialog(&main, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), main_(main) {
  setWindowTitle(QStringLiteral("Trellimar Options"));
  setFixedSize(platform::TwipsToPixels(kWindowWidth), platform::TwipsToPixels(kWindowHeight));
  // CreateControls must run first, because CreateCardControls raises the Apply and Exit boxes it
  // makes.
  CreateControls();
  CreateCardControls();
  // The lists are filled once; the window is hidden rather than destroyed, so this does not
  // repeat.
  Frame5->Panel().FillSchemeList();
  Frame6->FillFontList();
}

Form6::~Form6() = default;

void Form6::CreateControls() {
  common::ProgramContext& ctx = main_.State().ctx;
  Frame6 = new common::FontFrame(this);
  PlaceInTwips(Frame6, 120, 120, 3900, 2640);

  Frame3 = new QGroupBox(QStringLiteral("Background Colour"), this);
  PlaceInTwips(Frame3, 120, 2850, 3900, 2040);
  ColPik2 = new common::ColPik(Frame3);
  PlaceInTwips(ColPik2, 120, 300, common::ColPik::kWidthTwips, common::ColPik::kHeightTwips);
  // Keeps the picker's colours when the window is painted in scheme colours.
  common::KeepOwnColours(ColPik2);

  // Scheme frame hooks: applyColors repaints this window after a preview, schemeInUse reports the
  // stored scheme name, and sortNames orders the list. readScheme is left empty.
  Frame5 = new schemepanel::SchemeFrame(
      ctx, colorscheme::KeyMatch::kIgnoreCaseAndBlanks, this,
      schemepanel::SchemePanelHooks{.readScheme = {},
                                    .applyColors = [this] { ApplyDialogColors(); },
                                    .schemeInUse = [this] { return main_.State().settings.SchemeName; },
                                    .sortNames = [](QStringList& names) { common::SortLikeListBox(names); }});
  PlaceInTwips(Frame5, 4140, 120, 4560, 4470);

  // OptionsButtons runs Command3_MouseUp as its apply action; its two boxes become Command3 and
  // command4.
  buttons_ = new common::OptionsButtons(ctx, *this, [this] { Command3_MouseUp(); });
  Command3 = buttons_->ApplyButton;
  command4 = buttons_->ExitButton;
  // Apply sits at x = 12780 − 2760 = 10020 and Exit at 11340, both at y = 6000. Each is 1200 wide,
  // which leaves 120 twips between them.
  PlaceInTwips(Command3, kWindowWidth - 2760, kWindowHeight - 600, 1200, 450);
  PlaceInTwips(command4, kWindowWidth - 1440, kWindowHeight - 600, 1200, 450);
}

void Form6::CreateCardControls() {
  Frame7 = new QGroupBox(QStringLiteral("Suite Symbols"), this);
  PlaceInTwips(Frame7, 8820, 120, 3840, 2160);
  const QFont glyph = GlyphFont();
  for (int i = 0; i < kSuits; ++i) {
    Option1[i] = new QRadioButton(QString::fromLatin1(kSuitCaptions[i]), Frame7);
    // Rows are 420 twips apart: 300, 720, 1140 and 1560.
    PlaceInTwips(Option1[i], 120, 300 + i * 420, 1260, 360);
    Label3[i] = new QLabel(Frame7);
    Label3[i]->setFont(glyph);
    Label3[i]->setAlignment(Qt::AlignCenter);
    PlaceInTwips(Label3[i], 1440, 300 + i * 420, 420, 360);
  }
  Combo1 = new QComboBox(Frame7);
  Combo1->setFont(glyph);
  Combo1->setMaxVisibleItems(16);
  PlaceInTwips(Combo1, 2040, 300, 1080, 420);
  // activated fires only on a user choice. ShowGlyphs' setCurrentIndex therefore never writes a
  // glyph into the settings.
  connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
  ResetSuite = new common::BoxControl(Frame7);
  ResetSuite->SetCaption(QStringLiteral("Reset"));
  ResetSuite->SetForeColor(platform::QBColor(0));
  PlaceInTwips(ResetSuite, 2040, 1560, 1080, 390);
  connect(ResetSuite, &common::BoxControl::MouseUp, this, [this] { ResetSuite_MouseUp(); });
  // The group keeps its own colours under every scheme, its option buttons, glyphs and list
  // included: the glyphs stay on the ground they are drawn for.
  common::KeepOwnColours(Frame7);
  Frame7->setAutoFillBackground(true);

  Frame2 = new QGroupBox(QStringLiteral("Card Style"), this);
  PlaceInTwips(Frame2, 8820, 2370, 3840, 2520);
  for (int i = 0; i < kStyles; ++i) {
    cs[i] = new QRadioButton(QString::fromLatin1(kStyleCaptions[i]), Frame2);
    // Five rows 360 apart end at 1740, leaving room for "Rounded Card" at 2130.
    PlaceInTwips(cs[i], 120, 300 + i * 360, 2400, 330);
  }
  Check1 = new QCheckBox(QStringLiteral("Rounded Card"), Frame2);
  PlaceInTwips(Check1, 120, 2130, 2400, 330);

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

  Frame1 = new QGroupBox(QStringLiteral("Card Text"), this);
  PlaceInTwips(Frame1, 120, 4980, 3900, 780);
  Text2 = new QLineEdit(Frame1);
  Text2->setToolTip(QStringLiteral("This text will be printed at the top and bottom part of a card"));
  PlaceInTwips(Text2, 120, 300, 3660, 360);

  // Raised to the top of the sibling order, because controls created after them would otherwise
  // stack above them.
  for (common::BoxControl* b : {Command3, command4}) b->raise();
}

void Form6::ShowModal() {
  // Form_Activate is handed over as the callback that refills the window before each showing.
  buttons_->ShowModal([this] { Form_Activate(); });
}

// --- Filling and painting --------------------------------------------------------------------------

void Form6::Form_Activate() {
  CfgSettings& s = main_.State().settings;
  const QFont glyph = GlyphFont();
  Combo1->clear();
  // The list is rebuilt at every opening; item i shows the glyph code GlyphOfIndex(i).
  for (int i = 0; i < kGlyphChoices; ++i) Combo1->addItem(cardfaces::SymbolText(GlyphOfIndex(i), glyph));
  // Each opening starts with Spade selected, so ShowGlyphs puts the spade's glyph in the list.
  Option1[0]->setChecked(true);
  ShowGlyphs();

  Frame5->Activate();
  ColPik2->SetSchemeColor(s.CardBackColor);
  ApplyDialogColors();
  // Only the value 1 counts as on; RoundedOn, by contrast, counts any positive value.
  Check3->setChecked(s.PictureOn == 1);
  Check1->setChecked(s.RoundedOn > 0);
  // Clamping keeps a stray stored style usable: 7 selects style 4 and −1 selects style 0.
  cs[static_cast<std::size_t>(std::clamp(s.CardStyle, 0, kStyles - 1))]->setChecked(true);

  // With the picture switched off the window forgets its path, so switching it on again needs a
  // new choice. A picture that cannot be loaded leaves the preview as it was.
  if (s.PictureOn != 1) s.CardPicturePath.clear();
  // An empty path clears the preview to a null image.
  if (s.CardPicturePath.empty()) {
    ShowPreview(QImage());
  } else if (QImage picture = platform::ReadPicture(s.CardPicturePath); !picture.isNull()) {
    ShowPreview(picture);
  }
  Frame6->ShowFont(QString::fromStdString(s.FontName));
  Text2->setText(QString::fromStdString(s.CardText));
  // The stored margin is shown as text and parsed again on Apply.
  Text1->setText(QString::number(s.PictureMargin));
}

void Form6::ApplyDialogColors() {
  const common::ProgramContext& ctx = main_.State().ctx;
  const platform::Color back = ctx.SchemeColors[platform::kSchemeBackgroundRow];
  // The modulo keeps the index in range: index 9 with 8 colours picks colour 1.
  const platform::Color panel =
      ctx.SchemeColors[static_cast<std::size_t>(ctx.SchemePanelIndex) % ctx.SchemeColors.size()];
  common::PaintOptionsControl(this, back);
  common::PaintOptionsControl(Frame3, back);
  Frame6->Paint(back);
  Frame5->Paint(back, panel);
  Frame5->addsch->SetBackColor(panel);
  buttons_->Paint(panel);
  // These controls take the window background, with text chosen by Paint for contrast.
  for (QWidget* w : std::initializer_list<QWidget*>{Frame1, Frame2, Frame4, Label2, Check1, Check3}) Paint(w, back);
  for (QRadioButton* b : cs) Paint(b, back);
  Paint(Text1, panel);
  Paint(Text2, panel);
  gf1->SetBackColor(panel);
}

void Form6::ShowPreview(const QImage& picture) {
  // preview_ is kept so that Apply can copy the loaded picture into Picture1. A null image clears
  // the label.
  preview_ = picture;
  Image1->setPixmap(picture.isNull() ? QPixmap() : QPixmap::fromImage(picture));
}

// --- Suit glyphs -----------------------------------------------------------------------------------

int& Form6::GlyphOfSuit(int suit) {
  // Returns a reference into the settings, so callers write the glyph directly. Any suit other
  // than 1, 2 or 3 maps to the spade.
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
    // Only the checked suit moves the list to its glyph.
    if (Option1[i]->isChecked()) Combo1->setCurrentIndex(IndexOfGlyph(GlyphOfSuit(i)));
  }
}

void Form6::Combo1_Click() {
  const int code = GlyphOfIndex(Combo1->currentIndex());
  // A code of 0 is ignored and leaves every suit unchanged.
  if (code == 0) return;
  for (int i = 0; i < kSuits; ++i) {
    if (!Option1[i]->isChecked()) continue;
    // Writes straight into the settings before Apply; Exit does not undo it.
    GlyphOfSuit(i) = code;
    Label3[i]->setText(cardfaces::SymbolText(code, GlyphFont()));
  }
}

void Form6::ResetSuite_MouseUp() {
  // A default-constructed CfgSettings supplies the default glyphs; only the four glyph fields are
  // copied over.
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
  const cardfaces::PictureChoice choice = cardfaces::ChooseCardPicture(main_.State().ctx, *gf1);
  // A cancelled choice leaves both the path and the preview as they were.
  if (!choice.chosen) return;
  // A chosen file whose picture came back null still has its path stored, while the preview keeps
  // the earlier image.
  if (!choice.picture.isNull()) ShowPreview(choice.picture);
  main_.State().settings.CardPicturePath = choice.path.toStdString();
}

// --- Scheme preview --------------------------------------------------------------------------------

void Form6::List1_MouseUp() { Frame5->Panel().ListClicked(); }

// --- Apply and Exit --------------------------------------------------------------------------------

void Form6::Command3_MouseUp() {
  CfgSettings& s = main_.State().settings;
  // The key line of the entry's own block: "ocean.col.old" shows as "ocean" too.
  if (const colorscheme::SchemeEntry entry = Frame5->Panel().SelectedEntry(); !entry.name.empty()) {
    s.SchemeName = entry.keyLine;
  }
  s.PictureOn = Check3->isChecked() ? 1 : 0;
  s.RoundedOn = Check1->isChecked() ? 1 : 0;
  // The first checked style wins; with none checked, CardStyle keeps its value.
  for (int i = 0; i < kStyles; ++i) {
    if (cs[i]->isChecked()) {
      s.CardStyle = i;
      break;
    }
  }
  // Picture on with no path is stored as off.
  if (s.CardPicturePath.empty() && s.PictureOn == 1) s.PictureOn = 0;
  // Picture1 is replaced only when the picture is on and a preview is loaded; otherwise it keeps
  // its earlier image.
  if (s.PictureOn == 1 && !preview_.isNull()) main_.State().Picture1 = preview_;
  s.FontName = Frame6->SampleFontName().toStdString();
  s.CardBackColor = ColPik2->SchemeColor();
  s.PictureMargin = cardfaces::MarginOfText(Text1->text());
  s.CardText = Text2->text().toStdString();
  // The settings are written before the main window's trigger is clicked, so it acts on the new
  // values; Exit then hides this window.
  main_.Command2->click();
  buttons_->Exit();
}

// Exit stores nothing from the controls, but glyph and path changes already made remain in the
// settings.
void Form6::command4_MouseUp() { buttons_->Exit(); }

}  // namespace trellimar
