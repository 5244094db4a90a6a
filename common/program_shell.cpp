#include "common/program_shell.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "common/about_form.h"
#include "common/help_form.h"
#include "common/module1.h"
#include "common/msg_form.h"
#include "platform/core/require.h"
#include "platform/dialogs.h"
#include "platform/widgets.h"

namespace common {

namespace {

// Undoes a mark when the block that set it ends, however it ends.
struct Unmark {
  std::function<void()> undo;
  ~Unmark() {
    if (undo) undo();
  }
};

}  // namespace

std::string AboutText(const std::string& product, const std::string& game) {
  return product + " - " + kReleaseDate + "\n\n" + game + "Free to use and to pass on unchanged. " + product +
         " comes without any warranty; you use it at your own risk.";
}

void DoEvents() { QCoreApplication::processEvents(); }

ProgramShell::ProgramShell(ProgramContext& ctx, QWidget& window, QPixmap (*drawIcon)())
    : ctx_(ctx), window_(window), icons_(window, drawIcon), placer_(window) {
  // main sets the folder from the executable's, tests from their own; every file name is
  // appended to it.
  if (!ctx.AppPath.empty() && ctx.AppPath.back() != '/') ctx.AppPath += '/';
  // Switches in the settings and the context count 1 as on and 0 as off.
  ctx.TrueValue = 1;
  ctx.FalseValue = 0;
  window.setWindowTitle(QString::fromStdString(ctx.ProductName));
  window.setUpdatesEnabled(false);
  window.installEventFilter(this);
  quit_ = [] { QCoreApplication::exit(0); };
}

ProgramShell::~ProgramShell() {
  // A pointer left busy by a question or long work must not outlive the window.
  platform::SetMousePointer(platform::kDefaultPointer);
}

// --- Start-up -------------------------------------------------------------------------------------

void ProgramShell::DeferToFirstTurn(std::function<void()> step) {
  if (finished_) {
    step();
    return;
  }
  steps_.push_back(std::move(step));
}

void ProgramShell::FinishStartUp() {
  if (started_) return;
  started_ = true;
  // A step may defer further steps; they run in this turn as well.
  for (std::size_t i = 0; i < steps_.size(); ++i) {
    const std::function<void()> step = std::move(steps_[i]);
    step();
  }
  steps_.clear();
  // The icon draws text, which starts the font system: it waits until the window is on the
  // screen.
  icons_.GiveMainWindowItsIcon();
  finished_ = true;
  ReleasePainting();
}

void ProgramShell::ReleasePainting() {
  if (window_.updatesEnabled()) return;
  window_.setUpdatesEnabled(true);
  window_.update();
}

QMenuBar* MenuBarAtFirstTurn(QMainWindow& window, ProgramShell& shell) {
  // A child of the window from the start, so that it goes with the window whether or not the
  // first turn comes; hidden, so that showing the window leaves it unmeasured.
  auto* bar = new QMenuBar(&window);
  bar->hide();
  auto* place = new QWidget;
  place->setFixedHeight(kMenuBarStartHeight);
  window.setMenuWidget(place);
  shell.DeferToFirstTurn([&window, bar = QPointer<QMenuBar>(bar)] {
    if (!bar) return;
    // The strip goes; the window takes the bar's height at once, before anything is painted.
    window.setMenuBar(bar);
    bar->show();
  });
  return bar;
}

const QPixmap& ProgramShell::Icon() { return icons_.Icon(); }

// --- The configuration file -----------------------------------------------------------------------

std::string ProgramShell::SettingsPath() const { return ctx_.PathOf(settingsName_); }

// Reading or saving a file not declared is a fault of the window, and stops the program in every build.
bool ProgramShell::ReadSettings() {
  platform::Require(static_cast<bool>(readSettings_), "KeepSettings declares the file before ReadSettings reads it");
  return readSettings_();
}

bool ProgramShell::SaveSettings() {
  platform::Require(static_cast<bool>(saveSettings_), "KeepSettings declares the file before SaveSettings writes it");
  return saveSettings_();
}

platform::settings::Report ProgramShell::Notice(const std::string& kind) {
  return [this, kind](const std::string& notice) { Ask(notice, kind); };
}

// --- The colour scheme ----------------------------------------------------------------------------

void ProgramShell::UseScheme(SchemeUse use) { scheme_ = std::move(use); }

void ProgramShell::LoadScheme() {
  if (!scheme_.name) return;
  const colorscheme::ShownScheme shown =
      colorscheme::LoadSchemeOrDefault(colorscheme::SchemeStore(ctx_.AppPath, scheme_.match), *scheme_.name, scheme_.rows);
  *scheme_.name = shown.key;
  ctx_.SchemeColors = shown.colors;
  if (!shown.message.empty()) Ask(shown.message, scheme_.noticeKind);
}

void ProgramShell::ApplyScheme() {
  ctx_.SchemePanelIndex = platform::kSchemePanelRow;
  applied_ = ctx_.SchemeColors;
  const platform::Color background = applied_[platform::kSchemeBackgroundRow];
  const platform::Color panel = applied_[platform::kSchemePanelRow];
  if (scheme_.ground) {
    platform::SetColorRole(scheme_.ground, QPalette::Window, background);
    scheme_.ground->setAutoFillBackground(true);
  }
  if (scheme_.colourMenuBar) ColourMenuBar();
  if (scheme_.box) {
    scheme_.box->SetBackColor(background);
    scheme_.box->SetFillColor(panel);
    scheme_.box->SetForeColor(scheme_.boxText);
  }
  if (scheme_.colourOwn) scheme_.colourOwn();
}

void ProgramShell::ColourMenuBar() {
  if (scheme_.name && colorscheme::IsDefaultSchemeName(*scheme_.name)) {
    SetMenuSystemColor(&window_);
  } else {
    SetMenuColor(&window_, ctx_.SchemeColors[platform::kSchemeLighterRow]);
  }
}

// --- Options --------------------------------------------------------------------------------------

QPushButton* ProgramShell::MakeApplyTrigger(const QString& caption, QWidget* parent, std::function<void()> apply) {
  auto* trigger = new QPushButton(caption, parent);
  trigger->setObjectName("Command2");
  trigger->hide();
  QObject::connect(trigger, &QPushButton::clicked, this, std::move(apply));
  return trigger;
}

void ProgramShell::ShowOptions(const std::function<void()>& show) {
  show();
  ctx_.SchemeColors = applied_;
  DoEvents();
}

// --- Help and About -------------------------------------------------------------------------------

std::string ProgramShell::HelpPath() const { return ctx_.PathOf(ctx_.ProductFile + ".htm"); }

void ProgramShell::ShowHelp() {
  ShowHelp([this] { return new Form4(ctx_, &window_); });
}

void ProgramShell::ShowHelp(const std::function<HelpWindow*()>& make) {
  HelpWindow* help = dynamic_cast<HelpWindow*>(help_.data());
  if (!help) {
    help = make();
    // Every help window is a window of its own; the pointer follows it, so one destroyed by its
    // close box is made again.
    help_ = dynamic_cast<QWidget*>(help);
  }
  help->ShowPage(HelpPath());
  DoEvents();
}

Form4* ProgramShell::HelpForm() const { return qobject_cast<Form4*>(help_.data()); }

int ProgramShell::ShowAbout(const std::string& text) {
  return ShowAbout([this, &text] { return new AboutForm(ctx_, QString::fromStdString(text), Icon(), &window_); });
}

int ProgramShell::ShowAbout(const std::function<AboutForm*()>& make) {
  if (!about_) about_ = make();
  int answer = 0;
  {
    const Unmark unmark{MarkAsking()};
    answer = about_->ShowModal();
  }
  DoEvents();
  return answer;
}

// --- Questions ------------------------------------------------------------------------------------

std::function<void()> ProgramShell::MarkAsking() { return markAsking_ ? markAsking_() : std::function<void()>(); }

int ProgramShell::Ask(const std::string& prompt, const std::string& typ) {
  // A question among the first turn's steps shows the window as it stands behind it, not a blank.
  if (started_ && !finished_) ReleasePainting();
  platform::Require(static_cast<bool>(question_), "SetMessageBox gives the box before the first question");
  // The styles are the program's own text: a word no box knows would leave a question with OK alone.
  platform::Require(ParseMsgKeywords(typ).unknown.empty(), "a question's style \"" + typ + "\" holds only keywords");
  const Unmark unmark{MarkAsking()};
  const int answer = question_(prompt, typ);
  DoEvents();
  return answer;
}

// --- The end of the program -----------------------------------------------------------------------

void ProgramShell::Track(QWidget* window) {
  if (window) tracked_.emplace_back(window);
}

bool ProgramShell::Exit() {
  if (Ask("Exit?", exit_.kind) != platform::vbYes) return false;
  if (exit_.beforeSave) exit_.beforeSave();
  // A file that cannot be written is reported; the program ends all the same. A window with no
  // configuration file of the shell's saves nothing here.
  if (exit_.save) {
    exit_.save();
  } else if (saveSettings_) {
    SaveSettings();
  }
  if (exit_.farewell) exit_.farewell();
  EndProgram();
  return true;
}

void ProgramShell::EndProgram() {
  if (ending_) return;
  ending_ = true;
  // Every other window of the program: those the window made over itself, and those made
  // without a parent that it named.
  std::vector<QPointer<QWidget>> others(tracked_.begin(), tracked_.end());
  for (QWidget* w : window_.findChildren<QWidget*>()) {
    if (w->isWindow()) others.emplace_back(w);
  }
  // Every timer of the program (waits, blinks, re-layouts, replays), wherever it hangs, stops with
  // it; a wait under way ends.
  for (QTimer* timer : window_.findChildren<QTimer*>()) timer->stop();
  for (const QPointer<QWidget>& w : tracked_) {
    if (!w) continue;
    for (QTimer* timer : w->findChildren<QTimer*>()) timer->stop();
  }
  // A window closed here may take others with it.
  for (const QPointer<QWidget>& w : others) {
    if (!w || !w->isVisible()) continue;
    w->close();
    if (w && w->isVisible()) w->hide();
  }
  window_.hide();
  platform::SetMousePointer(platform::kDefaultPointer);
  if (quit_) quit_();
}

bool ProgramShell::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &window_) return QObject::eventFilter(watched, event);
  // The first turn of the event loop once the window is shown; a question's own event loop during
  // the construction of the window must not start it early.
  if (event->type() == QEvent::Show && !posted_) {
    posted_ = true;
    QMetaObject::invokeMethod(
        &window_, [this] { FinishStartUp(); }, Qt::QueuedConnection);
  }
  if (event->type() == QEvent::Close) {
    if (mayClose_ && !ending_ && !mayClose_()) {
      event->ignore();
      return true;
    }
    EndProgram();
    event->accept();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace common
