// The main window: construction, start-up, colours, the card surfaces and their layout.

#include "trellimar/ui/form1.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QTimer>

#include "cardfaces/symbol_font.h"
#include "common/box_control.h"
#include "common/module1.h"
#include "platform/core/units.h"
#include "platform/dialogs.h"
#include "platform/picture_file.h"
#include "platform/widgets.h"
#include "trellimar/faces/trellimar_face.h"
#include "trellimar/ui/card_surface.h"
#include "trellimar/ui/form2.h"
#include "trellimar/ui/program_icon.h"

namespace trellimar {

using platform::TwipsToPixels;

namespace {

void PaintBackground(QWidget* widget, platform::Color colour) {
  platform::SetColorRole(widget, QPalette::Window, colour);
  widget->setAutoFillBackground(true);
}

constexpr int TableWidth() { return 2 * Form1::kTableMargin + kColumns * cardfaces::kCardWidth + (kColumns - 1) * kCardGap; }
constexpr int TableHeight() { return 2 * Form1::kTableMargin + kRows * cardfaces::kCardHeight + (kRows - 1) * kCardGap; }

// The finder marker: a card-sized frame that stands out on any face.
class MarkerSurface : public QWidget {
 public:
  explicit MarkerSurface(QWidget* parent) : QWidget(parent) { hide(); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(255, 200, 0, 110));
    painter.setPen(QPen(QColor(200, 0, 0), 4));
    painter.drawRect(rect().adjusted(2, 2, -2, -2));
  }
};

}  // namespace

Form1::Form1(common::ProgramContext& ctx, QWidget* parent)
    : QWidget(parent),
      MsgForm(ctx, this),
      state_(ctx),
      shell_(ctx, *this, &ProgramIcon),
      faces_(faces::MakeTrellimarFaces()) {
  shell_.SetMessageBox([this](const std::string& prompt, const std::string& typ) { return MsgboxA(prompt, typ); });
  shell_.SetAskingState(activity_, Activity::Asking);
  CreateControls();
  DeclareToShell();
  Form_Load();
}

void Form1::DeclareToShell() {
  // This notice comes in the plain message box with an OK button only.
  const auto plainNotice = [this](const std::string& text) {
    platform::StandardMsgBox(*state_.ctx.dialogs, this, text, platform::vbOKOnly, state_.ctx.ProductName);
  };
  shell_.KeepSettings(common::SettingsFile<CfgSettings>{
      .name = kCfgFileName, .layout = &CfgFile(), .record = &state_.settings, .saveNotice = plainNotice});
  shell_.UseScheme({.name = &state_.settings.SchemeName,
                    .ground = this,
                    .box = &MsgForm,
                    .boxText = state_.DarkColor,
                    .colourOwn = [this] { ApplyOwnColors(); }});
  shell_.DeclareExit({.beforeSave = [this] {
                        if (state_.grid.CheckWin() == kWon) CheckHighScore(state_.grid.MovesLeft);
                      },
                      .save = [this] { SavecfgFile(); }});
}

void Form1::CreateControls() {
  const int panelLeft = TableWidth() + kTableMargin;
  setFixedSize(TwipsToPixels(panelLeft + kPanelWidth + kTableMargin), TwipsToPixels(TableHeight()));

  Picture2 = new QWidget(this);
  Picture2->setObjectName("Picture2");
  platform::PlaceInTwips(Picture2, 0, 0, TableWidth(), TableHeight());

  Spacer = new CardSurface(-1, Picture2);
  Spacer->setObjectName("Spacer");
  Spacer->SetSize(cardfaces::kCardWidth, cardfaces::kCardHeight);
  Block = new MarkerSurface(Picture2);
  Block->setObjectName("Block");
  platform::PlaceInTwips(Block, 0, 0, cardfaces::kCardWidth, cardfaces::kCardHeight);

  // Cardy(0) gives the card size and the place of position 1; CreateCards makes the others after it.
  Cardy[0] = new CardSurface(0, Picture2);
  Cardy[0]->Move(kTableMargin, kTableMargin);
  Cardy[0]->SetSize(cardfaces::kCardWidth, cardfaces::kCardHeight);

  Label3 = new QLabel(Picture2);
  Label3->setObjectName("Label3");
  Label3->setAlignment(Qt::AlignCenter);
  Label3->setTextFormat(Qt::PlainText);
  QFont prompt(QStringLiteral("Arial"));
  prompt.setPixelSize(platform::PointsToPixels(20));
  prompt.setBold(true);
  Label3->setFont(prompt);
  Label3->setCursor(Qt::PointingHandCursor);
  platform::PlaceInTwips(Label3, TableWidth() / 2 - 2400, TableHeight() / 2 - 900, 4800, 1800);
  Label3->installEventFilter(this);

  CreateButtons();

  int top = kTableMargin + 9 * (kButtonHeight + kButtonGap);
  Frame1 = new QGroupBox(this);
  Frame1->setObjectName("Frame1");
  platform::PlaceInTwips(Frame1, panelLeft, top, kPanelWidth, 900);
  Label1 = new QLabel(QStringLiteral("Moves left"), Frame1);
  Label1->setAlignment(Qt::AlignCenter);
  platform::PlaceInTwips(Label1, 60, 90, kPanelWidth - 120, 300);
  Label2 = new QLabel(Frame1);
  Label2->setObjectName("Label2");
  Label2->setAlignment(Qt::AlignCenter);
  QFont moves(QStringLiteral("Arial"));
  moves.setPixelSize(platform::PointsToPixels(14));
  moves.setBold(true);
  Label2->setFont(moves);
  platform::PlaceInTwips(Label2, 60, 420, kPanelWidth - 120, 420);

  top += 900 + kButtonGap;
  // Its title is measured, which starts the font system: it is set on the first turn of the event
  // loop (DeferStartUpSteps).
  Frame3 = new QGroupBox(this);
  Frame3->setObjectName("Frame3");
  platform::PlaceInTwips(Frame3, panelLeft, top, kPanelWidth, TableHeight() - top - kTableMargin);
  piclist = new QLabel(Frame3);
  piclist->setObjectName("piclist");
  platform::PlaceInTwips(piclist, 120, 300, kPanelWidth - 240, TableHeight() - top - kTableMargin - 360);
  piclist->setCursor(Qt::PointingHandCursor);
  piclist->installEventFilter(this);

  Timer1 = new QTimer(this);
  Timer1->setInterval(kTimer1Interval);
  connect(Timer1, &QTimer::timeout, this, &Form1::Timer1_Timer);
}

void Form1::CreateButtons() {
  using Handler = void (Form1::*)(int, int, float, float);
  int top = kTableMargin;
  constexpr int left = TableWidth() + kTableMargin;
  const auto make = [this, &top](const char* name, const char* caption, Handler handler) {
    auto* b = new common::BoxControl(this);
    b->setObjectName(name);
    b->SetFont(QFont(QStringLiteral("Arial")));
    b->SetForeColor(platform::QBColor(0));
    b->SetCaption(QString::fromLatin1(caption));
    platform::PlaceInTwips(b, left, top, kPanelWidth, kButtonHeight);
    top += kButtonHeight + kButtonGap;
    connect(b, &common::BoxControl::MouseUp, this, handler);
    return b;
  };
  DealAgain = make("DealAgain", "New Game", &Form1::DealAgain_MouseUp);
  ResetCards = make("ResetCards", "Reset", &Form1::ResetCards_MouseUp);
  cmdUndo = make("cmdUndo", "Undo", &Form1::cmdUndo_MouseUp);
  cmdShowscore = make("cmdShowscore", "Scores", &Form1::cmdShowscore_MouseUp);
  cmdOptions = make("cmdOptions", "Options", &Form1::cmdOptions_MouseUp);
  PrintCards = make("PrintCards", "Print Cards", &Form1::PrintCards_MouseUp);
  cmdHelp = make("cmdHelp", "Help", &Form1::cmdHelp_MouseUp);
  cmdAbout = make("cmdAbout", "About", &Form1::cmdAbout_MouseUp);
  cmdExit = make("cmdExit", "Exit", &Form1::cmdExit_MouseUp);

  Command2 = shell_.MakeApplyTrigger(QStringLiteral("Command2"), this, [this] { Command2_Click(); });
}

// --- Start-up -------------------------------------------------------------------------------------

void Form1::Form_Load() {
  common::ProgramContext& ctx = state_.ctx;
  ctx.SoundOn = 0;
  Label3->setText(QStringLiteral("\nWelcome to Trellimar\nClick here to start"));

  Grid& g = state_.grid;
  g.CardWidth = cardfaces::kCardWidth;
  g.CardHeight = cardfaces::kCardHeight;
  g.OriginLeft = Cardy[0]->Left();
  g.OriginTop = Cardy[0]->Top();

  common::GiveMessageBoxItsLook(MsgForm, platform::QBColor(10), platform::QBColor(2), platform::QBColor(15),
                                ctx.ProductName);
  // This program's questions come up in the middle of the screen, wherever the table stands.
  MsgForm.SetCentredOnScreen(true);

  ReadcfgFile();
  shell_.LoadScheme();
  shell_.ApplyScheme();

  // A new table is written at once, after its notice, unless another copy made one meanwhile; an
  // existing one is read once the window shows, and every table before it is shown or entered into.
  const bool scoresFound = common::FileExists(ctx.PathOf(kHighScoreFileName));
  if (!scoresFound) {
    Ask("Scores file not found, a new one will be created", "vbcritical");
    state_.Scores.Set(DefaultHighScores());
    ScoresWritten(CreateHighScores(ctx.PathOf(kHighScoreFileName), state_.Scores.HighScores));
  }

  state_.settings.CornerRadius = cardfaces::ComputeCornerRadius(state_.settings.RoundedOn, g.CardWidth);

  CreateCards();

  Label2->setText(QString::number(g.MovesLeft));
  Spacer->hide();
  Label3->show();
  Label3->raise();
  DeferStartUpSteps(scoresFound);
}

void Form1::DeferStartUpSteps(bool readScores) {
  if (readScores) shell_.DeferToFirstTurn([this] { ReadScoresFile(); });
  // The legend and its frame's title measure text, which starts the font system: they wait until
  // the window is on the screen.
  shell_.DeferToFirstTurn([this] {
    Frame3->setTitle(QStringLiteral("Where is"));
    DrawFinder();
  });
  // The deal writes the file again and reports a failure then; before it, the file only names the
  // cards in order and nothing reads it.
  shell_.DeferToFirstTurn([this] { state_.grid.WriteBackupFile(); });
  // The suit signs are characters of "Symbol"; without it they would show as other letters. Asked
  // last, the notice stands over the finished window.
  shell_.DeferToFirstTurn([this] {
    const cardfaces::SymbolFontCheck symbol = cardfaces::CheckSymbolFont();
    if (symbol.Resolved) return;
    Ask("The font \"Symbol\" is not installed (it resolved to \"" + symbol.Family.toStdString() +
            "\"): the suit signs may show as other characters",
        "vbok+vbexclamation");
  });
}

void Form1::LoadCardPicture() {
  if (pictureLoaded_) return;
  pictureLoaded_ = true;
  // A picture that cannot be loaded leaves the built-in one in the holder.
  state_.Picture1 = faces::DefaultCardPicture();
  if (state_.settings.PictureOn == state_.ctx.TrueValue) {
    if (QImage picture = platform::ReadPicture(state_.settings.CardPicturePath); !picture.isNull()) {
      state_.Picture1 = picture;
    }
  }
}

void Form1::ApplyOwnColors() {
  common::ProgramContext& ctx = state_.ctx;
  const platform::Color background = ctx.SchemeColors[2];
  const platform::Color panel = ctx.SchemeColors[static_cast<std::size_t>(ctx.SchemePanelIndex)];
  for (common::BoxControl* b : {cmdAbout, cmdExit, cmdHelp, cmdOptions, cmdShowscore, cmdUndo, DealAgain, ResetCards,
                                PrintCards}) {
    b->SetBackColor(panel);
  }
  for (QWidget* w : {static_cast<QWidget*>(Frame1), static_cast<QWidget*>(Frame3), static_cast<QWidget*>(Label1),
                     static_cast<QWidget*>(Label2), piclist, Picture2}) {
    PaintBackground(w, background);
  }
  for (int c = kFirstBlank; c < kControls; ++c) {
    if (Cardy[c]) Cardy[c]->SetBackColor(background);
  }
  Spacer->SetBackColor(background);
  PaintBackground(Label3, background);
  platform::SetColorRole(Label3, QPalette::WindowText, panel);
}

void Form1::CreateCards() {
  for (int c = 1; c < kControls; ++c) {
    if (!Cardy[c]) Cardy[c] = new CardSurface(c, Picture2);
  }
  for (CardSurface* card : Cardy) {
    card->SetSize(state_.grid.CardWidth, state_.grid.CardHeight);
    connect(card, &CardSurface::MouseDown, this, &Form1::Cardy_MouseDown, Qt::UniqueConnection);
    connect(card, &CardSurface::MouseMove, this, &Form1::Cardy_MouseMove, Qt::UniqueConnection);
    connect(card, &CardSurface::MouseUp, this, &Form1::Cardy_MouseUp, Qt::UniqueConnection);
    connect(card, &CardSurface::DblClick, this, &Form1::Cardy_DblClick, Qt::UniqueConnection);
  }
  const platform::Color table = state_.ctx.SchemeColors[2];
  for (int c = kFirstBlank; c < kControls; ++c) Cardy[c]->SetBackColor(table);
  Spacer->SetBackColor(table);
}

void Form1::DrawCards() {
  LoadCardPicture();
  faces_.Refresh(state_.CardSettings());
  for (int c = 0; c < kCards; ++c) Cardy[c]->SetFace(faces_.Face(c));
  facesDrawn_ = true;
}

void Form1::ShowFaces() {
  // No card shows before the first deal: the 52 faces wait for it.
  if (!facesDrawn_) DrawCards();
}

void Form1::ShowAllCards() {
  ShowFaces();
  const Grid& g = state_.grid;
  for (int c = 0; c < kControls; ++c) {
    Cardy[c]->Move(g.Cards[c].Left, g.Cards[c].Top);
    Cardy[c]->setVisible(g.Cards[c].Visible);
  }
  Spacer->Move(g.Spacer.Left, g.Spacer.Top);
  Spacer->setVisible(g.Spacer.Visible);
}

}  // namespace trellimar
