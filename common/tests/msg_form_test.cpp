#include "common/msg_form.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "common/box_control.h"
#include "common/testing/program_folder_test.h"
#include "platform/dialogs.h"
#include "platform/qt_color.h"
#include "platform/shown_text.h"
#include "platform/window_place.h"

namespace common {

void PrintTo(const MsgButton& b, std::ostream* os) { *os << b.caption << "=" << b.value; }

namespace {

using platform::RGB;

// The buttons the window shows, from the left, as caption and value.
std::vector<MsgButton> ShownButtons(const MsgForm& form) {
  std::vector<BoxControl*> shown;
  for (BoxControl* b : form.cmd) {
    if (b->isVisibleTo(&form)) shown.push_back(b);
  }
  std::sort(shown.begin(), shown.end(), [](BoxControl* a, BoxControl* b) { return a->x() < b->x(); });
  std::vector<MsgButton> result;
  for (BoxControl* b : shown) result.push_back({b->Caption().toStdString(), b->Tag().toInt()});
  return result;
}

std::vector<int> ShownIcons(const MsgForm& form) {
  std::vector<int> result;
  for (int i = 0; i < kIconCount; ++i) {
    if (form.icons[i]->isVisibleTo(&form)) result.push_back(i);
  }
  return result;
}

// Shows a prepared form without modality and clicks one of its buttons.
void Click(MsgForm& form, int index, Qt::MouseButton mouse = Qt::LeftButton) {
  form.show();
  QTest::mouseClick(form.cmd[index], mouse, Qt::NoModifier, QPoint(10, 10));
}

TEST(MsgFormKeywords, EachStyleShowsItsButtonsAndIcons) {
  const MsgButton ok{"Ok", 1}, cancel{"Cancel", 2}, abort{"Abort", 3}, retry{"Retry", 4}, ignore{"Ignore", 5},
      yes{"Yes", 6}, no{"No", 7};
  struct Case {
    const char* typ;
    std::vector<MsgButton> buttons;
    std::vector<int> icons;
  };
  const std::vector<Case> cases = {
      {"vbQuestion + vbYesNo", {yes, no}, {kIconQuestion}},
      {"vbyesno+vbquestion", {yes, no}, {kIconQuestion}},
      {"vbcritical", {ok}, {kIconCritical}},
      {"vbnormal", {{"Ok", 0}}, {}},
      {"vbok+vbhappy", {ok}, {kIconHappy}},
      {"vbhappy+vbok", {ok}, {kIconHappy}},
      {"VBOKONLY+vbInformation", {ok}, {kIconInformation}},
      {"", {ok}, {}},
      {"vbokcancel + vbexclamation", {ok, cancel}, {kIconExclamation}},
      {"vbabortretryignore+vberror", {abort, retry, ignore}, {kIconError}},
      {"vbabort+vbretry+vbignore", {abort, retry, ignore}, {}},
      {"vbretrycancel+vbtrash+vbprint", {retry, cancel}, {kIconTrash, kIconPrint}},
      {"vbyesnocancel+vblighton+vbinformation", {yes, no, cancel}, {kIconInformation, kIconLightOn}},
      {"vbno+vbyes", {no, yes}, {}},
      {"vbok+vbcancel+vbyes", {ok, cancel, yes}, {}},
      {"vbcustom", {ok}, {kIconCustom}},
      // Unknown and misspelt words do nothing.
      {"vbquestions+vb ok+yes+vbyesno+", {yes, no}, {}},
      {"nothing known", {ok}, {}},
      // Only three buttons exist: a fourth is dropped.
      {"vbyesno+vbokcancel", {yes, no, ok}, {}},
      {"vbyesnocancel+vbok", {yes, no, cancel}, {}},
  };

  // One window for all styles, as in a program: nothing may stay from an earlier question.
  MsgForm form;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typ);
    form.Prepare("Prompt", c.typ);
    EXPECT_EQ(ShownButtons(form), c.buttons);
    EXPECT_EQ(ShownIcons(form), c.icons);
    EXPECT_EQ(form.LastButton(), static_cast<int>(c.buttons.size()) - 1);
  }
}

// The windows whose questions come in the platform's standard box read the same style strings.
TEST(MsgFormKeywords, TheStandardBoxShowsWhatAStyleStringAsks) {
  using namespace platform;
  const struct {
    const char* typ;
    int style;
  } cases[] = {
      {"vbQuestion + vbYesNo", vbYesNo | vbQuestion},
      {"vbcritical+vbok", vbOKOnly | vbCritical},
      {"vbOKOnly", vbOKOnly},
      {"", vbOKOnly},
      {"vbokcancel+vbexclamation", vbOKCancel | vbExclamation},
      {"vbabortretryignore+vberror", vbAbortRetryIgnore | vbCritical},
      {"vbyesnocancel+vbinformation", vbYesNoCancel | vbInformation},
      {"vbretrycancel", vbRetryCancel},
      {"vbNormal", vbOKOnly},
  };
  for (const auto& c : cases) EXPECT_EQ(StandardStyleOf(c.typ), c.style) << c.typ;
}

// A style the standard box cannot show is a fault of the program's own text: it stops the program in
// every build instead of becoming a box with OK alone, which could never answer Yes.
TEST(MsgFormKeywordsDeathTest, AStyleTheStandardBoxCannotShowStopsTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const char* typ : {"4", "vbyesnoo", "vbYesNo+vbQuestoin", "vbno+vbyes", "vbyes", "vbok+vbhappy"}) {
    EXPECT_DEATH(StandardStyleOf(typ), "cannot show the style") << typ;
  }
}

TEST(MsgFormKeywords, IconsHaveTheirPlaceAndPicture) {
  MsgForm form;
  form.Prepare("Prompt", "vbquestion+vbexclamation");
  EXPECT_EQ(form.icons[kIconQuestion]->geometry(), QRect(6, 6, 32, 32));
  EXPECT_EQ(form.icons[kIconExclamation]->geometry(), QRect(6, 6, 32, 32));

  const auto opaque = [](const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) count += qAlpha(image.pixel(x, y)) > 0;
    return count;
  };
  for (int i = 0; i < kIconCount; ++i) {
    SCOPED_TRACE(i);
    const QImage image = MsgIconPicture(i).toImage();
    ASSERT_EQ(image.size(), QSize(32, 32));
    if (i == kIconNone || i == kIconCustom) {
      EXPECT_EQ(opaque(image), 0);
    } else {
      EXPECT_GT(opaque(image), 200);  // a real picture...
      EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);  // ...on a transparent background
    }
  }
}

// The threads of the process, from the kernel's own list.
int ThreadCount() { return static_cast<int>(QDir(QStringLiteral("/proc/self/task")).count()) - 2; }

TEST(MsgFormKeywords, DrawingTheIconsStartsNoThreads) {
  const int before = ThreadCount();
  for (int i = 0; i < kIconCount; ++i) MsgIconPicture(i);
  EXPECT_EQ(ThreadCount(), before);
}

TEST(MsgFormLayout, ArithmeticInTwips) {
  // A wide prompt with two buttons.
  MsgFormLayout l = ArrangeMsgForm(3000, 195, 1);
  EXPECT_EQ(l.Width, 4680);
  EXPECT_EQ(l.PromptHeight, 315);
  EXPECT_EQ(l.ButtonTop, 735);
  EXPECT_EQ(l.Height, 1685);
  EXPECT_EQ(l.ButtonLeft, (std::vector<double>{1455, 2340}));

  // A prompt narrower than three buttons still gives a window three buttons wide.
  l = ArrangeMsgForm(600, 195, 0);
  EXPECT_EQ(l.Width, 2655);
  EXPECT_EQ(l.ButtonLeft, (std::vector<double>{885}));
  l = ArrangeMsgForm(600, 195, 2);
  EXPECT_EQ(l.ButtonLeft, (std::vector<double>{0, 885, 1770}));

  // Three lines of text.
  l = ArrangeMsgForm(1200, 3 * 225, 0);
  EXPECT_EQ(l.Width, 2880);
  EXPECT_EQ(l.Height, 300 + 675 + 120 + 120 + 350 + 600);
  EXPECT_EQ(l.ButtonLeft, (std::vector<double>{997.5}));

  // A title wider than prompt and buttons widens the window; the buttons stay in its middle.
  l = ArrangeMsgForm(600, 195, 1, {}, 4000);
  EXPECT_EQ(l.Width, 4000);
  EXPECT_EQ(l.ButtonLeft, (std::vector<double>{1115, 2000}));
  EXPECT_EQ(ArrangeMsgForm(3000, 195, 1, {}, 4000).Width, 4680) << "a narrower title changes nothing";
}

TEST(MsgFormLayout, WindowFollowsThePrompt) {
  MsgForm form;
  form.SetFontName("Arial");
  form.SetFontSize(12);
  form.SetFontBold(true);
  const QFontMetrics fm(form.PromptFont());
  const QString line = "Do you really want to start a new game now?";

  form.Prepare(line.toStdString(), "vbquestion+vbyesno");
  const QRect prompt = form.Label1->geometry();
  EXPECT_EQ(prompt.topLeft(), QPoint(56, 20));
  EXPECT_NEAR(prompt.width(), fm.horizontalAdvance(line), 1);
  EXPECT_EQ(form.width(), 2 * 56 + prompt.width());
  const QRect yes = form.cmd[0]->geometry(), no = form.cmd[1]->geometry();
  EXPECT_EQ(yes.size(), QSize(59, 23));
  EXPECT_EQ(yes.top(), prompt.bottom() + 1 + 8);
  EXPECT_EQ(no.topLeft(), yes.topRight() + QPoint(1, 0));
  EXPECT_LE(std::abs(yes.left() - (form.width() - 1 - no.right())), 1) << "buttons centred";
  EXPECT_EQ(form.height(), yes.bottom() + 1 + (600 - MsgForm::kFrameHeight) / 15);
  const int oneLineHeight = form.height();

  // A second line makes the window taller by one line and no wider; either line end counts.
  for (const char* breakChars : {"\n", "\r\n", "\r"}) {
    SCOPED_TRACE(QByteArray(breakChars).toHex().toStdString());
    form.Prepare(line.toStdString() + breakChars + "Yes or no", "vbquestion+vbyesno");
    EXPECT_NEAR(form.height(), oneLineHeight + fm.lineSpacing(), 1);
    EXPECT_EQ(form.Label1->width(), prompt.width());
    EXPECT_EQ(form.Label1->text(), line + "\nYes or no");
  }

  // A short prompt with one button: three buttons wide, the button in the middle.
  form.Prepare("Ok?", "vbok");
  EXPECT_EQ(form.width(), 3 * 59);
  EXPECT_EQ(form.cmd[0]->geometry(), QRect(59, yes.top(), 59, 23));

  // A title that three buttons do not leave room for widens the box, so that it shows whole.
  form.SetCaption("A program with a name longer than three buttons");
  form.Prepare("Ok?", "vbok");
  EXPECT_GE(form.width(), platform::TitleBarWidth(form.Caption()) - 1);
  EXPECT_LE(std::abs(form.cmd[0]->geometry().center().x() - form.rect().center().x()), 1);
}

TEST(MsgFormWindow, LookIsAppliedOnEveryQuestion) {
  MsgForm form;
  EXPECT_EQ(form.Caption(), "Message");
  form.SetCaption("Quandrel");
  EXPECT_EQ(form.windowTitle(), "Quandrel");
  form.SetFontName("Courier New");
  form.SetFontSize(10);
  form.SetFontBold(true);

  for (platform::Color back : {RGB(0, 80, 0), RGB(20, 40, 160)}) {
    form.SetBackColor(back);
    form.SetFillColor(RGB(200, 200, 100));
    form.SetForeColor(RGB(28, 28, 28));
    form.Prepare("Hello", "vbok");
    EXPECT_EQ(form.Label1->palette().color(QPalette::Window), platform::ToQColor(back));
    EXPECT_EQ(form.Label1->palette().color(QPalette::WindowText), QColor(28, 28, 28));
    EXPECT_EQ(form.Label1->font().pixelSize(), 13);
    EXPECT_TRUE(form.Label1->font().bold());
    for (BoxControl* b : form.cmd) {
      EXPECT_EQ(b->BackColor(), RGB(200, 200, 100));
      EXPECT_EQ(b->FontSize(), 10.0f);
      EXPECT_TRUE(b->FontBold());
    }
    // The window itself is painted in the back colour, away from icon, prompt and buttons.
    const QImage shot = form.grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(shot.width() - 2, 2)), platform::ToQColor(back));
  }
}

TEST(MsgFormWindow, ClickingAButtonAnswersItsValueAndHidesTheWindow) {
  struct Case {
    const char* typ;
    int index;
    int value;
    Qt::MouseButton mouse;
  };
  const Case cases[] = {
      {"vbQuestion + vbYesNo", 0, 6, Qt::LeftButton},  {"vbQuestion + vbYesNo", 1, 7, Qt::LeftButton},
      {"vbyesnocancel", 2, 2, Qt::LeftButton},         {"vbabortretryignore", 1, 4, Qt::LeftButton},
      {"vbnormal", 0, 0, Qt::LeftButton},              {"vbcritical", 0, 1, Qt::RightButton},
      {"vbyesno+vbokcancel", 2, 1, Qt::MiddleButton},
  };
  MsgForm form;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typ) + " button " + std::to_string(c.index));
    form.Prepare("Exit?", c.typ);
    Click(form, c.index, c.mouse);
    EXPECT_EQ(form.Answer(), c.value);
    EXPECT_FALSE(form.isVisible());
  }
}

TEST(MsgFormWindow, ClosingWithoutAButtonNeverAnswersYes) {
  struct Case {
    const char* typ;
    int answer;
  };
  const Case cases[] = {
      {"vbquestion+vbyesno", 7}, {"vbyesnocancel", 2}, {"vbokcancel", 2}, {"vbabortretryignore", 3},
      {"vbok", 1},               {"vbnormal", 0},      {"vbyes", 2},      {"vbretry+vbignore", 4},
  };
  MsgForm form;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typ);
    // A Yes just given must not carry over into the next question.
    form.Prepare("Sure?", "vbyesno");
    Click(form, 0);
    ASSERT_EQ(form.Answer(), 6);

    form.Prepare("Again?", c.typ);
    EXPECT_EQ(form.Answer(), c.answer);
    form.show();
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.Answer(), c.answer);
  }

  // The window manager's close.
  form.Prepare("Sure?", "vbyesno");
  Click(form, 0);
  form.Prepare("Again?", "vbyesno");
  form.show();
  EXPECT_TRUE(form.close());
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.Answer(), 7);
}

TEST(MsgFormWindow, PromptIsShownAsPlainText) {
  MsgForm form;
  const QString text = "<b>Bold</b> &amp; <i>more</i>";
  form.Prepare(text.toStdString(), "vbok");
  EXPECT_EQ(form.Label1->text(), text);
  EXPECT_EQ(form.Label1->textFormat(), Qt::PlainText);
  // The tags take their room on screen: the label is sized for the literal text, wider than the
  // words that markup would leave.
  const QFontMetrics fm(form.PromptFont());
  EXPECT_EQ(form.Label1->width(), fm.size(0, text).width());
  EXPECT_EQ(form.Label1->sizeHint().width(), form.Label1->width());
  EXPECT_GT(form.Label1->width(), fm.size(0, "Bold & more").width() + 20);
}

TEST(MsgFormWindow, APromptFromAFileNeverTakesTheBoxOffTheScreen) {
  MsgForm form;
  const std::string name = std::string(3'000'000, 'n') + std::string("\0\x1b", 2);
  const std::string lines = [] {
    std::string text;
    for (int i = 0; i < 500; ++i) text += "line\r\n";
    return text;
  }();
  const QRect screen = platform::AvailableScreenArea(&form);
  for (const std::string& prompt : {"Colour Scheme: " + name + " not found", lines, std::string("a\0b", 3)}) {
    form.Prepare(prompt, "vbok+vbcritical");
    EXPECT_LE(form.width(), screen.width());
    EXPECT_LE(form.height(), screen.height());
    EXPECT_TRUE(form.rect().contains(form.cmd[0]->geometry()));
    EXPECT_TRUE(form.rect().contains(form.Label1->geometry()));
    EXPECT_FALSE(form.Label1->text().contains(QChar(0)));
  }
  EXPECT_EQ(form.Label1->text(), "a<00>b");
  form.Prepare("Colour Scheme: " + name + " not found", "vbok");
  EXPECT_TRUE(form.Label1->text().startsWith("Colour Scheme: nnn"));
  EXPECT_TRUE(form.Label1->text().endsWith(QChar(0x2026)));
}

using MsgboxATest = testing::ProgramFolderTest;

TEST_F(MsgboxATest, AsksThroughTheSeamAndReturnsTheAnswer) {
  MessageBox box(*ctx);
  EXPECT_FALSE(box.Created());
  box.SetCaption("Quandrel");
  box.SetFontBold(true);
  EXPECT_FALSE(box.Created()) << "the look alone builds no window";

  dialogs->Then(platform::vbYes, {}, "MsgboxA").Then(platform::vbOK, {}, "MsgboxA");
  EXPECT_EQ(box.MsgboxA("Exit?", "vbquestion+vbyesno"), 6);
  EXPECT_EQ(box.MsgboxA("Its all done!", "vbok+vbhappy"), 1);
  ASSERT_EQ(dialogs->asked.size(), 2u);
  const platform::Question& q = dialogs->asked[0];
  EXPECT_EQ(q.kind, "MsgboxA");
  EXPECT_EQ(q.prompt, "Exit?");
  EXPECT_EQ(q.title, "Quandrel");
  EXPECT_EQ(q.style, "vbquestion+vbyesno");
  EXPECT_EQ(dialogs->asked[1].prompt, "Its all done!");
  EXPECT_FALSE(box.Form().isVisible());
}

TEST_F(MsgboxATest, TheWindowIsBuiltForTheFirstQuestionInTheLookSetBefore) {
  MessageBox box(*ctx);
  box.SetBackColor(RGB(1, 2, 3));
  box.SetFillColor(RGB(4, 5, 6));
  box.SetForeColor(RGB(7, 8, 9));
  box.SetFontName("Courier New");
  box.SetFontSize(12);
  box.SetFontBold(true);
  box.SetCaption("Quandrel");
  ASSERT_FALSE(box.Created());

  dialogs->ThenShow("MsgboxA");
  QTimer::singleShot(0, [&box] { QTest::mouseClick(box.Form().cmd[0], Qt::LeftButton, Qt::NoModifier, QPoint(5, 5)); });
  EXPECT_EQ(box.MsgboxA("Exit?", "vbyesno"), platform::vbYes);
  ASSERT_TRUE(box.Created());
  MsgForm& form = box.Form();
  EXPECT_EQ(form.windowTitle(), "Quandrel");
  EXPECT_EQ(form.palette().color(QPalette::Window), QColor(1, 2, 3));
  EXPECT_EQ(form.cmd[0]->BackColor(), RGB(4, 5, 6));
  EXPECT_EQ(form.Label1->palette().color(QPalette::WindowText), QColor(7, 8, 9));
  EXPECT_EQ(form.Label1->font().family(), "Courier New");
  EXPECT_TRUE(form.Label1->font().bold());

  // Later changes reach the built window.
  box.SetCaption("Wistrane");
  box.SetFillColor(RGB(10, 11, 12));
  EXPECT_EQ(form.windowTitle(), "Wistrane");
  EXPECT_EQ(form.FillColor(), RGB(10, 11, 12));
}

TEST_F(MsgboxATest, ModalWindowEndsWithTheButtonOrTheClose) {
  QWidget owner;
  MessageBox box(*ctx, &owner);
  EXPECT_EQ(box.Form().parentWidget(), &owner);

  dialogs->ThenShow("MsgboxA");
  QTimer::singleShot(0, [&box] {
    ASSERT_TRUE(box.Form().isModal());
    QTest::mouseClick(box.Form().cmd[1], Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  });
  EXPECT_EQ(box.MsgboxA("Exit?", "vbyesno"), platform::vbNo);
  EXPECT_FALSE(box.Form().isVisible());

  dialogs->ThenShow("MsgboxA");
  QTimer::singleShot(0, [&box] { QTest::keyClick(&box.Form(), Qt::Key_Escape); });
  EXPECT_EQ(box.MsgboxA("Save first?", "vbyesnocancel"), platform::vbCancel);

  // Enter answers with the first button.
  for (const auto& [typ, answer] : {std::pair{"vbcritical", 1}, std::pair{"vbnormal", 0}, std::pair{"vbyesno", 6}}) {
    dialogs->ThenShow("MsgboxA");
    QTimer::singleShot(0, [&box] {
      QTest::keyClick(&box.Form(), Qt::Key_Return);
      if (box.Form().isVisible()) {
        ADD_FAILURE() << "Enter left the box open";
        box.Form().close();
      }
    });
    EXPECT_EQ(box.MsgboxA("Colour Scheme: x.col not found", typ), answer) << typ;
  }
}

// A notice of the start-up comes before its owner is on the screen: it opens in the middle of the
// screen, as a program that asks for that has all its boxes open.
TEST_F(MsgboxATest, OpensCentredOverItsShownOwnerElseOnTheScreen) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  QWidget owner;
  owner.setGeometry(screen.left() + 10, screen.top() + 10, 300, 200);
  struct Case {
    const char* what;
    bool ownerShown;
    bool onScreen;
    QPoint centre;
  };
  for (const Case& c : {Case{"owner not shown yet", false, false, screen.center()},
                        Case{"owner shown", true, false, owner.geometry().center()},
                        Case{"on the screen by choice", true, true, screen.center()}}) {
    SCOPED_TRACE(c.what);
    owner.setVisible(c.ownerShown);
    MessageBox box(*ctx, &owner);
    box.SetCentredOnScreen(c.onScreen);
    // Two questions of different sizes: each is centred for its own size.
    for (const char* prompt : {"Exit?", "A much longer question than the first one,\non two lines?"}) {
      dialogs->ThenShow("MsgboxA");
      QPoint shown;
      QTimer::singleShot(0, [&] {
        shown = box.Form().frameGeometry().center();
        QTest::mouseClick(box.Form().cmd[0], Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
      });
      box.MsgboxA(prompt, "vbyesno");
      EXPECT_LE((shown - c.centre).manhattanLength(), 2) << prompt;
    }
  }
}

TEST_F(MsgboxATest, OwnerMayGoFirst) {
  auto owner = std::make_unique<QWidget>();
  MessageBox box(*ctx, owner.get());
  box.SetCaption("Quandrel");
  box.Form();
  owner.reset();  // takes the window with it; the box must not delete it again
  EXPECT_FALSE(box.Created());
  EXPECT_EQ(box.Form().Caption(), "Quandrel") << "the look outlives the window";
}

}  // namespace
}  // namespace common
