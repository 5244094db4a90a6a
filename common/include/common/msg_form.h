#pragma once

#include <QDialog>
#include <QFont>
#include <QPixmap>
#include <QPointer>
#include <QString>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/program_context.h"
#include "platform/core/color.h"

class QLabel;
class QKeyEvent;

namespace common {

class BoxControl;

// The pictures of the message box, by their index in MsgForm::icons.
enum MsgIcon : int {
  kIconQuestion = 0,
  kIconExclamation = 1,
  kIconInformation = 2,
  kIconError = 3,
  kIconCritical = 4,
  kIconHappy = 5,
  kIconTrash = 6,
  kIconPrint = 7,
  kIconLightOn = 8,
  kIconNone = 9,  // no picture and no keyword: never shown
  kIconCustom = 10,  // shown, but empty
  kIconCount = 11,
};

// The 32 x 32 picture of an icon on a transparent background; empty (transparent) for kIconNone,
// kIconCustom and any index outside the range.
QPixmap MsgIconPicture(int index);

// One button of the message box: its caption and the value a click on it answers.
struct MsgButton {
  std::string caption;
  int value = 0;

  bool operator==(const MsgButton&) const = default;
};

// What a style string asks for.
struct MsgKeywords {
  std::vector<MsgButton> buttons;  // one to three, from the left
  std::array<bool, kIconCount> icons{};
  std::vector<std::string> unknown;  // the words that are no keyword, in lower case
};

// A keyword that a later version of the box knows besides the common ones: its buttons and the
// icon it shows (kIconNone for none).
struct MsgExtraKeyword {
  std::string_view word;
  std::vector<MsgButton> buttons;
  MsgIcon icon = kIconNone;
};

// Reads a style string: keywords joined by "+", in any case, with blanks around them. Unknown
// words are ignored; with no button keyword the box has one "Ok" button answering 1. The box has
// three buttons, so any button after the third is dropped.
MsgKeywords ParseMsgKeywords(const std::string& typ, const std::vector<MsgExtraKeyword>& extra = {});

// The style of the platform's standard box that shows what a style string asks for, for the windows
// whose questions come in that box: the button set of the buttons asked for and the icon (critical or
// error, question, exclamation, information). The strings are the program's own, so a word the
// standard box does not know, or a set of buttons or an icon it lacks, is a fault of the program and
// stops it in every build, rather than turning a question into a box that cannot answer it.
int StandardStyleOf(const std::string& typ);

// The answer of a box closed without a button (the Escape key or the window manager's close):
// Cancel, else No, else Abort where offered; else the first button's value unless that is Yes,
// in which case Cancel. A close never answers Yes.
int CloseAnswerOf(const std::vector<MsgButton>& buttons);

// The layout of the box in twips. Width and Height are the window's outer size; Height counts the
// title bar in, which the window manager draws outside the client area.
struct MsgFormLayout {
  int Width = 0;
  int Height = 0;
  int PromptHeight = 0;
  int ButtonTop = 0;
  std::vector<double> ButtonLeft;  // one per used button
};

// Where the prompt starts and how large the buttons are, in twips.
struct MsgFormGeometry {
  int promptLeft = 840;
  int promptTop = 300;
  int buttonWidth = 885;
  int buttonHeight = 350;
};

// Places the prompt (promptWidth by promptTextHeight twips of text) and lastButton + 1 buttons in
// a window at least minWidth twips wide (room for its title).
MsgFormLayout ArrangeMsgForm(int promptWidth, int promptTextHeight, int lastButton,
                             const MsgFormGeometry& geometry = {}, int minWidth = 0);

// The width in twips that a box needs to show its title whole.
int MsgTitleWidth(const QString& caption);

// The look of a message box: colours, font and title.
struct MsgLook {
  platform::Color BackColor = platform::SystemColorValue(platform::kButtonFace);
  // The face colour of the buttons.
  platform::Color FillColor = platform::SystemColorValue(platform::kButtonFace);
  // The prompt's text colour.
  platform::Color ForeColor = platform::SystemColorValue(platform::kButtonText);
  QString FontName = QStringLiteral("Arial");
  float FontSize = 8.25f;  // in points
  bool FontBold = false;
  // The title bar; "Message" until the host gives its product name.
  QString Caption = QStringLiteral("Message");
};

// The font of a box's prompt and buttons, with the point size as a pixel size at 96 dpi.
QFont MsgPromptFont(const MsgLook& look);

// The prompt label of a message box: plain text, unwrapped, in the box's top left.
QLabel* MakeMsgPrompt(QWidget* box);
// The icon pictures of a message box, in their place and hidden.
std::array<QLabel*, kIconCount> MakeMsgIcons(QWidget* box);
// Shows text in the prompt label in the look's colours and font; a line break may be written the
// way files write it. What the label shows is made readable and cut to what the screen holds
// beside the box's margins and buttons.
void ShowMsgPrompt(QLabel* prompt, const QString& text, const MsgLook& look);
// Shows the icons that a style string asked for, and no others.
void ShowMsgIcons(const std::array<QLabel*, kIconCount>& icons, const MsgKeywords& keywords);

// The message box of every game: a prompt, optional icons and one to three flat buttons, in the
// game's colours and font. The look is applied on every question. A click on a button stores its
// value in Answer and hides the window, which ends a modal display; Enter answers as a click on the
// first button does. The window never grows beyond the screen.
class MsgForm : public QDialog {
 public:
  static constexpr int kPromptLeft = 840;
  static constexpr int kPromptTop = 300;
  static constexpr int kIconLeft = 90;
  static constexpr int kIconTop = 90;
  static constexpr int kIconSize = 480;
  static constexpr int kButtonWidth = 885;
  static constexpr int kButtonHeight = 350;
  static constexpr int kButtonCount = 3;
  // The part of the window height that the title bar and the borders take.
  static constexpr int kFrameHeight = 390;

  explicit MsgForm(QWidget* parent = nullptr);

  // The look, set by the host at start-up and whenever colours are applied.
  void SetLook(const MsgLook& look);
  platform::Color BackColor() const { return look_.BackColor; }
  void SetBackColor(platform::Color colour) { look_.BackColor = colour; }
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
  QString Caption() const { return look_.Caption; }
  void SetCaption(const QString& caption);

  // Where the window opens: centred over its owner while the owner is shown, else (or always, when
  // set) centred on the screen; the frame counts in.
  void SetCentredOnScreen(bool on) { centred_on_screen_ = on; }

  // Makes the window ready for one question: applies the look, shows the prompt as plain text and
  // the icons and buttons that typ names, starts Answer afresh and lays the window out. The
  // window is not shown.
  void Prepare(const std::string& prompt, const std::string& typ);

  // Lays out the window for lastButton + 1 buttons around the prompt's current text.
  void ArrangeButtons(int lastButton);

  // A click on button Index: Answer becomes its value and the window is hidden.
  void cmd_MouseUp(int Index);

  // The value of the button clicked in this question, or its close answer until one is clicked.
  int Answer() const { return answer_; }
  // The index of the last button in use in this question, -1 before the first question.
  int LastButton() const { return last_button_; }

  // The font of prompt and buttons, with the point size as a pixel size at 96 dpi.
  QFont PromptFont() const;

  QLabel* Label1 = nullptr;
  std::array<QLabel*, kIconCount> icons{};
  std::array<BoxControl*, kButtonCount> cmd{};

 protected:
  // Escape and the window manager's close end the question with its close answer.
  void reject() override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  MsgLook look_;
  bool centred_on_screen_ = false;

  int answer_ = 0;
  int close_answer_ = 0;
  int last_button_ = -1;
};

// Asks one question in form through the program's dialog seam: shows it modally and returns the
// value of the button clicked (6 for Yes), or the close answer when it was closed without one.
int MsgboxA(ProgramContext& ctx, MsgForm& form, const std::string& prompt, const std::string& typ);

// A program's one message box. The host sets its look at start-up, but the window is only built
// for the first question (or when asked for), so a program starts without it; it is hidden between
// questions and opens centred over its owner while the owner is shown (on the screen before, when
// there is none, or when the program asks for it).
class MessageBox {
 public:
  explicit MessageBox(ProgramContext& ctx, QWidget* owner = nullptr);
  ~MessageBox();
  MessageBox(const MessageBox&) = delete;
  MessageBox& operator=(const MessageBox&) = delete;

  // The window, built hidden in the current look on first use.
  MsgForm& Form();
  bool Created() const { return !form_.isNull(); }

  void SetBackColor(platform::Color colour) { look_.BackColor = colour; Restyle(); }
  void SetFillColor(platform::Color colour) { look_.FillColor = colour; Restyle(); }
  void SetForeColor(platform::Color colour) { look_.ForeColor = colour; Restyle(); }
  void SetFontName(const QString& name) { look_.FontName = name; Restyle(); }
  void SetFontSize(float points) { look_.FontSize = points; Restyle(); }
  void SetFontBold(bool on) { look_.FontBold = on; Restyle(); }
  void SetCaption(const QString& caption) { look_.Caption = caption; Restyle(); }
  void SetCentredOnScreen(bool on);

  int MsgboxA(const std::string& prompt, const std::string& typ);

 private:
  void Restyle() {
    if (form_) form_->SetLook(look_);
  }

  ProgramContext& ctx_;
  QPointer<QWidget> owner_;
  QPointer<MsgForm> form_;
  MsgLook look_;
  bool centred_on_screen_ = false;
};

// The look a program gives its keyword message box at start-up: back and fill colour, text colour,
// 9-point Arial, not bold, and the product name as caption.
void GiveMessageBoxItsLook(MessageBox& box, platform::Color back, platform::Color fill, platform::Color text,
                           const std::string& caption);

}  // namespace common
