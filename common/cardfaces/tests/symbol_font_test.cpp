// The Symbol encoding and the font that serves it.

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <set>

#include "cardfaces/symbol_font.h"

namespace cardfaces {
namespace {

TEST(SymbolFont, EncodingTable) {
  const std::pair<int, char32_t> cases[] = {
      {167, 0x2663}, {168, 0x2666}, {169, 0x2665}, {170, 0x2660},  // the suits
      {0x20, 0x20},  {0x41, 0x0391}, {0x61, 0x03B1}, {0x44, 0x0394}, {0x57, 0x03A9}, {0x22, 0x2200},
      {0x2D, 0x2212}, {0xA0, 0x20AC}, {0xB0, 0x00B0}, {0xC5, 0x2295}, {0xE5, 0x2211}, {0xF2, 0x222B},
      {0xFE, 0x23AD},
      // empty codes and codes off the range
      {0x00, 0}, {0x1F, 0}, {0x7F, 0}, {0x80, 0}, {0x9F, 0}, {0xF0, 0}, {0xFF, 0}, {-1, 0}, {256, 0}};
  // Covers the four suits, letters, operators and spaces, plus codes the encoding leaves empty and
  // codes off 0 to 255, which must give 0.
  for (auto [code, unicode] : cases) EXPECT_EQ(SymbolToUnicode(code), unicode) << code;
  EXPECT_EQ(SymbolText(170), QString(QChar(0x2660)));
  // A code with no character yields an empty string rather than a placeholder.
  EXPECT_EQ(SymbolText(0x80), "");
}

// Ink of a text drawn large in a font.
int Ink(const QFont& font, const QString& text) {
  // Counts every non-white pixel of text drawn 60 pixels high on its baseline at (20, 90),
  // antialiased edge pixels included.
  QImage image(120, 120, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  QFont big = font;
  big.setPixelSize(60);
  painter.setFont(big);
  painter.setPen(Qt::black);
  painter.drawText(QPointF(20, 90), text);
  painter.end();
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) != QColor(Qt::white) ? 1 : 0;
  return n;
}

// Needs a real symbol font under the name "Symbol" in the environment that runs it.
TEST(SymbolFont, FamilyResolvesAndDrawsEveryCharacter) {
  const SymbolFontCheck check = CheckSymbolFont();
  EXPECT_TRUE(check.Resolved) << check.Family.toStdString();
  const QFont font = SymbolFont();
  const QFontMetricsF metrics(font);
  for (int code = 0x21; code <= 0xFF; ++code) {
    // SymbolText may return either the Unicode character or the code itself, whichever the font
    // holds. The check is that the font holds whichever one was chosen.
    const QString text = SymbolText(code, font);
    if (!text.isEmpty()) {
      EXPECT_TRUE(metrics.inFont(text.at(0))) << code;
    }
  }
  // The four suits are four different glyphs that leave ink.
  std::set<int> inks;
  for (int code : {kClubCode, kDiamondCode, kHeartCode, kSpadeCode}) {
    const int ink = Ink(font, SymbolText(code, font));
    // 300 pixels separates a drawn suit glyph from a blank or near-empty cell at this size.
    EXPECT_GT(ink, 300) << code;
    inks.insert(ink);
  }
  // Four distinct ink counts are taken as four different glyphs.
  EXPECT_EQ(inks.size(), 4u);
}

TEST(SymbolFont, OtherFamiliesAreRefused) {
  // Both a plain text family and a family that does not exist must fail the check.
  EXPECT_FALSE(CheckSymbolFont(QStringLiteral("Liberation Sans")).Resolved);
  EXPECT_FALSE(CheckSymbolFont(QStringLiteral("No Such Family Here")).Resolved);
}

}  // namespace
}  // namespace cardfaces
