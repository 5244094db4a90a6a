/*
 * Turns a message-box type string such as "vbYesNo+vbQuestion" into the icons and buttons it
 * names, and shows a prompt with those buttons in a custom dialog. MessageBox makes its MsgForm on
 * first use and passes each question to ctx.dialogs->Ask together with a function that runs the
 * form. That function calls Prepare, which colours the box, fits the prompt to the screen, parses
 * the keywords, gives each button its caption and value tag, and sets the answer for closing.
 * Prepare then calls ArrangeButtons, which sizes the box through ArrangeMsgForm in twips. A
 * button's MouseUp answers with its tag's value, while Escape or closing answers with the close
 * answer.
 */
#include "common/msg_form.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string_view>

#include "common/box_control.h"
#include "platform/core/require.h"
#include "platform/core/units.h"
#include "platform/dialogs.h"
#include "platform/qt_color.h"
#include "platform/shown_text.h"
#include "platform/widgets.h"
#include "platform/window_place.h"

namespace common {

namespace {

// A lowercase keyword and the icon flag it sets when a word of the type string equals it.
struct IconKeyword {
  std::string_view word;
  MsgIcon icon;
};

// Searched in full for every word, so the words are matched in lowercase after ParseMsgKeywords
// has lowered the whole type string.
constexpr IconKeyword kIconKeywords[] = {
    {"vbquestion", kIconQuestion}, {"vbexclamation", kIconExclamation},
    {"vbinformation", kIconInformation}, {"vberror", kIconError},
    {"vbcritical", kIconCritical}, {"vbhappy", kIconHappy},
    {"vbtrash", kIconTrash}, {"vbprint", kIconPrint},
    {"vblighton", kIconLightOn}, {"vbcustom", kIconCustom},
};

// The value of each button is stored as its tag and becomes the answer when that button is
// released.
const MsgButton kOk{"Ok", 1};
const MsgButton kCancel{"Cancel", 2};
const MsgButton kAbort{"Abort", 3};
const MsgButton kRetry{"Retry", 4};
const MsgButton kIgnore{"Ignore", 5};
const MsgButton kYes{"Yes", 6};
const MsgButton kNo{"No", 7};

struct ButtonKeyword {
  std::string_view word;
  std::vector<MsgButton> buttons;
};

// A function-local static, so the table is built on first use. The buttons of a combined keyword
// are listed in the order they appear left to right. "vbnormal" gives an Ok button of value 0,
// which StandardStyleOf matches as a set of its own.
const std::vector<ButtonKeyword>& ButtonKeywords() {
  static const std::vector<ButtonKeyword> table = {
      {"vbok", {kOk}},
      {"vbokonly", {kOk}},
      {"vbnormal", {MsgButton{"Ok", 0}}},
      {"vbcancel", {kCancel}},
      {"vbokcancel", {kOk, kCancel}},
      {"vbabort", {kAbort}},
      {"vbretry", {kRetry}},
      {"vbignore", {kIgnore}},
      {"vbabortretryignore", {kAbort, kRetry, kIgnore}},
      {"vbretrycancel", {kRetry, kCancel}},
      {"vbyes", {kYes}},
      {"vbno", {kNo}},
      {"vbyesno", {kYes, kNo}},
      {"vbyesnocancel", {kYes, kNo, kCancel}},
  };
  return table;
}

// Strips only spaces and tabs from both ends, so "  vbok\t" gives "vbok".
std::string_view Trimmed(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// Each twip value is converted to pixels on its own.
QRect PixelRect(double left, double top, double width, double height) {
  return QRect(platform::TwipsToPixels(left), platform::TwipsToPixels(top), platform::TwipsToPixels(width),
               platform::TwipsToPixels(height));
}

// The static_cast truncates the twip value toward zero.
int Twips(int pixels) { return static_cast<int>(platform::PixelsToTwips(pixels)); }

// What a keyword box needs around its prompt, in twips: the margins beside it, and above and below
// it the title bar, the buttons and (in an input box) the text field.
constexpr int kAroundPromptWidth = 2 * MsgForm::kPromptLeft + 240;
constexpr int kAroundPromptHeight = 2520;

}  // namespace

// Splits the lowered string at '+' and trims each word, so "vbYesNo + vbQuestion" gives Yes and No
// with the question icon. A word is checked against the icons, then the built-in buttons, then
// extra, so one word can add buttons twice, up to the cap. Empty words, as in "" or "vbok++",
// count as known and add nothing.
MsgKeywords ParseMsgKeywords(const std::string& typ, const std::vector<MsgExtraKeyword>& extra) {
  std::string lower = typ;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });

  MsgKeywords result;
  std::string_view rest = lower;
  while (!rest.empty()) {
    const std::size_t plus = rest.find('+');
    const std::string_view word = Trimmed(rest.substr(0, plus));
    rest = plus == std::string_view::npos ? std::string_view() : rest.substr(plus + 1);

    // An empty piece is never reported as unknown.
    bool known = word.empty();
    for (const IconKeyword& k : kIconKeywords) {
      // The chained assignment sets the icon flag and marks the word known in one step.
      if (k.word == word) result.icons[k.icon] = known = true;
    }
    const auto add = [&result](const std::vector<MsgButton>& buttons) {
      for (const MsgButton& b : buttons) {
        // Buttons past kButtonCount are dropped silently, so "vbyesnocancel+vbok" never grows the
        // row past the cap.
        if (result.buttons.size() < static_cast<std::size_t>(MsgForm::kButtonCount)) result.buttons.push_back(b);
      }
    };
    for (const ButtonKeyword& k : ButtonKeywords()) {
      if (k.word != word) continue;
      add(k.buttons);
      known = true;
    }
    for (const MsgExtraKeyword& k : extra) {
      if (k.word != word) continue;
      if (k.icon != kIconNone) result.icons[k.icon] = true;
      add(k.buttons);
      known = true;
    }
    // The unknown word is kept lowercased and trimmed, not as the caller spelt it.
    if (!known) result.unknown.emplace_back(word);
  }
  // A type with no button word, such as "" or "vbquestion", still gets one Ok button.
  if (result.buttons.empty()) result.buttons.push_back(kOk);
  return result;
}

// Requires every word to be known and the buttons to form exactly one of the sets below, in order,
// so "vbno+vbyes" fails. It also requires that none of the icons only the custom box can draw is
// asked for. Only one icon flag is added: critical or error first, then question, exclamation,
// information.
int StandardStyleOf(const std::string& typ) {
  const MsgKeywords keywords = ParseMsgKeywords(typ);
  const std::string fault = "the standard message box cannot show the style \"" + typ + "\"";
  platform::Require(keywords.unknown.empty(), fault);
  std::vector<int> values;
  for (const MsgButton& b : keywords.buttons) values.push_back(b.value);
  const struct {
    std::vector<int> values;
    int style;
  } sets[] = {
      {{kOk.value}, platform::vbOKOnly},
      {{0}, platform::vbOKOnly},  // vbnormal
      {{kOk.value, kCancel.value}, platform::vbOKCancel},
      {{kAbort.value, kRetry.value, kIgnore.value}, platform::vbAbortRetryIgnore},
      {{kYes.value, kNo.value, kCancel.value}, platform::vbYesNoCancel},
      {{kYes.value, kNo.value}, platform::vbYesNo},
      {{kRetry.value, kCancel.value}, platform::vbRetryCancel},
  };
  // Vector equality compares both order and length.
  const auto set = std::find_if(std::begin(sets), std::end(sets), [&](const auto& s) { return s.values == values; });
  platform::Require(set != std::end(sets), fault);
  for (const MsgIcon icon : {kIconHappy, kIconTrash, kIconPrint, kIconLightOn, kIconCustom}) {
    platform::Require(!keywords.icons[icon], fault);
  }
  const int style = set->style;
  if (keywords.icons[kIconCritical] || keywords.icons[kIconError]) return style | platform::vbCritical;
  if (keywords.icons[kIconQuestion]) return style | platform::vbQuestion;
  if (keywords.icons[kIconExclamation]) return style | platform::vbExclamation;
  if (keywords.icons[kIconInformation]) return style | platform::vbInformation;
  return style;
}

// The answer for closing without a button. It is the first of Cancel, No and Abort that is
// offered, or else the first button unless that is Yes, or else Cancel. For example, Yes+No closes
// as No, Retry alone as Retry, and Yes alone as Cancel.
int CloseAnswerOf(const std::vector<MsgButton>& buttons) {
  const auto offered = [&buttons](int value) {
    return std::any_of(buttons.begin(), buttons.end(), [value](const MsgButton& b) { return b.value == value; });
  };
  for (int value : {kCancel.value, kNo.value, kAbort.value}) {
    if (offered(value)) return value;
  }
  if (!buttons.empty() && buttons.front().value != kYes.value) return buttons.front().value;
  return kCancel.value;
}

// All sizes are in twips. lastButton is clamped, so -1 still counts as one button. The width is
// the largest of the prompt with its margins, a full row of kButtonCount buttons, and minWidth.
MsgFormLayout ArrangeMsgForm(int promptWidth, int promptTextHeight, int lastButton, const MsgFormGeometry& g,
                             int minWidth) {
  MsgFormLayout l;
  const int used = std::clamp(lastButton, 0, MsgForm::kButtonCount - 1) + 1;
  l.Width = std::max({2 * g.promptLeft + promptWidth, MsgForm::kButtonCount * g.buttonWidth, minWidth});
  // 120 twips pad the text, 120 more separate the prompt from the buttons, and 600 go below the
  // buttons.
  l.PromptHeight = promptTextHeight + 120;
  l.ButtonTop = g.promptTop + l.PromptHeight + 120;
  l.Height = l.ButtonTop + g.buttonHeight + 600;
  // Side by side without gaps, centred as a group.
  const double first = (l.Width - used * g.buttonWidth) / 2.0;
  for (int i = 0; i < used; ++i) l.ButtonLeft.push_back(first + i * g.buttonWidth);
  return l;
}

// The caption's title-bar width in twips; ArrangeButtons passes it as minWidth so the box is never
// narrower than its title.
int MsgTitleWidth(const QString& caption) { return Twips(platform::TitleBarWidth(caption)); }

// The point size from the look is turned into a pixel size.
QFont MsgPromptFont(const MsgLook& look) {
  QFont font(look.FontName);
  font.setPixelSize(platform::PointsToPixels(look.FontSize));
  font.setBold(look.FontBold);
  return font;
}

// Plain text keeps a prompt from being read as markup. Wrapping is off, so the label is as wide as
// the longest line, which ShowMsgPrompt bounds.
QLabel* MakeMsgPrompt(QWidget* box) {
  auto* prompt = new QLabel(box);
  prompt->setTextFormat(Qt::PlainText);
  prompt->setWordWrap(false);
  prompt->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  prompt->setAutoFillBackground(true);
  return prompt;
}

// One hidden label per icon index, all at the same place, for ShowMsgIcons to reveal.
std::array<QLabel*, kIconCount> MakeMsgIcons(QWidget* box) {
  std::array<QLabel*, kIconCount> icons{};
  for (int i = 0; i < kIconCount; ++i) {
    icons[i] = new QLabel(box);
    icons[i]->setPixmap(MsgIconPicture(i));
    icons[i]->setGeometry(PixelRect(MsgForm::kIconLeft, MsgForm::kIconTop, MsgForm::kIconSize, MsgForm::kIconSize));
    icons[i]->hide();
  }
  return icons;
}

void ShowMsgPrompt(QLabel* prompt, const QString& text, const MsgLook& look) {
  // A prompt may carry a name or path read from a file, of any length and with any bytes in it:
  // the box grows with its prompt, and must still fit on the screen with its buttons.
  const QRect area = platform::AvailableScreenArea(prompt->window());
  const QSize room(area.width() - platform::TwipsToPixels(kAroundPromptWidth),
                   area.height() - platform::TwipsToPixels(kAroundPromptHeight));
  // The room is the available screen area less what the box needs around its prompt, and the text
  // is fitted into it in the prompt's font.
  prompt->setText(platform::FitTextInto(text, MsgPromptFont(look), room));
  QPalette p = prompt->palette();
  p.setColor(QPalette::Window, platform::ToQColor(look.BackColor));
  p.setColor(QPalette::WindowText, platform::ToQColor(look.ForeColor));
  prompt->setPalette(p);
  prompt->setFont(MsgPromptFont(look));
}

void ShowMsgIcons(const std::array<QLabel*, kIconCount>& icons, const MsgKeywords& keywords) {
  // The kIconNone label is never shown, even when its flag is set.
  for (int i = 0; i < kIconCount; ++i) icons[i]->setVisible(keywords.icons[i] && i != kIconNone);
}

// CustomizeWindowHint with only WindowTitleHint gives a title bar without the usual window
// buttons. The buttons start hidden until Prepare shows the ones a question uses.
MsgForm::MsgForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setWindowTitle(look_.Caption);
  setAutoFillBackground(true);

  Label1 = MakeMsgPrompt(this);
  Label1->move(platform::TwipsToPixels(kPromptLeft), platform::TwipsToPixels(kPromptTop));
  icons = MakeMsgIcons(this);

  for (int i = 0; i < kButtonCount; ++i) {
    cmd[i] = new BoxControl(this);
    cmd[i]->SetIndex(i);
    cmd[i]->SetFont(QFont(QStringLiteral("Arial")));
    cmd[i]->SetFontSize(8.25f);
    cmd[i]->SetBackColor(platform::SystemColorValue(platform::kButtonFace));
    cmd[i]->resize(platform::TwipsToPixels(kButtonWidth), platform::TwipsToPixels(kButtonHeight));
    cmd[i]->hide();
    // i is captured by value, so each button reports its own index.
    connect(cmd[i], &BoxControl::MouseUp, this, [this, i](int, int, float, float) { cmd_MouseUp(i); });
  }
}

void MsgForm::SetCaption(const QString& caption) {
  look_.Caption = caption;
  setWindowTitle(caption);
}

void MsgForm::SetLook(const MsgLook& look) {
  look_ = look;
  setWindowTitle(look.Caption);
}

QFont MsgForm::PromptFont() const { return MsgPromptFont(look_); }

// Must run before each exec: ArrangeButtons measures Label1's font and text, which ShowMsgPrompt
// has just set.
void MsgForm::Prepare(const std::string& prompt, const std::string& typ) {
  QPalette window = palette();
  window.setColor(QPalette::Window, platform::ToQColor(look_.BackColor));
  setPalette(window);

  for (BoxControl* button : cmd) button->SetBackColor(look_.FillColor);

  ShowMsgPrompt(Label1, QString::fromStdString(prompt), look_);

  for (BoxControl* button : cmd) {
    button->SetFont(QFont(look_.FontName));
    button->SetFontSize(look_.FontSize);
    button->SetFontBold(look_.FontBold);
  }

  const MsgKeywords keywords = ParseMsgKeywords(typ);
  ShowMsgIcons(icons, keywords);

  // Ends as the index of the last button used. Because ParseMsgKeywords caps the list at
  // kButtonCount, the index stays within cmd.
  last_button_ = -1;
  for (const MsgButton& b : keywords.buttons) {
    ++last_button_;
    cmd[last_button_]->SetCaption(QString::fromStdString(b.caption));
    // The value is kept as text and parsed back by cmd_MouseUp.
    cmd[last_button_]->SetTag(QString::number(b.value));
  }

  // A value left from an earlier question must never answer this one.
  close_answer_ = CloseAnswerOf(keywords.buttons);
  answer_ = close_answer_;

  ArrangeButtons(last_button_);
}

void MsgForm::ArrangeButtons(int lastButton) {
  // Measuring with no flags keeps the prompt's line breaks, so a multi-line prompt gets its full
  // height.
  const QSize text = QFontMetrics(Label1->font()).size(0, Label1->text());
  const MsgFormLayout l =
      ArrangeMsgForm(Twips(text.width()), Twips(text.height()), lastButton, {}, MsgTitleWidth(windowTitle()));

  Label1->setGeometry(PixelRect(kPromptLeft, kPromptTop, Twips(text.width()), l.PromptHeight));
  // Hiding every button first removes those left over from an earlier question that had more
  // buttons.
  for (BoxControl* button : cmd) button->hide();
  for (std::size_t i = 0; i < l.ButtonLeft.size(); ++i) {
    cmd[i]->setGeometry(PixelRect(l.ButtonLeft[i], l.ButtonTop, kButtonWidth, kButtonHeight));
    cmd[i]->show();
  }
  // The fixed size leaves kFrameHeight out of the laid-out height.
  setFixedSize(platform::HeldToScreen(
      this, QSize(platform::TwipsToPixels(l.Width), platform::TwipsToPixels(l.Height - kFrameHeight))));
}

// An index out of range does nothing. A tag that does not parse leaves the close answer that
// Prepare set, but still closes the box.
void MsgForm::cmd_MouseUp(int Index) {
  if (Index < 0 || Index >= kButtonCount) return;
  bool ok = false;
  const int value = cmd[Index]->Tag().toInt(&ok);
  if (ok) answer_ = value;
  accept();
}

// Escape and the window's close both end here, so they answer as CloseAnswerOf chose.
void MsgForm::reject() {
  answer_ = close_answer_;
  QDialog::reject();
}

// The window takes its final size for each question before it is shown, so its place is worked
// out here every time, before the window manager maps it.
void MsgForm::showEvent(QShowEvent* event) {
  if (centred_on_screen_) {
    platform::CenterOnScreen(this);
  } else {
    platform::CenterOverOwnerOrScreen(this);
  }
  QDialog::showEvent(event);
}

void MsgForm::keyPressEvent(QKeyEvent* e) {
  // The flat buttons take no focus, so the box answers Enter itself, with its first button as a
  // standard box does.
  if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && last_button_ >= 0) {
    e->accept();
    cmd_MouseUp(0);
    return;
  }
  QDialog::keyPressEvent(e);
}

// The form is prepared inside the function given to Ask, so it is set up only when that function
// runs. The result's button field is returned.
int MsgboxA(ProgramContext& ctx, MsgForm& form, const std::string& prompt, const std::string& typ) {
  const platform::Question question{"MsgboxA", prompt, form.Caption().toStdString(), typ};
  return ctx.dialogs
      ->Ask(question,
            [&] {
              form.Prepare(prompt, typ);
              form.exec();
              return platform::Answer{form.Answer(), {}};
            })
      .button;
}

MessageBox::MessageBox(ProgramContext& ctx, QWidget* owner) : ctx_(ctx), owner_(owner) {}

// The form is a child of owner_ and may already be gone with it; the guarded pointer is then null,
// and deleting null does nothing.
MessageBox::~MessageBox() { delete form_.data(); }

void MessageBox::SetCentredOnScreen(bool on) {
  centred_on_screen_ = on;
  if (form_) form_->SetCentredOnScreen(on);
}

// The form is made on first use and takes the stored look and centring then. SetCentredOnScreen
// forwards later changes to it.
MsgForm& MessageBox::Form() {
  if (!form_) {
    form_ = new MsgForm(owner_.data());
    form_->SetLook(look_);
    form_->SetCentredOnScreen(centred_on_screen_);
  }
  return *form_;
}

int MessageBox::MsgboxA(const std::string& prompt, const std::string& typ) {
  return common::MsgboxA(ctx_, Form(), prompt, typ);
}

// Sets every part of the look the program's boxes share: colours, a 9-point regular font, and the
// caption.
void GiveMessageBoxItsLook(MessageBox& box, platform::Color back, platform::Color fill, platform::Color text,
                           const std::string& caption) {
  box.SetBackColor(back);
  box.SetFillColor(fill);
  box.SetFontSize(9);
  // Spelt as the font is installed, so that the box never falls back to a substitute.
  box.SetFontName("Arial");
  box.SetFontBold(false);
  box.SetForeColor(text);
  box.SetCaption(QString::fromStdString(caption));
}

}  // namespace common
