// The main window: construction, start-up, the configuration file, colours and the card surfaces.

#include "sabrevin/ui/form1.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>


#include "cardfaces/card_settings.h"
#include "cardtable/card_finder.h"
#include "common/box_control.h"
#include "common/module1.h"
#include "common/scores_box.h"
#include "numberdeck/ui/window_support.h"
#include "platform/core/units.h"
#include "platform/picture_file.h"
#include "platform/widgets.h"
#include "sabrevin/faces/sabrevin_face.h"
#include "sabrevin/ui/face_card.h"
#include "sabrevin/ui/options_panel.h"
#include "sabrevin/ui/program_icon.h"

namespace sabrevin {

using namespace numberdeck;
using platform::TwipsToPixels;

Form1::Form1(common::ProgramContext& ctx, QWidget* parent)
    : TableWindow(ctx, &ProgramIcon, parent), state_(ctx) {
  // Cardy(0) is the model the others are made after; CreateCards makes 1 to 69.
  Cardy[0] = new FaceCard(0, Picture2);
  Cardy[0]->SetSize(cardfaces::kCardWidth, cardfaces::kCardHeight);

  // The legend's numbers and colours come with the faces (PaintLegend).
  for (int k = 0; k < kCards; ++k) {
    auto* label = new CardLabel(k, Picture2);
    label->setObjectName(QStringLiteral("Locx%1").arg(k));
    label->SetGeometryTwips(kLegendWidth * k, kLegendTop, kLegendWidth, kLegendHeight);
    label->SetBorderStyle(CardLabel::kNoBorder);
    label->SetFontSize(9);
    label->show();
    connect(label, &CardLabel::MouseUp, this, &Form1::Locx_MouseUp);
    Locx[static_cast<std::size_t>(k)] = label;
  }

  CreateButtons();
  Shell().KeepSettings(
      common::SettingsFile<SabrevinCfg>{.name = kCfgFileName, .layout = &CfgFile(), .record = &state_.cfg});
  Shell().DeclareExit({.save = [this] { SavecfgFile(); }});
  UseScheme(state_.cfg.SchemeName, {cmdnewgame, CmdReset, cmdundo}, state_.DarkColor, {});
  // The window is first laid out for a bar of the usual height: the bar is made and measured on the
  // first turn of the event loop, and the window laid out again only where it differs.
  LayOutWindow(common::kMenuBarStartHeight);
  Form_Load();
  DeferStartUpSteps();
}

void Form1::CreateMenu() {
  MenuBar = new QMenuBar(this);
  mnumain = MenuBar->addMenu(QString::fromStdString(state_.ctx.ProductName));
  const auto item = [this](const char* caption, void (Form1::*handler)()) {
    QAction* action = mnumain->addAction(QString::fromLatin1(caption));
    connect(action, &QAction::triggered, this, handler);
    return action;
  };
  mnuoptions = item("Options", &Form1::mnuoptions_Click);
  mnumain->addSeparator();
  mnusave = item("Save Game", &Form1::mnusave_Click);
  mnurestore = item("Restore Saved Game", &Form1::mnurestore_Click);
  mnumain->addSeparator();
  mnuscores = item("Show Scores", &Form1::mnuscores_Click);
  mnuprint = item("Print Cards", &Form1::mnuprint_Click);
  mnumain->addSeparator();
  mnuhelp = item("Help", &Form1::mnuhelp_Click);
  mnuabout = item("About", &Form1::mnuabout_Click);
  mnumain->addSeparator();
  mnuexit = item("Exit", &Form1::mnuexit_Click);
}

void Form1::CreateButtons() {
  using Handler = void (Form1::*)(int, int, float, float);
  const auto make = [&](const char* name, const char* caption, Handler handler) {
    auto* b = new common::BoxControl(this);
    b->setObjectName(name);
    b->SetFont(QFont(QStringLiteral("Arial")));
    b->SetFontSize(8.0f);
    b->SetForeColor(platform::QBColor(0));
    b->SetCaption(QString::fromLatin1(caption));
    connect(b, &common::BoxControl::MouseUp, this, handler);
    return b;
  };
  cmdnewgame = make("cmdnewgame", "New Game", &Form1::cmdnewgame_MouseUp);
  CmdReset = make("CmdReset", "Reset", &Form1::CmdReset_MouseUp);
  cmdundo = make("cmdundo", "Undo", &Form1::cmdundo_MouseUp);
}

void Form1::LayOutWindow(int menuHeight) {
  Picture2->setGeometry(0, menuHeight, TwipsToPixels(kTableWidth), TwipsToPixels(kTableHeight));
  int left = kButtonGap;
  const int top = Picture2->geometry().bottom() + 1 + TwipsToPixels(kButtonGap);
  for (common::BoxControl* b : {cmdnewgame, CmdReset, cmdundo}) {
    b->setGeometry(TwipsToPixels(left), top, TwipsToPixels(kButtonWidth), TwipsToPixels(kButtonHeight));
    left += kButtonWidth + kButtonGap;
  }
  resize(TwipsToPixels(kTableWidth), menuHeight + TwipsToPixels(kTableHeight + 2 * kButtonGap + kButtonHeight));
}

// --- Start-up -------------------------------------------------------------------------------------

void Form1::Form_Load() {
  common::ProgramContext& ctx = state_.ctx;
  SabrevinTable& t = state_.table;
  // This program plays no sounds.
  ctx.SoundOn = ctx.FalseValue;
  SabrevinCfg& cfg = state_.cfg;
  cfg.PictureOn = 1;
  cfg.CardStyle = faces::SabrevinCardSettings::kStartUpStyle;
  t.AnimSteps = 4;
  state_.CardText.clear();
  cfg.PictureMargin = 5;
  t.CardWidth = Cardy[0]->Width();
  t.CardHeight = Cardy[0]->Height();
  cfg.RoundedOn = 1;
  cfg.BarStyle = faces::SabrevinCardSettings::kRectangle;
  cfg.CornerRadius = cardfaces::ComputeCornerRadius(cfg.RoundedOn, t.CardWidth);

  common::GiveMessageBoxItsLook(MsgForm, platform::QBColor(10), platform::QBColor(2), platform::QBColor(15),
                                ctx.ProductName);
  // This program's questions come up in the middle of the screen, wherever the table stands.
  MsgForm.SetCentredOnScreen(true);

  state_.DarkColor = platform::RGB(28, 28, 28);
  cfg.CardBackColor = platform::RGB(220, 220, 220);
  cfg.FontName = "arial narrow";

  ReadcfgFile();
  Shell().LoadScheme();
  Shell().ApplyScheme();
  // The radius follows the switch, whatever the file held.
  cfg.CornerRadius = cardfaces::ComputeCornerRadius(cfg.RoundedOn, t.CardWidth);
  t.AnimSteps = cfg.AnimSteps;
  CreateCards();
  Spacer->hide();
  NewDeal();
}

void Form1::DeferStartUpSteps() {
  // A menu bar loads every image plugin as it is made (for the icon of its overflow button) and
  // starts the font system wherever it is shown or measured; the picture and the faces are the
  // slowest part of the start. They all wait until the window is on the screen: it paints nothing
  // until they are done, so the first frame shows the menu, the cards and the final layout.
  Shell().DeferToFirstTurn([this] {
    CreateMenu();
    const int barHeight = MenuBar->sizeHint().height();
    // Across the window's whole width, so that its colour is the bar's, not the window's beside it.
    MenuBar->setGeometry(0, 0, width(), barHeight);
    MenuBar->show();
    if (barHeight != Picture2->y()) LayOutWindow(barHeight);
    // The menu takes the scheme's colour that the window took before the bar was there.
    Shell().ApplyScheme();
  });
  Shell().DeferToFirstTurn([this] {
    LoadCardPicture();
    DrawFaces();
  });
}

void Form1::ReadcfgFile() {
  Shell().ReadSettings();
  SabrevinCfg& cfg = state_.cfg;
  if (cfg.PictureOn == state_.ctx.TrueValue && !common::FileExists(cfg.CardPicturePath)) {
    Ask(PictureNotFoundMessage(cfg.CardPicturePath), "vbok+vbcritical");
    cfg.CardPicturePath.clear();
    cfg.PictureOn = state_.ctx.FalseValue;
  }
}

bool Form1::SavecfgFile() {
  state_.cfg.AnimSteps = state_.table.AnimSteps;
  return Shell().SaveSettings();
}

void Form1::LoadCardPicture() {
  SabrevinCfg& cfg = state_.cfg;
  if (cfg.PictureOn != state_.ctx.TrueValue) return;
  const QImage picture = platform::ReadPicture(cfg.CardPicturePath);
  if (!picture.isNull()) {
    state_.Picture1 = picture;
    return;
  }
  // A picture that cannot be read would fail again at every start: it is switched off, as a
  // missing one is.
  Ask(PictureNotFoundMessage(cfg.CardPicturePath), "vbok+vbcritical");
  cfg.CardPicturePath.clear();
  cfg.PictureOn = state_.ctx.FalseValue;
}

void Form1::CreateCards() {
  for (int i = 1; i < kLabels; ++i) {
    if (Cardy[static_cast<std::size_t>(i)]) continue;
    auto* card = new FaceCard(i, Picture2);
    card->SetSize(Cardy[0]->Width(), Cardy[0]->Height());
    Cardy[static_cast<std::size_t>(i)] = card;
  }
  for (FaceCard* card : Cardy) {
    ConnectCard(card);
    connect(card, &FaceCard::DblClick, this, &Form1::Cardy_DblClick, Qt::UniqueConnection);
  }
  for (int c = 0; c < kCards; ++c) Cardy[static_cast<std::size_t>(c)]->SetBorderStyle(CardLabel::kNoBorder);
  for (int m = kCards; m < kLabels; ++m) {
    Cardy[static_cast<std::size_t>(m)]->SetCaption(QString());
    Cardy[static_cast<std::size_t>(m)]->SetBorderStyle(CardLabel::kSingleBorder);
    Cardy[static_cast<std::size_t>(m)]->SetAppearance(CardLabel::kRaised);
  }
}

void Form1::DrawFaces() {
  common::ProgramContext& ctx = state_.ctx;
  // A clear face shows the table, and the fixed background follows the table while it does.
  if (state_.cfg.CardStyle == faces::SabrevinCardSettings::kClearBackground) state_.cfg.CardBackColor = ctx.SchemeColors[2];
  faces_.Refresh(state_.CardSettings());
  for (int n = 0; n < kCards; ++n) Cardy[static_cast<std::size_t>(n)]->SetFace(faces_.Face(n));
  const platform::Color background = ctx.SchemeColors[2];
  const platform::Color panel = ctx.SchemeColors[static_cast<std::size_t>(ctx.SchemePanelIndex)];
  for (int m = kCards; m < kLabels; ++m) {
    const bool foundation = m >= kFirstFoundationMarker && m < kFirstColumnMarker;
    Cardy[static_cast<std::size_t>(m)]->SetBackColor(foundation ? panel : background);
  }
  PaintBackground(Spacer, background);
  PaintLegend();
}

void Form1::PaintLegend() {
  for (int k = 0; k < kCards; ++k) {
    CardLabel* label = Locx[static_cast<std::size_t>(k)];
    label->SetForeColor(platform::QBColor(15));
    label->SetBackColor(state_.cfg.SuitColor[static_cast<std::size_t>(k / kValues)]);
    label->SetCaption(QString::number(k % kValues));
  }
}

void Form1::Locx_MouseUp(int Index, int /*Button*/, int /*Shift*/, QPoint /*global*/) {
  if (!IsCard(Index)) return;
  const SabrevinTable& t = state_.table;
  // The cards lying over the found one in its column stay over the marker; on a foundation the
  // marker lies in front, or the cards above would hide it.
  std::vector<QWidget*> above;
  const int pile = t.CardStack[static_cast<std::size_t>(Index)];
  if (pile >= 0 && pile < kFirstFoundation) {
    const auto& items = t.Stacks[static_cast<std::size_t>(pile)].Items();
    bool over = false;
    for (const std::string& item : items) {
      const int c = std::stoi(item);
      if (over) above.push_back(Cardy[static_cast<std::size_t>(c)]);
      over = over || c == Index;
    }
  }
  const FaceCard* card = Cardy[static_cast<std::size_t>(Index)];
  if (!Finder) MakeFinder();
  Finder->Mark(QRect(card->pos(), QSize(TwipsToPixels(kBlockWidth), TwipsToPixels(kBlockHeight))), above);
}

void Form1::MakeFinder() {
  QPixmap back(TwipsToPixels(kBlockWidth), TwipsToPixels(kBlockHeight));
  {
    QPainter painter(&back);
    cardfaces::TwipsCanvas canvas(painter, QSizeF(cardfaces::kScreenPixelTwips, cardfaces::kScreenPixelTwips));
    faces::DrawCardBack(canvas, QSizeF(kBlockWidth, kBlockHeight));
  }
  Finder = new cardtable::CardFinder(Picture2, back);
}

void Form1::NewDeal() { PlayDeal(state_.table.DealCards(state_.ctx.random)); }

OptionsPanel* Form1::OptionsControls() {
  if (!optionsPanel_) optionsPanel_ = new OptionsPanel(state_.ctx, *OptionsForm());
  return optionsPanel_;
}

void Form1::ShowCardColors(Form6& form) {
  if (optionsPanel_) {
    optionsPanel_->ShowCardColors();
  } else {
    form.ShowCardColors();
  }
}

void Form1::ApplyDialogColors(Form6& form) {
  form.ApplyDialogColors();
  if (optionsPanel_) optionsPanel_->ApplyDialogColors();
}

void Form1::PressApplyTrigger() {
  SabrevinCfg& cfg = state_.cfg;
  cfg.SchemeName = optionSettings_.SchemeName;
  cfg.FontName = optionSettings_.FontName;
  cfg.SuitColor = optionSettings_.SuitColor;
  cfg.NumberColor = optionSettings_.CardTextColor;
  OptionsControls()->Apply(cfg, state_.CardText, state_.Picture1);
  // A switch turned on gets its corners at once, not only at the next start.
  cfg.CornerRadius = cardfaces::ComputeCornerRadius(cfg.RoundedOn, state_.table.CardWidth);
  state_.ctx.SoundOn = state_.ctx.FalseValue;
  TableWindow::PressApplyTrigger();
}

void Form1::Command2_Click() {
  if (activity_ != Activity::Idle && activity_ != Activity::Options) return;
  // A scheme that cannot be loaded is reported over the window as it stands, so the drawing is held
  // only once the scheme is in.
  Shell().LoadScheme();
  common::LockUpdate(state_.ctx, this, true);
  Shell().ApplyScheme();
  state_.table.AnimSteps = state_.cfg.AnimSteps;
  DrawFaces();
  common::LockUpdate(state_.ctx, this, false);
}

// --- Showing the table ----------------------------------------------------------------------------

CardLabel& Form1::CardAt(int index) { return *Cardy[static_cast<std::size_t>(index)]; }

void Form1::ShowLabel(int index) {
  const Label& l = state_.table.Labels[static_cast<std::size_t>(index)];
  FaceCard* card = Cardy[static_cast<std::size_t>(index)];
  card->SetGeometryTwips(l.Left, l.Top, l.Width, l.Height);
  card->setVisible(l.Visible);
}

}  // namespace sabrevin
