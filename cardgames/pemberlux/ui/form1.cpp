// The main window: construction, start-up, colours and the layout of the table.

#include "pemberlux/ui/form1.h"

#include <QFrame>

#include <algorithm>

#include "common/box_control.h"
#include "common/module1.h"
#include "common/scores_box.h"
#include "numberdeck/ui/card_label.h"
#include "numberdeck/ui/window_support.h"
#include "platform/core/units.h"
#include "platform/dialogs.h"
#include "platform/widgets.h"
#include "pemberlux/ui/button_pictures.h"

namespace pemberlux {

using namespace numberdeck;

using platform::TwipsToPixels;

Form1::Form1(common::ProgramContext& ctx, QWidget* parent)
    : ScalingTableWindow(ctx, &ProgramIcon, ResizeRatio::First, parent), state_(ctx) {
  Picture1 = new QFrame(this);
  Picture1->setObjectName("Picture1");

  // cardy(0) is the model the others are made after.
  cardy[0] = new CardLabel(0, Picture2);
  cardy[0]->SetSize(kDesignCardWidth, kDesignCardHeight);

  CreateButtons();
  DeclareToShell(state_.DarkColor, [this] { ApplyOwnColors(); });

  state_.table.OnStackMessage = [this](const std::string& message) {
    platform::StandardMsgBox(*state_.ctx.dialogs, this, message, platform::vbOKOnly, state_.ctx.ProductName);
  };

  resize(TwipsToPixels(kStartWidth - kFrameWidth), TwipsToPixels(kStartHeight - kFrameHeight));
  // The pictures draw text, which starts the font system: they wait for the first turn, which
  // painting waits for too, so the first frame shows them all the same. They come first among
  // the steps, so a question there has them behind it.
  Shell().DeferToFirstTurn([this] { DrawButtonPictures(); });
  Form_Load();
}

void Form1::CreateButtons() {
  using Handler = void (Form1::*)(int, int, float, float);
  const int size = TwipsToPixels(kButtonSize);
  const auto make = [this, size](const char* name, const char* caption, Command picture, Handler handler) {
    auto* b = new common::BoxControl(this);
    b->setObjectName(name);
    // The face shows the picture; the caption names the command where the pointer rests.
    b->setToolTip(QString::fromLatin1(caption));
    b->setAccessibleName(QString::fromLatin1(caption));
    b->resize(size, size);
    connect(b, &common::BoxControl::MouseUp, this, handler);
    pictures_.emplace_back(b, picture);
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
  // The layout never narrows the window below the row; this stops the border there too.
  setMinimumWidth(TwipsToPixels(MinimumLayoutWidth() - kFrameWidth));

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
}

void Form1::DrawButtonPictures() {
  const int size = TwipsToPixels(kButtonSize) - 6;
  for (const auto& [button, picture] : pictures_) button->SetPicture(CommandPicture(picture, size));
}

std::vector<common::BoxControl*> Form1::Buttons() const {
  return {cmdLoadGame, cmdSaveGame, cmdscore, cmdopts, cmdnewgame, cmdreset, cmdabout, cmdhelp, cmdexit, cmdundo};
}

int Form1::MinimumLayoutWidth() const {
  return 2 * kButtonLeft + static_cast<int>(Buttons().size()) * kButtonSize + kFrameWidth;
}

// --- Start-up -------------------------------------------------------------------------------------

void Form1::Form_Load() {
  common::ProgramContext& ctx = state_.ctx;
  KlondikeTable& t = state_.table;

  // A framed, sunken panel round the table surface.
  Picture1->setFrameShape(QFrame::Panel);
  Picture1->setFrameShadow(QFrame::Sunken);
  Picture1->setLineWidth(1);

  t.AnimSteps = 10;
  ctx.SoundOn = ctx.TrueValue;

  TakeDesignGeometry();

  // The message box takes the colours of a list box until the scheme is applied.
  const platform::Color window = platform::SystemColorValue(platform::kWindow);
  common::GiveMessageBoxItsLook(MsgForm, window, window, platform::QBColor(0), ctx.ProductName);

  ReadcfgFile();
  Shell().LoadScheme();

  Spacer->hide();

  Shell().ApplyScheme();
  CreateCards();
  NewDeal();
  t.SetStackPositions();
  ArrangeCards(StartUpScale(state_.settings.ScaleFactor, kDesignTableHeight));
  PlayOutcome(t.StockForward());
  // Writing the deal in play waits until the window is on the screen; nothing reads it before a
  // command does.
  Shell().DeferToFirstTurn([this] { SaveCardOrder(DealOrderPath()); });
}

void Form1::ApplyOwnColors() {
  const platform::Color panel = state_.ctx.SchemeColors[platform::kSchemePanelRow];
  for (common::BoxControl* b : NextCard) b->SetBackColor(panel);
  PaintBackground(Spacer, panel);
}

void Form1::CreateCards() {
  for (int i = 0; i < kLabels; ++i) {
    if (!cardy[static_cast<std::size_t>(i)]) {
      cardy[static_cast<std::size_t>(i)] = new CardLabel(i, Picture2);
      cardy[static_cast<std::size_t>(i)]->SetSize(cardy[0]->Width(), cardy[0]->Height());
    }
    ConnectCard(cardy[static_cast<std::size_t>(i)]);
    PaintLabel(i);
  }
}

void Form1::NewDeal() { PlayDeal(state_.table.DealCards(state_.ctx.random)); }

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
  ScalingTableWindow::ShowLabel(index);
  PaintLabel(index);
}

void Form1::ShowAllLabels() {
  ScalingTableWindow::ShowAllLabels();
  // The stock buttons lie on the table surface with the cards, in front of them and behind the
  // score box.
  for (common::BoxControl* b : NextCard) b->raise();
  KeepOverlaysInFront();
}

void Form1::ArrangeCards(float factor) {
  ActivityScope scope(activity_, Activity::Dealing);
  KlondikeTable& t = state_.table;
  t.ArrangeCards(LayoutScale(factor));

  const int pictureWidth = t.TableWidth();
  FitWidthToTable(pictureWidth);
  PlaceTableSurface(pictureWidth, kPictureTop);
  Picture1->setGeometry(Picture2->geometry().adjusted(-2, -2, 2, 2));
  Picture1->lower();

  PlaceNextCardButtons();
  ShowAllLabels();
}

int Form1::TableWidthAt(float factor) const {
  KlondikeTable probe = state_.table;
  probe.ArrangeCards(factor);
  return probe.TableWidth();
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

}  // namespace pemberlux
