#pragma once

#include <QDialog>
#include <QFont>
#include <QString>

#include <array>
#include <string>
#include <vector>

#include "common/msg_form.h"
#include "common/program_context.h"
#include "platform/core/color.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QValidator;

namespace zolbery {

// The keywords this message box knows besides the common ones.
const std::vector<common::MsgExtraKeyword>& MsgExtraKeywords();

// The layout of the input box in twips: the prompt at PromptLeft, the field under it and the three
// buttons under the field, from PromptLeft. Width and Height are the window's outer size.
struct InputBoxLayout {
  int Width = 0;
  int Height = 0;
  int PromptLeft = 0;
  int PromptHeight = 0;
  int TextTop = 0;
  int ButtonTop = 0;
  std::array<int, 3> ButtonLeft{};
};

InputBoxLayout ArrangeInputBoxLayout(int promptWidth, int promptTextHeight);

// The message box of the puzzles, with an input mode: a prompt, optional icons and up to three
// buttons chosen by a style string (MsgboxA), or a prompt with a one-line field and the buttons
// "Enter", "Default" and "Cancel" (Inputbox). The buttons take the keyboard focus; Enter on the
// focused one answers with it, and every other key on them is swallowed, so neither Space nor
// Escape answers. The window is made once and reused; every question dresses it afresh. It opens
// centred over its owner while the owner is shown, else centred on the screen.
class MsgForm : public QDialog {
 public:
  static constexpr int kPromptLeft = 780;
  static constexpr int kPromptTop = 300;
  static constexpr int kInputPromptLeft = 700;
  static constexpr int kButtonWidth = 885;
  static constexpr int kButtonHeight = 345;
  static constexpr int kTextWidth = 2650;
  static constexpr int kTextHeight = 330;
  static constexpr int kButtonCount = common::MsgForm::kButtonCount;

  explicit MsgForm(common::ProgramContext& ctx, QWidget* parent = nullptr);

  // The look, set by the host; every question reads it.
  platform::Color BackColor() const { return look_.BackColor; }
  void SetBackColor(platform::Color colour) { look_.BackColor = colour; }
  // The face colour of the buttons; black stands for colour 3 of the current scheme.
  platform::Color FillColor() const { return look_.FillColor; }
  void SetFillColor(platform::Color colour) { look_.FillColor = colour; }
  platform::Color ForeColor() const { return look_.ForeColor; }
  void SetForeColor(platform::Color colour) { look_.ForeColor = colour; }
  QString FontName() const { return look_.FontName; }
  void SetFontName(const QString& name) { look_.FontName = name; }
  float FontSize() const { return look_.FontSize; }
  void SetFontSize(float points) { look_.FontSize = points; }
  bool FontBold() const { return look_.FontBold; }
  void SetFontBold(bool on) { look_.FontBold = on; }
  QString Caption() const { return windowTitle(); }
  void SetCaption(const QString& caption) { setWindowTitle(caption); }

  // Asks through the program's dialog seam and returns the value of the button pressed (6 for
  // Yes), or the close answer of the style when the window was closed without one (never Yes).
  int MsgboxA(const std::string& s, const std::string& typ);
  // Asks for one line of text: the field starts with def, which "Default" puts back. NumOnly = 1
  // takes digits only, also from pasting and dropping. Returns the field's text on "Enter" (also
  // when empty), "" on "Cancel" or a close.
  QString Inputbox(const QString& s, const QString& def, long NumOnly);

  // Dress the window for one question without showing it.
  void PrepareMessage(const std::string& s, const std::string& typ);
  void PrepareInput(const QString& s, const QString& def, long NumOnly);

  // A release of a mouse button over button Index, or Enter on it.
  void cmd_MouseUp(int Index);

  int Answer() const { return answer_; }
  QString InputText() const { return input_text_; }
  int LastButton() const { return last_button_; }
  QString Tag(int Index) const { return tags_.at(static_cast<std::size_t>(Index)); }

  QLabel* Label1 = nullptr;    // the prompt
  QLineEdit* Text1 = nullptr;  // the input box's field, hidden for a message
  std::array<QPushButton*, kButtonCount> cmd{};
  std::array<QLabel*, common::kIconCount> icons{};

 protected:
  void reject() override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void Dress(const QString& prompt, platform::Color fill);
  void FillButton(const QString& caption, const QString& tag);
  QSize PromptTextSize() const;
  void ArrangeMsgBox(int last);
  void ArrangeInputBox();

  common::ProgramContext& ctx_;
  // The title is the window's own; the look's Caption is not used.
  common::MsgLook look_;

  std::array<QString, kButtonCount> tags_;
  int last_button_ = -1;
  int answer_ = 0;
  int close_answer_ = 0;
  QString input_text_;
  // The field's initial text, which "Default" puts back.
  QString text_tag_;
  bool input_mode_ = false;
  QValidator* digits_ = nullptr;
};

}  // namespace zolbery
