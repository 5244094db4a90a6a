// The main window: construction, start-up, colours and the layout of the table.

#include "ui/form1.h"

#include <QCoreApplication>
#include <QFrame>
#include <QIcon>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>

#include <algorithm>

#include "common/box_control.h"
#include "common/fn_dialog.h"
#include "common/module1.h"
#include "common/scores_box.h"
#include "numberdeck/ui/card_label.h"
#include "numberdeck/ui/window_support.h"
#include "platform/core/units.h"
#include "platform/dialogs.h"
#include "platform/widgets.h"
#include "ui/button_pictures.h"

namespace pemberlux {

using namespace numberdeck;

using platform::TwipsToPixels;

Form1::Form1(common::ProgramContext& ctx, QWidget* parent) : QWidget(parent), MsgForm(ctx, this), state_(ctx) {
  setWindowTitle(QString::fromStdString(ctx.ProductName));
  setWindowIcon(QIcon(ProgramIcon()));
  quit_ = [] { QCoreApplication::exit(0); };

  Picture1 = new QFrame(this);
  Picture1->setObjectName("Picture1");
  Picture2 = new QWidget(this);
  Picture2->setObjectName("Picture2");
  Picture2->setGeometry(TwipsToPixels(kPictureLeft), TwipsToPixels(kPictureTop), 1, 1);

  // cardy(0) is the model the others are made after.
  cardy[0] = new CardLabel(0, Picture2);
  cardy[0]->SetSize(kDesignCardWidth, kDesignCardHeight);

  Score1 = new common::ScoresBox(ctx, Picture2);
  Score1->resize(TwipsToPixels(common::ScoresBox::kWidthTwips), TwipsToPixels(common::ScoresBox::kHeightTwips));
  connect(Score1, &common::ScoresBox::MouseUp, this, &Form1::Score1_MouseUp);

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
  Form_Load();
}

Form1::~Form1() { platform::SetMousePointer(platform::kDefaultPointer); }

void Form1::CreateButtons() {
  Spacer = new QWidget(this);
  Spacer->setObjectName("Spacer");

  using Handler = void (Form1::*)(int, int, float, float);
  const int size = TwipsToPixels(kButtonSize);
  const auto make = [this, size](const char* name, const char* caption, Command picture, Handler handler) {
    auto* b = new common::BoxControl(this);
    b->setObjectName(name);
    // The face shows the picture; the caption names the command where the pointer rests.
    b->setToolTip(QString::fromLatin1(caption));
    b->setAccessibleName(QString::fromLatin1(caption));
    b->resize(size, size);
    b->SetPicture(CommandPicture(picture, size - 6));
    connect(b, &common::BoxControl::MouseUp, this, handler);
    return b;
  };
  cmdLoadGame = make("cmdLoadGame", "Load Saved Game", Command::LoadGame, &Form1::cmdLoadGame_MouseUp);
  cmdSaveGame = make("cmdSaveGame", "Save Game", Command::SaveGame, &Form1::cmdSaveGame_MouseUp);
  cmdscore = make("cmdscore", "Scores", Command::Scores, &Form1::cmdscore_MouseUp);
  cmdopts = make("cmdopts", "Options", Command::Options, &Form1::cmdopts_MouseUp);
  cmdnewgame = make("cmdnewgame", "New Game", Command::NewGame, &Form1::cmdnewgame_MouseUp);
  cmdreset = make("cmdreset", "Restore current game", Command::Restore, &Form1::cmdreset_MouseUp);
  cmdabout = make("cmdabout", "About", Command::About, &Form1::cmdabout_MouseUp);
  cmdhelp = make("cmdhelp", "Help", Command::Help, &Form1::cmdhelp_MouseUp);
  cmdexit = make("cmdexit", "Exit", Command::Exit, &Form1::cmdexit_MouseUp);
  cmdundo = make("cmdundo", "Undo", Command::Undo, &Form1::cmdundo_MouseUp);
  int left = kButtonLeft;
  for (common::BoxControl* b : Buttons()) {
    b->move(TwipsToPixels(left), TwipsToPixels(kButtonTop));
    left += kButtonSize;
  }

  for (int i = 0; i < 2; ++i) {
    auto* b = new common::BoxControl(Picture2);
    b->setObjectName(i == 0 ? "NextCard0" : "NextCard1");
    b->SetIndex(i);
    b->SetFont(QFont(QStringLiteral("Arial")));
    b->SetFontBold(true);
    b->SetCaption(i == 0 ? QStringLiteral("<") : QStringLiteral(">"));
    connect(b, &common::BoxControl::MouseUp, this, [this, i](int, int, float, float) { NextCard_MouseUp(i); });
    NextCard[static_cast<std::size_t>(i)] = b;
  }

  Command2 = new QPushButton(QStringLiteral("Command2Trigger"), this);
  Command2->setObjectName("Command2");
  Command2->hide();
  connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);

  gf1 = new common::FNDialog(state_.ctx, this);
  gf1->setObjectName("gf1");
  gf1->hide();
}

std::vector<common::BoxControl*> Form1::Buttons() const {
  return {cmdLoadGame, cmdSaveGame, cmdscore, cmdopts, cmdnewgame, cmdreset, cmdabout, cmdhelp, cmdexit, cmdundo};
}

// --- Window size ----------------------------------------------------------------------------------

int Form1::WidthTwips() const { return static_cast<int>(platform::PixelsToTwips(width())) + kFrameWidth; }

int Form1::HeightTwips() const { return static_cast<int>(platform::PixelsToTwips(height())) + kFrameHeight; }

void Form1::SetWidthTwips(int width) { resize(std::max(1, TwipsToPixels(width - kFrameWidth)), height()); }

void Form1::SetHeightTwips(int height) { resize(width(), std::max(1, TwipsToPixels(height - kFrameHeight))); }

// --- Start-up -------------------------------------------------------------------------------------

void Form1::Form_Load() {
  common::ProgramContext& ctx = state_.ctx;
  KlondikeTable& t = state_.table;

  // A framed, sunken panel round the table surface.
  Picture1->setFrameShape(QFrame::Panel);
  Picture1->setFrameShadow(QFrame::Sunken);
  Picture1->setLineWidth(1);
  Score1->hide();

  ctx.TrueValue = 1;
  ctx.FalseValue = 0;
  t.AnimSteps = 10;
  ctx.SoundOn = ctx.TrueValue;

  t.CardWidth = cardy[0]->Width();
  t.CardHeight = cardy[0]->Height();
  t.BaseCardWidth = t.CardWidth;
  LayoutWidth_ = WidthTwips();

  if (!ctx.AppPath.empty() && ctx.AppPath.back() != '/') ctx.AppPath += '/';

  // The message box takes the colours of a list box until the scheme is applied.
  GiveMessageBoxItsLook(MsgForm, platform::SystemColorValue(platform::kWindow), ctx.ProductName);

  // The options window fills its scheme list from "all.col" and its font list as it is made.
  if (!options_) options_ = new Form6(ctx, *this, this);

  ReadcfgFile();
  LoadColorScheme(state_.settings.SchemeName);

  PixelTwipsX = platform::kTwipsPerPixel;
  PixelTwipsY = platform::kTwipsPerPixel;
  Spacer->hide();

  t.OriginLeft = 40;
  t.OriginTop = 100;
  t.RowStep = 375;
  t.ColumnGap = 75;

  ApplyColors();
  CreateCards();
  NewDeal();
  t.SetStackPositions();
  ArrangeCards(state_.settings.ScaleFactor);
  PlayOutcome(t.StockForward());
  SaveCardOrder(DealOrderPath());
}

std::string Form1::CfgPath() const { return state_.ctx.AppPath + CfgFileName("pemberlux"); }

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
  ctx.SchemePanelIndex = 4;
  const platform::Color background = ctx.SchemeColors[2];
  const platform::Color panel = ctx.SchemeColors[static_cast<std::size_t>(ctx.SchemePanelIndex)];
  Score1->SetBackColor(background);
  PaintBackground(this, background);
  PaintBackground(Picture2, background);
  for (common::BoxControl* b : Buttons()) b->SetBackColor(panel);
  for (common::BoxControl* b : NextCard) b->SetBackColor(panel);
  PaintBackground(Spacer, panel);
  if (!colorscheme::IsDefaultSchemeName(state_.settings.SchemeName)) common::SetMenuColor(this, ctx.SchemeColors[3]);
  MsgForm.SetBackColor(background);
  MsgForm.SetFillColor(panel);
  MsgForm.SetForeColor(state_.DarkColor);
}

void Form1::CreateCards() {
  for (int i = 0; i < kLabels; ++i) {
    if (!cardy[static_cast<std::size_t>(i)]) {
      cardy[static_cast<std::size_t>(i)] = new CardLabel(i, Picture2);
      cardy[static_cast<std::size_t>(i)]->SetSize(cardy[0]->Width(), cardy[0]->Height());
    }
    CardLabel* label = cardy[static_cast<std::size_t>(i)];
    connect(label, &CardLabel::MouseDown, this, &Form1::cardy_MouseDown, Qt::UniqueConnection);
    connect(label, &CardLabel::MouseMove, this, &Form1::cardy_MouseMove, Qt::UniqueConnection);
    connect(label, &CardLabel::MouseUp, this, &Form1::cardy_MouseUp, Qt::UniqueConnection);
    PaintLabel(i);
  }
}

void Form1::NewDeal() {
  ActivityScope scope(activity_, Activity::Dealing);
  common::LockUpdate(state_.ctx, Picture2, true);
  PlayOutcome(state_.table.DealCards(state_.ctx.random));
  common::LockUpdate(state_.ctx, Picture2, false);
  platform::SetMousePointer(platform::kDefaultPointer);
}

// --- Faces and layout -----------------------------------------------------------------------------

void Form1::PaintLabel(int index) {
  const KlondikeTable& t = state_.table;
  const CfgSettings& s = state_.settings;
  CardLabel* label = cardy[static_cast<std::size_t>(index)];
  if (IsCard(index) && t.FaceUp[static_cast<std::size_t>(index)]) {
    const std::string suit = t.CardSuit(index);
    const std::size_t suitIndex = std::string(kSuitLetters).find(suit);
    label->SetBackColor(s.SuitColor[suitIndex < s.SuitColor.size() ? suitIndex : 0]);
    label->SetForeColor(s.CardTextColor);
    label->SetFontName(QString::fromStdString(s.FontName));
    label->SetCaption(QString::number(t.CardValue(index)));
    return;
  }
  label->SetBackColor(state_.ctx.SchemeColors[static_cast<std::size_t>(state_.ctx.SchemePanelIndex)]);
  // The stock marker's "..." and "X" stand on the light panel colour, where the card text colour
  // (white by default) would not show.
  label->SetForeColor(state_.DarkColor);
  label->SetFontName(QString::fromStdString(s.FontName));
  label->SetCaption(index == KlondikeTable::kStockMarker ? QString::fromStdString(t.StockCaption) : QString());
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
  PaintLabel(index);
  label->setVisible(l.Visible);
}

void Form1::ShowAllLabels() {
  for (int i = 0; i < kLabels; ++i) ShowLabel(i);
  for (int i : state_.table.DrawingOrder()) cardy[static_cast<std::size_t>(i)]->raise();
  for (common::BoxControl* b : NextCard) b->raise();
  if (!Score1->isHidden()) Score1->raise();
}

void Form1::ArrangeCards(float factor) {
  ActivityScope scope(activity_, Activity::Dealing);
  KlondikeTable& t = state_.table;
  t.ArrangeCards(ClampCardScale(t, factor, kMinCardScale));

  const int pictureWidth = t.TableWidth();
  LayoutWidth_ = -1;
  SetWidthTwips(pictureWidth + kWidthBesideTable);
  const int pictureHeight = std::max(0, HeightTwips() - kPictureTop - kHeightBesideTable);
  Picture2->setGeometry(TwipsToPixels(kPictureLeft), TwipsToPixels(kPictureTop), TwipsToPixels(pictureWidth),
                        TwipsToPixels(pictureHeight));
  Picture1->setGeometry(Picture2->geometry().adjusted(-2, -2, 2, 2));
  Picture1->lower();
  LayoutWidth_ = WidthTwips();

  PlaceNextCardButtons();
  ShowAllLabels();
}

void Form1::PlaceNextCardButtons() {
  const KlondikeTable& t = state_.table;
  const int size = t.CardWidth / 2;
  const int top = t.StackTop[KlondikeTable::kStock] + t.CardHeight / 4;
  int left = t.StackLeft[KlondikeTable::kStock] + t.CardWidth;
  for (common::BoxControl* b : NextCard) {
    b->setGeometry(TwipsToPixels(left), TwipsToPixels(top), std::max(1, TwipsToPixels(size)),
                   std::max(1, TwipsToPixels(size)));
    b->SetFontSize(std::max(1.0f, static_cast<float>(t.CardFontSize) * 0.7f));
    b->show();
    left += size;
  }
}

void Form1::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Form_Resize();
}

void Form1::Form_Resize() {
  // -1 while a layout changes the window itself.
  if (LayoutWidth_ <= 0) return;
  // The first ratio of a stream of resize events is the one the next tick lays out with.
  if (Timer3->isActive()) return;
  resizeRatio_ = static_cast<float>(WidthTwips()) / static_cast<float>(LayoutWidth_);
  Timer3->start();
}

void Form1::Timer3_Timer() {
  // A re-layout moves every card; while a drag, a slide or a question is under way it waits.
  if (activity_ != Activity::Idle) return;
  Timer3->stop();
  ArrangeCards(resizeRatio_);
  LayoutWidth_ = WidthTwips();
}

}  // namespace pemberlux
