// The printed sheets: faces painted at the printer's resolution and placed six to a page.

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>

#include <cmath>

#include "cardfaces/card_settings.h"
#include "cardfaces/face_parts.h"
#include "cardfaces/print_sheet.h"
#include "cardfaces/symbol_font.h"
#include "cardfaces/testing/face_test_support.h"
#include "platform/printer.h"
#include "platform/qt_color.h"

namespace cardfaces {
namespace {

TEST(PrintSheet, EachPlaceIsAPictureInItsPlaceSixToAPage) {
  platform::RecordingPrinter printer(150);
  const QSizeF size = PrintedCardSize(kCardWidth, kCardHeight);
  int drawn = 0;
  // Each face is painted solid black, and the counter shows that draw runs once for each place.
  PrintPlaces(printer, 7, size, [&](TwipsCanvas& canvas, int) {
    canvas.Fill(QRectF(QPointF(0, 0), size), Qt::black);
    ++drawn;
  });
  // PrintPlaces leaves the job open, so the test ends it itself.
  ASSERT_TRUE(printer.EndDoc().ok);
  EXPECT_EQ(drawn, 7);
  EXPECT_EQ(printer.pages, 2);
  // A 150 dpi printer has 9.6 twips a pixel, which is coarser than the 4.8 limit, so faces are
  // painted at the printer's own resolution.
  const double dot = 1440.0 / 150;
  struct Place {
    int k;
    int page;
    double x;
    double y;
  };
  // Expected corners traced through PrintPlace. Place 5 is column 2, row 2, at (4100, 7800). Place
  // 7 is the first place of page 2, back at (400, 800).
  for (const Place& p : {Place{1, 1, 400, 800}, Place{5, 1, 4100, 7800}, Place{7, 2, 400, 800}}) {
    SCOPED_TRACE(p.k);
    // The test relies on the k-th recorded call being place k's picture.
    const platform::PrintCall& call = printer.calls.at(static_cast<std::size_t>(p.k - 1));
    EXPECT_EQ(call.op, "Picture");
    EXPECT_EQ(call.page, p.page);
    EXPECT_EQ(PrintPageOf(p.k), p.page);
    // The recording printer reports positions and sizes in its device pixels, hence the division
    // by dot.
    EXPECT_NEAR(call.values[0], p.x / dot, 0.01);
    EXPECT_NEAR(call.values[1], p.y / dot, 0.01);
    EXPECT_NEAR(call.values[2], size.width() / dot, 0.01);
    EXPECT_NEAR(call.values[3], size.height() / dot, 0.01);
    // The picture has the printer's resolution.
    EXPECT_EQ(call.values[4], std::ceil(size.width() / dot));
  }
}

TEST(PrintSheet, FacesAreNoFinerThanTheLimitAndTransparentWhereNotPainted) {
  const QSizeF size(3000, 4800);
  // A 600 dpi printer asks for 2.4 twips a pixel, but the face is held to 300 dpi. That gives 3000
  // / 4.8 = 625 by 4800 / 4.8 = 1000 pixels.
  const QImage face = PaintPrintedFace(size, 1440.0 / 600, [](TwipsCanvas& canvas) {
    canvas.Fill(QRectF(0, 0, 1500, 4800), Qt::red);
  });
  EXPECT_EQ(face.size(), QSize(625, 1000));
  EXPECT_EQ(face.pixelColor(10, 10), QColor(Qt::red));
  // Pixel 600 lies at 2880 twips, right of the 1500 twips filled red, so it keeps the transparent
  // fill.
  EXPECT_EQ(face.pixelColor(600, 10).alpha(), 0);
}

TEST(PrintRotatedText, UpsideDownTextIsTheUprightOneTurnedAboutItsPoint) {
  constexpr double kTx = 4.8;
  const QPointF at(1500, 1500);
  struct Case {
    const char* font;
    QString text;
  };
  // The symbol case draws the spade glyph chosen through SymbolText for the unmerged Symbol font.
  for (const Case& c : {Case{"Arial", "7"}, Case{"symbol", SymbolText(kSpadeCode, SymbolFont())}}) {
    SCOPED_TRACE(c.font);
    const auto ink = [&](int escapement) {
      const QImage image = facetest::Render(3000, 3000, kTx, [&](TwipsCanvas& canvas) {
        PrintRotatedText(canvas, at, escapement, c.font, 44, c.text, Qt::black);
      });
      return facetest::BoxOf(image, kTx, Qt::black);
    };
    const QRectF upright = ink(0);
    const QRectF turned = ink(1800);
    ASSERT_FALSE(upright.isEmpty());
    // Upright, the text hangs below and to the right of its point; turned, it reaches left and up.
    EXPECT_GE(upright.left(), at.x() - 2 * kTx);
    EXPECT_GE(upright.top(), at.y());
    // 44 points is 880 twips, so the ink must start within the upper half of that height.
    EXPECT_LE(upright.top(), at.y() + 44 * 20 / 2);
    const double slack = 3 * kTx;
    // A half turn about the point maps x to 2·at.x − x. The turned box should therefore be the
    // upright box mirrored through the point, within 3 pixels.
    EXPECT_NEAR(turned.left(), 2 * at.x() - upright.right(), slack);
    EXPECT_NEAR(turned.right(), 2 * at.x() - upright.left(), slack);
    EXPECT_NEAR(turned.top(), 2 * at.y() - upright.bottom(), slack);
    EXPECT_NEAR(turned.bottom(), 2 * at.y() - upright.top(), slack);
  }
}

TEST(DrawPrintedCardText, CentresTheTextByItsWidthInTheWindowsOwnFont) {
  constexpr double kTx = 4.8;
  const QSizeF card(3000, 4000);
  const QString text = QStringLiteral("WWWWWW");
  QFont windowFont(QStringLiteral("Arial"));
  windowFont.setPixelSize(10);
  // The window's width is measured at 10 pixels and converted at 15 twips a screen pixel.
  const double screenWidth = QFontMetricsF(windowFont).horizontalAdvance(text) * kScreenPixelTwips;
  const QImage image = facetest::Render(card.width(), card.height(), kTx, [&](TwipsCanvas& canvas) {
    DrawPrintedCardText(canvas, card, QStringLiteral("Arial"), Qt::black, text);
  });
  // Only the upper half of the card is searched, so the box holds the top copy of the text.
  const QRectF top = facetest::BoxOf(image.copy(0, 0, image.width(), image.height() / 2), kTx, Qt::black);
  ASSERT_FALSE(top.isEmpty());
  // The printed 9-point text is wider than the window's, so it starts at the window width's left
  // edge and reaches past the card's middle by more on the right.
  EXPECT_NEAR(top.left(), (card.width() - screenWidth) / 2, 3 * kTx);
  EXPECT_GT(top.right() - card.width() / 2, card.width() / 2 - top.left());
}

}  // namespace
}  // namespace cardfaces
