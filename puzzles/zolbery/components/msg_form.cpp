/*
 * Runs the puzzles' message box and input box on one reused dialog. MsgboxA and Inputbox pass a
 * question to the program's dialog seam with a callback that dresses the window through
 * PrepareMessage or PrepareInput, runs it modally and reports answer_ or input_text_. Preparing
 * sets the colours, prompt, icons and the buttons' captions and tags, then places every control in
 * twips and fixes the window's size. Each AnswerButton sends mouse releases and Enter to
 * cmd_MouseUp, which acts on the pressed button's tag. reject and keyPressEvent keep closing,
 * Escape and a stray Enter from giving any answer but the style's close answer.
 */
#include "zolbery/components/msg_form.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include <algorithm>
#include <functional>

#include "platform/core/units.h"
#include "platform/qt_color.h"
#include "platform/shown_text.h"
#include "platform/widgets.h"
#include "platform/window_place.h"

namespace zolbery {

namespace {

using platform::TwipsToPixels;

// The tags of the input box's buttons, which cmd_MouseUp tests for. Message buttons carry their
// value as a number, so they never equal these tags.
const QString kEnter = QStringLiteral("enter");
const QString kDefault = QStringLiteral("default");
const QString kCancel = QStringLiteral("cancel");

int Twips(int pixels) { return static_cast<int>(platform::PixelsToTwips(pixels)); }

// An answer button: it answers on the release of any mouse button over it and on Enter while it has
// the focus. It keeps Tab for moving the focus and swallows every other key.
class AnswerButton : public QPushButton {
 public:
  // Without auto-default the dialog never turns a focused button into its default, so Enter cannot
  // answer through QDialog. The filled background lets the palette colour set in Dress show.
  AnswerButton(QWidget* parent, std::function<void()> answer) : QPushButton(parent), answer_(std::move(answer)) {
    setAutoDefault(false);
    setAutoFillBackground(true);
  }

 protected:
  // Every key drops the pressed look and is accepted here, so it never reaches the base class or
  // the dialog. Only Return and Enter answer, and Space neither clicks nor answers.
  void keyPressEvent(QKeyEvent* e) override {
    setDown(false);
    e->accept();
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) answer_();
  }
  void keyReleaseEvent(QKeyEvent* e) override {
    setDown(false);
    e->accept();
  }
  // A press only draws the button down. Accepting it keeps QPushButton's own click handling from
  // running, so no clicked signal is sent.
  void mousePressEvent(QMouseEvent* e) override {
    setDown(true);
    e->accept();
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    setDown(false);
    e->accept();
    // Answering needs the release to fall inside the button, so dragging off before letting go
    // answers nothing. Which mouse button was used is never checked.
    if (rect().contains(e->position().toPoint())) answer_();
  }

 private:
  std::function<void()> answer_;
};

}  // namespace

// Each entry pairs a keyword of the style text with its captions, their answer values and an icon.
// "vbcontinuecancel" makes Continue answer 6, the value MsgboxA documents as Yes.
const std::vector<common::MsgExtraKeyword>& MsgExtraKeywords() {
  static const std::vector<common::MsgExtraKeyword> extra = {
      {"vbcontinuecancel", {{"Continue", 6}, {"Cancel", 2}}, common::kIconInformation},
      {"vbcancelok", {{"Ok", 1}, {"Cancel", 2}}, common::kIconNone},
  };
  return extra;
}

// Example: promptWidth 2000 and promptTextHeight 200 give PromptHeight 320, TextTop 640, ButtonTop
// 980, Height 1925 and ButtonLeft 700, 1585 and 2470. Width starts as 3050, and the button row
// widens it to 3705.
InputBoxLayout ArrangeInputBoxLayout(int promptWidth, int promptTextHeight) {
  InputBoxLayout l;
  l.PromptLeft = MsgForm::kInputPromptLeft;
  l.Width = l.PromptLeft + promptWidth + 350;
  l.PromptHeight = promptTextHeight + 120;
  // The field stands below the prompt's height, counted from the window's top edge.
  l.TextTop = l.PromptHeight + 320;
  l.ButtonTop = l.TextTop + MsgForm::kTextHeight + 10;
  l.Height = l.ButtonTop + MsgForm::kButtonHeight + 600;
  for (int i = 0; i < MsgForm::kButtonCount; ++i) l.ButtonLeft[static_cast<std::size_t>(i)] = l.PromptLeft + i * MsgForm::kButtonWidth;
  // A narrow prompt would cut off the last button, so the width also covers the button row plus a
  // 350-twip margin.
  l.Width = std::max(l.Width, l.ButtonLeft.back() + MsgForm::kButtonWidth + 350);
  return l;
}

// CustomizeWindowHint with only WindowTitleHint gives a title bar without the close, minimise or
// maximise buttons.
MsgForm::MsgForm(common::ProgramContext& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), ctx_(ctx) {
  setWindowTitle(QStringLiteral("Message"));
  setAutoFillBackground(true);

  Label1 = common::MakeMsgPrompt(this);

  Text1 = new QLineEdit(this);
  platform::PlaceInTwips(Text1, kPromptLeft, 1800, kTextWidth, kTextHeight);
  Text1->hide();
  // A validator, unlike a key filter, also refuses pasted and dropped text that is not digits.
  digits_ = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), Text1);

  icons = common::MakeMsgIcons(this);

  // Each button's callback captures its own index. The buttons stay hidden until an arrange step
  // places them.
  for (int i = 0; i < kButtonCount; ++i) {
    auto* button = new AnswerButton(this, [this, i] { cmd_MouseUp(i); });
    button->resize(TwipsToPixels(kButtonWidth), TwipsToPixels(kButtonHeight));
    button->hide();
    cmd[static_cast<std::size_t>(i)] = button;
  }
}

// Measures the whole prompt in the label's font: the width of its widest line and the height of
// all its lines, in pixels.
QSize MsgForm::PromptTextSize() const { return QFontMetrics(Label1->font()).size(0, Label1->text()); }

// Resets last_button_ to -1, so it must come before FillButton. It hides every icon, and each
// question then shows only its own.
void MsgForm::Dress(const QString& prompt, platform::Color fill) {
  platform::SetColorRole(this, QPalette::Window, look_.BackColor);
  for (QPushButton* button : cmd) {
    platform::SetColorRole(button, QPalette::Button, fill);
    button->setFont(common::MsgPromptFont(look_));
  }
  common::ShowMsgPrompt(Label1, prompt, look_);
  for (QLabel* icon : icons) icon->hide();
  last_button_ = -1;
}

// Takes the next free slot. More calls per question than there are buttons would run past the
// arrays.
void MsgForm::FillButton(const QString& caption, const QString& tag) {
  ++last_button_;
  cmd[static_cast<std::size_t>(last_button_)]->setText(caption);
  tags_[static_cast<std::size_t>(last_button_)] = tag;
}

void MsgForm::PrepareMessage(const std::string& s, const std::string& typ) {
  input_mode_ = false;
  Text1->hide();
  const platform::Color fill = look_.FillColor == 0 ? ctx_.SchemeColors[3] : look_.FillColor;
  Dress(QString::fromStdString(s), fill);

  // Reads the style text with the extra keywords added. The buttons take the order the parsing
  // gives them, and each one's value becomes its tag.
  const common::MsgKeywords keywords = common::ParseMsgKeywords(typ, MsgExtraKeywords());
  common::ShowMsgIcons(icons, keywords);
  for (const common::MsgButton& b : keywords.buttons) {
    FillButton(QString::fromStdString(b.caption), QString::number(b.value));
  }
  // An answer left from an earlier question must never answer this one.
  close_answer_ = common::CloseAnswerOf(keywords.buttons);
  answer_ = close_answer_;
  // last_button_ is -1 when the style names no button, and then no button is shown.
  ArrangeMsgBox(last_button_);
}

void MsgForm::PrepareInput(const QString& s, const QString& def, long NumOnly) {
  input_mode_ = true;
  input_text_.clear();
  Text1->show();
  Text1->setText(def);
  // Kept apart from the field, because "Default" must restore def after the user has edited the
  // text.
  text_tag_ = def;
  Text1->setValidator(NumOnly == 1 ? digits_ : nullptr);
  // The field always takes scheme colour 3, whatever FillColor holds.
  platform::SetColorRole(Text1, QPalette::Base, ctx_.SchemeColors[3]);

  const platform::Color fill = look_.FillColor == 0 ? ctx_.SchemeColors[3] : look_.FillColor;
  Dress(s, fill);
  icons[common::kIconQuestion]->show();
  FillButton(QStringLiteral("Enter"), kEnter);
  FillButton(QStringLiteral("Default"), kDefault);
  FillButton(QStringLiteral("Cancel"), kCancel);
  ArrangeInputBox();
  // With all the text selected, the first key typed replaces the default.
  Text1->selectAll();
}

void MsgForm::ArrangeMsgBox(int last) {
  const QSize text = PromptTextSize();
  const common::MsgFormLayout l =
      common::ArrangeMsgForm(Twips(text.width()), Twips(text.height()), last,
                             {kPromptLeft, kPromptTop, kButtonWidth, kButtonHeight}, common::MsgTitleWidth(Caption()));
  // The prompt always starts at its own place, also after an input box moved it.
  platform::PlaceInTwips(Label1, kPromptLeft, kPromptTop, Twips(text.width()), l.PromptHeight);
  for (QPushButton* button : cmd) {
    // Every button is hidden and raised first, so buttons left over from a question with more of
    // them cannot stay visible. Only the layout's ButtonLeft entries are shown again.
    button->hide();
    button->setDown(false);
  }
  if (last >= 0 && last < kButtonCount) {
    for (std::size_t i = 0; i < l.ButtonLeft.size(); ++i) {
      platform::PlaceInTwips(cmd[i], static_cast<int>(l.ButtonLeft[i]), l.ButtonTop, kButtonWidth, kButtonHeight);
      cmd[i]->show();
    }
  }
  setFixedSize(platform::HeldToScreen(
      this, QSize(TwipsToPixels(l.Width), TwipsToPixels(l.Height - common::MsgForm::kFrameHeight))));
}

void MsgForm::ArrangeInputBox() {
  const QSize text = PromptTextSize();
  const InputBoxLayout l = ArrangeInputBoxLayout(Twips(text.width()), Twips(text.height()));
  platform::PlaceInTwips(Label1, l.PromptLeft, kPromptTop, Twips(text.width()), l.PromptHeight);
  platform::PlaceInTwips(Text1, l.PromptLeft, l.TextTop, kTextWidth, kTextHeight);
  // The input box always shows all three buttons, each at the position computed in the layout.
  for (std::size_t i = 0; i < cmd.size(); ++i) {
    cmd[i]->setDown(false);
    platform::PlaceInTwips(cmd[i], l.ButtonLeft[i], l.ButtonTop, kButtonWidth, kButtonHeight);
    cmd[i]->show();
  }
  setFixedSize(platform::HeldToScreen(
      this, QSize(TwipsToPixels(l.Width), TwipsToPixels(l.Height - common::MsgForm::kFrameHeight))));
}

// An index above last_button_ belongs to an unused slot and is ignored. "Default" refills the
// field and leaves the window open. "Enter" and "Cancel" set only the text. Any other tag is read
// as the answer, for example "6" gives 6. accept() ends exec().
void MsgForm::cmd_MouseUp(int Index) {
  if (Index < 0 || Index > last_button_) return;
  QPushButton* button = cmd[static_cast<std::size_t>(Index)];
  button->setDown(false);
  const QString& tag = tags_[static_cast<std::size_t>(Index)];
  if (tag == kDefault) {
    Text1->setText(text_tag_);
    Text1->setFocus();
    return;
  }
  if (tag == kEnter) {
    input_text_ = Text1->text();
  } else if (tag == kCancel) {
    input_text_.clear();
  } else {
    answer_ = tag.toInt();
  }
  accept();
}

int MsgForm::MsgboxA(const std::string& s, const std::string& typ) {
  const platform::Question question{"MsgboxA", s, Caption().toStdString(), typ};
  // The seam receives the question and a callback that runs the real window. Its result's button
  // becomes the return value.
  return ctx_.dialogs
      ->Ask(question,
            [&] {
              PrepareMessage(s, typ);
              exec();
              return platform::Answer{answer_, {}};
            })
      .button;
}

QString MsgForm::Inputbox(const QString& s, const QString& def, long NumOnly) {
  const platform::Question question{"Inputbox", s.toStdString(), Caption().toStdString(),
                                    NumOnly == 1 ? "digits" : "text"};
  return QString::fromStdString(ctx_.dialogs
                                    ->Ask(question,
                                          [&] {
                                            PrepareInput(s, def, NumOnly);
                                            exec();
                                            return platform::Answer{0, input_text_.toStdString()};
                                          })
                                    .text);
}

// Closing the window without a button gives the style's close answer, or no text.
void MsgForm::reject() {
  // QDialog also routes closing the window through reject, so this line covers every way of
  // leaving without a button.
  answer_ = close_answer_;
  input_text_.clear();
  QDialog::reject();
}

void MsgForm::keyPressEvent(QKeyEvent* e) {
  // Escape does not close the box, and Enter in the field answers nothing: only the buttons answer.
  if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    e->accept();
    return;
  }
  // Keys the focused field leaves unhandled arrive here. Answer buttons accept their keys
  // themselves, so those never reach this handler.
  QDialog::keyPressEvent(e);
}

void MsgForm::showEvent(QShowEvent* e) {
  // Centres before the base class shows the window, then sets the focus. If the focus sits on a
  // hidden widget, such as the field left from an input question, it moves to the first button.
  platform::CenterOverOwnerOrScreen(this);
  QDialog::showEvent(e);
  if (input_mode_) Text1->setFocus();
  else if (focusWidget() == nullptr || !focusWidget()->isVisible()) cmd[0]->setFocus();
}

}  // namespace zolbery
