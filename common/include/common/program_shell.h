#pragma once

#include <QObject>
#include <QPixmap>
#include <QPointer>

#include <functional>
#include <string>
#include <vector>

#include "colorscheme/scheme_fallback.h"
#include "colorscheme/scheme_store.h"
#include "common/program_context.h"
#include "common/window_icons.h"
#include "platform/core/color.h"
#include "platform/core/scheme_colors.h"
#include "platform/core/settings_file.h"
#include "platform/core/wall_clock.h"
#include "platform/window_place.h"

class QMainWindow;
class QMenuBar;
class QPushButton;
class QWidget;

namespace common {

class AboutForm;
class Form4;
class HelpWindow;
class MessageBox;

// The release every about box names.
inline constexpr char kReleaseDate[] = "December 2026";

// The about text of the games: "<product> - <release date>", a blank line, the game's own
// paragraphs (each closed by a blank line) and the terms.
std::string AboutText(const std::string& product, const std::string& game);

// Lets pending window events run.
void DoEvents();

// The configuration file a main window keeps: read once at start-up, saved at a confirmed Exit.
// What differs between the programs is declared here; the reading, the recovery and the notices
// are the shell's.
template <class S>
struct SettingsFile {
  // The file's name in the program folder ("quandrel.cfg").
  std::string name;
  const platform::settings::File<S>* layout = nullptr;
  // The settings the window uses: a read fills them, a save writes them.
  S* record = nullptr;
  // The kind of message box the notices of a failed read and of a failed save come in.
  std::string noticeKind = "vbcritical+vbok";
  // A box of the window's own for the notice of a failed save, where it has another one.
  platform::settings::Report saveNotice = {};
  // What a file that cannot be read is written anew with, and the window goes on with; S{} when
  // not given.
  std::function<S()> fresh = {};
  // The date line's clock; the local time when not given.
  platform::WallClock clock = {};
};

// How a main window takes its colour scheme: where its key is, how the key is loaded, and which of
// its parts take the colours every window gives them alike. The window's own colour uses come
// after those.
struct SchemeUse {
  // SchemeName of the window's settings: the key loaded, "default.col" after a failure; kept while
  // all.col is in use by another program.
  std::string* name = nullptr;
  // How the key lines of all.col match the key, how the rows are taken, and the kind of message
  // box that reports a scheme that cannot be loaded.
  colorscheme::KeyMatch match = colorscheme::KeyMatch::kIgnoreCaseAndBlanks;
  colorscheme::SchemeRows rows = colorscheme::SchemeRows::kDerived;
  std::string noticeKind = "vbcritical";
  // Takes the background colour: the window, or its client area; none where the window paints
  // its own.
  QWidget* ground = nullptr;
  // The window's menu bar, across its whole width, takes the lighter colour; the system colour
  // where the scheme's name says default.
  bool colourMenuBar = true;
  // The window's message box: its back the background colour, its fill the panel colour, its text
  // boxText.
  MessageBox* box = nullptr;
  platform::Color boxText = 0;
  // The window's own colour uses.
  std::function<void()> colourOwn = {};
};

// What Exit does beside its question, the save and the end.
struct ExitSteps {
  // The kind of message box "Exit?" comes in.
  std::string kind = "vbQuestion + vbYesNo";
  // After the Yes, before the save: what the file keeps of the game, a last look at it.
  std::function<void()> beforeSave = {};
  // The save itself: the window's SavecfgFile where it has one; the shell's SaveSettings when not
  // given.
  std::function<void()> save = {};
  // After the save, before the end.
  std::function<void()> farewell = {};
};

// What every program's main window does alike, held by the window (a QWidget or a QMainWindow) as a
// member:
// - the start-up: the window paints nothing from the shell's construction until the first turn of
//   the event loop after it is shown, where the steps the window deferred run in order and the
//   program icon is set; only then is painting released, so the first frame already shows the
//   final layout, and what the first frame does not need (fonts, pictures, other windows) waits
//   until the window is on the screen;
// - the configuration file, read at start-up and saved at a confirmed Exit, with its notices;
// - the colour scheme: loaded with its fallback and notice, applied to the window, its menu bar and
//   its message box, and put back when an options window closes without Apply;
// - the hidden trigger an options window presses to apply what it stored;
// - Help and About, each window made on first use;
// - questions with the window marked as asking;
// - Exit: its question, the save and the end;
// - the end of the program: every timer of the program stops, every other window of the program is
//   put away, the window hides and the program quits, once, whether Exit or the close box ends it.
class ProgramShell : public QObject {
 public:
  // window: the main window that holds the shell; drawIcon draws the program's icon (none when
  // null). ctx must hold ProductName and ProductFile already; its AppPath gets its trailing
  // separator here.
  ProgramShell(ProgramContext& ctx, QWidget& window, QPixmap (*drawIcon)() = nullptr);
  ~ProgramShell() override;
  ProgramShell(const ProgramShell&) = delete;
  ProgramShell& operator=(const ProgramShell&) = delete;

  // --- Start-up ----------------------------------------------------------------------------------
  // Adds a step to the first turn of the event loop, after those added before; once that turn has
  // passed the step runs at once.
  void DeferToFirstTurn(std::function<void()> step);
  // The first turn: runs the deferred steps, sets the icon and releases painting. The event loop
  // calls it once the window is shown; tests call it in place of turning the loop. Later calls do
  // nothing.
  void FinishStartUp();
  bool StartUpFinished() const { return finished_; }

  // The program's icon, drawn on first use.
  const QPixmap& Icon();

  // --- The configuration file --------------------------------------------------------------------
  template <class S>
  void KeepSettings(SettingsFile<S> file);
  // Reads the file into the record. One that cannot be read is reported, written anew from the
  // fresh settings, which the window goes on with, and gives false. One that another program held
  // past the wait is reported as in use and kept: the window goes on with the fresh settings, and
  // this run saves none over the file's.
  bool ReadSettings();
  // Writes the record; a failure is reported and gives false, the settings staying in memory only.
  // After a start that found the file in use it writes nothing and gives false.
  bool SaveSettings();

  // --- The colour scheme -------------------------------------------------------------------------
  void UseScheme(SchemeUse use);
  // Loads the scheme named into SchemeColors. One that cannot be loaded is reported, and the
  // default scheme is loaded and named instead; where all.col is in use by another program, the
  // built-in default colours show and the name stays.
  void LoadScheme();
  // Colours the window from SchemeColors: the panel colour is row 4; the ground, the menu bar and
  // the message box as declared, then the window's own colour uses. These are the colours in
  // effect from now on.
  void ApplyScheme();

  // --- Options -----------------------------------------------------------------------------------
  // The hidden button that an options window presses to apply what it stored (named "Command2",
  // with the caption the window gives it); its click runs apply.
  QPushButton* MakeApplyTrigger(const QString& caption, QWidget* parent, std::function<void()> apply);
  // Shows an options window through show, which returns once it is closed. Its previews end with
  // it: the colours in effect come back, whether it was left by Apply or not. Then pending events
  // run.
  void ShowOptions(const std::function<void()>& show);

  // --- Help and About ----------------------------------------------------------------------------
  // AppPath + ProductFile + ".htm".
  std::string HelpPath() const;
  // Shows the help page without blocking, then lets pending events run. The window is made on
  // first use, and again after its close box destroyed it: the common help window, or by make
  // where a program has its own kind.
  void ShowHelp();
  void ShowHelp(const std::function<HelpWindow*()>& make);
  // The help window, while one exists.
  QWidget* HelpWidget() const { return help_.data(); }
  Form4* HelpForm() const;
  // Shows the about box modally with the window marked as asking, then lets pending events run. The
  // box is made on first use with text and the icon, or by make where a program has its own kind.
  int ShowAbout(const std::string& text);
  int ShowAbout(const std::function<AboutForm*()>& make);
  AboutForm* AboutBox() const { return about_; }

  // --- Questions ---------------------------------------------------------------------------------
  using Question = std::function<int(const std::string& prompt, const std::string& typ)>;
  // The window's message box, which Ask shows.
  void SetMessageBox(Question question) { question_ = std::move(question); }
  // How the window marks itself as asking: state takes asking while a question or the about box is
  // up and comes back as it was.
  template <typename State>
  void SetAskingState(State& state, State asking) {
    markAsking_ = [&state, asking]() -> std::function<void()> {
      const State before = state;
      state = asking;
      return [&state, before] { state = before; };
    };
  }
  // A question in the message box with the window marked as asking; pending events run before it
  // returns the button pressed. Asked among the first turn's steps, it releases painting first.
  int Ask(const std::string& prompt, const std::string& typ);

  // --- Exit and the end of the program -----------------------------------------------------------
  void DeclareExit(ExitSteps steps) { exit_ = std::move(steps); }
  // Asks "Exit?"; on Yes saves the configuration file (a file that cannot be written is reported,
  // and the program ends all the same) and ends the program. False when the answer was not Yes.
  bool Exit();
  // A window of the program made without a parent, put away with the others at the end.
  void Track(QWidget* window);
  // Asked before the close box ends the program; false refuses the close (the window ends the
  // program itself once its work is done).
  void SetCloseGuard(std::function<bool()> mayClose) { mayClose_ = std::move(mayClose); }
  // What ends the program once the windows are put away; by default the event loop's exit. Tests
  // count it instead.
  void SetQuitHandler(std::function<void()> quit) { quit_ = std::move(quit); }
  // Stops every timer of the program, puts away every other window of the program, hides the
  // window, sets the normal pointer and quits. Later calls do nothing.
  void EndProgram();
  bool Ending() const { return ending_; }

 protected:
  // Shown, the window's first turn is posted; its close box ends the program.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void()> MarkAsking();
  void ReleasePainting();
  void ColourMenuBar();
  platform::settings::Report Notice(const std::string& kind);
  // AppPath + the configuration file's name.
  std::string SettingsPath() const;

  ProgramContext& ctx_;
  QWidget& window_;
  WindowIcons icons_;
  platform::FirstShowingPlacer placer_;
  std::vector<std::function<void()>> steps_;
  bool posted_ = false;
  bool started_ = false;
  bool finished_ = false;
  std::string settingsName_;
  std::function<bool()> readSettings_;
  std::function<bool()> saveSettings_;
  // The file was in use by another program when it was read: its settings are not this run's.
  bool settingsHeld_ = false;
  SchemeUse scheme_;
  platform::SchemeColorTable applied_{};
  QPointer<QWidget> help_;
  AboutForm* about_ = nullptr;
  Question question_;
  std::function<std::function<void()>()> markAsking_;
  ExitSteps exit_;
  std::vector<QPointer<QWidget>> tracked_;
  std::function<bool()> mayClose_;
  std::function<void()> quit_;
  bool ending_ = false;
};

template <class S>
void ProgramShell::KeepSettings(SettingsFile<S> file) {
  settingsName_ = file.name;
  const platform::settings::Report readNotice = Notice(file.noticeKind);
  const platform::settings::Report saveNotice = file.saveNotice ? file.saveNotice : readNotice;
  readSettings_ = [this, file, readNotice] {
    platform::settings::ReadResult<S> read = platform::settings::ReadOrRecover(
        *file.layout, SettingsPath(), readNotice, file.fresh ? file.fresh() : S{}, file.clock);
    *file.record = std::move(read.settings);
    settingsHeld_ = read.held;
    return read.ok;
  };
  saveSettings_ = [this, file, saveNotice] {
    if (settingsHeld_) return false;
    return platform::settings::SaveOrReport(*file.layout, SettingsPath(), *file.record, saveNotice, file.clock);
  };
}

// The height of a menu bar in the programs' style and font.
inline constexpr int kMenuBarStartHeight = 19;

// A main window's menu bar, made now for the window to fill, and put in its place on the shell's
// first turn: a window lays out its menu bar as it shows, and measuring the bar's captions starts
// the font system, which the first map need not wait for. Until then a blank strip
// kMenuBarStartHeight high holds the place, so the window maps at its final size. Before the first
// turn the window's menuBar() is not this bar.
QMenuBar* MenuBarAtFirstTurn(QMainWindow& window, ProgramShell& shell);

}  // namespace common
