/*
 * Builds the options dialog and moves values between the stored settings, a local sample and the
 * scheme colours in ctx_. The constructor creates the controls, hands the scheme list and picker
 * to a SchemePanel whose hooks call back into this class, connects the signals and fills both
 * lists. Form_Activate copies the settings into sample_font_, sample_size_, sample_colour_ and
 * disc_colour_. The handlers change only those members and ctx_.SchemeColors, and Command1_Click
 * alone writes them back into settings_ and runs the apply trigger. Label clicks arrive through
 * eventFilter rather than through signals.
 */
#include "zolbery/ui/form6.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSignalBlocker>

#include <algorithm>
#include <initializer_list>

#include "colorscheme/scheme_store.h"
#include "common/box_control.h"
#include "common/font_list.h"
#include "common/frame_caption.h"
#include "platform/core/units.h"
#include "platform/dialogs.h"
#include "platform/qt_color.h"
#include "platform/widgets.h"
#include "zolbery/components/col_pik.h"
#include "zolbery/model/pile_board.h"

namespace zolbery {

using platform::PlaceInTwips;

namespace {

// The client area in twips, turned into a fixed pixel size in the constructor.
constexpr int kClientWidth = 7080;
constexpr int kClientHeight = 5280;
// Previewing "default" shows this as its colour 3.
constexpr platform::Color kDefaultPreviewColour3 = platform::RGB(80, 80, 240);
// The smallest pixel size the scheme frame's caption is narrowed to.
constexpr int kMinCaptionPixels = 8;

QGroupBox* MakeFrame(QWidget* parent, const QString& caption, int left, int top, int width, int height) {
  auto* frame = new QGroupBox(caption, parent);
  PlaceInTwips(frame, left, top, width, height);
  return frame;
}

// Plain text keeps a caption from being read as markup, and the filled background lets a colour
// set by SetBack show behind the text.
QLabel* MakeLabel(QWidget* parent, const QString& text, int left, int top, int width, int height) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignCenter);
  label->setAutoFillBackground(true);
  PlaceInTwips(label, left, top, width, height);
  return label;
}

// Window colours frames, labels and buttons, and Base colours the inside of the list widgets, so
// setting both gives every kind of control the same colour.
void SetBack(QWidget* w, platform::Color colour) {
  platform::SetColorRole(w, QPalette::Window, colour);
  platform::SetColorRole(w, QPalette::Base, colour);
  w->setAutoFillBackground(true);
}

}  // namespace

Form6::Form6(common::ProgramContext& ctx, ZolberyConfig& settings, std::function<void()> applyTrigger, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      ctx_(ctx),
      settings_(settings),
      apply_(std::move(applyTrigger)) {
  setObjectName("Form6");
  setWindowTitle("Zolbery Options");
  setFixedSize(platform::TwipsToPixels(kClientWidth), platform::TwipsToPixels(kClientHeight));
  // The panel is handed List1 and ColPik1, so the controls must exist before it, and
  // FillSchemeList goes through the panel, so it must come after.
  CreateControls();
  // No contrast bar and no scheme buttons here: the panel serves the list and the picker.
  scheme_panel_ = std::make_unique<schemepanel::SchemePanel>(
      ctx_, colorscheme::KeyMatch::kExact, this, List1, ColPik1, nullptr,
      schemepanel::SchemePanelHooks{.readScheme = [this](const std::string& key) { return ReadSchemeForDialog(key); },
                                    .applyColors = [this] { ApplyDialogColors(); },
                                    .schemeInUse = [this] { return settings_.SchemeName; },
                                    .sortNames = [](QStringList& names) { common::SortLikeListBox(names); }});
  ConnectControls();
  FillSchemeList();
  FillFontList();
}

Form6::~Form6() = default;

void Form6::CreateControls() {
  Frame1 = MakeFrame(this, "Color Scheme", 120, 120, 2400, 2520);
  List1 = new QListWidget(Frame1);
  PlaceInTwips(List1, 120, 300, 2160, 2100);
  // The list keeps the window's size of letters when a long caption narrows its frame's.
  QFont listFont = font();
  // Setting the resolved size as an explicit pixel size stops the list's font from following
  // Frame1's font when SetSchemeCaption shrinks it.
  listFont.setPixelSize(QFontInfo(listFont).pixelSize());
  List1->setFont(listFont);

  FrameFonts = MakeFrame(this, "Fonts", 120, 2760, 2400, 2400);
  List2 = new QListWidget(FrameFonts);
  PlaceInTwips(List2, 120, 300, 2160, 1980);

  FrameSelector = MakeFrame(this, "Colour Selector", 2640, 120, 2520, 2280);
  ColPik1 = new ColPik(FrameSelector);
  PlaceInTwips(ColPik1, 120, 270, 2280, 1920);

  FrameNumber = MakeFrame(this, "Number", 2640, 2520, 2520, 2640);
  Label1 = MakeLabel(FrameNumber, "12", 120, 300, 2280, 1560);
  Label1->setToolTip("Left-Rightclick to set font size");
  Label2 = MakeLabel(FrameNumber, "Size= 11", 120, 1920, 1080, 300);
  Label6 = MakeLabel(FrameNumber, "Colour", 1320, 1920, 1080, 300);
  Label6->setToolTip("Click to set font colour, select colour first");
  Label6->setFrameShape(QFrame::Panel);
  Label6->setFrameShadow(QFrame::Raised);

  FrameGrid = MakeFrame(this, "Grid", 5280, 120, 1680, 1260);
  Option3 = new QRadioButton("Flat", FrameGrid);
  Option4 = new QRadioButton("Raised", FrameGrid);
  Option5 = new QRadioButton("Sunk", FrameGrid);
  PlaceInTwips(Option3, 120, 300, 1440, 270);
  PlaceInTwips(Option4, 120, 600, 1440, 270);
  PlaceInTwips(Option5, 120, 900, 1440, 270);

  FrameDisc = MakeFrame(this, "Disc Colour", 5280, 1500, 1680, 1020);
  Label3 = MakeLabel(FrameDisc, "", 120, 300, 1440, 600);
  Label3->setToolTip("Click to set disc colour, select colour first");
  Label3->setFrameShape(QFrame::Box);

  Command1 = new common::BoxControl(this);
  Command1->SetCaption("Apply");
  Command1->setToolTip("Apply changes");
  PlaceInTwips(Command1, 5280, 4200, 1680, 390);
  Command2 = new common::BoxControl(this);
  Command2->SetCaption("Exit");
  Command2->setToolTip("Close this window");
  PlaceInTwips(Command2, 5280, 4740, 1680, 390);
  for (common::BoxControl* b : {Command1, Command2}) {
    b->SetFont(QFont("Arial"));
    b->SetForeColor(platform::QBColor(0));
  }
}

void Form6::ConnectControls() {
  // List1 previews only on a click, so moving its selection by key or through SelectScheme reads
  // no scheme. List2 reacts to any change of row, keyboard moves included, which is why
  // Form_Activate blocks its signals.
  connect(List1, &QListWidget::itemClicked, this, [this] { List1_MouseUp(); });
  connect(List2, &QListWidget::currentRowChanged, this, [this] { List2_Click(); });
  connect(ColPik1, &common::ColPik::SelColor, this, [this](platform::Color c) { ColPik1_SelColor(c); });
  connect(Command1, &common::BoxControl::MouseUp, this, [this] { Command1_Click(); });
  connect(Command2, &common::BoxControl::MouseUp, this, [this] { Command2_Click(); });
  // These labels have no click signal, so their mouse releases are caught in eventFilter.
  for (QLabel* label : {Label1, Label3, Label6}) label->installEventFilter(this);
}

// Only button releases are handled. Label1 takes left as 1 and right as 2 and ignores other
// buttons, while Label3 and Label6 react to any button. The event is always passed on to QDialog,
// so the labels still receive it.
bool Form6::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (watched == Label1) {
      if (mouse->button() == Qt::LeftButton) Label1_MouseUp(1);
      if (mouse->button() == Qt::RightButton) Label1_MouseUp(2);
    } else if (watched == Label3) {
      Label3_MouseUp();
    } else if (watched == Label6) {
      Label6_MouseUp();
    }
  }
  return QDialog::eventFilter(watched, event);
}

void Form6::ShowModal() {
  platform::ShowModalThroughSeam(*ctx_.dialogs, *this, "Form6", [] { return platform::vbOK; }, [this] { Form_Activate(); });
}

void Form6::FillSchemeList() { scheme_panel_->FillSchemeList(); }

void Form6::FillFontList() {
  // Cleared first so that a second fill does not list every font twice.
  List2->clear();
  List2->addItems(common::InstalledFontNames());
}

QString Form6::SelectedScheme() const { return scheme_panel_->SelectedScheme(); }

// --- Filling and painting --------------------------------------------------------------------------

void Form6::Form_Activate() {
  // The window opens on the scheme in effect: a scheme previewed at the last showing and left
  // without Apply is no longer selected, so Apply cannot take it.
  scheme_panel_->SelectScheme(settings_.SchemeName);
  const auto& colours = ctx_.SchemeColors;
  // Colour 2 of the scheme in use is the background of the picker and of the whole window.
  ColPik1->SetBackColor(colours[2]);
  scheme_panel_->ShowInPicker(colours[2]);
  ApplyDialogColors();
  // Set after ApplyDialogColors, so the caption shows the stored name even where ApplyDialogColors
  // set it from the selected entry.
  SetSchemeCaption(QString::fromStdString(settings_.SchemeName));
  SetSwatch(settings_.DiscColor);

  sample_font_ = QString::fromStdString(settings_.FontName);
  sample_size_ = settings_.NumberFontSize;
  sample_colour_ = settings_.NumberColor;
  QStringList fonts;
  for (int i = 0; i < List2->count(); ++i) fonts << List2->item(i)->text();
  // Only a listed family is selected: a stored font that is not installed leaves the list without
  // a selection, even where the font system draws it with a family that stands in for it. The
  // sample keeps the stored name either way.
  const int found = common::FindListedFontEntry(fonts, sample_font_);
  {
    const QSignalBlocker block(List2);
    // A row of -1 clears the selection. The blocker keeps List2_Click from running, which would
    // otherwise replace sample_font_ with the entry's text.
    List2->setCurrentRow(found);
  }
  // Scrolled only when found, since item(-1) gives no item.
  if (found >= 0) List2->scrollToItem(List2->item(found), QAbstractItemView::PositionAtTop);
  ShowSample();

  Option3->setChecked(settings_.GridStyle == kFlat);
  Option4->setChecked(settings_.GridStyle == kRaised);
  Option5->setChecked(settings_.GridStyle == kSunk);
}

void Form6::ApplyDialogColors() {
  const auto& colours = ctx_.SchemeColors;
  const QString entry = SelectedScheme();
  // With nothing selected, the caption stays as it was.
  if (!entry.isEmpty()) SetSchemeCaption(entry);
  // Label3 is left out of the list below, so the swatch keeps the disc colour. The two buttons
  // take colour 4 instead of colour 2.
  SetBack(this, colours[2]);
  for (QWidget* w : std::initializer_list<QWidget*>{Frame1, FrameFonts, FrameSelector, FrameNumber, FrameDisc,
                                                     FrameGrid, Option3, Option4, Option5, Label6, List1, List2,
                                                     Label1, Label2}) {
    SetBack(w, colours[2]);
  }
  for (common::BoxControl* b : {Command1, Command2}) b->SetBackColor(colours[4]);
}

void Form6::SetSchemeCaption(const QString& schemeName) {
  const QString words = QStringLiteral("Colour Scheme: ");
  QFont captionFont = font();
  // The size shrinks one pixel at a time until the caption fits or 8 pixels is reached. For
  // example, starting at 12 where only 10 fits, 12 and 11 fail and the loop stops at 10. If even 8
  // is too wide, CaptionToFit then cuts the name.
  for (int pixels = QFontInfo(captionFont).pixelSize();
       pixels > kMinCaptionPixels && !common::CaptionFits(*Frame1, words + schemeName, captionFont);) {
    captionFont.setPixelSize(--pixels);
  }
  Frame1->setFont(captionFont);
  Frame1->setTitle(common::CaptionToFit(*Frame1, words, schemeName, captionFont));
}

void Form6::ShowSample() {
  QFont font(sample_font_);
  // The stored size is in points and is turned into pixels. The sample is always bold and never
  // italic, whatever the font.
  font.setPixelSize(platform::PointsToPixels(static_cast<float>(sample_size_)));
  font.setBold(true);
  font.setItalic(false);
  Label1->setFont(font);
  platform::SetColorRole(Label1, QPalette::WindowText, sample_colour_);
  Label2->setText(QString::fromStdString("Size=" + Str(sample_size_)));
}

void Form6::SetSwatch(platform::Color colour) {
  // The swatch colour is kept in disc_colour_, which Apply stores as DiscColor.
  disc_colour_ = colour;
  SetBack(Label3, colour);
}

// --- Handlers --------------------------------------------------------------------------------------

platform::Color Form6::ReadSchemeForDialog(const std::string& key) {
  // The store is opened for each read, with the same exact key match the panel uses.
  const colorscheme::SchemeStore store(ctx_.AppPath, colorscheme::KeyMatch::kExact);
  const colorscheme::SchemeReadResult read = store.ReadSchemeForDialog(key, ctx_.SchemeColors, kDefaultPreviewColour3);
  if (read.ok) {
    // On success the whole colour set is replaced, and colour 2 is also returned for the picker.
    ctx_.SchemeColors = read.colors;
    return read.colour2;
  }
  // Only the preview failed: the scheme in use, which Apply and the configuration file keep,
  // stays named as it was.
  platform::StandardMsgBox(*ctx_.dialogs, this, read.message, platform::vbOKOnly, ctx_.ProductName);
  // List1_MouseUp still repaints with the unchanged colours and hands this 0 to ShowInPicker.
  return 0;
}

void Form6::List1_MouseUp() {
  const QString entry = SelectedScheme();
  if (entry.isEmpty()) return;
  // The list entry lacks its ending, so KeyOf turns it into the store's key.
  const platform::Color colour2 = ReadSchemeForDialog(schemepanel::SchemePanel::KeyOf(entry));
  ApplyDialogColors();
  // Taken from SchemeColors, not from colour2, so after a failed read the picker keeps the colour
  // of the scheme shown before.
  ColPik1->SetBackColor(ctx_.SchemeColors[2]);
  scheme_panel_->ShowInPicker(colour2);
}

void Form6::List2_Click() {
  // There is no current item when the row is -1, as after the blocked clearing in Form_Activate.
  if (QListWidgetItem* item = List2->currentItem()) {
    sample_font_ = item->text();
    ShowSample();
  }
}

void Form6::Label1_MouseUp(int Button) {
  int size = sample_size_;
  if (Button == 1) ++size;
  if (Button == 2) --size;
  // The size stays within the range, so a left click at kMaxNumberFontSize leaves it as it is.
  sample_size_ = std::clamp(size, kMinNumberFontSize, kMaxNumberFontSize);
  ShowSample();
}

// Takes whatever the picker holds, so a colour must be chosen in the picker first.
void Form6::Label3_MouseUp() { SetSwatch(ColPik1->SchemeColor()); }

void Form6::Label6_MouseUp() {
  sample_colour_ = ColPik1->SchemeColor();
  ShowSample();
}

// Picker choices go only to the panel. The swatch and the sample colour take them on a label
// click.
void Form6::ColPik1_SelColor(platform::Color colour) { scheme_panel_->PickerColor(colour); }

void Form6::Command1_Click() {
  if (const QString entry = SelectedScheme(); !entry.isEmpty()) {
    // The stored name gets kSchemeKeyMark appended. With no entry selected, the earlier name is
    // kept.
    settings_.SchemeName = entry.toStdString() + colorscheme::kSchemeKeyMark;
  }
  settings_.FontName = sample_font_.toStdString();
  settings_.NumberFontSize = sample_size_;
  settings_.NumberColor = sample_colour_;
  settings_.DiscColor = disc_colour_;
  // With none of the three checked, GridStyle keeps its value.
  if (Option3->isChecked()) settings_.GridStyle = kFlat;
  if (Option4->isChecked()) settings_.GridStyle = kRaised;
  if (Option5->isChecked()) settings_.GridStyle = kSunk;
  // The trigger may be empty, in which case the settings are stored but nothing else runs.
  if (apply_) apply_();
}

// Closes without storing anything, so changes made since the last Apply are not saved.
void Form6::Command2_Click() { done(QDialog::Accepted); }

}  // namespace zolbery
