// The main window: construction, start-up, colours and the layout of the table.

#include "ui/form1.h"

#include <QResizeEvent>
#include <QTimer>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "common/box_control.h"
#include "common/module1.h"
#include "common/scores_box.h"
#include "model/scheme_store.h"
#include "platform/core/units.h"
#include "platform/dialogs.h"
#include "platform/qt_color.h"
#include "ui/card_label.h"
#include "ui/indicator_shape.h"

namespace quandrel {

using platform::TwipsToPixels;

namespace {

void PaintBackground(QWidget* widget, platform::Color colour) {
  QPalette p = widget->palette();
  p.setColor(QPalette::Window, platform::ToQColor(colour));
  widget->setPalette(p);
  widget->setAutoFillBackground(true);
}

}  // namespace

Form1::Form1(common::ProgramContext& ctx, std::string productFile, QWidget* parent)
    : QWidget(parent), MsgForm(ctx, this), state_(ctx, std::move(productFile)) {
  setWindowTitle(QString::fromStdString(ctx.ProductName));

  Picture2 = new QWidget(this);
  Picture2->setObjectName("Picture2");
  Picture2->setGeometry(TwipsToPixels(kPictureLeft), TwipsToPixels(kPictureTop), 1, 1);

  // cardy(0) is the model the others are made after; CreateCards makes cardy(1) to cardy(69).
  cardy[0] = new CardLabel(0, Picture2);
  cardy[0]->SetSize(kDesignCardWidth, kDesignCardHeight);
  connect(cardy[0], &CardLabel::MouseDown, this, &Form1::cardy_MouseDown);
  connect(cardy[0], &CardLabel::MouseMove, this, &Form1::cardy_MouseMove);
  connect(cardy[0], &CardLabel::MouseUp, this, &Form1::cardy_MouseUp);

  Shape1 = new IndicatorShape(Picture2);
  Shape1->SetGeometryTwips(0, 0, kDesignShapeSize, kDesignShapeSize);

  Score1 = new common::ScoresBox(ctx, Picture2);
  Score1->resize(TwipsToPixels(common::ScoresBox::kWidthTwips), TwipsToPixels(common::ScoresBox::kHeightTwips));
  connect(Score1, &common::ScoresBox::MouseUp, this, &Form1::Score1_MouseUp);

  Timer1 = new QTimer(this);
  Timer1->setInterval(kBlinkInterval);
  connect(Timer1, &QTimer::timeout, this, &Form1::Timer1_Timer);
  Timer2 = new QTimer(this);
  connect(Timer2, &QTimer::timeout, this, &Form1::Timer2_Timer);
  Timer3 = new QTimer(this);
  Timer3->setInterval(kResizeInterval);
  connect(Timer3, &QTimer::timeout, this, &Form1::Timer3_Timer);

  cmdundo = new common::BoxControl(this);
  cmdundo->setObjectName("cmdundo");
  cmdundo->SetCaption("Undo");
  connect(cmdundo, &common::BoxControl::MouseUp, this, &Form1::cmdundo_MouseUp);
  cmdreset = new common::BoxControl(this);
  cmdreset->setObjectName("cmdreset");
  cmdreset->SetCaption("Reset");
  connect(cmdreset, &common::BoxControl::MouseUp, this, &Form1::cmdreset_MouseUp);
  // TODO(commands step): cmdnewgame, cmdopts, cmdscore, cmdhelp, cmdabout, cmdexit, cmdSaveGame,
  // cmdLoadGame and the hidden colour trigger Command2 join this row.
  PlaceButtons();

  state_.table.OnStackMessage = [this](const std::string& message) {
    platform::StandardMsgBox(*state_.ctx.dialogs, this, message, platform::vbOKOnly, state_.ctx.ProductName);
  };

  resize(TwipsToPixels(kStartWidth - kFrameWidth), TwipsToPixels(kStartHeight - kFrameHeight));
  Form_Load();
}

Form1::~Form1() {
  // A pointer left busy by a question or a deal must not outlive the window.
  SetMousePointer(kDefaultPointer);
}

void Form1::PlaceButtons() {
  int left = kPictureLeft;
  for (common::BoxControl* b : {cmdundo, cmdreset}) {
    b->setGeometry(TwipsToPixels(left), TwipsToPixels(kButtonTop), TwipsToPixels(kButtonWidth),
                   TwipsToPixels(kButtonHeight));
    left += kButtonWidth;
  }
}

// --- Window size ----------------------------------------------------------------------------------

int Form1::WidthTwips() const { return static_cast<int>(platform::PixelsToTwips(width())) + kFrameWidth; }

int Form1::HeightTwips() const { return static_cast<int>(platform::PixelsToTwips(height())) + kFrameHeight; }

void Form1::SetWidthTwips(int width) { resize(std::max(1, TwipsToPixels(width - kFrameWidth)), height()); }

void Form1::SetHeightTwips(int height) { resize(width(), std::max(1, TwipsToPixels(height - kFrameHeight))); }

// --- Start-up -------------------------------------------------------------------------------------

void Form1::Form_Load() {
  common::ProgramContext& ctx = state_.ctx;
  Table& t = state_.table;

  Score1->hide();

  ctx.FalseValue = 0;
  ctx.TrueValue = 1;
  t.AnimSteps = 4;
  ctx.SoundOn = ctx.TrueValue;

  t.CardWidth = cardy[0]->Width();
  t.CardHeight = cardy[0]->Height();
  t.BaseCardWidth = t.CardWidth;
  BlinkCount_ = kBlinkTicks;
  LayoutWidth_ = WidthTwips();

  // The program folder and product name come with the context (main sets them from the
  // executable's folder; tests from their own folder).
  if (!ctx.AppPath.empty() && ctx.AppPath.back() != '/') ctx.AppPath += '/';

  MsgForm.SetBackColor(platform::SystemColorValue(platform::kButtonFace));
  MsgForm.SetFillColor(platform::SystemColorValue(platform::kButtonFace));
  MsgForm.SetFontSize(9);
  MsgForm.SetFontName("Ariel");
  MsgForm.SetFontBold(false);
  MsgForm.SetForeColor(platform::QBColor(0));
  MsgForm.SetCaption(QString::fromStdString(ctx.ProductName));

  state_.AllColPath = ctx.AppPath + kSchemeFileName;
  // TODO(options step): fill the options window's scheme list from AllColPath and its font list
  // from the installed fonts.

  state_.DoneColor = platform::RGB(64, 200, 64);
  state_.DarkColor = platform::RGB(28, 28, 28);
  state_.AlertColor = platform::RGB(180, 9, 9);
  state_.PickerStartColor = platform::RGB(220, 220, 220);
  state_.settings.FontName = kDefaultCfgFontName;

  ReadcfgFile();
  LoadColorScheme(state_.settings.SchemeName);

  PixelTwipsX = platform::kTwipsPerPixel;
  PixelTwipsY = platform::kTwipsPerPixel;

  t.OriginLeft = 40;
  t.OriginTop = 100;
  t.RowStep = 375;
  t.ColumnGap = 75;

  CreateCards();
  NewDeal();
  ApplyColors();
  cardy[0]->SetBackColor(state_.settings.SuitColor[0]);

  t.SetStackPositions();
  ArrangeCards(0, state_.settings.ScaleFactor);
}

void Form1::ReadcfgFile() {
  // TODO(config step): read AppPath + CfgFileName(ProductFile) with quandrel::ReadcfgFile, show its
  // notice and write the default file when it cannot be read, and take SoundOn from it. Until then
  // the program starts with the defaults of a new file, sound left on.
  state_.settings = CfgSettings{};
}

void Form1::LoadColorScheme(const std::string& key) {
  // TODO(scheme step): load key from "all.col" through SchemeStore, showing its not-found notice.
  // Until then every start uses the built-in default scheme.
  (void)key;
  const SchemeColorTable rows = DeriveSchemeRows(BuiltInDefaultScheme());
  std::copy(rows.begin(), rows.end(), state_.ctx.SchemeColors.begin());
}

void Form1::ApplyColors() {
  common::ProgramContext& ctx = state_.ctx;
  ctx.SchemePanelIndex = 4;
  const platform::Color background = ctx.SchemeColors[2];
  const platform::Color panel = ctx.SchemeColors[ctx.SchemePanelIndex];
  Score1->SetBackColor(background);
  PaintBackground(this, background);
  PaintBackground(Picture2, background);
  for (common::BoxControl* b : {cmdundo, cmdreset}) b->SetBackColor(panel);
  for (int m = kCards; m < kLabels; ++m) cardy[m]->SetBackColor(panel);
  cardy[0]->SetBackColor(state_.settings.SuitColor[0]);
  std::string upper = state_.settings.SchemeName;
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  if (upper.find("DEFAULT") == std::string::npos) common::SetMenuColor(this, ctx.SchemeColors[3]);
  MsgForm.SetBackColor(background);
  MsgForm.SetFillColor(panel);
  MsgForm.SetForeColor(state_.DarkColor);
}

void Form1::CreateCards() {
  for (int i = 1; i < kLabels; ++i) {
    if (cardy[i]) continue;
    cardy[i] = new CardLabel(i, Picture2);
    cardy[i]->SetSize(cardy[0]->Width(), cardy[0]->Height());
    connect(cardy[i], &CardLabel::MouseDown, this, &Form1::cardy_MouseDown);
    connect(cardy[i], &CardLabel::MouseMove, this, &Form1::cardy_MouseMove);
    connect(cardy[i], &CardLabel::MouseUp, this, &Form1::cardy_MouseUp);
  }
  Table& t = state_.table;
  t.CreateCards();
  int number = 0;
  for (int suit = 1; suit <= kSuits; ++suit) {
    for (int value = 0; value < kValues; ++value) SetUpCard(number++, value, suit);
  }
  for (int m = kCards; m < kLabels; ++m) {
    cardy[m]->SetCaption(QString());
    cardy[m]->SetBorderStyle(t.Labels[m].BorderStyle);
    cardy[m]->SetAppearance(t.Labels[m].Appearance);
  }
}

void Form1::SetUpCard(int card, int value, int suit) {
  if (!IsCard(card) || suit < 1 || suit > kSuits) return;
  state_.table.SetUpCard(card, value, suit);
  CardLabel* label = cardy[card];
  label->SetBackColor(state_.settings.SuitColor[static_cast<std::size_t>(suit - 1)]);
  label->SetForeColor(state_.settings.CardTextColor);
  label->SetFontName(QString::fromStdString(state_.settings.FontName));
  label->SetCaption(QString::number(value));
}

void Form1::NewDeal() {
  ActivityScope scope(this, Activity::Dealing);
  common::LockUpdate(state_.ctx, Picture2, true);
  PlayOutcome(state_.table.DealCards(state_.ctx.random));
  common::LockUpdate(state_.ctx, Picture2, false);
  SetMousePointer(kDefaultPointer);
}

// --- Layout ---------------------------------------------------------------------------------------

float Form1::ClampScale(float factor) const {
  const Table& t = state_.table;
  if (!std::isfinite(factor) || factor <= 0) factor = 1.0f;
  const double smallest = t.BaseCardWidth * static_cast<double>(kMinCardScale);
  const double largest = t.BaseCardWidth * static_cast<double>(kMaxScaleFactor);
  const double width = t.CardWidth * static_cast<double>(factor);
  if (t.CardWidth > 0 && width < smallest) return static_cast<float>(smallest / t.CardWidth);
  if (t.CardWidth > 0 && width > largest) return static_cast<float>(largest / t.CardWidth);
  return factor;
}

void Form1::ArrangeCards(int mode, float factor) {
  ActivityScope scope(this, Activity::Dealing);
  factor = ClampScale(factor);
  Table& t = state_.table;
  t.ArrangeCards(mode, factor);

  const int pictureWidth = t.TableWidth();
  LayoutWidth_ = -1;
  const int pictureHeight = std::max(0, HeightTwips() - kPictureTop - kHeightBesideTable);
  Picture2->setGeometry(TwipsToPixels(kPictureLeft), TwipsToPixels(kPictureTop), TwipsToPixels(pictureWidth),
                        TwipsToPixels(pictureHeight));
  SetWidthTwips(pictureWidth + kWidthBesideTable);
  LayoutWidth_ = WidthTwips();

  const double shapeWidth = Shape1->Width() * factor;
  const double shapeHeight = Shape1->Height() * factor;
  const Label& lastCell = t.Labels[kFirstCellMarker + kCells - 1];
  Shape1->SetGeometryTwips(lastCell.Left + t.CardWidth * 1.25, lastCell.Top + (t.CardHeight - shapeHeight) / 2,
                           shapeWidth, shapeHeight);
  Shape1->hide();
  Timer1->stop();

  ShowAllLabels();
}

void Form1::ShowLabel(int index) {
  const Label& l = state_.table.Labels[static_cast<std::size_t>(index)];
  CardLabel* label = cardy[static_cast<std::size_t>(index)];
  label->SetGeometryTwips(l.Left, l.Top, l.Width, l.Height);
  label->SetBorderStyle(l.BorderStyle);
  label->SetAppearance(l.Appearance);
  label->SetFontUnderline(l.FontUnderline);
  label->SetFontSize(state_.table.CardFontSize);
  label->SetBackStyle(CardLabel::kOpaque);
  label->setVisible(l.Visible);
}

void Form1::ShowAllLabels() {
  for (int i = 0; i < kLabels; ++i) ShowLabel(i);
  for (int i : state_.table.DrawingOrder()) cardy[static_cast<std::size_t>(i)]->raise();
  KeepOverlaysInFront();
}

void Form1::KeepOverlaysInFront() {
  if (!Score1->isHidden()) Score1->raise();
}

void Form1::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Form_Resize();
}

void Form1::Form_Resize() {
  if (LayoutWidth_ == -1) return;
  if (LayoutWidth_ <= 0) return;
  resizeRatio_ = static_cast<float>(WidthTwips()) / static_cast<float>(LayoutWidth_);
  Timer3->start();
}

void Form1::Timer3_Timer() {
  // A re-layout moves every card; while a drag, a slide or a question is under way it waits for
  // the next tick.
  if (activity_ != Activity::Idle) return;
  ArrangeCards(0, resizeRatio_);
  Timer3->stop();
  LayoutWidth_ = WidthTwips();
}

}  // namespace quandrel
