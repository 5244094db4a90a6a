// The main window: construction, start-up, colours and the layout of the table.

#include "quandrel/ui/form1.h"

#include <QTimer>

#include <algorithm>

#include "common/box_control.h"
#include "common/button_rows.h"
#include "common/module1.h"
#include "common/scores_box.h"
#include "platform/core/units.h"
#include "platform/dialogs.h"
#include "platform/widgets.h"
#include "numberdeck/ui/card_label.h"
#include "numberdeck/ui/indicator_shape.h"
#include "numberdeck/ui/window_support.h"
#include "quandrel/ui/program_icon.h"

namespace quandrel {

using namespace numberdeck;

using platform::TwipsToPixels;

// Lays cardy(0), the indicator and the blink timer out first, because Form_Load sizes the other
// labels and the indicator from them.
Form1::Form1(common::ProgramContext& ctx, QWidget* parent)
    : ScalingTableWindow(ctx, &ProgramIcon, ResizeRatio::Last, parent), state_(ctx) {
  // cardy(0) is the model the others are made after; CreateCards makes cardy(1) to cardy(69).
  cardy[0] = new CardLabel(0, Picture2);
  // CreateCards gives each of the other labels cardy(0)'s width and height, so this size must be
  // set before Form_Load runs.
  cardy[0]->SetSize(kDesignCardWidth, kDesignCardHeight);
  ConnectCard(cardy[0]);

  Shape1 = new IndicatorShape(Picture2);
  // This is only the base size; ArrangeCards scales the indicator's width and height by the layout
  // factor and moves it beside the last free cell.
  Shape1->SetGeometryTwips(0, 0, kDesignShapeSize, kDesignShapeSize);

  Timer1 = new QTimer(this);
  // Timer1_Timer toggles the indicator on each tick and stops after kBlinkTicks ticks, so a blink
  // lasts 5 × 500 ms, which is 2.5 seconds.
  Timer1->setInterval(kBlinkInterval);
  connect(Timer1, &QTimer::timeout, this, &Form1::Timer1_Timer);

  CreateButtons();
  DeclareToShell(state_.DarkColor, [this] { ApplyOwnColors(); });

  // Messages from the table model's stacks appear as an OK-only box titled with the product name.
  state_.table.OnStackMessage = [this](const std::string& message) {
    platform::StandardMsgBox(*state_.ctx.dialogs, this, message, platform::vbOKOnly, state_.ctx.ProductName);
  };

  // The frame is subtracted because resize sets the inside of the window, not its outer size.
  resize(TwipsToPixels(kStartWidth - kFrameWidth), TwipsToPixels(kStartHeight - kFrameHeight));
  Form_Load();
  // Until this first turn of the event loop, LayOutWindow only estimates the rows; from then on it
  // measures the captions and places the buttons.
  Shell().DeferToFirstTurn([this] {
    measureCaptions_ = true;
    LayOutWindow();
  });
}

void Form1::CreateButtons() {
  using Handler = void (Form1::*)(int, int, float, float);
  // Every button gets the same font, size and text colour, and its MouseUp goes to its own
  // handler.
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

  // The design holds one row; the start-up counts the rows its window's width needs.
  buttonRows_ = 1;
}

// The button row layout receives the buttons in this order.
std::vector<common::BoxControl*> Form1::Buttons() const {
  return {cmdnewgame, cmdundo, cmdreset, cmdSaveGame, cmdLoadGame, cmdopts, cmdscore, cmdhelp, cmdabout, cmdexit};
}

int Form1::PictureTopFor(int rows) {
  // This leaves kButtonTop above and below the rows. One row gives 45+360+45 = 450 twips, and two
  // rows give 855, so each extra row adds 405.
  return kButtonTop + rows * kButtonHeight + (rows - 1) * kButtonRowGap + kButtonTop;
}

int Form1::PictureTopAt(int windowWidth) const {
  // This counts the rows for a window width in twips before the window has that width, taking off
  // the frame to get the inside width.
  return PictureTopFor(common::EstimatedRowCount(Buttons(), ButtonLayout(TwipsToPixels(windowWidth - kFrameWidth))));
}

common::ButtonRowLayout Form1::ButtonLayout(int clientWidth) const {
  const int margin = TwipsToPixels(kPictureLeft);
  return {margin,
          TwipsToPixels(kButtonTop),
          std::max(1, clientWidth - 2 * margin),
          TwipsToPixels(kButtonHeight),
          TwipsToPixels(kButtonRowGap),
          TwipsToPixels(kButtonMinWidth),
          kButtonPadding};
}

int Form1::PlaceButtons() {
  const int rowCount = common::PlaceButtonRows(Buttons(), ButtonLayout(width()));
  const int stripHeight = TwipsToPixels(2 * kButtonTop + rowCount * kButtonHeight + (rowCount - 1) * kButtonRowGap);
  // The panel behind the buttons covers the button strip less half the top margin, and lower()
  // keeps it beneath the buttons.
  Spacer->setGeometry(0, 0, width(), stripHeight - TwipsToPixels(kButtonTop) / 2);
  Spacer->lower();
  return rowCount;
}

void Form1::LayOutWindow() {
  const int pictureWidth = state_.table.TableWidth();
  // The table's width is read after the model is arranged, so the window width follows the current
  // scale.
  FitWidthToTable(pictureWidth);
  // The start-up gave the window the height of the rows counted for its width, so that it shows at
  // its final size. Only where the measured captions need more rows than that does the first
  // layout that measures them add the rows to the height; from then on the window keeps the height
  // the user gave it and the table surface takes what the rows leave.
  const int rows = measureCaptions_ ? PlaceButtons() : common::EstimatedRowCount(Buttons(), ButtonLayout(width()));
  if (rows != buttonRows_) {
    // Only the first measured layout grows the window. For example, two measured rows against one
    // counted row add 405 twips to the height.
    if (measureCaptions_ && !startUpLaidOut_) {
      SetHeightTwips(HeightTwips() + (rows - buttonRows_) * (kButtonHeight + kButtonRowGap));
    }
    buttonRows_ = rows;
  }
  if (measureCaptions_) startUpLaidOut_ = true;
  PlaceTableSurface(pictureWidth, PictureTop());
}

// --- Start-up -------------------------------------------------------------------------------------

void Form1::Form_Load() {
  common::ProgramContext& ctx = state_.ctx;
  FreeCellTable& t = state_.table;

  // AnimSteps is set before any deal so that later moves slide in four steps.
  t.AnimSteps = 4;
  ctx.SoundOn = ctx.TrueValue;

  TakeDesignGeometry();
  BlinkCount_ = kBlinkTicks;

  const platform::Color face = platform::SystemColorValue(platform::kButtonFace);
  common::GiveMessageBoxItsLook(MsgForm, face, face, platform::QBColor(0), ctx.ProductName);

  // The configuration and scheme are loaded before the cards exist, so SetUpCard reads the loaded
  // suit colours and font.
  ReadcfgFile();
  Shell().LoadScheme();

  CreateCards();
  NewDeal();
  // The colours give cardy(0) its suit colour themselves.
  Shell().ApplyScheme();

  t.SetStackPositions();
  // The stored scale factor is applied relative to the design table height.
  ArrangeCards(StartUpScale(state_.settings.ScaleFactor, kDesignTableHeight));
}

int Form1::TableWidthAt(float factor) const {
  // A copy is arranged so that probing a factor never moves the cards on the real table.
  FreeCellTable probe = state_.table;
  probe.ArrangeCards(factor);
  return probe.TableWidth();
}

void Form1::ApplyOwnColors() {
  const platform::Color panel = state_.ctx.SchemeColors[platform::kSchemePanelRow];
  for (int m = kCards; m < kLabels; ++m) cardy[m]->SetBackColor(panel);
  cardy[0]->SetBackColor(state_.settings.SuitColor[0]);
  PaintBackground(Spacer, panel);
}

void Form1::CreateCards() {
  for (int i = 1; i < kLabels; ++i) {
    // Labels that already exist are kept, so calling this again creates no duplicates.
    if (cardy[i]) continue;
    cardy[i] = new CardLabel(i, Picture2);
    cardy[i]->SetSize(cardy[0]->Width(), cardy[0]->Height());
    ConnectCard(cardy[i]);
  }
  FreeCellTable& t = state_.table;
  t.CreateCards();
  int number = 0;
  for (int suit = 1; suit <= kSuits; ++suit) {
    // Cards are numbered suit by suit, so card = (suit−1)·kValues + value; Command2_Click relies
    // on the same order.
    for (int value = 0; value < kValues; ++value) SetUpCard(number++, value, suit);
  }
  for (int m = kCards; m < kLabels; ++m) {
    cardy[m]->SetCaption(QString());
    cardy[m]->SetBorderStyle(t.Labels[m].BorderStyle);
    cardy[m]->SetAppearance(t.Labels[m].Appearance);
  }
}

void Form1::SetUpCard(int card, int value, int suit) {
  // An out-of-range card or suit is ignored, and suit 1 takes SuitColor[0].
  if (!IsCard(card) || suit < 1 || suit > kSuits) return;
  state_.table.SetUpCard(card, value, suit);
  CardLabel* label = cardy[card];
  label->SetBackColor(state_.settings.SuitColor[static_cast<std::size_t>(suit - 1)]);
  label->SetForeColor(state_.settings.CardTextColor);
  label->SetFontName(QString::fromStdString(state_.settings.FontName));
  label->SetCaption(QString::number(value));
}

void Form1::NewDeal() { PlayDeal(state_.table.DealCards(state_.ctx.random)); }

// --- Layout ---------------------------------------------------------------------------------------

void Form1::ArrangeCards(float factor) {
  // While Dealing is set, each command handler that checks for Idle returns at once.
  ActivityScope scope(activity_, Activity::Dealing);
  factor = LayoutScale(factor);
  FreeCellTable& t = state_.table;
  t.ArrangeCards(factor);

  LayOutWindow();

  const double shapeWidth = Shape1->Width() * factor;
  const double shapeHeight = Shape1->Height() * factor;
  const Label& lastCell = t.Labels[kFirstCellMarker + kCells - 1];
  // The indicator sits a quarter card width past the last free cell's right edge and is centred on
  // the card's height.
  Shape1->SetGeometryTwips(lastCell.Left + t.CardWidth * 1.25, lastCell.Top + (t.CardHeight - shapeHeight) / 2,
                           shapeWidth, shapeHeight);
  Shape1->hide();
  // Any blink in progress is stopped because the cards have just moved; the next Blink restarts
  // the count.
  Timer1->stop();

  ShowAllLabels();
}

}  // namespace quandrel
