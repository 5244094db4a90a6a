#pragma once

#include <QObject>
#include <QPixmap>
#include <QPointer>

#include <functional>
#include <string>
#include <vector>

#include "common/program_context.h"
#include "common/window_icons.h"

class QMainWindow;
class QMenuBar;
class QWidget;

namespace common {

class AboutForm;
class Form4;

// The release every about box names.
inline constexpr char kReleaseDate[] = "December 2026";

// The about text of the games: "<product> - <release date>", a blank line, the game's own
// paragraphs (each closed by a blank line) and the terms.
std::string AboutText(const std::string& product, const std::string& game);

// Lets pending window events run.
void DoEvents();

// What every program's main window does alike, held by the window (a QWidget or a QMainWindow) as a
// member:
// - the start-up: the window paints nothing from the shell's construction until the first turn of
//   the event loop after it is shown, where the steps the window deferred run in order and the
//   program icon is set; only then is painting released, so the first frame already shows the
//   final layout, and what the first frame does not need (fonts, pictures, other windows) waits
//   until the window is on the screen;
// - Help and About, each window made on first use;
// - questions with the window marked as asking;
// - the end of the program: the window's timers stop, every other window of the program is put
//   away, the window hides and the program quits, once, whether Exit or the close box ends it.
class ProgramShell : public QObject {
 public:
  // window: the main window that holds the shell; productFile ("quandrel") names the help page;
  // drawIcon draws the program's icon (none when null). ctx must hold ProductName already; its
  // AppPath gets its trailing separator here.
  ProgramShell(ProgramContext& ctx, QWidget& window, std::string productFile, QPixmap (*drawIcon)() = nullptr);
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

  // --- Help and About ----------------------------------------------------------------------------
  // AppPath + productFile + ".htm".
  std::string HelpPath() const;
  // Shows the help page without blocking, then lets pending events run.
  void ShowHelp();
  Form4* HelpForm() const { return help_; }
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

  // --- The end of the program --------------------------------------------------------------------
  // A window of the program made without a parent, put away with the others at the end.
  void Track(QWidget* window);
  // Asked before the close box ends the program; false refuses the close (the window ends the
  // program itself once its work is done).
  void SetCloseGuard(std::function<bool()> mayClose) { mayClose_ = std::move(mayClose); }
  // What ends the program once the windows are put away; by default the event loop's exit. Tests
  // count it instead.
  void SetQuitHandler(std::function<void()> quit) { quit_ = std::move(quit); }
  // Stops the window's timers, puts away every other window of the program, hides the window, sets
  // the normal pointer and quits. Later calls do nothing.
  void EndProgram();
  bool Ending() const { return ending_; }

 protected:
  // Shown, the window's first turn is posted; its close box ends the program.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void()> MarkAsking();
  void ReleasePainting();

  ProgramContext& ctx_;
  QWidget& window_;
  std::string productFile_;
  WindowIcons icons_;
  std::vector<std::function<void()>> steps_;
  bool posted_ = false;
  bool started_ = false;
  bool finished_ = false;
  Form4* help_ = nullptr;
  AboutForm* about_ = nullptr;
  Question question_;
  std::function<std::function<void()>()> markAsking_;
  std::vector<QPointer<QWidget>> tracked_;
  std::function<bool()> mayClose_;
  std::function<void()> quit_;
  bool ending_ = false;
};

// The height of a menu bar in the programs' style and font.
inline constexpr int kMenuBarStartHeight = 19;

// A main window's menu bar, made now for the window to fill, and put in its place on the shell's
// first turn: a window lays out its menu bar as it shows, and measuring the bar's captions starts
// the font system, which the first map need not wait for. Until then a blank strip
// kMenuBarStartHeight high holds the place, so the window maps at its final size. Before the first
// turn the window's menuBar() is not this bar.
QMenuBar* MenuBarAtFirstTurn(QMainWindow& window, ProgramShell& shell);

}  // namespace common
