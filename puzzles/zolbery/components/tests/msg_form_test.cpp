/*
 * Tests of MsgForm, the program's own message and input box. Style text becomes buttons and icons,
 * the box lays itself out and answers mouse and keys, and a huge prompt is held on screen. A black
 * fill maps to a scheme colour, digits-only input is filtered, and MsgboxA and Inputbox go through
 * the dialog seam. ShownButtons and ShownIcons read back what is visible, buttons in left-to-right
 * order with each button's Tag as its answer. The fixture sets scheme colour 3 before building the
 * form.
 */
#include "zolbery/components/msg_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <ostream>
#include <vector>

#include "common/testing/program_folder_test.h"
#include "platform/core/units.h"
#include "platform/qt_color.h"
#include "platform/shown_text.h"
#include "platform/window_place.h"

namespace common {
// Lets gtest print a MsgButton as caption=value in failure messages. It must sit in namespace
// common so that argument-dependent lookup finds it.
void PrintTo(const MsgButton& b, std::ostream* os) { *os << b.caption << "=" << b.value; }
}  // namespace common

namespace zolbery {
namespace {

using common::MsgButton;

// isVisibleTo(&form) judges visibility relative to the form, so this works while the form itself
// is hidden. Sorting by x gives the on-screen order.
std::vector<MsgButton> ShownButtons(const MsgForm& form) {
  std::vector<int> shown;
  for (int i = 0; i < MsgForm::kButtonCount; ++i) {
    if (form.cmd[static_cast<std::size_t>(i)]->isVisibleTo(&form)) shown.push_back(i);
  }
  std::sort(shown.begin(), shown.end(), [&](int a, int b) { return form.cmd[a]->x() < form.cmd[b]->x(); });
  std::vector<MsgButton> result;
  for (int i : shown) result.push_back({form.cmd[i]->text().toStdString(), form.Tag(i).toInt()});
  return result;
}

std::vector<int> ShownIcons(const MsgForm& form) {
  std::vector<int> result;
  for (int i = 0; i < common::kIconCount; ++i) {
    if (form.icons[static_cast<std::size_t>(i)]->isVisibleTo(&form)) result.push_back(i);
  }
  return result;
}

// Converts a pixel size back to twips, truncated, so widths can be compared with kButtonWidth,
// which is in twips.
int Twips(int pixels) { return static_cast<int>(platform::PixelsToTwips(pixels)); }

class MsgFormTest : public common::testing::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    ctx->SchemeColors[3] = platform::RGB(10, 20, 30);
    form = std::make_unique<MsgForm>(*ctx);
  }
  void TearDown() override {
    form.reset();
    ProgramFolderTest::TearDown();
  }

  // Shows the form before clicking, because an answer hides it, and the tests check that it was
  // hidden.
  void Click(int index, Qt::MouseButton mouse = Qt::LeftButton) {
    form->show();
    QTest::mouseClick(form->cmd[static_cast<std::size_t>(index)], mouse, Qt::NoModifier, QPoint(5, 5));
  }

  std::unique_ptr<MsgForm> form;
};

// In every case the style words are read case-insensitively, spaces and unknown words are ignored,
// and buttons keep a fixed order. Ok comes before Cancel even for "vbcancelok". Continue answers 6
// and brings the information icon, and "vbnormal" gives an Ok that answers 0.
TEST_F(MsgFormTest, EachStyleOfThisVersionShowsItsButtonsAndIcons) {
  const MsgButton ok{"Ok", 1}, cancel{"Cancel", 2}, yes{"Yes", 6}, no{"No", 7}, cont{"Continue", 6};
  struct Case {
    const char* typ;
    std::vector<MsgButton> buttons;
    std::vector<int> icons;
  } cases[] = {
      {"", {ok}, {}},
      {"nonsense+vbwhat", {ok}, {}},
      {"vbcancelok", {ok, cancel}, {}},
      {"vbcontinuecancel", {cont, cancel}, {common::kIconInformation}},
      {"vbQuestion + vbYesNo", {yes, no}, {common::kIconQuestion}},
      {"vbyes+vbno+vbquestion", {yes, no}, {common::kIconQuestion}},
      {" VBOK + VBHAPPY ", {ok}, {common::kIconHappy}},
      {"vbnormal", {{"Ok", 0}}, {}},
      {"vbyesnocancel+vbok", {yes, no, cancel}, {}},
  };
  for (const Case& c : cases) {
    form->PrepareMessage("Prompt", c.typ);
    EXPECT_EQ(ShownButtons(*form), c.buttons) << c.typ;
    EXPECT_EQ(ShownIcons(*form), c.icons) << c.typ;
    EXPECT_FALSE(form->Text1->isVisibleTo(form.get()));
  }
}

// A one-button message box is three button widths wide with Ok centred. An input box moves Label1
// to kInputPromptLeft, lines Text1 up with the first button and puts the buttons below the field.
// A later message must put Label1 back at 780 twips.
TEST_F(MsgFormTest, LaysOutAround780AlsoAfterAnInputBoxMovedThePrompt) {
  form->PrepareMessage("Hi", "vbok");
  EXPECT_EQ(form->Label1->x(), platform::TwipsToPixels(780));
  EXPECT_EQ(Twips(form->width()), 3 * MsgForm::kButtonWidth);
  EXPECT_EQ(form->cmd[0]->x() + form->cmd[0]->width() / 2, form->width() / 2);

  form->PrepareInput("Number?", "5", 1);
  EXPECT_EQ(form->Label1->x(), platform::TwipsToPixels(MsgForm::kInputPromptLeft));
  EXPECT_EQ(form->Text1->x(), form->cmd[0]->x());
  EXPECT_EQ(form->cmd[1]->x(), form->cmd[0]->x() + form->cmd[0]->width());
  EXPECT_GT(form->cmd[0]->y(), form->Text1->y() + form->Text1->height());

  form->PrepareMessage("Hi", "vbok");
  EXPECT_EQ(form->Label1->x(), platform::TwipsToPixels(780));
}

TEST_F(MsgFormTest, ButtonsAnswerByAnyMouseButtonOrEnterButNotBySpaceOrEscape) {
  form->PrepareMessage("Sure?", "vbyesno");
  // A right-button click answers as well: No gives 7 and hides the box.
  Click(1, Qt::RightButton);
  EXPECT_EQ(form->Answer(), 7);
  EXPECT_FALSE(form->isVisible());

  form->PrepareMessage("Sure?", "vbyesno");
  form->show();
  form->cmd[1]->setFocus();
  for (Qt::Key key : {Qt::Key_Space, Qt::Key_Escape, Qt::Key_Y}) QTest::keyClick(form->cmd[1], key);
  EXPECT_TRUE(form->isVisible());
  // Space, Escape and Y leave the box open. Before any press, Answer holds the value a closed box
  // would give.
  EXPECT_EQ(form->Answer(), 7) << "the close answer until a button is pressed";
  QTest::keyClick(form->cmd[0], Qt::Key_Return);
  EXPECT_EQ(form->Answer(), 6);
  EXPECT_FALSE(form->isVisible());
}

TEST_F(MsgFormTest, APromptFromAFileNeverTakesTheBoxOffTheScreen) {
  // The prompt is three million characters with an embedded NUL. Each mode must stay within the
  // available screen area, keep every visible button inside the form and end the label with an
  // ellipsis (U+2026).
  const QString prompt = "Color Scheme: " + QString(3'000'000, u'n') + QChar(0) + " not found";
  const QRect screen = platform::AvailableScreenArea(form.get());
  for (bool input : {false, true}) {
    SCOPED_TRACE(input ? "input box" : "message box");
    if (input) {
      form->PrepareInput(prompt, "5", 0);
    } else {
      form->PrepareMessage(prompt.toStdString(), "vbyesno");
    }
    EXPECT_LE(form->width(), screen.width());
    EXPECT_LE(form->height(), screen.height());
    for (QPushButton* button : form->cmd) {
      if (button->isVisibleTo(form.get())) {
        EXPECT_TRUE(form->rect().contains(button->geometry()));
      }
    }
    EXPECT_TRUE(form->Label1->text().endsWith(QChar(0x2026)));
  }
}

// Closing without a press must not leave the earlier 6 in place, and a closed input box gives
// empty text.
TEST_F(MsgFormTest, AClosedBoxNeverAnswersYesNorAnEarlierAnswer) {
  form->PrepareMessage("Sure?", "vbyes");
  Click(0);
  ASSERT_EQ(form->Answer(), 6);
  form->PrepareMessage("Again?", "vbyes");
  form->show();
  form->close();
  EXPECT_NE(form->Answer(), 6);

  form->PrepareInput("Name?", "x", 0);
  form->show();
  form->close();
  EXPECT_EQ(form->InputText(), "");
}

TEST_F(MsgFormTest, BlackFillColourStandsForSchemeColourThree) {
  // A fill colour of 0 (black) paints the buttons with scheme colour 3, which SetUp set to (10,
  // 20, 30). Any other colour is used as given. Both take effect at PrepareMessage.
  form->SetFillColor(0);
  form->PrepareMessage("Hi", "vbok");
  EXPECT_EQ(form->cmd[0]->palette().color(QPalette::Button), platform::ToQColor(ctx->SchemeColors[3]));
  form->SetFillColor(platform::RGB(1, 2, 3));
  form->PrepareMessage("Hi", "vbok");
  EXPECT_EQ(form->cmd[0]->palette().color(QPalette::Button), QColor(1, 2, 3));
}

// With the digits-only flag 1, typed letters are dropped and a paste containing any non-digit is
// refused whole, while an all-digit paste is kept. The next PrepareInput with 0 lifts the filter,
// and an input box shows the question icon.
TEST_F(MsgFormTest, DigitsOnlyRefusesTypedAndPastedLettersUntilTheNextTextBox) {
  form->PrepareInput("How many?", "12", 1);
  form->show();
  EXPECT_EQ(ShownIcons(*form), std::vector<int>({common::kIconQuestion}));
  form->Text1->setFocus();
  QTest::keyClick(form->Text1, Qt::Key_End);
  QTest::keyClicks(form->Text1, "3a4");
  EXPECT_EQ(form->Text1->text(), "1234");
  QApplication::clipboard()->setText("5x");
  form->Text1->paste();
  EXPECT_EQ(form->Text1->text(), "1234");
  QApplication::clipboard()->setText("56");
  form->Text1->paste();
  EXPECT_EQ(form->Text1->text(), "123456");

  form->PrepareInput("Name?", "", 0);
  QTest::keyClicks(form->Text1, "ab1");
  QApplication::clipboard()->setText("c d");
  form->Text1->paste();
  EXPECT_EQ(form->Text1->text(), "ab1c d");
}

TEST_F(MsgFormTest, InputButtonsRestoreTheDefaultCancelOrEnterTheText) {
  form->PrepareInput("Name?", "Ann", 0);
  form->show();
  form->Text1->setText("Bob");
  // Button 1 puts back the default text and keeps the box open.
  Click(1);  // Default
  EXPECT_EQ(form->Text1->text(), "Ann");
  EXPECT_TRUE(form->isVisible());
  form->Text1->clear();
  // Button 0 accepts the field as it stands, even when it is empty.
  Click(0);  // Enter, with an empty field
  EXPECT_EQ(form->InputText(), "");
  EXPECT_FALSE(form->isVisible());

  form->PrepareInput("Name?", "Ann", 0);
  Click(0);
  EXPECT_EQ(form->InputText(), "Ann");
  form->PrepareInput("Name?", "Ann", 0);
  // Button 2 cancels, which gives empty text.
  Click(2);  // Cancel
  EXPECT_EQ(form->InputText(), "");
}

TEST_F(MsgFormTest, QuestionsGoThroughTheDialogSeam) {
  // The first MsgboxA and the Inputbox are answered by the seam and recorded. A digits-only input
  // records its style as "digits". ThenShow lets the last MsgboxA open the real modal form.
  dialogs->Then(6, {}, "MsgboxA").ThenText("42", "Inputbox").ThenShow("MsgboxA");
  form->SetCaption("Zolbery");
  EXPECT_EQ(form->MsgboxA("Exit?", "vbQuestion + vbYesNo"), 6);
  EXPECT_EQ(dialogs->asked.back().title, "Zolbery");
  EXPECT_EQ(dialogs->asked.back().style, "vbQuestion + vbYesNo");
  EXPECT_EQ(form->Inputbox("How many?", "3", 1), "42");
  EXPECT_EQ(dialogs->asked.back().style, "digits");

  // The real modal window, answered by a click once it shows.
  QTimer::singleShot(0, form.get(), [this] { QTest::mouseClick(form->cmd[1], Qt::LeftButton, {}, QPoint(5, 5)); });
  EXPECT_EQ(form->MsgboxA("Go on?", "vbcontinuecancel"), 2);
}

// The box opens over its owner once the owner is on the screen, in the middle of the screen
// before, and is wide enough for its title.
TEST_F(MsgFormTest, OpensOverItsShownOwnerElseOnTheScreenAndShowsItsWholeTitle) {
  const QRect screen = platform::AvailableScreenArea(nullptr);
  QWidget owner;
  owner.setGeometry(screen.left() + 100, screen.top() + 60, 500, 300);
  MsgForm box(*ctx, &owner);
  box.SetCaption("A program with a name longer than three buttons");
  // The owner is tried hidden first, then shown. The timer records the frame and answers from
  // inside the modal call.
  for (const bool ownerShown : {false, true}) {
    owner.setVisible(ownerShown);
    dialogs->ThenShow("MsgboxA");
    QRect shown;
    QTimer::singleShot(0, &box, [&] {
      shown = box.frameGeometry();
      QTest::mouseClick(box.cmd[0], Qt::LeftButton, {}, QPoint(5, 5));
    });
    box.MsgboxA("Done", "vbok");
    const QPoint centre = ownerShown ? owner.geometry().center() : screen.center();
    // The centre may be at most 2 pixels off, in Manhattan distance.
    EXPECT_LE((shown.center() - centre).manhattanLength(), 2) << ownerShown;
    // The box must be at least as wide as its title bar, allowing one pixel less.
    EXPECT_GE(shown.width(), platform::TitleBarWidth(box.Caption()) - 1);
  }
}

}  // namespace
}  // namespace zolbery
