#include "numberdeck/options/form6.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>

#include "common/box_control.h"
#include "common/col_pik.h"
#include "common/font_list.h"
#include "common/module1.h"
#include "colorscheme/scheme_store.h"
#include "platform/core/units.h"
#include "platform/dialogs.h"
#include "platform/qt_color.h"
#include "platform/widgets.h"

namespace numberdeck {

using platform::PlaceInTwips;

namespace {

common::BoxControl* MakeButton(QWidget* parent, const QString& caption, int left, int top, int width, int height) {
  auto* button = new common::BoxControl(parent);
  button->SetCaption(caption);
  PlaceInTwips(button, left, top, width, height);
  return button;
}

constexpr float kPreviewFontPoints = 18.0f;

// A text colour that stays readable on back.
QColor TextColorOn(const QColor& back) {
  return back.lightness() < 128 ? QColor(Qt::white) : QColor(Qt::black);
}

// The back colour of a standard control: what it fills its area with (a list its item area). The
// roles are set explicitly, so that the window's own colour, which children otherwise inherit,
// does not reach a control that keeps its own; the boxes of check and option buttons keep theirs.
// The text turns light on a dark colour unless the caller keeps its own text colour.
void SetBackColor(QWidget* w, platform::Color colour, bool readableText = true) {
  const QColor c = platform::ToQColor(colour);
  QPalette p = w->palette();
  p.setColor(QPalette::Window, c);
  p.setColor(QPalette::Button, c);
  const bool list = qobject_cast<QAbstractItemView*>(w) != nullptr;
  if (list) p.setColor(QPalette::Base, c);
  if (readableText) {
    p.setColor(QPalette::WindowText, TextColorOn(c));
    if (list) p.setColor(QPalette::Text, TextColorOn(c));
  }
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

// Keeps a control in the application's colours whatever the window is painted in.
void KeepOwnColours(QWidget* w) {
  const QPalette app = QApplication::palette();
  QPalette p = w->palette();
  for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::WindowText,
                                   QPalette::ButtonText, QPalette::Text}) {
    p.setColor(role, app.color(role));
  }
  w->setPalette(p);
}

}  // namespace

// --- Hooks of the host -----------------------------------------------------------------------------

void OptionsHost::ShowCardColors(Form6& form) { form.ShowCardColors(); }

void OptionsHost::ApplyDialogColors(Form6& form) { form.ApplyDialogColors(); }

platform::Color OptionsHost::ReadSchemeForDialog(Form6& form, const std::string& key) {
  return form.ReadSchemeForDialog(key);
}

// --- The window ------------------------------------------------------------------------------------

Form6::Form6(common::ProgramContext& ctx, OptionsHost& host, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), ctx_(ctx), host_(host) {
  setWindowTitle(QString::fromStdString(ctx_.ProductName + " Options"));
  CreateControls();
  scheme_panel_ = std::make_unique<schemepanel::SchemePanel>(
      ctx_, colorscheme::KeyMatch::kIgnoreCaseAndBlanks, this, List1, ColPik1, ContrastV,
      schemepanel::SchemePanelHooks{
          .readScheme = [this](const std::string& key) { return host_.ReadSchemeForDialog(*this, key); },
          .applyColors = [this] { host_.ApplyDialogColors(*this); },
          .schemeInUse = [this] { return host_.Settings().SchemeName; },
          .sortNames = [](QStringList& names) { common::SortLikeListBox(names); }});
  ConnectControls();
  numcol_back_ = {platform::QBColor(0), platform::QBColor(1), platform::QBColor(2),
                  platform::QBColor(6), platform::QBColor(4), platform::QBColor(15)};
  FillSchemeList();
  FillFontList();
}

Form6::~Form6() = default;

void Form6::CreateControls() {
  setFixedSize(platform::TwipsToPixels(8820), platform::TwipsToPixels(6480));

  Frame1 = new QGroupBox(QStringLiteral("Sound"), this);
  PlaceInTwips(Frame1, 120, 120, 3900, 720);
  Check1 = new QCheckBox(QStringLiteral("Yes"), Frame1);
  PlaceInTwips(Check1, 180, 300, 1500, 300);

  Frame6 = new QGroupBox(QStringLiteral("Font"), this);
  PlaceInTwips(Frame6, 120, 930, 3900, 2640);
  List2 = new QListWidget(Frame6);
  PlaceInTwips(List2, 120, 300, 2400, 2220);
  Label1 = new QLabel(QStringLiteral("1"), Frame6);
  PlaceInTwips(Label1, 2640, 780, 1140, 1140);
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setTextFormat(Qt::PlainText);

  Frame3 = new QGroupBox(QStringLiteral("Card Colour"), this);
  PlaceInTwips(Frame3, 120, 3660, 3900, 2700);
  Frame7 = new QGroupBox(QStringLiteral("Numbers"), Frame3);
  PlaceInTwips(Frame7, 120, 300, 1500, 2280);
  // The six colour buttons are one group although button 5 sits in the font frame: the one
  // selected is the one whose colour the picker edits.
  for (int i = 0; i < kColourButtons; ++i) {
    const bool value = i == kValueColourButton;
    NumCol[i] = new QRadioButton(value ? QStringLiteral("Colour") : QStringLiteral("Colour %1").arg(i + 1),
                                 value ? static_cast<QWidget*>(Frame6) : Frame7);
    if (value) {
      PlaceInTwips(NumCol[i], 2640, 300, 1140, 360);
    } else {
      PlaceInTwips(NumCol[i], 90, 300 + i * 390, 1320, 330);
    }
    NumCol[i]->setAutoExclusive(false);
  }
  ColPik2 = new common::ColPik(Frame3);
  PlaceInTwips(ColPik2, 1740, 300, common::ColPik::kWidthTwips, common::ColPik::kHeightTwips);
  KeepOwnColours(ColPik2);
  cmdreset = MakeButton(Frame3, QStringLiteral("Reset"), 1740, 2040, 1200, 390);

  Frame5 = new QGroupBox(QStringLiteral("Colour Scheme"), this);
  PlaceInTwips(Frame5, 4140, 120, 4560, 4470);
  List1 = new QListWidget(Frame5);
  PlaceInTwips(List1, 120, 300, 2160, 4020);
  ColPik1 = new common::ColPik(Frame5);
  PlaceInTwips(ColPik1, 2400, 300, common::ColPik::kWidthTwips, common::ColPik::kHeightTwips);
  KeepOwnColours(ColPik1);
  ContrastV = new QScrollBar(Qt::Horizontal, Frame5);
  PlaceInTwips(ContrastV, 2400, 1980, 2010, 255);
  ContrastV->setRange(-100, 300);
  ContrastV->setSingleStep(5);
  ContrastV->setPageStep(20);
  ContrastV->setValue(kContrastNormal);
  KeepOwnColours(ContrastV);
  showsch = MakeButton(Frame5, QStringLiteral("View"), 2400, 2400, 960, 390);
  addsch = MakeButton(Frame5, QStringLiteral("Add"), 3450, 2400, 960, 390);
  repsch = MakeButton(Frame5, QStringLiteral("Replace"), 2400, 2880, 960, 390);
  delsch = MakeButton(Frame5, QStringLiteral("Delete"), 3450, 2880, 960, 390);

  command3 = MakeButton(this, QStringLiteral("Apply"), 5880, 5820, 1200, 450);
  command4 = MakeButton(this, QStringLiteral("Exit"), 7260, 5820, 1200, 450);

  // Add keeps the system button colour in every scheme.
  addsch->SetBackColor(platform::SystemColorValue(platform::kButtonFace));
  for (common::BoxControl* b : {cmdreset, showsch, addsch, repsch, delsch, command3, command4}) {
    b->SetForeColor(platform::QBColor(0));
  }
}

void Form6::ConnectControls() {
  connect(Check1, &QCheckBox::clicked, this, [this] { Check1_MouseUp(); });
  connect(List2, &QListWidget::itemClicked, this, [this] { List2_MouseUp(); });
  for (int i = 0; i < kColourButtons; ++i) {
    connect(NumCol[i], &QRadioButton::clicked, this, [this, i] {
      // One group: selecting a button clears the others.
      for (int k = 0; k < kColourButtons; ++k) NumCol[k]->setChecked(k == i);
      NumCol_MouseUp(i);
    });
  }
  connect(ColPik2, &common::ColPik::SelColor, this, [this](platform::Color c) { ColPik2_SelColor(c); });
  connect(ColPik1, &common::ColPik::SelColor, this, [this](platform::Color c) { ColPik1_SelColor(c); });
  connect(List1, &QListWidget::itemClicked, this, [this] { List1_MouseUp(); });
  connect(ContrastV, &QScrollBar::valueChanged, this, [this] { ContrastV_Change(); });

  auto click = [this](common::BoxControl* button, void (Form6::*handler)()) {
    connect(button, &common::BoxControl::MouseUp, this, [this, handler] { (this->*handler)(); });
  };
  click(cmdreset, &Form6::cmdreset_MouseUp);
  click(showsch, &Form6::showsch_MouseUp);
  click(addsch, &Form6::addsch_MouseUp);
  click(repsch, &Form6::repsch_MouseUp);
  click(delsch, &Form6::delsch_MouseUp);
  click(command3, &Form6::command3_MouseUp);
  click(command4, &Form6::command4_MouseUp);
}

void Form6::ShowModal() {
  platform::ShowModalThroughSeam(*ctx_.dialogs, *this, "Form6", [] { return platform::vbOK; }, [this] { Form_Activate(); });
}

// --- Lists -----------------------------------------------------------------------------------------

void Form6::FillSchemeList() { scheme_panel_->FillSchemeList(); }

void Form6::FillFontList() {
  List2->clear();
  List2->addItems(common::InstalledFontNames());
}

QString Form6::SelectedScheme() const { return scheme_panel_->SelectedScheme(); }

// --- Filling and painting --------------------------------------------------------------------------

void Form6::Form_Activate() {
  scheme_panel_->ResetContrast();
  scheme_panel_->ShowInPicker(ctx_.SchemeColors[platform::kSchemeBackgroundRow]);
  ShowInPicker(ColPik2, card_picker_start_);
  // No scheme picked: Apply keeps the one in use unless a scheme is picked again.
  List1->clearSelection();
  List1->setCurrentItem(nullptr);

  // The window edits its own copy of the card colours: what was left without Apply the last time
  // is gone, and the colours in use come back.
  const CfgSettings& s = host_.Settings();
  for (int i = 0; i < kValueColourButton; ++i) numcol_back_[i] = s.SuitColor[i];
  numcol_back_[kValueColourButton] = s.CardTextColor;
  host_.ApplyDialogColors(*this);
  host_.ShowCardColors(*this);

  SetPreviewFont(QString::fromStdString(host_.Settings().FontName));
  QStringList fonts;
  for (int i = 0; i < List2->count(); ++i) fonts << List2->item(i)->text();
  if (const int found = common::FindFontEntry(fonts, preview_font_); found >= 0) {
    List2->setCurrentRow(found);
    List2->scrollToItem(List2->item(found), QAbstractItemView::PositionAtTop);
  }

  Check1->setChecked(ctx_.SoundOn == ctx_.TrueValue);
}

void Form6::ApplyDialogColors() {
  const platform::Color back = ctx_.SchemeColors[platform::kSchemeBackgroundRow];
  const platform::Color panel = ctx_.SchemeColors[static_cast<std::size_t>(ctx_.SchemePanelIndex) % ctx_.SchemeColors.size()];
  SetBackColor(this, back);
  for (QWidget* w : std::initializer_list<QWidget*>{Frame1, Frame3, Frame5, Frame6, Frame7, Check1, List1, List2}) {
    SetBackColor(w, back);
  }
  // The preview keeps the black of the card font sample.
  SetBackColor(Label1, back, false);
  for (common::BoxControl* b : {cmdreset, showsch, repsch, delsch, command3, command4}) b->SetBackColor(panel);
}

void Form6::ShowCardColors() {
  for (int i = 0; i < kColourButtons; ++i) {
    NumCol[i]->setEnabled(true);
    SetNumColColor(i, numcol_back_[i]);
  }
  QPalette p = Label1->palette();
  p.setColor(QPalette::WindowText, platform::ToQColor(platform::QBColor(0)));
  Label1->setPalette(p);
}

platform::Color Form6::NumColColor(int i) const {
  return i >= 0 && i < kColourButtons ? numcol_back_[i] : 0;
}

void Form6::SetNumColColor(int i, platform::Color colour) {
  numcol_back_[i] = colour;
  SetBackColor(NumCol[i], colour);
}

void Form6::SetPreviewFont(const QString& name) {
  preview_font_ = name;
  QFont font(name);
  font.setPixelSize(platform::PointsToPixels(kPreviewFontPoints));
  font.setBold(false);
  font.setItalic(false);
  Label1->setFont(font);
}

void Form6::ShowInPicker(common::ColPik* picker, platform::Color colour) {
  // Showing a colour moves the picker's bars, and each move reports a colour as if the user had
  // picked it; those reports must not reach the card colours.
  showing_in_picker_ = true;
  picker->SetSchemeColor(colour);
  showing_in_picker_ = false;
}

// --- Sound, font and card colours ------------------------------------------------------------------

void Form6::Check1_MouseUp() {
  if (Check1->isChecked()) {
    ctx_.SoundOn = ctx_.TrueValue;
    common::PlayWav(ctx_, "_soundonoff.wav");
  } else {
    ctx_.SoundOn = ctx_.FalseValue;
  }
  host_.Settings().SoundOn = ctx_.SoundOn;
}

void Form6::List2_MouseUp() {
  if (QListWidgetItem* item = List2->currentItem()) SetPreviewFont(item->text());
}

void Form6::NumCol_MouseUp(int Index) {
  if (Index < 0 || Index >= kColourButtons) return;
  ShowInPicker(ColPik2, numcol_back_[Index]);
  host_.ShowCardColors(*this);
}

void Form6::ColPik2_SelColor(platform::Color colour) {
  if (showing_in_picker_) return;
  // The settings take the colour at Apply, so that one left without Apply is never applied later.
  for (int i = 0; i < kColourButtons; ++i) {
    if (NumCol[i]->isChecked() && NumCol[i]->isEnabled()) SetNumColColor(i, colour);
  }
}

void Form6::cmdreset_MouseUp() {
  if (host_.MsgboxA("Reset Card Colours and Font?", "vbyesno+vbinformation") != platform::vbYes) return;
  // The first five colours of the standard palette, suit 4 dark cyan: not the dark yellow that a
  // new configuration file gives it.
  for (int i = 0; i < kValueColourButton; ++i) SetNumColColor(i, platform::QBColor(i));
  SetNumColColor(kValueColourButton, platform::QBColor(15));
  SetPreviewFont(QStringLiteral("Arial"));
  command3_MouseUp();
  host_.ShowCardColors(*this);
}

// --- Scheme preview --------------------------------------------------------------------------------

platform::Color Form6::ReadSchemeForDialog(const std::string& key) {
  const colorscheme::SchemeReadResult read = colorscheme::SchemeStore(ctx_.AppPath).ReadSchemeForDialog(key, ctx_.SchemeColors);
  if (read.ok) {
    ctx_.SchemeColors = read.colors;
    return read.colour2;
  }
  // Only a preview failed: the scheme in use, which Apply and the configuration file keep, stays.
  platform::StandardMsgBox(*ctx_.dialogs, this, read.message, platform::vbOKOnly, ctx_.ProductName);
  return 0;
}

void Form6::List1_MouseUp() { scheme_panel_->ListClicked(); }

void Form6::ColPik1_SelColor(platform::Color colour) { scheme_panel_->PickerColor(colour); }

void Form6::ContrastV_Change() { scheme_panel_->ContrastChanged(); }

void Form6::showsch_MouseUp() { scheme_panel_->View(); }

// --- Scheme file -----------------------------------------------------------------------------------

void Form6::addsch_MouseUp() { scheme_panel_->Add(); }

void Form6::repsch_MouseUp() { scheme_panel_->Replace(); }

void Form6::delsch_MouseUp() { scheme_panel_->Delete(); }

// --- Apply and Exit --------------------------------------------------------------------------------

void Form6::command3_MouseUp() {
  CfgSettings& s = host_.Settings();
  // The key line of the entry's own block: "ocean.col.old" shows as "ocean" too.
  if (const colorscheme::SchemeEntry entry = scheme_panel_->SelectedEntry(); !entry.name.empty()) {
    s.SchemeName = entry.keyLine;
  }
  s.FontName = preview_font_.toStdString();
  for (int i = 0; i < kValueColourButton; ++i) s.SuitColor[i] = numcol_back_[i];
  s.CardTextColor = numcol_back_[kValueColourButton];
  ctx_.SoundOn = Check1->isChecked() ? ctx_.TrueValue : ctx_.FalseValue;
  s.SoundOn = ctx_.SoundOn;
  host_.PressApplyTrigger();
}

void Form6::command4_MouseUp() { done(QDialog::Accepted); }

}  // namespace numberdeck
