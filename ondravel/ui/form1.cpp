// The main window's frame: controls and their places, start-up, the options panel, the colour
// scheme, the option files and the buttons that change no game (sound, help, about, web link, exit).

#include "ondravel/ui/form1.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>

#include "colorscheme/scheme_store.h"
#include "common/msg_form.h"
#include "common/module1.h"
#include "ondravel/model/option_files.h"
#include "platform/core/leading_number.h"
#include "platform/core/shown_value.h"
#include "platform/core/units.h"
#include "platform/dialogs.h"
#include "platform/qt_color.h"
#include "platform/shown_text.h"
#include "platform/widgets.h"
#include "ondravel/ui/bx.h"
#include "ondravel/ui/form2.h"
#include "ondravel/ui/hint_overlay.h"
#include "ondravel/ui/program_icon.h"
#include "zolbery/components/about_form.h"

namespace ondravel {

using platform::PlaceInTwips;

namespace {

constexpr char kProductName[] = "Ondravel";
constexpr int kButtonWidth = 1650;
constexpr int kButtonHeight = 400;
constexpr int kColumn2 = Form1::kPanelLeft + kButtonWidth + 150;
constexpr int kFrameHeight = 800;
constexpr int kModeWidth = 1230;
constexpr int kModeHeight = 360;

const char kAboutText[] =
    "Ondravel\r\n"
    "A guest-seating card game for two players.\r\n\r\n"
    "Seat the guests of your hand at the tables of their own country, a lady beside a gentleman, "
    "or send them to the lounge. Full tables score more, tables of one nation most of all. "
    "Up to two guests a turn; the player with the higher score at the end wins.";

QLabel* MakeLabel(QWidget* parent, const QString& text, int left, int top, int width, int height) {
  auto* label = new QLabel(text, parent);
  label->setAlignment(Qt::AlignCenter);
  label->setAutoFillBackground(true);
  PlaceInTwips(label, left, top, width, height);
  return label;
}

void SetBackground(QWidget* w, platform::Color colour) {
  w->setAutoFillBackground(true);
  platform::SetColorRole(w, QPalette::Window, colour);
  platform::SetColorRole(w, QPalette::Base, colour);
  platform::SetColorRole(w, QPalette::Button, colour);
}

// The numeric value at the start of a text (blanks skipped), 0 when it holds none, to the nearest
// whole number with a half to the even neighbour.
long LeadingNumber(const std::string& text) { return platform::RoundEven(platform::LeadingValue(text)); }

}  // namespace

Form1::Form1(common::ProgramContext& ctx, QWidget* parent)
    : QWidget(parent), ctx_(ctx), shell_(ctx, *this, &ProgramIcon) {
  setObjectName("Form1");
  setFixedSize(platform::TwipsToPixels(kWindowWidth), platform::TwipsToPixels(kWindowHeight));
  setMouseTracking(true);
  OpenUrl = [](const QUrl& url) { QDesktopServices::openUrl(url); };
  ctx_.SoundOn = 0;
  // The shell's questions come in the plain message box.
  shell_.SetMessageBox(
      [this](const std::string& prompt, const std::string& typ) { return Message(prompt, common::StandardStyleOf(typ)); });
  shell_.DeclareExit({.kind = "vbYesNo", .farewell = [this] { PlaySound("gameend.wav"); }});
  shell_.SetAskingState(activity_, Activity::Asking);

  game_.CardsPerPlayer = kMaxCardsPerPlayer;
  CreateControls();

  const SchemeSetting scheme = ReadSchemeName(ctx_.AppPath);
  scheme_name_ = scheme.name;
  if (!scheme.notice.empty()) Ask(scheme.notice);
  LoadColorFile(scheme_name_);
  SetColors();

  Timer1 = new QTimer(this);
  Timer1->setSingleShot(true);
  Timer1->setInterval(kStartInterval);
  connect(Timer1, &QTimer::timeout, this, &Form1::Timer1_Timer);
  // Counted from the window's first turn, so the splash is on the screen before the board is
  // built even when a notice held up the start.
  shell_.DeferToFirstTurn([this] { Timer1->start(); });
}

Form1::~Form1() = default;

Form2* Form1::CountryForm() {
  if (!form2_) {
    form2_ = std::make_unique<Form2>(ctx_, this);
    form2_->SetInUse(game_.Countries);
    form2_->SetColors(ctx_.SchemeColors);
  }
  return form2_.get();
}

zolbery::AboutForm* Form1::AboutBox() { return static_cast<zolbery::AboutForm*>(shell_.AboutBox()); }

QListWidget* Form1::EventLog() {
  if (!event_log_) {
    event_log_ = new QListWidget(this);
    event_log_->setMouseTracking(true);
    event_log_->viewport()->installEventFilter(this);
    event_log_->hide();
    SetBackground(event_log_, ctx_.SchemeColors[5]);
    PlaceEventLog();
    ShowLogLines();
  }
  return event_log_;
}

void Form1::HideEventLog() {
  if (event_log_) event_log_->hide();
  ShowLog->SetCaption("Show Log");
}

Bx* Form1::MakeButton(const char* caption, const char* tip, int left, int top, int width, int height,
                      void (Form1::*handler)()) {
  auto* b = new Bx(this);
  b->SetCaption(caption);
  b->SetToolTipText(tip);
  PlaceInTwips(b, left, top, width, height);
  connect(b, &Bx::MouseUp, this, [this, handler] { (this->*handler)(); });
  return b;
}

void Form1::CreateControls() {
  for (int k = 0; k < kHandCards; ++k) {
    auto* card = new HandCard(k, this);
    connect(card, &HandCard::MouseDown, this, &Form1::CardInHand_MouseDown);
    connect(card, &HandCard::MouseMove, this, [this](int index, int buttons, float, float, QPointF global) {
      CardInHand_MouseMove(index, buttons, platform::PixelsToTwips(1) * QPointF(mapFromGlobal(global)));
    });
    connect(card, &HandCard::MouseUp, this, [this](int index, int button, float, float, QPointF global) {
      CardInHand_MouseUp(index, button, platform::PixelsToTwips(1) * QPointF(mapFromGlobal(global)));
    });
    card->hide();
    CardInHand[static_cast<std::size_t>(k)] = card;
  }
  dragpic = new HandCard(-1, this);
  CardPicture = new HandCard(-1, this);
  for (HandCard* w : {dragpic, CardPicture}) {
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    w->hide();
  }

  Label7 = new QLabel(this);
  Label7->hide();
  Msglab = MakeLabel(this, "", 0, 0, 100, 100);
  Msglab->setWordWrap(true);
  Label5 = MakeLabel(this, "", 0, 0, 100, 100);
  CardsRem = MakeLabel(this, "", 0, 0, 500, 400);
  QFont big = font();
  big.setPixelSize(platform::PointsToPixels(12));
  big.setBold(true);
  CardsRem->setFont(big);
  for (int p = 0; p < 2; ++p) {
    TotalScore[p] = MakeLabel(this, QString("P#%1\r\nScores").arg(p + 1), 0, 0, 690, 480);
    CurrentScore[p] = MakeLabel(this, "00", 0, 0, 580, 330);
    PlayerScore[p] = MakeLabel(this, "000", 0, 0, 580, 330);
    CurrentScore[p]->setFont(big);
    PlayerScore[p]->setFont(big);
    PlayerMode[p] = MakeLabel(this, p == 0 ? "#1-MANUAL" : "#2-AUTO", 100, p == 0 ? 100 : 3780, kModeWidth, kModeHeight);
  }
  // The panels have their places on the board only once it is built: until then the splash and
  // any notice of the start stand over an empty window.
  for (QLabel* l : {Msglab, Label5, CardsRem, TotalScore[0], TotalScore[1], CurrentScore[0], CurrentScore[1],
                    PlayerScore[0], PlayerScore[1]})
    l->hide();

  Exitx = MakeButton("Exit", "Exit this program", kPanelLeft, 100, kButtonWidth, kButtonHeight, &Form1::Exitx_MouseUp);
  Helpx = MakeButton("Help", "Give details of this program", kColumn2, 100, kButtonWidth, kButtonHeight,
                     &Form1::Helpx_MouseUp);
  Aboutx = MakeButton("About", "About this Program", kPanelLeft, 560, kButtonWidth, kButtonHeight, &Form1::Aboutx_MouseUp);
  Soundon = MakeButton("Sound On", "Set sound on/off", kColumn2, 560, kButtonWidth, kButtonHeight, &Form1::Soundon_MouseUp);
  ShowLog = MakeButton("Show Log", "Show/hide Event Log of all moves", kPanelLeft, 1020, kButtonWidth, kButtonHeight,
                       &Form1::ShowLog_MouseUp);
  ResetBoardx = MakeButton("Reset", "Reset board and start a game", kColumn2, 1020, kButtonWidth, kButtonHeight,
                           &Form1::ResetBoardx_MouseUp);
  EndTurn = MakeButton("End Turn", "Finish placements and go to next players turn", 0, 0, 1050, 315,
                       &Form1::EndTurn_MouseUp);
  Undo = MakeButton("Undo", "Undo previous placement", 0, 0, 1050, 315, &Form1::Undo_MouseUp);
  Hintx = MakeButton("Hint", "Let computer provide you hint", 0, 0, 1050, 315, &Form1::Hintx_MouseUp);
  HaltRes = MakeButton("Halt", "Halt/Resume an automove", 0, 0, 1050, 315, &Form1::HaltRes_MouseUp);
  CreateOptionsPanel();
  SetOpts = MakeButton("Set Options", "set game options", kPanelLeft, 4150, kButtonWidth, kButtonHeight,
                       &Form1::SetOpts_MouseUp);
  SetFlags = MakeButton("Set Flags", "select 12 flags", kColumn2, 4150, kButtonWidth, kButtonHeight,
                        &Form1::SetFlags_MouseUp);
  for (Bx* b : {EndTurn, Undo, Hintx, HaltRes}) b->hide();

  website = MakeLabel(this, "", kPanelLeft, 4650, 2 * kButtonWidth + 150, 300);
  website->setCursor(Qt::PointingHandCursor);
  website->installEventFilter(this);

  Image1 = MakeLabel(this, kProductName, 3700, 1990, 7 * CellWidth, 7 * CellHeight);
  QFont splash = font();
  splash.setPixelSize(platform::PointsToPixels(28));
  splash.setBold(true);
  Image1->setFont(splash);
  platform::SetColorRole(Image1, QPalette::Window, Player1Color);
  platform::SetColorRole(Image1, QPalette::WindowText, platform::RGB(255, 255, 255));

  AutoTimer = new QTimer(this);
  AutoTimer->setSingleShot(true);
  AutoTimer->setInterval(kAutoPause);
  connect(AutoTimer, &QTimer::timeout, this, &Form1::AutoTimer_Timer);
  SlideTimer = new QTimer(this);
  SlideTimer->setInterval(kSlideInterval);
  connect(SlideTimer, &QTimer::timeout, this, &Form1::SlideTimer_Timer);
  Timer4 = new QTimer(this);
  Timer4->setSingleShot(true);
  Timer4->setInterval(kHintInterval);
  connect(Timer4, &QTimer::timeout, this, &Form1::Timer4_Timer);

  overlay_ = new HintOverlay(this);
  overlay_->setGeometry(rect());
}

void Form1::CreateOptionsPanel() {
  struct FramePlace {
    const char* caption;
    const char* tip;
    int left, top;
  };
  const FramePlace places[6] = {
      {"Player#1", "change player mode, click SetOptions to set", kPanelLeft, 1550},
      {"Player#2", "change player mode, click SetOptions to set", kColumn2, 1550},
      {"Animate", "animate automoves, click SetOptions to set", kPanelLeft, 2400},
      {"Cards/Player", "set number of cards per player, click SetOptions to set", kColumn2, 2400},
      {"Color Scheme", "change color scheme, click SetOptions to set", kPanelLeft, 3250},
      {"Gendre Limit", "set the gendre limit on or off (default rule = on)", kColumn2, 3250}};
  std::array<const char*, 6> titles{};
  for (std::size_t i = 0; i < Frames.size(); ++i) {
    Frames[i] = new QGroupBox(this);
    Frames[i]->setToolTip(places[i].tip);
    PlaceInTwips(Frames[i], places[i].left, places[i].top, kButtonWidth, kFrameHeight);
    titles[i] = places[i].caption;
  }
  // A frame's title is measured as it is set and a line edit lays out its text as it is made, which
  // starts the font system: the titles, the count box and the scheme box come on the first turn of
  // the event loop, before the first frame is painted.
  shell_.DeferToFirstTurn([this, titles] {
    for (std::size_t i = 0; i < Frames.size(); ++i) Frames[i]->setTitle(titles[i]);
    CreateTextBoxes();
  });
  // The two choices of a frame stand one above the other.
  auto option = [](QGroupBox* frame, const char* caption, int row, bool checked) {
    auto* o = new QRadioButton(caption, frame);
    PlaceInTwips(o, 120, row == 0 ? 240 : 510, kButtonWidth - 200, 270);
    o->setChecked(checked);
    return o;
  };
  Option1 = option(Frames[0], "Manual", 0, true);
  Option2 = option(Frames[0], "Auto", 1, false);
  Option3 = option(Frames[1], "Manual", 0, false);
  Option4 = option(Frames[1], "Auto", 1, true);
  Option5 = option(Frames[2], "Yes", 0, true);
  Option6 = option(Frames[2], "No", 1, false);
  Option7 = option(Frames[5], "No", 0, false);
  Option8 = option(Frames[5], "Yes", 1, true);
}

void Form1::CreateTextBoxes() {
  Text2 = new QLineEdit("5", Frames[3]);
  PlaceInTwips(Text2, 120, 330, 600, 330);
  Combo1 = new QComboBox(Frames[4]);
  Combo1->setEditable(true);
  PlaceInTwips(Combo1, 90, 300, 1470, 390);
  // The list is wanted only once the box has the focus (a click, a wheel turn or typing all give
  // it first); until then the box shows the scheme in use and all.col is read once at start.
  Combo1->installEventFilter(this);
  Text2->show();
  Combo1->show();
}

void Form1::FillSchemeList() {
  if (scheme_list_filled_) return;
  scheme_list_filled_ = true;
  // Adding items to an empty box would show the first of them: the text stays what it was.
  const QString text = Combo1->currentText();
  for (const std::string& name : colorscheme::SchemeStore(ctx_.AppPath, colorscheme::KeyMatch::kExact).SchemeNames())
    Combo1->addItem(QString::fromStdString(name));
  Combo1->setEditText(text);
}

int Form1::Message(const std::string& text, int style) {
  return platform::StandardMsgBox(*ctx_.dialogs, this, text, style, kProductName);
}

int Form1::Ask(const std::string& text, const std::string& kind) {
  int answer = 0;
  HoldPlayWhile([&] { answer = shell_.Ask(text, kind); });
  return answer;
}

void Form1::HoldPlayWhile(const std::function<void()>& box) {
  const Activity doing = activity_;
  // A one-shot timer that came due while the box was up has ticked in vain and stopped.
  std::vector<QTimer*> running;
  for (QTimer* timer : {AutoTimer, SlideTimer, Timer4})
    if (timer->isActive()) running.push_back(timer);
  box();
  if (shell_.Ending() || halted_ || activity_ != doing) return;
  for (QTimer* timer : running)
    if (!timer->isActive()) timer->start();
}

void Form1::PlaySound(const std::string& name) { common::PlayWav(ctx_, name); }

// --- Start-up ---------------------------------------------------------------------------------------

void Form1::Timer1_Timer() {
  Timer1->stop();
  platform::SetMousePointer(platform::kHourglassPointer);
  // The option files' notices come before the lock: behind a box the locked window is not drawn.
  InitBoard();
  RebuildGame();
  platform::SetMousePointer(platform::kDefaultPointer);
}

void Form1::InitBoard() {
  Combo1->setCurrentText(platform::ReadableText(QString::fromStdString(scheme_name_)));
  shown_scheme_ = Combo1->currentText();

  // The country list is checked here, at start, so a bad one is reported before the first game;
  // the selection window reads the flags again when it is first opened.
  const CountriesSetting countries = ReadCountries(ctx_.AppPath, UsableFlagFiles(ctx_.AppPath));
  if (!countries.notice.empty()) Ask(countries.notice);
  game_.Countries = countries.flags;
  if (form2_) form2_->SetInUse(countries.flags);

  const CardsSetting cards = ReadCardsPerPlayer(ctx_.AppPath);
  if (!cards.notice.empty()) Ask(cards.notice);
  game_.CardsPerPlayer = cards.cardsPerPlayer;
  Text2->setText(QString::number(cards.cardsPerPlayer));
  PlaceBoardPanels();
  for (QLabel* l : {Msglab, TotalScore[0], TotalScore[1], CurrentScore[0], CurrentScore[1]}) l->show();
}

void Form1::PlaceBoardPanels() {
  const Board& b = game_.board;
  auto x = [&b](int cell) { return b.Cell(cell).X; };
  auto y = [&b](int cell) { return b.Cell(cell).Y; };
  constexpr int W = CellWidth, H = CellHeight;
  PlaceInTwips(EndTurn, x(45), y(45), 3 * W / 2, H / 2);
  PlaceInTwips(Undo, x(45) + 3 * W / 2, y(45), 3 * W / 2, H / 2);
  PlaceInTwips(Hintx, x(45), y(45) + H / 2, 3 * W / 2, H / 2);
  PlaceInTwips(HaltRes, x(45) + 3 * W / 2, y(45) + H / 2, 3 * W / 2, H / 2);
  PlaceInTwips(Msglab, x(57), y(57), x(61) - x(57) + W - 5, H - 10);
  if (event_log_) PlaceEventLog();
  PlaceInTwips(Label5, x(123) + 20, y(123) + 20, 2 * W - 20, H - 20);
  PlaceInTwips(CardsRem, x(125) + W / 8 - 20, y(125) + H / 8 + 40, 500, 400);
  PlaceInTwips(TotalScore[0], x(69), y(69) + H / 4, 690, 480);
  PlaceInTwips(TotalScore[1], x(75) + 14, y(75) + H / 4, 690, 480);
  PlaceInTwips(CurrentScore[0], x(82) + W / 12, y(82) + H * 2 / 3 - 300, 580, 330);
  PlaceInTwips(CurrentScore[1], x(88) + W / 12, y(88) + H * 2 / 3 - 300, 580, 330);
  PlaceInTwips(PlayerScore[0], x(82) + W / 12, y(95) + H / 4, 580, 330);
  PlaceInTwips(PlayerScore[1], x(88) + W / 12, y(101) + H / 4, 580, 330);
  Label5->setText("\r\nCards Left");
}

void Form1::PlaceEventLog() {
  const Board& b = game_.board;
  const int left = b.Cell(57).X, top = b.Cell(57).Y;
  PlaceInTwips(event_log_, left, top, b.Cell(61).X - left + CellWidth - 5, 5 * CellHeight);
}

// --- Colours ------------------------------------------------------------------------------------------

bool Form1::LoadColorFile(const std::string& s) {
  const colorscheme::SchemeStore store(ctx_.AppPath, colorscheme::KeyMatch::kExact);
  // Every name, "default" too, is a block of the file like any other.
  const colorscheme::SchemeReadResult read = store.ReadStoredScheme(s + ".col", ctx_.SchemeColors);
  if (read.ok) {
    ctx_.SchemeColors = read.colors;
    return true;
  }
  Ask("Color Scheme: " + platform::ShownValue(s) +
      (read.held ? " could not be read: all.col is in use by another program" : " not found"));
  // Nothing is half read; the first start, which has no colours yet, gets readable ones.
  if (std::all_of(ctx_.SchemeColors.begin(), ctx_.SchemeColors.end(), [](platform::Color c) { return c == 0; }))
    ctx_.SchemeColors = colorscheme::BuiltInDefaultScheme();
  return false;
}

void Form1::SetColors() {
  const auto& c = ctx_.SchemeColors;
  const QColor ground = platform::ToQColor(c[2]);
  for (HandCard* card : CardInHand) card->SetGround(ground);
  dragpic->SetGround(ground);
  CardPicture->SetGround(ground);
  for (QLabel* l : {Label5, TotalScore[0], TotalScore[1]}) SetBackground(l, c[3]);
  SetBackground(Msglab, c[2]);
  if (event_log_) SetBackground(event_log_, c[5]);
  for (Bx* b : {SetOpts, SetFlags, EndTurn, Undo, Hintx, HaltRes, Exitx, Helpx, ResetBoardx, ShowLog, Aboutx, Soundon}) {
    b->SetBorderTop(c[1]);
    b->SetBorderBottom(c[3]);
    b->SetBackColor(c[5]);
    b->SetForeColor(c[6]);
  }
  for (QLabel* l : {CurrentScore[0], CurrentScore[1], PlayerScore[0], PlayerScore[1]}) SetBackground(l, c[5]);
  for (QGroupBox* f : Frames) SetBackground(f, c[2]);
  SetBackground(website, c[2]);
  if (form2_) form2_->SetColors(c);
  SetBackground(this, c[2]);
  ShowPlayerLabels();
  update();
}

// --- Options ------------------------------------------------------------------------------------------

void Form1::SetOpts_MouseUp() {
  if (!CanRestart()) return;
  game_.PlayerKind[0] = Option2->isChecked() ? kAutoPlayer : kPersonPlayer;
  game_.PlayerKind[1] = Option4->isChecked() ? kAutoPlayer : kPersonPlayer;
  if (Option5->isChecked()) game_.Animate = true;
  if (Option6->isChecked()) game_.Animate = false;
  if (Option7->isChecked()) game_.board.GenderLimit = false;
  if (Option8->isChecked()) game_.board.GenderLimit = true;
  ShowPlayerLabels();
  const long n = LeadingNumber(Text2->text().toStdString());
  const QString typed = Combo1->currentText();
  const std::string scheme = typed == shown_scheme_ ? scheme_name_ : typed.toStdString();
  if (n < kMinCardsPerPlayer || n > kMaxCardsPerPlayer) {
    Ask("Cards per player must be 5 to 10");
    return;
  }
  if (scheme != scheme_name_ || n != game_.CardsPerPlayer) {
    if (Ask("Board will be reset, proceed?", "vbYesNo") != platform::vbYes) return;
    if (n != game_.CardsPerPlayer) {
      game_.CardsPerPlayer = static_cast<int>(n);
      const std::string notice = WriteCardsPerPlayer(ctx_.AppPath, game_.CardsPerPlayer);
      if (!notice.empty()) Ask(notice);
    }
    if (scheme != scheme_name_) {
      const std::string notice = WriteSchemeName(ctx_.AppPath, scheme);
      if (!notice.empty()) Ask(notice);
      scheme_name_ = scheme;
      shown_scheme_ = typed;
      LoadColorFile(scheme);
      SetColors();
    }
    HideEventLog();
    RebuildGame();
    return;
  }
  // The player to move may have become the automatic player. An automatic turn already under way
  // (halted) goes on as it was when play resumes.
  ShowState();
  if (activity_ == Activity::Idle && game_.AutoToMove()) {
    if (game_.CurrentPlayer == 0 && game_.TurnNumber == 1) Ask("First player is AutoMove, will begin");
    ContinuePlay();
  }
}

void Form1::SetFlags_MouseUp() {
  if (!CanRestart()) return;
  PlaySound("command.wav");
  Form2* countries = CountryForm();
  if (countries->ShowModal() != Form2::kChanged) return;
  game_.Countries = countries->InUse();
  HideEventLog();
  RebuildGame();
}

void Form1::Soundon_MouseUp() {
  PlaySound("command.wav");
  if (ctx_.SoundOn) {
    Soundon->SetCaption("Sound On");
    ctx_.SoundOn = 0;
  } else {
    Soundon->SetCaption("Sound Off");
    ctx_.SoundOn = 1;
    PlaySound("soundon.wav");
  }
}

void Form1::Exitx_MouseUp() {
  PlaySound("command.wav");
  HoldPlayWhile([this] { shell_.Exit(); });
}

void Form1::Aboutx_MouseUp() {
  PlaySound("command.wav");
  // The OK button and the version line take the button-face colour of the scheme.
  HoldPlayWhile([this] {
    shell_.ShowAbout(
        [this] { return new zolbery::AboutForm(ctx_, kAboutText, zolbery::AboutColours{5, {}}, shell_.Icon(), this); });
  });
}

void Form1::Helpx_MouseUp() {
  PlaySound("command.wav");
  shell_.ShowHelp();
}

void Form1::website_MouseUp() {
  if (SiteAddress.empty()) return;
  const QUrl url(QString::fromStdString(SiteAddress), QUrl::StrictMode);
  // Only a web page is ever opened: a setting that names a file, a program or another scheme is
  // not handed to the desktop.
  const QString scheme = url.scheme().toLower();
  if (!url.isValid() || (scheme != "http" && scheme != "https") || url.host().isEmpty()) return;
  if (Ask("More than 50 mind-stretching free games\r\nGo to web site ?", "vbYesNo") != platform::vbYes)
    return;
  if (OpenUrl) OpenUrl(url);
}

void Form1::ResetBoardx_MouseUp() {
  if (!CanRestart()) return;
  PlaySound("command.wav");
  if (Ask("Reset Board?", "vbYesNo") != platform::vbYes) return;
  HideEventLog();
  StartNewGame();
}

}  // namespace ondravel
