// The printed sheets: faces painted at the printer's resolution and placed six to a page.

#include <gtest/gtest.h>

#include <cmath>

#include "cardfaces/card_settings.h"
#include "cardfaces/print_sheet.h"
#include "platform/printer.h"

namespace cardfaces {
namespace {

// Seven places make two pages at six to a page. Place 7 returns to the first slot, (400, 800), of
// page 2, while place 5 sits at (4100, 7800) on page 1.
TEST(PrintSheet, EachPlaceIsAPictureInItsPlaceSixToAPage) {
  platform::RecordingPrinter printer(150);
  const QSizeF size = PrintedCardSize(kCardWidth, kCardHeight);
  int drawn = 0;
  PrintPlaces(printer, 7, size, [&](TwipsCanvas& canvas, int) {
    canvas.Fill(QRectF(QPointF(0, 0), size), Qt::black);
    ++drawn;
  });
  ASSERT_TRUE(printer.EndDoc().ok);
  EXPECT_EQ(drawn, 7);
  EXPECT_EQ(printer.pages, 2);
  // Twips per printer dot at 150 dpi, here 9.6, so a twip position of 400 becomes about 41.67
  // dots.
  const double dot = 1440.0 / 150;
  struct Place {
    int k;
    int page;
    double x;
    double y;
  };
  for (const Place& p : {Place{1, 1, 400, 800}, Place{5, 1, 4100, 7800}, Place{7, 2, 400, 800}}) {
    SCOPED_TRACE(p.k);
    // The first seven recorded calls are taken to be the seven pictures in place order.
    const platform::PrintCall& call = printer.calls.at(static_cast<std::size_t>(p.k - 1));
    EXPECT_EQ(call.op, "Picture");
    EXPECT_EQ(call.page, p.page);
    EXPECT_EQ(PrintPageOf(p.k), p.page);
    EXPECT_NEAR(call.values[0], p.x / dot, 0.01);
    EXPECT_NEAR(call.values[1], p.y / dot, 0.01);
    EXPECT_NEAR(call.values[2], size.width() / dot, 0.01);
    EXPECT_NEAR(call.values[3], size.height() / dot, 0.01);
    // The picture has the printer's resolution.
    EXPECT_EQ(call.values[4], std::ceil(size.width() / dot));
  }
}

// At 2.4 twips per pixel, 3000 × 4800 twips would need 1250 × 2000 pixels. The face expected is
// 625 × 1000, coarser than the scale asked for.
TEST(PrintSheet, FacesAreNoFinerThanTheLimitAndTransparentWhereNotPainted) {
  const QSizeF size(3000, 4800);
  const QImage face = PaintPrintedFace(size, 1440.0 / 600, [](TwipsCanvas& canvas) {
    canvas.Fill(QRectF(0, 0, 1500, 4800), Qt::red);
  });
  EXPECT_EQ(face.size(), QSize(625, 1000));
  EXPECT_EQ(face.pixelColor(10, 10), QColor(Qt::red));
  // The red fill ends at 1500 twips, which is 312.5 pixels here, so pixel 600 keeps its zero
  // alpha.
  EXPECT_EQ(face.pixelColor(600, 10).alpha(), 0);
}

}  // namespace
}  // namespace cardfaces
