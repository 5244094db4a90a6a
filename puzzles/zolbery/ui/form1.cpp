// The main window: start-up, the buttons and the pile-count box, the menu, the colours and the
// configuration file.

#include "zolbery/ui/form1.h"

#include <QComboBox>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include "common/box_control.h"
#include "common/module1.h"
#include "platform/core/leading_number.h"
#include "platform/core/units.h"
#include "platform/widgets.h"
#include "zolbery/board/board_controller.h"
#include "zolbery/board/board_picture.h"
#include "zolbery/board/status_line.h"
#include "zolbery/components/about_form.h"
#include "zolbery/components/help_form.h"
#include "zolbery/ui/form6.h"
#include "zolbery/ui/pictures.h"

namespace zolbery {

using platform::PlaceInTwips;
using platform::TwipsToPixels;

namespace {

// The status line runs from the margin to 45 + 4425 = 4470 twips, so the buttons, starting at
// 4515, keep a 45-twip gap like the margin.
constexpr int kStatusWidth = 4425;
constexpr int kButtonsLeft = 4515;
// The box sits 10 twips lower than the buttons (55 against the 45 margin) and is 15 twips shorter.
constexpr int kComboTop = 55;
constexpr int kComboHeight = 315;

// The pile count typed or chosen in the box: the number at its front to the nearest whole number,
// 3 for one outside 3 to 6 and for a text without a number.
int PileCountOf(const QString& text) {
  // LeadingValue reads the number at the front of the text, and RoundEven makes it whole; as the
  // tests show, "4.5" gives 4 and "5.5e0" gives 6.
  const long piles = platform::RoundEven(platform::LeadingValue(text.toStdString()));
  // A count outside the range falls back to kMinPiles, so "9" gives 3.
  return piles >= kMinPiles && piles <= kMaxPiles ? static_cast<int>(piles) : kMinPiles;
}

}  // namespace

// The product line and the terms come from common::AboutText; this adds only the game's own
// paragraphs.
std::string ZolberyAboutText(const std::string& product, const std::string& contact) {
  std::string game =
      "A puzzle of numbers on piles. The numbers 1 to N stand scrambled on three to six piles; gather them on one "
      "pile, the largest at the bottom and 1 on top.\n"
      "A move takes the top two or three numbers of a pile, keeping their order, and puts them on top of another "
      "pile. New makes a fresh puzzle, Reset starts it again and Solve shows its solution step by step.\n\n";
  // The contact line goes between the game text and the terms, with its own blank line after it.
  if (!contact.empty()) game += "Contact: " + contact + "\n\n";
  return common::AboutText(product, game);
}

// Form_Load runs last because it needs the rest. ReadcfgFile needs the settings file declared to
// the shell, and the scheme's colourOwn callback colours the board and buttons made by
// CreateControls.
Form1::Form1(common::ProgramContext& ctx, QWidget* parent)
    : QMainWindow(parent), ctx_(ctx), shell_(ctx, *this, &ProgramIcon) {
  setObjectName("Form1");
  setWindowTitle(" Zolbery  ");
  // Questions the shell asks go through this window's message box, so they take its look.
  shell_.SetMessageBox([this](const std::string& prompt, const std::string& typ) { return MsgboxA(prompt, typ); });
  CreateControls();
  CreateMenu();
  DeclareToShell();
  Form_Load();
}

void Form1::DeclareToShell() {
  // settings_ is the record the shell fills on read and writes on save; ReadcfgFile and
  // SavecfgFile only pass these calls on.
  shell_.KeepSettings(
      common::SettingsFile<ZolberyConfig>{.name = kCfgFileName, .layout = &CfgFile(), .record = &settings_});
  // The scheme is looked up by the name kept in the settings, with keys matched exactly. colourOwn
  // lets the scheme reach the parts of the window the shell does not colour itself.
  shell_.UseScheme({.name = &settings_.SchemeName,
                    .match = colorscheme::KeyMatch::kExact,
                    .ground = centralWidget(),
                    .colourOwn = [this] { ApplyOwnColors(); }});
}

Form1::~Form1() = default;

void Form1::CreateControls() {
  auto* central = new QWidget(this);
  central->setObjectName("Form1Client");
  central->setAutoFillBackground(true);
  setCentralWidget(central);
  // With a fixed size constraint, the window follows the central widget's fixed size that
  // FitToBoard sets.
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  board_ = new BoardController(ctx_.random, central);
  PlaceInTwips(board_->Picture2, kMargin, kMargin, kStatusWidth, kButtonHeight);
  board_->Picture1->move(TwipsToPixels(kMargin), TwipsToPixels(kPictureTop));
  connect(board_, &BoardController::solved, this, [this] { MsgboxA(kAllDoneText, kAllDoneStyle); });
  // A change of pile count changes the board's height, so the window is fitted again.
  connect(board_, &BoardController::layoutChanged, this, &Form1::FitToBoard);

  const auto makeButton = [this, central](const char* name, const char* tip, const QPixmap& picture, int index,
                                          void (Form1::*handler)()) {
    auto* b = new common::BoxControl(central);
    b->setObjectName(name);
    b->setToolTip(tip);
    b->SetPicture(picture);
    // Buttons stand side by side, so indexes 0 to 2 start at 4515, 4815 and 5115 twips; the
    // pile-count box takes slot 3 at 5415.
    PlaceInTwips(b, kButtonsLeft + index * kButtonWidth, kMargin, kButtonWidth, kButtonHeight);
    // The handlers run on mouse release through MouseUp.
    connect(b, &common::BoxControl::MouseUp, this, handler);
    return b;
  };
  cmdsolve = makeButton("cmdsolve", "Show solution with pause", SolvePicture(), 0, &Form1::cmdsolve_Click);
  cmdreset = makeButton("cmdreset", "Reset puzzle", ResetPicture(), 1, &Form1::cmdreset_Click);
  cmdnew = makeButton("cmdnew", "Create new puzzle", NewPicture(), 2, &Form1::cmdnew_Click);

  // Hidden trigger: the options window's Apply clicks it (see OptionsForm), which reloads and
  // applies the scheme.
  Command2 = shell_.MakeApplyTrigger("Trigger SetCol", central, [this] { Command2_Click(); });

  Timer1 = new QTimer(this);
  Timer1->setSingleShot(true);
  // Single shot, so the first puzzle is made once, after the window has had its first turn of the
  // event loop.
  Timer1->setInterval(kStartInterval);
  connect(Timer1, &QTimer::timeout, this, &Form1::Timer1_Timer);

  // This first fit uses the board's layout before any pile count is set; Form_Load sets the count
  // before the window shows.
  FitToBoard();
}

void Form1::CreateCombo() {
  Combo1 = new QComboBox(centralWidget());
  Combo1->setObjectName("Combo1");
  Combo1->setEditable(true);
  // With NoInsert, typed text never adds entries, so the list always stays 3 to 6.
  Combo1->setInsertPolicy(QComboBox::NoInsert);
  Combo1->setToolTip("Number of piles");
  PlaceInTwips(Combo1, kButtonsLeft + 3 * kButtonWidth, kComboTop, kComboWidth, kComboHeight);
  for (int piles = kMinPiles; piles <= kMaxPiles; ++piles) Combo1->addItem(QString::number(piles));
  // ApplyOwnColors skipped the box before it existed, so it is coloured here; show is needed
  // because the parent is already visible.
  Combo1->setCurrentText(QString::number(settings_.PileCount));
  ColorCombo();
  Combo1->show();
}

void Form1::CreateMenu() {
  mnumain = common::MenuBarAtFirstTurn(*this, shell_)->addMenu("Zolbery");
  mnucolsch = mnumain->addAction("Options", this, &Form1::mnucolsch_Click);
  mnumain->addSeparator();
  mnuhelp = mnumain->addAction("Help", this, &Form1::mnuhelp_Click);
  mnuabout = mnumain->addAction("About", this, &Form1::mnuabout_Click);
  mnumain->addSeparator();
  cmdexitx = mnumain->addAction("Exit", this, &Form1::cmdexitx_Click);
}

void Form1::FitToBoard() {
  // The width is the picture plus a margin on each side. The layout's FormHeight counts the frame,
  // so kFrameHeight (650) is taken off to get the client height.
  centralWidget()->setFixedSize(TwipsToPixels(2 * kMargin + BoardLayout::kPictureWidth),
                                TwipsToPixels(board_->Layout().FormHeight() - kFrameHeight));
}

bool Form1::Creating() const { return board_->Activity() == BoardActivity::Creating; }

int Form1::MsgboxA(const std::string& prompt, const std::string& typ) { return MsgForm().MsgboxA(prompt, typ); }

// Made on the first question. DressMsgForm then gives it the look that msgLook_ has gathered since
// start-up and any scheme change.
zolbery::MsgForm& Form1::MsgForm() {
  if (!msgForm_) {
    msgForm_ = new zolbery::MsgForm(ctx_, this);
    DressMsgForm();
  }
  return *msgForm_;
}

void Form1::DressMsgForm() {
  // Before the box exists, the look stays only in msgLook_.
  if (!msgForm_) return;
  msgForm_->SetBackColor(msgLook_.BackColor);
  msgForm_->SetFillColor(msgLook_.FillColor);
  msgForm_->SetForeColor(msgLook_.ForeColor);
  msgForm_->SetFontSize(msgLook_.FontSize);
  msgForm_->SetFontName(msgLook_.FontName);
  msgForm_->SetFontBold(msgLook_.FontBold);
  msgForm_->SetCaption(msgLook_.Caption);
}

Form6& Form1::OptionsForm() {
  // Made on first use. It is given the settings and a callback that presses Command2.
  if (!options_) options_ = new Form6(ctx_, settings_, [this] { Command2->click(); }, this);
  return *options_;
}

// --- Start-up --------------------------------------------------------------------------------------

void Form1::Form_Load() {
  // The font and scheme lists are the options window's, filled when it is first opened.
  settings_.FontName = "Arial";
  // These defaults come before ReadcfgFile, so values in the file override them.
  settings_.NumberFontSize = 11;

  // Until a scheme is applied, the message box uses the system window colour.
  const platform::Color window = platform::SystemColorValue(platform::kWindow);
  msgLook_.BackColor = window;
  msgLook_.FillColor = window;
  msgLook_.FontSize = 9;
  msgLook_.FontName = "Arial";
  msgLook_.FontBold = false;
  msgLook_.ForeColor = platform::QBColor(0);
  msgLook_.Caption = "Zolbery";
  // At this point the box does not exist yet, so this only records the look.
  DressMsgForm();

  settings_.GridStyle = kRaised;
  // Settings are read before the scheme is loaded, because the scheme's name comes from them.
  ReadcfgFile();
  shell_.LoadScheme();
  shell_.ApplyScheme();
  // The board takes its size for the pile count now, so that the first frame already has the
  // window's final size; the puzzle itself waits for Timer1.
  board_->SetPileCount(settings_.PileCount);
  // An editable box starts the font system as it is made: the pile count's box waits until the
  // window is on the screen, which paints nothing before it is there.
  shell_.DeferToFirstTurn([this] { CreateCombo(); });

  Timer1->start();
}

void Form1::ReadcfgFile() { shell_.ReadSettings(); }

void Form1::SavecfgFile() { shell_.SaveSettings(); }

void Form1::Timer1_Timer() {
  // Stopping first means a direct call, as in the tests, cannot make a second puzzle when the
  // timer fires.
  Timer1->stop();
  board_->SetPileCount(settings_.PileCount);
  board_->NewPuzzle();
}

// --- Colours ---------------------------------------------------------------------------------------

void Form1::ApplyOwnColors() {
  const auto& colours = ctx_.SchemeColors;
  // Index 2 serves as the background and index 3 as the bar colour for the buttons and the
  // pile-count box; the message fill uses the context's panel index.
  const platform::Color back = colours[2];
  const platform::Color bar = colours[3];

  BoardLook look;
  look.DiscColor = settings_.DiscColor;
  look.NumberColor = settings_.NumberColor;
  look.GridStyle = settings_.GridStyle;
  look.NumberFontSize = settings_.NumberFontSize;
  look.FontName = settings_.FontName;
  look.BrightColor = kBrightColor;
  look.DarkColor = kDarkColor;
  look.BackColor = back;
  look.BarColor = bar;
  board_->SetLook(look);
  for (common::BoxControl* b : {cmdnew, cmdreset, cmdsolve}) b->SetBackColor(bar);
  ColorCombo();

  msgLook_.BackColor = back;
  msgLook_.FillColor = colours[static_cast<std::size_t>(ctx_.SchemePanelIndex)];
  msgLook_.ForeColor = kDarkColor;
  DressMsgForm();
}

void Form1::ColorCombo() {
  // The box is null until the first turn of the event loop.
  if (Combo1 == nullptr) return;
  const platform::Color bar = ctx_.SchemeColors[3];
  platform::SetColorRole(Combo1, QPalette::Base, bar);
  platform::SetColorRole(Combo1, QPalette::Button, bar);
}

// --- Buttons ---------------------------------------------------------------------------------------

void Form1::cmdnew_Click() {
  // Busy covers a running creation or replay, and New is ignored then.
  if (board_->Busy()) return;
  const int piles = PileCountOf(Combo1->currentText());
  // If the board refuses the count, the settings and the box are left as they were.
  if (!board_->SetPileCount(piles)) return;
  settings_.PileCount = piles;
  settings_.MaxNumber = MaxNumberFor(piles);
  // The box is rewritten with the count actually used, so " 5x" shows "5" and "abc" shows "3".
  Combo1->setCurrentText(QString::number(piles));
  board_->NewPuzzle();
}

void Form1::cmdreset_Click() {
  // The board decides whether to ask. Only a Yes answer lets it restore the start position.
  board_->ResetPuzzle([this] { return shell_.Ask("Reset the puzzle?", "vbquestion+vbyesno") == platform::vbYes; });
}

void Form1::cmdsolve_Click() { board_->ShowSolution(); }

void Form1::Command2_Click() {
  shell_.LoadScheme();
  shell_.ApplyScheme();
  board_->ShowStatus(Str(settings_.PileCount) + " piles, maximum number" + Str(settings_.MaxNumber));
}

// --- Menu ------------------------------------------------------------------------------------------

void Form1::mnucolsch_Click() {
  // The board is disabled during a creation and during or after a replay, so Options waits until a
  // reset.
  if (!board_->BoardEnabled()) return;
  Form6& options = OptionsForm();
  // The options window opens against the right edge of the main window's frame, level with its
  // top.
  options.move(frameGeometry().right() + 1, frameGeometry().top());
  shell_.ShowOptions([&options] { options.ShowModal(); });
}

void Form1::mnuhelp_Click() {
  // Help, About and Exit are refused only while a puzzle is being created.
  if (Creating()) return;
  // A help window with Back and Forward, on the shell's page.
  shell_.ShowHelp([this] { return new Form4(ctx_, this); });
}

void Form1::mnuabout_Click() {
  if (Creating()) return;
  shell_.ShowAbout([this] {
    // No contact is passed, so the about text has no contact line.
    return new AboutForm(ctx_, QString::fromStdString(ZolberyAboutText(ctx_.ProductName)), AboutColours{3, kDarkColor},
                         shell_.Icon(), this);
  });
}

void Form1::cmdexitx_Click() {
  // The shell asks the question and, on Yes, writes the settings before ending.
  if (!Creating()) shell_.Exit();
}

}  // namespace zolbery
