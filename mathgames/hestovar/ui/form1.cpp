#include "hestovar/ui/form1.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>

#include <string>

#include "colorscheme/scheme_store.h"
#include "common/box_control.h"
#include "common/msg_form.h"
#include "hestovar/model/puzzle_file.h"
#include "platform/core/leading_number.h"
#include "platform/core/shown_value.h"
#include "platform/core/units.h"
#include "platform/core/wall_clock.h"
#include "platform/dialogs.h"
#include "platform/widgets.h"
#include "hestovar/ui/board_picture.h"
#include "hestovar/ui/form2.h"
#include "hestovar/ui/form3.h"
#include "hestovar/ui/form5.h"
#include "hestovar/ui/messages.h"
#include "hestovar/ui/program_icon.h"
#include "hestovar/ui/sort_form.h"
#include "zolbery/components/about_form.h"
#include "zolbery/components/fn_dialog.h"

namespace hestovar {

using platform::PlaceInTwips;

namespace {

constexpr int kEnterKey = 13;

QString AboutText() {
  return "Hestovar Puzzle Creator and Solver\n"
         "June 2007\n"
         "\n"
         "Fill the 7x7 grid with 49 cards\n"
         "No duplicate numbers in a row or a column\n"
         "A cell cannot have a card suite of the neighboring cells\n"
         "(Up,Down,Left and Right)\n"
         "A cell cannot have neighboring numbers of the neighboring cells\n";
}

// Hands key presses of the number box to the window.
class KeyForwarder : public QObject {
 public:
  KeyForwarder(QObject* parent, std::function<void(int)> onKey) : QObject(parent), on_key_(std::move(onKey)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) on_key_(kEnterKey);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void(int)> on_key_;
};

}  // namespace

Form1::Form1(common::ProgramContext& ctx, std::function<std::tm()> clock, QWidget* parent)
    : QMainWindow(parent), ctx_(ctx), shell_(ctx, *this, &ProgramIcon), clock_(std::move(clock)) {
  setObjectName("Form1");
  // The shell's questions come in the standard box.
  shell_.SetMessageBox([this](const std::string& prompt, const std::string& typ) {
    return PlainMessage(ctx_, this, prompt, common::StandardStyleOf(typ));
  });
  shell_.SetCloseGuard([this] { return MayClose(); });
  CreateControls();
  CreateMenus();
  DeclareToShell();
  Form_Load();
}

void Form1::DeclareToShell() {
  // The notices come with an OK button and no icon.
  const std::string plain = "vbOKOnly";
  shell_.KeepSettings(common::SettingsFile<HestovarConfig>{
      .name = kCfgFileName,
      .layout = &CfgFile(),
      .record = &cfg_,
      .noticeKind = plain,
      .fresh = [this] { return HestovarConfig{colorscheme::kDefaultSchemeKey, PuzzleFileName, 1}; },
      .clock = [this] { return Now(); }});
  // The background may be the button face rather than a colour of the scheme: the window paints
  // its own. The menu bar keeps its colour.
  shell_.UseScheme({.name = &SchemeName,
                    .match = colorscheme::KeyMatch::kExact,
                    .rows = colorscheme::SchemeRows::kStored,
                    .noticeKind = plain,
                    .colourMenuBar = false,
                    .colourOwn = [this] { ApplyOwnColors(); }});
  shell_.DeclareExit({.kind = "vbYesNo", .save = [this] { SavecfgFile(); }});
}

Form1::~Form1() = default;

Form2* Form1::OptionsForm() {
  if (options_ == nullptr) {
    options_ = new Form2(
        ctx_, SchemeName, [this] { Command2_Click(); }, [this] { Command8_Click(); }, this);
    options_->FillSchemeList();
    options_->ShowSchemeInEffect();
  }
  return options_;
}

template <typename Dialog>
Dialog* Form1::MadeOnFirstUse(Dialog*& dialog) {
  if (dialog == nullptr) {
    dialog = new Dialog(ctx_, this);
    ColorDialog(*dialog);
  }
  return dialog;
}

Form3* Form1::CreateForm() { return MadeOnFirstUse(create_); }
SortForm* Form1::SortWindow() { return MadeOnFirstUse(sort_); }
Form5* Form1::PrintForm() { return MadeOnFirstUse(print_); }

std::string Form1::TempPuzzleFile() const { return ctx_.PathOf(kTempPuzzleFile); }
std::string Form1::AllColPath() const { return ctx_.PathOf(colorscheme::kSchemeFileName); }

std::tm Form1::Now() const { return clock_ ? clock_() : platform::LocalTimeNow(); }

int Form1::Message(const std::string& prompt, const std::string& typ) { return shell_.Ask(prompt, typ); }

void Form1::CreateControls() {
  Central = new QWidget(this);
  Central->setAutoFillBackground(true);
  setCentralWidget(Central);
  Central->setFixedSize(platform::TwipsToPixels(kClientWidth), platform::TwipsToPixels(kClientHeight));

  const char* arrowCaptions[] = {"<", "?", ">"};
  const char* arrowTips[] = {"Previous puzzle, right-click for first puzzle", "Random puzzle",
                             "Next puzzle, right-click for last puzzle"};
  // The top row is laid out for five-digit puzzle numbers: the number box and " of" with the count
  // take their width from the arrows, the title box and the two buttons, which keep room for their
  // own texts.
  const int arrowLeft[] = {30, 2085, 2445};
  for (int i = 0; i < 3; ++i) {
    arrows[i] = new common::BoxControl(Central);
    arrows[i]->SetIndex(i);
    arrows[i]->SetCaption(arrowCaptions[i]);
    arrows[i]->SetFontBold(true);
    arrows[i]->setToolTip(arrowTips[i]);
    PlaceInTwips(arrows[i], arrowLeft[i], 45, 345, 360);
    connect(arrows[i], &common::BoxControl::MouseUp, this,
            [this, i](int button, int, float, float) { arrows_Click(i, button); });
  }
  MaxPuzCount = new QLabel(Central);
  PlaceInTwips(MaxPuzCount, 1170, 45, 900, 360);
  UndoEdit = new common::BoxControl(Central);
  UndoEdit->SetCaption("Undo");
  UndoEdit->setToolTip("Undo last change");
  PlaceInTwips(UndoEdit, 5505, 45, 600, 360);
  connect(UndoEdit, &common::BoxControl::MouseUp, this, [this] { UndoEdit_Click(); });
  cmdcancel = new common::BoxControl(Central);
  cmdcancel->SetCaption("Cancel");
  cmdcancel->setToolTip("Cancel current command");
  PlaceInTwips(cmdcancel, 6135, 45, 765, 360);
  connect(cmdcancel, &common::BoxControl::MouseUp, this, [this] { cmdcancel_Click(); });

  Picture1 = new BoardPicture(board_, Central);
  PlaceInTwips(Picture1, 30, kBoardTop, kBoardWidth, kBoardHeight);
  Picture1->OnMouseUp([this](int button, double x, double y) { Picture1_MouseUp(button, x, y); });
  Picture1->OnMouseMove([this](int, double x, double y) { Picture1_MouseMove(x, y); });

  Frame1 = new QFrame(Picture1);
  Frame1->setFrameStyle(QFrame::Box | QFrame::Plain);
  Frame1->setAutoFillBackground(true);
  PlaceInTwips(Frame1, 600, 2300, 4600, 1200);
  NewLab = new QLabel(Frame1);
  NewLab->setAlignment(Qt::AlignCenter);
  NewLab->setWordWrap(true);
  NewLab->setTextFormat(Qt::PlainText);
  PlaceInTwips(NewLab, 60, 60, 4480, 1080);
  Frame1->hide();

  // The frames take their titles with the text boxes.
  for (int i = 0; i < kSuits; ++i) {
    Frame2[i] = new QGroupBox(Central);
    Frame2[i]->setAutoFillBackground(true);
    PlaceInTwips(Frame2[i], 5880, kBoardTop + i * 1455, 1020, 1440);
    Remain[i] = new QListWidget(Frame2[i]);
    Remain[i]->setObjectName(QString("Remain%1").arg(i));
    PlaceInTwips(Remain[i], 90, 260, 840, 1110);
    connect(Remain[i], &QListWidget::itemClicked, this, [this, i] { Remain_Click(i); });
  }

  pb = new QLabel(Central);
  pb->setObjectName("pb");
  pb->setTextFormat(Qt::PlainText);
  pb->setAutoFillBackground(true);
  PlaceInTwips(pb, 30, kBoardTop + kBoardHeight + 60, 5790, 300);
  Label3 = new QLabel(Central);
  PlaceInTwips(Label3, 5910, kBoardTop + kBoardHeight + 60, 450, 300);
  Label4 = new QLabel(Central);
  PlaceInTwips(Label4, 6420, kBoardTop + kBoardHeight + 60, 450, 300);
  Label3->setToolTip("Row");
  Label4->setToolTip("Column");

  gf1 = new zolbery::FNDialog(ctx_, Central);
  gf1->hide();
}

void Form1::CreateTextControls() {
  PuzNumNow = new QLineEdit(Central);
  PuzNumNow->setObjectName("PuzNumNow");
  PlaceInTwips(PuzNumNow, 405, 45, 750, 360);
  PuzNumNow->installEventFilter(new KeyForwarder(PuzNumNow, [this](int key) { PuzNumNow_KeyPress(key); }));
  PuzTitle = new QLineEdit(Central);
  PuzTitle->setObjectName("PuzTitle");
  PlaceInTwips(PuzTitle, 2820, 45, 2655, 360);
  ColorTextBoxes();
  for (QLineEdit* edit : {PuzNumNow, PuzTitle}) edit->show();
  // The number box comes first, as it stands first: it has the focus when the window is activated,
  // and Tab goes on to the title, then to the lists.
  const std::array<QWidget*, 6> tabOrder{PuzNumNow, PuzTitle, Remain[0], Remain[1], Remain[2], Remain[3]};
  for (std::size_t i = 1; i < tabOrder.size(); ++i) QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
  PuzNumNow->setFocus();
  const char* suitNames[] = {"Spades", "Hearts", "Diamonds", "Clubs"};
  for (int i = 0; i < kSuits; ++i) Frame2[i]->setTitle(suitNames[i]);
}

void Form1::CreateMenus() {
  QMenuBar* bar = common::MenuBarAtFirstTurn(*this, shell_);
  auto item = [this](QMenu* menu, const char* name, const char* caption, void (Form1::*handler)()) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    if (handler != nullptr) connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    return action;
  };
  QMenu* program = bar->addMenu("Hestovar");
  program->setObjectName("mnumain");
  QMenu* file = program->addMenu("File");
  file->setObjectName("mnupuzfile");
  item(file, "mnuloadpuz", "Load", &Form1::mnuloadpuz_Click);
  item(file, "mnusaveas", "Copy", &Form1::mnusaveas_Click);
  item(file, "mnubackup", "Backup", nullptr);
  item(file, "mnusortpuz", "Sort", &Form1::mnusortpuz_Click);
  file->addSeparator();
  item(file, "can3", "Cancel", nullptr);
  item(program, "mnucolsch", "Options", &Form1::mnucolsch_Click);
  program->addSeparator();
  item(program, "mnuhelp", "Help", &Form1::mnuhelp_Click);
  item(program, "mnuabout", "About", &Form1::mnuabout_Click);
  program->addSeparator();
  item(program, "cmdexit", "Exit", &Form1::cmdexit_Click);
  program->addSeparator();
  item(program, "can5", "Cancel", nullptr);

  QMenu* puzzle = bar->addMenu("Puzzle");
  puzzle->setObjectName("mnupuzzlex");
  item(puzzle, "mnupuzreset", "Reset", &Form1::mnupuzreset_Click);
  item(puzzle, "mnuviewsol", "Show Solution", &Form1::mnuviewsol_Click);
  puzzle->addSeparator();
  item(puzzle, "mnusaveassli", "Save", &Form1::mnusaveassli_Click);
  item(puzzle, "mnuappend", "Append", &Form1::mnuappend_Click);
  item(puzzle, "mnudelete", "Delete", &Form1::mnudelete_Click);
  puzzle->addSeparator();
  item(puzzle, "can2", "Cancel", nullptr);

  QMenu* create = bar->addMenu("Create");
  create->setObjectName("mnucreatex");
  item(create, "mnunewrandpuzx", "One Puzzle", &Form1::mnunewrandpuzx_Click);
  item(create, "mnumultipuzx", "Multiple Puzzles", &Form1::mnumultipuzx_Click);
  create->addSeparator();
  item(create, "can6", "Cancel", nullptr);

  QMenu* solve = bar->addMenu("Solve");
  solve->setObjectName("mnusolve");
  item(solve, "mnusolveall", "AutoSolve", &Form1::mnusolveall_Click);
  item(solve, "mnurestore", "Restore", &Form1::mnurestore_Click);
  solve->addSeparator();
  item(solve, "can1", "Cancel", nullptr);

  QMenu* print = bar->addMenu("Print");
  print->setObjectName("mnuprint");
  QMenu* current = print->addMenu("Current");
  current->setObjectName("mnuprntcur");
  item(current, "mnuprintcurrentpuz", "Puzzle", &Form1::mnuprintcurrentpuz_Click);
  item(current, "mnuprintcurrentsol", "Solution", &Form1::mnuprintcurrentsol_Click);
  item(current, "mnuprintcurrent", "Puzzle and Solution", &Form1::mnuprintcurrent_Click);
  print->addSeparator();
  item(print, "mnuprintfile", "Puzzle File", &Form1::mnuprintfile_Click);
  print->addSeparator();
  item(print, "mnucan", "Cancel", nullptr);
}

// --- Start-up, configuration and colours ------------------------------------------------------

void Form1::Form_Load() {
  // The options window fills its scheme list and titles its frame when it is made.
  ReadcfgFile();
  LoadSchemeFile();
  shell_.ApplyScheme();
  // One read of the remembered file tells whether it holds puzzles and gives the one to show.
  PuzzleLoadResult loaded;
  if (!PuzzleFileName.empty()) loaded = hestovar::LoadPuzzle(PuzzleFileName, PuzzleNumber);
  if (loaded.held) {
    // The file stays the one named, at its puzzle, for the configuration to keep; no puzzle shows.
    Message("Puzzle file:\r\n" + platform::ShownValue(PuzzleFileName) + "\r\nis in use by another program");
    ShowFileName(PuzzleFileName);
    held_number_ = PuzzleNumber;
  } else if (loaded.count == 0) {
    PuzzleFileName = ctx_.PathOf(kDefaultPuzzleFile);
    loaded = hestovar::LoadPuzzle(PuzzleFileName, PuzzleNumber);
  }
  PuzzleCount = loaded.count;
  if (loaded.ok) ShowFileName(PuzzleFileName);
  // The text boxes and the frames' titles start the font system as they are made, and the puzzle
  // is shown with it: they wait until the window is on the screen, which paints nothing before
  // they are there.
  shell_.DeferToFirstTurn([this, loaded = std::move(loaded)] {
    CreateTextControls();
    if (!ShowLoaded(PuzzleFileName, PuzzleNumber, loaded, true)) {
      if (!loaded.held) PuzzleFileName.clear();
      ShowNoPuzzle();
    }
  });
}

void Form1::ReadcfgFile() {
  // At a first start the puzzle number in memory is 0, so no puzzle shows.
  const bool read = shell_.ReadSettings();
  SchemeName = cfg_.SchemeName;
  PuzzleFileName = cfg_.PuzzleFileName;
  if (read) PuzzleNumber = cfg_.PuzzleNumber;
}

bool Form1::SavecfgFile() {
  cfg_ = {SchemeName, PuzzleFileName, PuzzleNumber != 0 ? PuzzleNumber : held_number_};
  return shell_.SaveSettings();
}

void Form1::LoadSchemeFile() {
  // A scheme that cannot be read gives way to the default scheme's colours, never to a table
  // half read or still empty, on which the board's lines and black suits would not show.
  shell_.LoadScheme();
  ctx_.SchemeColors[5] = ctx_.SchemeColors[3];
}

Form1::SchemeLook Form1::CurrentLook() const {
  if (QString::fromStdString(SchemeName).toUpper() == "DEFAULT.COL") {
    return {platform::SystemColorValue(platform::kButtonFace), kLightColor};
  }
  return {ctx_.SchemeColors[2], ctx_.SchemeColors[platform::kSchemePanelRow]};
}

void Form1::ApplyOwnColors() {
  const auto [background, panel] = CurrentLook();
  platform::SetColorRole(Central, QPalette::Window, background);
  for (QWidget* w : std::initializer_list<QWidget*>{pb, NewLab, MaxPuzCount, Frame1}) {
    platform::SetColorRole(w, QPalette::Window, background);
  }
  for (QGroupBox* frame : Frame2) platform::SetColorRole(frame, QPalette::Window, background);
  ColorTextBoxes();
  for (common::BoxControl* b : {arrows[0], arrows[1], arrows[2], UndoEdit, cmdcancel}) b->SetBackColor(panel);
  for (QListWidget* list : Remain) platform::SetColorRole(list, QPalette::Base, panel);
  gf1->SetBackColor(panel);
  for (QDialog* dialog : std::initializer_list<QDialog*>{create_, sort_, print_}) {
    if (dialog != nullptr) ColorDialog(*dialog);
  }
  BoardLineColor = kDarkColor;
  BoardLook look;
  look.face = ctx_.SchemeColors[2];
  Picture1->SetLook(look);
}

void Form1::ColorTextBoxes() {
  if (PuzNumNow == nullptr) return;
  const auto [background, panel] = CurrentLook();
  platform::SetColorRole(PuzTitle, QPalette::Base, background);
  platform::SetColorRole(PuzTitle, QPalette::Text, kDarkColor);
  platform::SetColorRole(PuzNumNow, QPalette::Base, panel);
}

void Form1::ColorDialog(QDialog& dialog) const {
  const auto [background, panel] = CurrentLook();
  platform::SetColorRole(&dialog, QPalette::Window, background);
  dialog.setAutoFillBackground(true);
  for (QLineEdit* edit : dialog.findChildren<QLineEdit*>()) platform::SetColorRole(edit, QPalette::Base, panel);
  for (QPushButton* button : dialog.findChildren<QPushButton*>()) platform::SetColorRole(button, QPalette::Button, panel);
  // A combo box shows its face in the button colour and its open list in the base colour.
  for (QComboBox* combo : dialog.findChildren<QComboBox*>()) {
    platform::SetColorRole(combo, QPalette::Button, panel);
    platform::SetColorRole(combo, QPalette::Base, panel);
  }
  // The print window's file box stands on the window's background, unlike the other text boxes.
  if (auto* print = dynamic_cast<Form5*>(&dialog)) platform::SetColorRole(print->FileNow, QPalette::Base, background);
}

// --- Navigation, cancel, exit and the other windows -------------------------------------------

void Form1::SetActivity(Activity activity) {
  activity_ = activity;
  const bool idle = activity == Activity::Idle;
  for (QListWidget* list : Remain) list->setEnabled(idle);
}

bool Form1::RefuseWhileBusy() {
  if (activity_ == Activity::Idle) return false;
  Message("Cancel AutoSolve first");
  return true;
}

void Form1::arrows_Click(int Index, int Button) {
  if (PuzzleNumber == 0 || (PuzzleNumber == 1 && PuzzleCount == 1)) return;
  if (RefuseWhileBusy()) return;
  PuzzleCount = CountPuzzles(PuzzleFileName);
  const int p = PuzzleNumber;
  int next = 0;
  if (Index == 0 && Button == common::BoxControl::kLeftButton) {
    next = p - 1 < 1 ? PuzzleCount : p - 1;
  } else if (Index == 0 && Button == common::BoxControl::kRightButton) {
    next = 1;
  } else if (Index == 2 && Button == common::BoxControl::kLeftButton) {
    next = p + 1 > PuzzleCount ? 1 : p + 1;
  } else if (Index == 2 && Button == common::BoxControl::kRightButton) {
    next = PuzzleCount;
  } else if (Index == 1 && (Button == common::BoxControl::kLeftButton || Button == common::BoxControl::kRightButton)) {
    ctx_.random.Randomize();
    next = std::min(ctx_.random.Below(PuzzleCount) + 1, PuzzleCount);
  } else {
    return;
  }
  GoToPuzzle(next);
}

void Form1::GoToPuzzle(int number) {
  const int shown = PuzzleNumber;
  if (!LoadOrReport(PuzzleFileName, number) && !LoadPuzzle(PuzzleFileName, shown, true)) ShowNoPuzzle();
}

void Form1::ForgetShownRecord() {
  PuzzleNumber = 0;
  ShowPuzzleNumber();
}

void Form1::ShowNoPuzzle() {
  board_ = Board{};
  edit_.Forget();
  BackupSlot.clear();
  PuzTitle->clear();
  PuzTitle->setToolTip({});
  ForgetShownRecord();
  ShowRemain();
  DrawBoard();
}

void Form1::PuzNumNow_KeyPress(int KeyAscii) {
  if (KeyAscii != kEnterKey || RefuseWhileBusy()) return;
  const int n = TypedPuzzleNumber();
  PuzzleCount = CountPuzzles(PuzzleFileName);
  if (n >= 1 && n <= PuzzleCount) GoToPuzzle(n);
  // The box never keeps a number that is not the puzzle shown.
  ShowPuzzleNumber();
}

void Form1::ShowPuzzleNumber() { PuzNumNow->setText(PuzzleNumber > 0 ? QString::number(PuzzleNumber) : QString()); }

int Form1::TypedPuzzleNumber() const {
  const double value = platform::LeadingValue(PuzNumNow->text().toStdString());
  return value >= 0 && value < 1e9 ? static_cast<int>(platform::RoundEven(value)) : 0;
}

void Form1::cmdcancel_Click() {
  if (pb->text() == " Canceling...") return;
  board_.CancelFlag = true;
  if (creating_ != nullptr) creating_->CancelFlag = true;
  pb->setText(" Canceling...");
  common::DoEvents();
}

void Form1::cmdexit_Click() {
  if (!RefuseWhileBusy()) shell_.Exit();
}

bool Form1::MayClose() {
  // The close box ends the program without a question and without the configuration. Work that
  // lets events through still has the board in hand: it is stopped first and the window closes
  // when it has returned.
  if (activity_ == Activity::Idle) return true;
  quit_after_work_ = true;
  cmdcancel_Click();
  return false;
}

void Form1::mnucolsch_Click() {
  if (RefuseWhileBusy()) return;
  shell_.ShowOptions([this] { OptionsForm()->ShowModal(); });
}

void Form1::mnusortpuz_Click() {
  if (RefuseWhileBusy()) return;
  SortForm& sort = *SortWindow();
  sort.ShowModal(PuzzleFileName);
  common::DoEvents();
  if (PuzzleFileName.empty() || !sort.Wrote(PuzzleFileName)) return;
  // Sorted into the current file, other puzzles stand under the numbers: the board shows the one
  // now under its number.
  const int shown = PuzzleNumber;
  ForgetShownRecord();
  if (shown == 0) {
    ShowPuzzleCount(CountPuzzles(PuzzleFileName));
  } else {
    LoadOrReport(PuzzleFileName, shown);
  }
}

void Form1::mnuabout_Click() {
  if (RefuseWhileBusy()) return;
  shell_.ShowAbout([this] {
    auto* about = new zolbery::AboutForm(ctx_, AboutText(), zolbery::AboutColours{5, {}}, shell_.Icon(), this);
    about->setWindowTitle("About Hestovar");
    return about;
  });
}

void Form1::mnuhelp_Click() {
  if (RefuseWhileBusy()) return;
  shell_.ShowHelp();
}

void Form1::Command2_Click() {
  shell_.ApplyScheme();
  DrawBoard();
}

void Form1::Command8_Click() { Command2_Click(); }

}  // namespace hestovar
