/*
 * Tests that ReadableText shows control and invisible characters as codes, turns every line break
 * into a newline, and cuts over-long lines and surplus lines with an ellipsis. They also check
 * that FitTextInto shrinks even huge text to a pixel room, and that StandardMsgBox with a huge
 * prompt stays on the screen and closes on Enter.
 */
#include "platform/shown_text.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <string>

#include "platform/dialogs.h"

namespace platform {
namespace {

// "abcdef" with a limit of 5 keeps four characters and adds the ellipsis, so the cut line is
// exactly 5 long, while "abcde" already fits and stays whole.
TEST(ReadableText, ControlCharactersShowTheirCodeAndLongLinesAreCut) {
  const struct {
    std::u16string text;
    int maxLineLength;
    int maxLines;
    std::u16string shown;
  } cases[] = {
      {u"Color Scheme: ocean not found", 100, 10, u"Color Scheme: ocean not found"},
      {u"one\r\ntwo\rthree\nfour", 100, 10, u"one\ntwo\nthree\nfour"},
      {std::u16string(u"a\0b\x1b[1m\x7f\tc", 10), 100, 10, u"a<00>b<1B>[1m<7F>\tc"},
      {u"\u0085x\u2028y\u202Ez", 100, 10, u"<85>x<U+2028>y<U+202E>z"},
      {u"abcde", 5, 10, u"abcde"},
      {u"abcdef", 5, 10, u"abcd\u2026"},
      {u"abcdef\nxy", 5, 10, u"abcd\u2026\nxy"},
      {u"abc\x01", 5, 10, u"abc\u2026"},  // a code never splits
      {u"ab\U0001F600cd", 4, 10, u"ab\u2026"},  // nor does a character beyond 16 bits
      {u"1\n2\n3\n4", 100, 2, u"1\n2\n\u2026"},
      {u"1\n2\n", 100, 2, u"1\n2\n"},
  };
  for (const auto& c : cases) {
    const QString text = QString::fromStdU16String(c.text);
    // The input is streamed so that a failing case names its text.
    EXPECT_EQ(ReadableText(text, c.maxLineLength, c.maxLines), QString::fromStdU16String(c.shown)) << text.toStdString();
  }
}

TEST(ReadableText, AHugeTextFitsTheRoomItIsGiven) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(12);
  const QFontMetrics metrics(font);
  const QSize room(600, 300);
  const QString line(3'000'000, QLatin1Char('x'));
  const QString many = QStringLiteral("line\n").repeated(1000);
  // The inputs are one 3,000,000-character line, 1000 short lines, and 100,000 NUL characters that
  // each grow into a code when shown.
  for (const QString& text : {line, many, QString::fromLatin1(QByteArray(100'000, '\0'))}) {
    const QString shown = FitTextInto(text, font, room);
    // Flags of 0 measure the text over several lines, one per newline, in the same font the text
    // was fitted with.
    const QSize size = metrics.size(0, shown);
    EXPECT_LE(size.width(), room.width());
    EXPECT_LE(size.height(), room.height());
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << "an ellipsis says that text was cut";
  }
  // A text that fits is kept whole, with no ellipsis; only its CRLF becomes a newline.
  EXPECT_EQ(FitTextInto(QStringLiteral("Short\r\ntext"), font, room), QStringLiteral("Short\ntext"));
}

TEST(StandardMsgBox, AHugePromptLeavesTheBoxOnTheScreenAndEnterAnswers) {
  ModalDialogs dialogs;
  const std::string prompt = "Color Scheme: " + std::string(3'000'000, 's') + std::string("\0\x01", 2) + " not found";
  QRect box;
  // StandardMsgBox runs its own modal loop, so the checks go in a zero timer that fires inside
  // that loop.
  QTimer::singleShot(0, [&box] {
    QWidget* shown = QApplication::activeModalWidget();
    ASSERT_NE(shown, nullptr);
    box = shown->frameGeometry();
    for (QPushButton* button : shown->findChildren<QPushButton*>()) {
      // Each button's rectangle, mapped into the box's coordinates, must lie inside the box.
      EXPECT_TRUE(QRect(QPoint(), shown->size()).contains(QRect(button->mapTo(shown, QPoint()), button->size())));
    }
    QTest::keyClick(shown, Qt::Key_Return);
    // Closing the box here lets StandardMsgBox return, so a failure cannot hang the test.
    if (shown->isVisible()) {
      ADD_FAILURE() << "Enter left the box open";
      shown->close();
    }
  });
  EXPECT_EQ(StandardMsgBox(dialogs, nullptr, prompt, vbOKOnly, "Ondravel"), vbOK);
  const QRect screen = AvailableScreenArea(nullptr);
  EXPECT_LE(box.width(), screen.width());
  EXPECT_LE(box.height(), screen.height());
}

}  // namespace
}  // namespace platform
