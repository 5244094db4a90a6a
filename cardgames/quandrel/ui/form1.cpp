// The main window: construction, start-up, colours and the layout of the table.

#include "ui/form1.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QFontMetricsF>
#include <QIcon>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/about_form.h"
#include "common/box_control.h"
#include "common/button_rows.h"
#include "common/fn_dialog.h"
#include "common/help_form.h"
#include "common/module1.h"
#include "common/scores_box.h"
#include "colorscheme/scheme_fallback.h"
#include "colorscheme/scheme_store.h"
#include "platform/core/units.h"
#include "platform/dialogs.h"
#include "platform/widgets.h"
#include "numberdeck/ui/card_label.h"
#include "numberdeck/ui/indicator_shape.h"
#include "numberdeck/ui/window_support.h"
#include "ui/program_icon.h"

namespace quandrel {

using namespace numberdeck;

using platform::TwipsToPixels;

Form1::Form1(common::ProgramContext& ctx, std::string productFile, QWidget* parent)
    : QWidget(parent), MsgForm(ctx, this), state_(ctx, std::move(productFile)) {
  setWindowTitle(QString::fromStdString(ctx.ProductName));
  quit_ = [] { QCoreApplication::exit(0); };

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

  CreateButtons();

  state_.table.OnStackMessage = [this](const std::string& message) {
    platform::StandardMsgBox(*state_.ctx.dialogs, this, message, platform::vbOKOnly, state_.ctx.ProductName);
  };

  resize(TwipsToPixels(kStartWidth - kFrameWidth), TwipsToPixels(kStartHeight - kFrameHeight));
  setUpdatesEnabled(false);
  Form_Load();
  QMetaObject::invokeMethod(this, &Form1::FinishStartUp, Qt::QueuedConnection);
}

void Form1::FinishStartUp() {
  if (startUpFinished_) return;
  startUpFinished_ = true;
  setWindowIcon(QIcon(ProgramIcon()));
  LayOutWindow();
  setUpdatesEnabled(true);
  update();
}

Form1::~Form1() {
  // A pointer left busy by a question or a deal must not outlive the window.
  platform::SetMousePointer(platform::kDefaultPointer);
}

void Form1::CreateButtons() {
  Spacer = new QWidget(this);
  Spacer->setObjectName("Spacer");
  Spacer->setAutoFillBackground(true);

  using Handler = void (Form1::*)(int, int, float, float);
  const auto make = [this](const char* name, const char* caption, Handler handler) {
    auto* b = new common::BoxControl(this);
    b->setObjectName(name);
    b->SetFont(QFont(QStringLiteral("Arial")));
    b->SetFontSize(kButtonFontSize);
    b->SetForeColor(platform::QBColor(0));
    b->SetCaption(QString::fromLatin1(caption));
    connect(b, &common::BoxControl::MouseUp, this, handler);
    return b;
  };
  cmdnewgame = make("cmdnewgame", "New Game", &Form1::cmdnewgame_MouseUp);
  cmdundo = make("cmdundo", "Undo", &Form1::cmdundo_MouseUp);
  cmdreset = make("cmdreset", "Reset", &Form1::cmdreset_MouseUp);
  cmdSaveGame = make("cmdSaveGame", "Save Game", &Form1::cmdSaveGame_MouseUp);
  cmdLoadGame = make("cmdLoadGame", "Load Saved Game", &Form1::cmdLoadGame_MouseUp);
  cmdopts = make("cmdopts", "Options", &Form1::cmdopts_MouseUp);
  cmdscore = make("cmdscore", "Scores", &Form1::cmdscore_MouseUp);
  cmdhelp = make("cmdhelp", "Help", &Form1::cmdhelp_MouseUp);
  cmdabout = make("cmdabout", "About", &Form1::cmdabout_MouseUp);
  cmdexit = make("cmdexit", "Exit", &Form1::cmdexit_MouseUp);

  Command2 = new QPushButton(QStringLiteral("Command2Trigger"), this);
  Command2->setObjectName("Command2");
  Command2->hide();
  connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);

  gf1 = new common::FNDialog(state_.ctx, this);
  gf1->setObjectName("gf1");
  gf1->hide();

  // The design holds one row; the first layout adds the rows a narrower window needs. Measuring
  // the captions starts the font system, which would hold up the first sight of the window: the
  // buttons are laid out on the first turn of the event loop (FinishStartUp), and the window
  // paints nothing until then, so its first frame already shows the final layout.
  buttonRows_ = 1;
}

std::vector<common::BoxControl*> Form1::Buttons() const {
  return {cmdnewgame, cmdundo, cmdreset, cmdSaveGame, cmdLoadGame, cmdopts, cmdscore, cmdhelp, cmdabout, cmdexit};
}

int Form1::PictureTop() const {
  return kButtonTop + buttonRows_ * kButtonHeight + (buttonRows_ - 1) * kButtonRowGap + kButtonTop;
}

int Form1::PlaceButtons() {
  const int margin = TwipsToPixels(kPictureLeft);
  const common::ButtonRowLayout layout{margin,
                                       TwipsToPixels(kButtonTop),
                                       std::max(1, width() - 2 * margin),
                                       TwipsToPixels(kButtonHeight),
                                       TwipsToPixels(kButtonRowGap),
                                       TwipsToPixels(kButtonMinWidth),
                                       kButtonPadding};
  const int rowCount = common::PlaceButtonRows(Buttons(), layout);
  const int stripHeight = TwipsToPixels(2 * kButtonTop + rowCount * kButtonHeight + (rowCount - 1) * kButtonRowGap);
  Spacer->setGeometry(0, 0, width(), stripHeight - TwipsToPixels(kButtonTop) / 2);
  Spacer->lower();
  return rowCount;
}

void Form1::LayOutWindow() {
  const int pictureWidth = state_.table.TableWidth();
  LayoutWidth_ = -1;
  SetWidthTwips(pictureWidth + kWidthBesideTable);
  // Until the start-up is finished, and before the window is first shown, the rows a narrow window
  // needs beyond the design's one are added to its height, so that the table surface starts at its
  // design height. Once shown, the window keeps the height the user gave it and the table surface
  // takes what the rows leave.
  if (startUpFinished_) {
    const int rows = PlaceButtons();
    if (rows != buttonRows_) {
      if (!isVisible() || !startUpLaidOut_) {
        SetHeightTwips(HeightTwips() + (rows - buttonRows_) * (kButtonHeight + kButtonRowGap));
      }
      buttonRows_ = rows;
    }
    startUpLaidOut_ = true;
  }
  const int pictureHeight = std::max(0, HeightTwips() - PictureTop() - kHeightBesideTable);
  Picture2->setGeometry(TwipsToPixels(kPictureLeft), TwipsToPixels(PictureTop()), TwipsToPixels(pictureWidth),
                        TwipsToPixels(pictureHeight));
  LayoutWidth_ = WidthTwips();
}

// --- Window size ----------------------------------------------------------------------------------

int Form1::WidthTwips() const { return static_cast<int>(platform::PixelsToTwips(width())) + kFrameWidth; }

int Form1::HeightTwips() const { return static_cast<int>(platform::PixelsToTwips(height())) + kFrameHeight; }

void Form1::SetWidthTwips(int width) { resize(std::max(1, TwipsToPixels(width - kFrameWidth)), height()); }

void Form1::SetHeightTwips(int height) { resize(width(), std::max(1, TwipsToPixels(height - kFrameHeight))); }

// --- Start-up -------------------------------------------------------------------------------------

void Form1::Form_Load() {
  common::ProgramContext& ctx = state_.ctx;
  FreeCellTable& t = state_.table;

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

  GiveMessageBoxItsLook(MsgForm, platform::SystemColorValue(platform::kButtonFace), ctx.ProductName);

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
  // ApplyColors gives cardy(0) its suit colour itself.
  ApplyColors();

  t.SetStackPositions();
  // The window comes back as the player left it: its height grows with the stored factor as its
  // width does, as far as the screen allows.
  const float factor = FitScaleToScreen(ClampCardScale(state_.table, state_.settings.ScaleFactor, kMinCardScale));
  const int height = PictureTop() +
                     static_cast<int>(platform::RoundEven(kDesignTableHeight * static_cast<double>(factor))) +
                     kHeightBesideTable;
  SetHeightTwips(std::min(height, ScreenArea().height()));
  ArrangeCards(factor);
}

QRect Form1::ScreenArea() const {
  const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
  const QRect pixels = s ? s->availableGeometry() : QRect(0, 0, 1 << 16, 1 << 16);
  return QRect(0, 0, static_cast<int>(platform::PixelsToTwips(pixels.width())),
               static_cast<int>(platform::PixelsToTwips(pixels.height())));
}

float Form1::FitScaleToScreen(float factor) const {
  // The width the layout gives the window at a factor, tried on a copy of the table.
  const auto widthAt = [this](float f) {
    numberdeck::FreeCellTable probe = state_.table;
    probe.ArrangeCards(f);
    return probe.TableWidth() + kWidthBesideTable;
  };
  const int available = ScreenArea().width();
  // Rounding may leave the first guess a little wide; a few steps settle it.
  for (int tries = 0; tries < 8 && factor > kMinCardScale; ++tries) {
    const int width = widthAt(factor);
    if (width <= available) break;
    factor = std::max(kMinCardScale, factor * static_cast<float>(available) / static_cast<float>(width) * 0.999f);
  }
  return factor;
}

numberdeck::Form6* Form1::OptionsForm() {
  // Made on first use rather than at start-up, which it would slow down: as it is made it fills its
  // scheme list from the program folder's "all.col" and its font list from the installed fonts.
  if (!options_) options_ = new Form6(state_.ctx, *this, this);
  return options_;
}

std::string Form1::CfgPath() const { return state_.ctx.AppPath + CfgFileName(state_.ProductFile); }

void Form1::ReadcfgFile() {
  state_.settings = ReadcfgOrDefaults(CfgPath(), [this](const std::string& p, const std::string& t) { return Ask(p, t); });
  state_.ctx.SoundOn = state_.settings.SoundOn;
}

bool Form1::SavecfgFile() {
  state_.settings.SoundOn = state_.ctx.SoundOn;
  return SavecfgOrReport(CfgPath(), state_.settings, [this](const std::string& p, const std::string& t) { return Ask(p, t); });
}

void Form1::LoadColorScheme(const std::string& key) {
  numberdeck::LoadColorScheme(state_.ctx, state_.settings.SchemeName, key,
                              [this](const std::string& p, const std::string& t) { return Ask(p, t); });
  appliedColors_ = state_.ctx.SchemeColors;
}

void Form1::ApplyColors() {
  common::ProgramContext& ctx = state_.ctx;
  ctx.SchemePanelIndex = platform::kSchemePanelRow;
  const platform::Color background = ctx.SchemeColors[platform::kSchemeBackgroundRow];
  const platform::Color panel = ctx.SchemeColors[ctx.SchemePanelIndex];
  Score1->SetBackColor(background);
  PaintBackground(this, background);
  PaintBackground(Picture2, background);
  for (common::BoxControl* b : Buttons()) b->SetBackColor(panel);
  for (int m = kCards; m < kLabels; ++m) cardy[m]->SetBackColor(panel);
  cardy[0]->SetBackColor(state_.settings.SuitColor[0]);
  PaintBackground(Spacer, panel);
  if (!colorscheme::IsDefaultSchemeName(state_.settings.SchemeName)) {
    common::SetMenuColor(this, ctx.SchemeColors[platform::kSchemeLighterRow]);
  }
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
  FreeCellTable& t = state_.table;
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
  ActivityScope scope(activity_, Activity::Dealing);
  common::LockUpdate(state_.ctx, Picture2, true);
  PlayOutcome(state_.table.DealCards(state_.ctx.random));
  common::LockUpdate(state_.ctx, Picture2, false);
  platform::SetMousePointer(platform::kDefaultPointer);
}

// --- Layout ---------------------------------------------------------------------------------------

void Form1::ArrangeCards(float factor) {
  ActivityScope scope(activity_, Activity::Dealing);
  factor = ClampCardScale(state_.table, factor, kMinCardScale);
  FreeCellTable& t = state_.table;
  t.ArrangeCards(factor);

  LayOutWindow();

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
  // -1 while a layout changes the window itself.
  if (LayoutWidth_ <= 0) return;
  resizeRatio_ = static_cast<float>(WidthTwips()) / static_cast<float>(LayoutWidth_);
  Timer3->start();
}

void Form1::Timer3_Timer() {
  // A re-layout moves every card; while a drag, a slide or a question is under way it waits for
  // the next tick.
  if (activity_ != Activity::Idle) return;
  ArrangeCards(resizeRatio_);
  Timer3->stop();
  LayoutWidth_ = WidthTwips();
}

}  // namespace quandrel
