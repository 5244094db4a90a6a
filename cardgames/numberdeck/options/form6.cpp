/*
 * Builds and runs the options dialog: sound, card font, six card colours and the colour scheme.
 * The dialog edits its own copy of the card colours in numcol_back_. Form_Activate refills it from
 * the settings, and only Apply (command3_MouseUp) writes it back, so edits left without Apply are
 * dropped. ColPik2 edits the colour of the checked button, and ShowInPicker keeps the picker's own
 * reports from being taken as edits. The font and scheme frames do their own work, and the host is
 * called back to paint colours and read schemes.
 */
#include "numberdeck/options/form6.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include "common/box_control.h"
#include "common/col_pik.h"
#include "common/font_list.h"
#include "common/module1.h"
#include "common/options_window.h"
#include "colorscheme/scheme_store.h"
#include "schemepanel/scheme_frame.h"
#include "platform/core/units.h"
#include "platform/dialogs.h"
#include "platform/qt_color.h"
#include "platform/widgets.h"

namespace numberdeck {

using platform::PlaceInTwips;

// --- Hooks of the host -----------------------------------------------------------------------------

void OptionsHost::ShowCardColors(Form6& form) { form.ShowCardColors(); }

void OptionsHost::ApplyDialogColors(Form6& form) { form.ApplyDialogColors(); }

// The scheme frame reads schemes through the host, which hands the read back to the frame's panel
// here.
platform::Color OptionsHost::ReadSchemeForDialog(Form6& form, const std::string& key) {
  return form.ReadSchemeForDialog(key);
}

// --- The window ------------------------------------------------------------------------------------

Form6::Form6(common::ProgramContext& ctx, OptionsHost& host, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), ctx_(ctx), host_(host) {
  setWindowTitle(QString::fromStdString(ctx_.ProductName + " Options"));
  CreateControls();
  ConnectControls();
  // Six starting colours, one for each button, until Form_Activate fills them from the settings.
  numcol_back_ = {platform::QBColor(0), platform::QBColor(1), platform::QBColor(2),
                  platform::QBColor(6), platform::QBColor(4), platform::QBColor(15)};
  // Both lists are filled once, when the window is built.
  FillSchemeList();
  FillFontList();
}

Form6::~Form6() = default;

void Form6::CreateControls() {
  // The window size is given in twips and converted to pixels for this screen.
  setFixedSize(platform::TwipsToPixels(8820), platform::TwipsToPixels(6480));

  Frame1 = new QGroupBox(QStringLiteral("Sound"), this);
  PlaceInTwips(Frame1, 120, 120, 3900, 720);
  Check1 = new QCheckBox(QStringLiteral("Yes"), Frame1);
  PlaceInTwips(Check1, 180, 300, 1500, 300);

  font_frame_ = new common::FontFrame(this);
  Frame6 = font_frame_;
  PlaceInTwips(Frame6, 120, 930, 3900, 2640);
  // Aliases of the font frame's own controls; the frame keeps ownership.
  List2 = font_frame_->List2;
  Label1 = font_frame_->Label1;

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
      // Buttons stack 390 twips apart, e.g. button 2 sits at top 300 + 2 * 390 = 1080.
      PlaceInTwips(NumCol[i], 90, 300 + i * 390, 1320, 330);
    }
    // Qt makes radio buttons exclusive only among siblings, and button 5 has a different parent,
    // so exclusivity is kept by hand in ConnectControls.
    NumCol[i]->setAutoExclusive(false);
  }
  ColPik2 = new common::ColPik(Frame3);
  PlaceInTwips(ColPik2, 1740, 300, common::ColPik::kWidthTwips, common::ColPik::kHeightTwips);
  common::KeepOwnColours(ColPik2);
  cmdreset = new common::BoxControl(Frame3);
  cmdreset->SetCaption(QStringLiteral("Reset"));
  cmdreset->SetForeColor(platform::QBColor(0));
  PlaceInTwips(cmdreset, 1740, 2040, 1200, 390);

  // The frame reaches the scheme store, the colour painting and the settings only through these
  // hooks.
  scheme_frame_ = new schemepanel::SchemeFrame(
      ctx_, colorscheme::KeyMatch::kIgnoreCaseAndBlanks, this,
      schemepanel::SchemePanelHooks{
          .readScheme = [this](const std::string& key) { return host_.ReadSchemeForDialog(*this, key); },
          .applyColors = [this] { host_.ApplyDialogColors(*this); },
          .schemeInUse = [this] { return host_.Settings().SchemeName; },
          .sortNames = [](QStringList& names) { common::SortLikeListBox(names); }});
  Frame5 = scheme_frame_;
  PlaceInTwips(Frame5, 4140, 120, 4560, 4470);
  List1 = scheme_frame_->List1;
  ColPik1 = scheme_frame_->ColPik1;
  ContrastV = scheme_frame_->ContrastV;
  showsch = scheme_frame_->showsch;
  addsch = scheme_frame_->addsch;
  repsch = scheme_frame_->repsch;
  delsch = scheme_frame_->delsch;

  // The Apply button runs command3_MouseUp.
  buttons_ = new common::OptionsButtons(ctx_, *this, [this] { command3_MouseUp(); });
  command3 = buttons_->ApplyButton;
  command4 = buttons_->ExitButton;
  PlaceInTwips(command3, 5880, 5820, 1200, 450);
  PlaceInTwips(command4, 7260, 5820, 1200, 450);
}

void Form6::ConnectControls() {
  connect(Check1, &QCheckBox::clicked, this, [this] { Check1_MouseUp(); });
  for (int i = 0; i < kColourButtons; ++i) {
    connect(NumCol[i], &QRadioButton::clicked, this, [this, i] {
      // One group: selecting a button clears the others.
      for (int k = 0; k < kColourButtons; ++k) NumCol[k]->setChecked(k == i);
      // The picker is updated only after the other buttons are cleared, so the checked button is
      // the one edited.
      NumCol_MouseUp(i);
    });
  }
  connect(ColPik2, &common::ColPik::SelColor, this, [this](platform::Color c) { ColPik2_SelColor(c); });
  connect(cmdreset, &common::BoxControl::MouseUp, this, [this] { cmdreset_MouseUp(); });
}

void Form6::ShowModal() {
  // Form_Activate is given to the modal run as its activation step.
  buttons_->ShowModal([this] { Form_Activate(); });
}

// --- Lists -----------------------------------------------------------------------------------------

void Form6::FillSchemeList() { scheme_frame_->Panel().FillSchemeList(); }

void Form6::FillFontList() { font_frame_->FillFontList(); }

QString Form6::SelectedScheme() const { return scheme_frame_->Panel().SelectedScheme(); }

QString Form6::ContrastVTag() const { return scheme_frame_->Panel().ContrastTag(); }

// --- Filling and painting --------------------------------------------------------------------------

void Form6::Form_Activate() {
  scheme_frame_->Activate();
  ShowInPicker(ColPik2, card_picker_start_);

  // The window edits its own copy of the card colours: what was left without Apply the last time
  // is gone, and the colours in use come back.
  const CfgSettings& s = host_.Settings();
  // Buttons 0 to 4 hold the suit colours and button 5 the card text colour, read back from the
  // settings in use.
  for (int i = 0; i < kValueColourButton; ++i) numcol_back_[i] = s.SuitColor[i];
  numcol_back_[kValueColourButton] = s.CardTextColor;
  // The dialog is repainted before the colour buttons are shown, so their own colours are painted
  // last.
  host_.ApplyDialogColors(*this);
  host_.ShowCardColors(*this);

  font_frame_->ShowFont(QString::fromStdString(host_.Settings().FontName));

  // SoundOn is stored as the context's TrueValue or FalseValue, not as a bool.
  Check1->setChecked(ctx_.SoundOn == ctx_.TrueValue);
}

void Form6::ApplyDialogColors() {
  const platform::Color back = ctx_.SchemeColors[platform::kSchemeBackgroundRow];
  // The modulo keeps an out-of-range panel index inside the scheme colour table.
  const platform::Color panel = ctx_.SchemeColors[static_cast<std::size_t>(ctx_.SchemePanelIndex) % ctx_.SchemeColors.size()];
  common::PaintOptionsControl(this, back);
  for (QWidget* w : std::initializer_list<QWidget*>{Frame1, Frame3, Frame7, Check1}) common::PaintOptionsControl(w, back);
  font_frame_->Paint(back);
  scheme_frame_->Paint(back, panel);
  cmdreset->SetBackColor(panel);
  buttons_->Paint(panel);
}

void Form6::ShowCardColors() {
  for (int i = 0; i < kColourButtons; ++i) {
    // Every button is enabled again, since ColPik2_SelColor edits only enabled, checked buttons.
    NumCol[i]->setEnabled(true);
    SetNumColColor(i, numcol_back_[i]);
  }
  QPalette p = Label1->palette();
  // The font label's text is painted in colour 0 of the standard palette.
  p.setColor(QPalette::WindowText, platform::ToQColor(platform::QBColor(0)));
  Label1->setPalette(p);
}

platform::Color Form6::NumColColor(int i) const {
  // An index out of range gives colour 0.
  return i >= 0 && i < kColourButtons ? numcol_back_[i] : 0;
}

void Form6::SetNumColColor(int i, platform::Color colour) {
  numcol_back_[i] = colour;
  // Stores the colour and paints the button with it, so each button shows its own colour.
  common::PaintOptionsControl(NumCol[i], colour);
}

void Form6::SetPreviewFont(const QString& name) { font_frame_->SetSampleFont(name); }

QString Form6::PreviewFontName() const { return font_frame_->SampleFontName(); }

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
    // The confirming sound plays only when sound is turned on.
    common::PlayWav(ctx_, "_soundonoff.wav");
  } else {
    ctx_.SoundOn = ctx_.FalseValue;
  }
  // Sound takes effect at once, unlike the colours; Apply copies it again from the box.
  host_.Settings().SoundOn = ctx_.SoundOn;
}

void Form6::List2_MouseUp() { font_frame_->List2_MouseUp(); }

void Form6::NumCol_MouseUp(int Index) {
  if (Index < 0 || Index >= kColourButtons) return;
  // Shows the button's colour in the picker without feeding it back into the buttons.
  ShowInPicker(ColPik2, numcol_back_[Index]);
  host_.ShowCardColors(*this);
}

void Form6::ColPik2_SelColor(platform::Color colour) {
  // Reports caused by ShowInPicker moving the bars are ignored.
  if (showing_in_picker_) return;
  // The settings take the colour at Apply, so that one left without Apply is never applied later.
  for (int i = 0; i < kColourButtons; ++i) {
    if (NumCol[i]->isChecked() && NumCol[i]->isEnabled()) SetNumColColor(i, colour);
  }
}

void Form6::cmdreset_MouseUp() {
  // Nothing is reset unless the user answers Yes.
  if (host_.MsgboxA("Reset Card Colours and Font?", "vbyesno+vbinformation") != platform::vbYes) return;
  // The first five colours of the standard palette, suit 4 dark cyan: not the dark yellow that a
  // new configuration file gives it.
  for (int i = 0; i < kValueColourButton; ++i) SetNumColColor(i, platform::QBColor(i));
  // The card text colour goes back to colour 15 of the standard palette.
  SetNumColColor(kValueColourButton, platform::QBColor(15));
  SetPreviewFont(QStringLiteral("Arial"));
  // The reset is applied at once, then the buttons are repainted from the reset copy.
  command3_MouseUp();
  host_.ShowCardColors(*this);
}

// --- Scheme preview --------------------------------------------------------------------------------

platform::Color Form6::ReadSchemeForDialog(const std::string& key) {
  return scheme_frame_->Panel().ReadSchemeForDialog(key);
}

void Form6::List1_MouseUp() { scheme_frame_->Panel().ListClicked(); }

// --- Apply and Exit --------------------------------------------------------------------------------

void Form6::command3_MouseUp() {
  CfgSettings& s = host_.Settings();
  // The key line of the entry's own block: "ocean.col.old" shows as "ocean" too.
  if (const colorscheme::SchemeEntry entry = scheme_frame_->Panel().SelectedEntry(); !entry.name.empty()) {
    // The scheme name changes only when an entry is selected; with none, the current scheme stays.
    s.SchemeName = entry.keyLine;
  }
  // The font is the one shown in the preview, whether the font list or Reset chose it.
  s.FontName = PreviewFontName().toStdString();
  for (int i = 0; i < kValueColourButton; ++i) s.SuitColor[i] = numcol_back_[i];
  s.CardTextColor = numcol_back_[kValueColourButton];
  // Sound is read again from the box, so Apply matches what the box shows.
  ctx_.SoundOn = Check1->isChecked() ? ctx_.TrueValue : ctx_.FalseValue;
  s.SoundOn = ctx_.SoundOn;
  host_.PressApplyTrigger();
}

// Exit is left to the shared button bar.
void Form6::command4_MouseUp() { buttons_->Exit(); }

}  // namespace numberdeck
