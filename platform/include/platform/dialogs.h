#pragma once

#include <functional>
#include <string>

class QDialog;
class QWidget;

namespace platform {

// Button results of the standard message box and of the keyword message box.
enum MsgResult : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

// Styles of the standard message box: one button set plus one icon.
enum MsgStyle : int {
  vbOKOnly = 0,
  vbOKCancel = 1,
  vbAbortRetryIgnore = 2,
  vbYesNoCancel = 3,
  vbYesNo = 4,
  vbRetryCancel = 5,
  vbCritical = 16,
  vbQuestion = 32,
  vbExclamation = 48,
  vbInformation = 64,
};

// What a modal window or question asks. kind names the window ("MsgBox", "InputBox",
// "OpenFile", "SaveFile", "MsgboxA", or a form's name); style is the window's own setting
// (a button style, a keyword string, a file filter).
struct Question {
  std::string kind;
  std::string prompt;
  std::string title;
  std::string style;
};

// The answer: the button pressed and, for entry windows and file dialogs, the text or path.
// An empty text from an entry window or file dialog means the user cancelled.
struct Answer {
  int button = 0;
  std::string text;
};

// The one seam through which every modal window of a program is shown. In the program it runs
// the real window; in tests a script answers and records what was asked.
class DialogSeam {
 public:
  virtual ~DialogSeam() = default;
  virtual Answer Ask(const Question& question, const std::function<Answer()>& show) = 0;
};

class ModalDialogs final : public DialogSeam {
 public:
  Answer Ask(const Question&, const std::function<Answer()>& show) override { return show(); }
};

// Shows one of the program's own windows modally through the seam as the question kind, titled
// with the window's title; prepare runs first when the window really shows. The answer is what
// button() says once the window has closed, or the script's answer in tests.
int ShowModalThroughSeam(DialogSeam& seam, QDialog& window, const char* kind, const std::function<int()>& button,
                         const std::function<void()>& prepare = {});

// The platform's standard windows, shown through the seam.
int StandardMsgBox(DialogSeam& seam, QWidget* parent, const std::string& prompt, int style,
                   const std::string& title);
// The entered text, or "" when cancelled.
std::string StandardInputBox(DialogSeam& seam, QWidget* parent, const std::string& prompt,
                             const std::string& title, const std::string& initial = "");
// The chosen path, or "" when cancelled. filter is in the "Description (*.ext)" form.
std::string StandardOpenFile(DialogSeam& seam, QWidget* parent, const std::string& title,
                             const std::string& directory, const std::string& filter);
std::string StandardSaveFile(DialogSeam& seam, QWidget* parent, const std::string& title,
                             const std::string& directory, const std::string& filter);

}  // namespace platform
