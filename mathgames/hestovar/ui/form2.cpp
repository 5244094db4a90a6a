/*
 * Runs the colour scheme options dialog, handing the list, colour picker and contrast bar to a
 * SchemePanel that does the scheme work, and getting calls back through hooks to read a scheme,
 * repaint and learn the scheme in use. The dialog edits the caller's scheme name through a
 * reference and the program's SchemeColors table directly, so every change is live while it is
 * open. Form_Activate, run by ShowModal, records the key and colours in effect in tag_ and
 * found_colors_. Apply keeps what is there and fires the apply trigger. Exit, Escape and the close
 * box put the recorded values back and fire the exit trigger.
 */
#include "hestovar/ui/form2.h"

#include <QGroupBox>
#include <QListWidget>
#include <QScrollBar>

#include "colorscheme/scheme_store.h"
#include "common/box_control.h"
#include "common/frame_caption.h"
#include "platform/core/units.h"
#include "platform/dialogs.h"
#include "platform/widgets.h"
#include "hestovar/ui/messages.h"
#include "zolbery/components/col_pik.h"

namespace hestovar {

using platform::PlaceInTwips;

namespace {

// Added to a list entry by Apply to make the stored scheme key, since List1 shows names without
// it.
constexpr char kKeySuffix[] = ".col";

// A new store over the program folder with exact key matching, built at each read rather than
// kept.
colorscheme::SchemeStore Store(const common::ProgramContext& ctx) {
  return colorscheme::SchemeStore(ctx.AppPath, colorscheme::KeyMatch::kExact);
}

// Every button is 900 by 345 twips; only its parent, caption, tip and position differ.
common::BoxControl* Button(QWidget* parent, const char* caption, const char* tip, int left, int top) {
  auto* button = new common::BoxControl(parent);
  button->SetCaption(caption);
  button->setToolTip(tip);
  PlaceInTwips(button, left, top, 900, 345);
  return button;
}

}  // namespace

Form2::Form2(common::ProgramContext& ctx, std::string& schemeName, std::function<void()> applyTrigger,
             std::function<void()> exitTrigger, QWidget* parent)
    : QDialog(parent),
      ctx_(ctx),
      scheme_name_(schemeName),
      apply_trigger_(std::move(applyTrigger)),
      exit_trigger_(std::move(exitTrigger)) {
  setObjectName("Form2");
  setWindowTitle("Hestovar Options");
  setAutoFillBackground(true);
  setFixedSize(platform::TwipsToPixels(5700), platform::TwipsToPixels(3400));
  Frame1 = new QGroupBox("Color Scheme", this);
  PlaceInTwips(Frame1, 120, 60, 5460, 2700);
  Frame1->setAutoFillBackground(true);
  List1 = new QListWidget(Frame1);
  List1->setSortingEnabled(true);
  PlaceInTwips(List1, 120, 300, 1800, 1920);
  ColPik1 = new zolbery::ColPik(Frame1);
  PlaceInTwips(ColPik1, 2040, 300, 2280, 1920);
  ContrastV = new QScrollBar(Qt::Horizontal, Frame1);
  ContrastV->setRange(-100, 300);
  ContrastV->setSingleStep(5);
  ContrastV->setPageStep(20);
  ContrastV->setValue(kContrastNormal);
  ContrastV->setToolTip("Contrast");
  PlaceInTwips(ContrastV, 120, 2320, 1800, 255);
  ShowSch = Button(Frame1, "View", "View current color setting", 4440, 300);
  AddSch = Button(Frame1, "Add", "Add this color scheme", 4440, 750);
  RepSch = Button(Frame1, "Replace", "Replace the current color scheme", 4440, 1200);
  DelSch = Button(Frame1, "Delete", "Delete the color scheme", 4440, 1650);
  Command1 = Button(this, "Apply", "Apply changes", 3480, 2900);
  Command2 = Button(this, "Exit", "Exit without applying changes", 4560, 2900);

  // The panel gets the dialog's own controls; its hooks read a scheme into the program colours,
  // repaint the dialog and report the caller's scheme name as it stands at each call.
  scheme_panel_ = std::make_unique<schemepanel::SchemePanel>(
      ctx_, colorscheme::KeyMatch::kExact, this, List1, ColPik1, ContrastV,
      schemepanel::SchemePanelHooks{.readScheme = [this](const std::string& key) { return ReadSchemeForDialog(key); },
                                    .applyColors = [this] { ApplyDialogColors(); },
                                    .schemeInUse = [this] { return scheme_name_; },
                                    .sortNames = {}});

  // Each signal goes to the handler of the same name, most of which only forward to the panel.
  connect(List1, &QListWidget::itemClicked, this, [this] { List1_MouseUp(); });
  connect(ColPik1, &common::ColPik::SelColor, this, [this](platform::Color c) { ColPik1_SelColor(c); });
  connect(ContrastV, &QScrollBar::valueChanged, this, [this] { ContrastV_Change(); });
  connect(ShowSch, &common::BoxControl::MouseUp, this, [this] { ShowSch_MouseUp(); });
  connect(AddSch, &common::BoxControl::MouseUp, this, [this] { AddSch_MouseUp(); });
  connect(RepSch, &common::BoxControl::MouseUp, this, [this] { RepSch_MouseUp(); });
  connect(DelSch, &common::BoxControl::MouseUp, this, [this] { DelSch_MouseUp(); });
  connect(Command1, &common::BoxControl::MouseUp, this, [this] { Command1_Click(); });
  connect(Command2, &common::BoxControl::MouseUp, this, [this] { Command2_Click(); });
}

Form2::~Form2() = default;

void Form2::ShowModal() {
  Form_Activate();
  // The seam's answer is dropped: Apply and Exit, not the answer, decide what the dialog leaves
  // behind.
  platform::ShowModalThroughSeam(*ctx_.dialogs, *this, "Form2", [] { return platform::vbOK; });
}

void Form2::FillSchemeList() { scheme_panel_->FillSchemeList(); }

QString Form2::SelectedScheme() const { return scheme_panel_->SelectedScheme(); }

// Runs at every showing, so edits left from an earlier showing are reset before the user sees the
// window.
void Form2::Form_Activate() {
  scheme_panel_->ResetContrast();
  // Index 2 is the background colour that Paint uses, so the picker opens on the current
  // background.
  scheme_panel_->ShowInPicker(ctx_.SchemeColors[2]);
  tag_ = QString::fromStdString(scheme_name_);
  // The window opens on the scheme in effect, whatever was clicked at the last showing.
  scheme_panel_->SelectScheme(scheme_name_);
  SetSchemeCaption(tag_);
  // Taken before any panel action can overwrite ctx_.SchemeColors, so Exit can put back the
  // opening colours.
  found_colors_ = ctx_.SchemeColors;
  Paint();
}

void Form2::ShowSchemeInEffect() { SetSchemeCaption(QString::fromStdString(scheme_name_)); }

void Form2::SetSchemeCaption(const QString& schemeName) {
  Frame1->setTitle(common::CaptionToFit(*Frame1, QStringLiteral("Color Scheme: "), schemeName, Frame1->font()));
}

// Index 2 paints the window, frame and list; index 4 paints all six buttons.
void Form2::Paint() {
  const auto& colours = ctx_.SchemeColors;
  platform::SetColorRole(this, QPalette::Window, colours[2]);
  platform::SetColorRole(Frame1, QPalette::Window, colours[2]);
  platform::SetColorRole(List1, QPalette::Base, colours[2]);
  for (common::BoxControl* b : {Command1, Command2, ShowSch, AddSch, DelSch, RepSch}) b->SetBackColor(colours[4]);
}

void Form2::ApplyDialogColors() {
  // The caption follows the clicked entry, not the scheme in effect; it is empty when nothing is
  // selected.
  SetSchemeCaption(List1->currentItem() != nullptr ? List1->currentItem()->text() : QString());
  Paint();
}

// The read's colours go into the program table even when it fails; a failure also shows its
// message and sets the scheme name to the default key. The returned colour goes to the panel.
platform::Color Form2::ReadSchemeForDialog(const std::string& key) {
  const colorscheme::SchemeReadResult read =
      Store(ctx_).ReadSchemeForDialog(key, ctx_.SchemeColors, platform::RGB(50, 50, 50));
  ctx_.SchemeColors = read.colors;
  if (!read.ok) {
    Message(read.message);
    scheme_name_ = colorscheme::kDefaultSchemeKey;
  }
  return read.colour2;
}

void Form2::List1_MouseUp() { scheme_panel_->ListClicked(); }

void Form2::ColPik1_SelColor(platform::Color colour) { scheme_panel_->PickerColor(colour); }

void Form2::ContrastV_Change() { scheme_panel_->ContrastChanged(); }

void Form2::ShowSch_MouseUp() { scheme_panel_->View(); }

int Form2::Message(const std::string& prompt, int style) { return PlainMessage(ctx_, this, prompt, style); }

void Form2::AddSch_MouseUp() { scheme_panel_->Add(); }

void Form2::RepSch_MouseUp() { scheme_panel_->Replace(); }

void Form2::DelSch_MouseUp() { scheme_panel_->Delete(); }

void Form2::Command1_Click() {
  // With "Autumn" selected the name becomes "Autumn.col"; with nothing selected the name stays as
  // it is.
  if (const QString entry = SelectedScheme(); !entry.isEmpty()) scheme_name_ = entry.toStdString() + kKeySuffix;
  if (apply_trigger_) apply_trigger_();
  // hide, not reject: reject is overridden to run Exit, which would undo the Apply.
  hide();
}

void Form2::Command2_Click() {
  // The colours found at the opening come back as they were (a reread would differ in its derived
  // rows), together with their key.
  scheme_name_ = tag_.toStdString();
  ctx_.SchemeColors = found_colors_;
  // Fired after the restore, so the main window sees the colours and key of the opening.
  if (exit_trigger_) exit_trigger_();
  // hide, not reject: reject comes back here, so calling it would loop.
  hide();
}

// Escape and the close box leave as Exit does.
void Form2::reject() { Command2_Click(); }

}  // namespace hestovar
