// The pictures of the message box, drawn in code so that they are the suite's own and look the same
// on every machine.

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QtMath>

#include <cmath>

#include "common/msg_form.h"

namespace common {

namespace {

// Side of every picture in pixels; all drawing coordinates below lie in a 0 to 32 square, and the
// stop sign centres its word in a rectangle of this size.
constexpr int kSize = 32;

const QColor kOutline(40, 40, 40);
const QColor kBlue(22, 82, 196);

// The size is in pixels, not points, so a glyph fills the same share of the 32-pixel picture on
// any screen; the question mark uses 19 and the stop sign 9.
QFont GlyphFont(int pixelSize) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(pixelSize);
  font.setBold(true);
  return font;
}

// A white speech bubble: a rounded body with a tail at the lower left.
void DrawBubble(QPainter& p) {
  QPainterPath path;
  // Edges on half pixels put the antialiased outline on pixel centres, which keeps it sharp.
  path.addRoundedRect(QRectF(2.5, 2.5, 27, 21), 8, 8);
  QPainterPath tail;
  tail.moveTo(7, 20);
  tail.lineTo(5, 29.5);
  tail.lineTo(15, 22);
  tail.closeSubpath();
  // The tail's upper corners at y 20 and 22 lie inside the body, which ends at 23.5, so the union
  // is one shape whose outline skips the tail's root.
  path = path.united(tail);
  p.setPen(QPen(QColor(90, 90, 90), 1.2));
  p.setBrush(Qt::white);
  p.drawPath(path);
}

void DrawQuestion(QPainter& p) {
  DrawBubble(p);
  p.setPen(kBlue);
  p.setFont(GlyphFont(19));
  // The mark is centred in the body rectangle, not the whole picture, so the tail does not pull it
  // off centre.
  p.drawText(QRectF(2.5, 2.5, 27, 21), Qt::AlignCenter, QStringLiteral("?"));
}

void DrawInformation(QPainter& p) {
  DrawBubble(p);
  p.setPen(Qt::NoPen);
  p.setBrush(kBlue);
  // The dot and the stem below it, from y 11 to 21, both sit inside the body and are centred on x
  // 16, the stem spanning 14 to 18.
  p.drawEllipse(QPointF(16, 7.5), 2.2, 2.2);
  p.drawRoundedRect(QRectF(14, 11, 4, 10), 1, 1);
}

void DrawExclamation(QPainter& p) {
  QPainterPath triangle;
  triangle.moveTo(16, 2.5);
  triangle.lineTo(30, 28.5);
  triangle.lineTo(2, 28.5);
  triangle.closeSubpath();
  // Round joins keep the sharp corners from growing mitred spikes past the picture; with the 1.5
  // pen the apex at y 2.5 reaches only 1.75.
  p.setPen(QPen(kOutline, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(QColor(255, 214, 0));
  p.drawPath(triangle);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  QPainterPath bar;
  // The bar narrows from 4 pixels at the top to 2 at the bottom, and the dot at y 24.5 stays
  // inside the base line at 28.5.
  bar.moveTo(14, 10);
  bar.lineTo(18, 10);
  bar.lineTo(17, 21);
  bar.lineTo(15, 21);
  bar.closeSubpath();
  p.drawPath(bar);
  p.drawEllipse(QPointF(16, 24.5), 1.8, 1.8);
}

void DrawStop(QPainter& p) {
  QPolygonF octagon;
  for (int i = 0; i < 8; ++i) {
    // Starting at 22.5 degrees and stepping 45 gives flat edges at top, bottom and sides; the
    // first corner is at about (29.7, 21.7), and x spans about 2.3 to 29.7.
    const double angle = qDegreesToRadians(22.5 + 45.0 * i);
    octagon << QPointF(16 + 14.8 * std::cos(angle), 16 + 14.8 * std::sin(angle));
  }
  p.setPen(QPen(QColor(120, 0, 0), 1));
  p.setBrush(QColor(204, 18, 18));
  p.drawPolygon(octagon);
  QPolygonF inner;
  for (int i = 0; i < 8; ++i) {
    const double angle = qDegreesToRadians(22.5 + 45.0 * i);
    // The smaller radius of 12.6 leaves a red band about 2.2 pixels wide between the outline and
    // the white ring.
    inner << QPointF(16 + 12.6 * std::cos(angle), 16 + 12.6 * std::sin(angle));
  }
  p.setPen(QPen(Qt::white, 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawPolygon(inner);
  QFont font = GlyphFont(9);
  // Pulling the letters 0.3 pixels closer keeps the word at 9 pixels within the inner ring.
  font.setLetterSpacing(QFont::AbsoluteSpacing, -0.3);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRectF(0, 0, kSize, kSize), Qt::AlignCenter, QStringLiteral("STOP"));
}

// The round face of the critical and happy icons, lit from the upper left.
void DrawShadedDisc(QPainter& p, const QColor& light, const QColor& dark, const QPen& rim) {
  // The gradient's centre at (12, 11) is above and left of the disc's centre (16, 16), and its
  // radius of 18 reaches the far rim, so the light colour sits upper left.
  QRadialGradient shade(QPointF(12, 11), 18);
  shade.setColorAt(0, light);
  shade.setColorAt(1, dark);
  p.setPen(rim);
  p.setBrush(shade);
  // Painted in bands: the raster engine hands a long run of shaded spans to a pool of threads,
  // which would start them for a 32-pixel picture.
  constexpr int kBand = 8;
  for (int top = 0; top < kSize; top += kBand) {
    p.setClipRect(0, top, kSize, kBand);
    p.drawEllipse(QPointF(16, 16), 14.5, 14.5);
  }
  // Clipping would otherwise stay on the last band, confining every mark drawn after the disc to
  // its bottom 8 pixels.
  p.setClipping(false);
}

void DrawCritical(QPainter& p) {
  DrawShadedDisc(p, QColor(240, 70, 60), QColor(190, 16, 16), QPen(QColor(120, 0, 0), 1));
  p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
  // The strokes cross at the disc's centre, and the round caps of the 4-pixel pen end them at 8.5
  // and 23.5, inside the 14.5 radius.
  p.drawLine(QPointF(10.5, 10.5), QPointF(21.5, 21.5));
  p.drawLine(QPointF(21.5, 10.5), QPointF(10.5, 21.5));
}

void DrawHappy(QPainter& p) {
  DrawShadedDisc(p, QColor(255, 240, 90), QColor(245, 200, 0), QPen(QColor(120, 90, 0), 1.2));
  p.setPen(Qt::NoPen);
  p.setBrush(kOutline);
  p.drawEllipse(QPointF(11, 12), 2, 2.8);
  p.drawEllipse(QPointF(21, 12), 2, 2.8);
  p.setPen(QPen(kOutline, 2, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // Arc angles are in sixteenths of a degree; starting 20 degrees below the right and sweeping 140
  // clockwise ends 20 degrees below the left, so only the lower curve is drawn.
  p.drawArc(QRectF(8.5, 9, 15, 14), -20 * 16, -140 * 16);
}

void DrawTrash(QPainter& p) {
  // Flames rising from the open top.
  QPainterPath outer;
  // Both flames start and close at y 13, below the top of the rim drawn last at 11.5, so the rim
  // hides their flat bases.
  outer.moveTo(8, 13);
  outer.cubicTo(5, 8, 9, 6, 9, 1);
  outer.cubicTo(12, 5, 13, 6, 14, 3);
  outer.cubicTo(16, 6, 17, 4, 19, 0.5);
  outer.cubicTo(20, 5, 23, 6, 24, 3);
  outer.cubicTo(27, 7, 26, 10, 24, 13);
  outer.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(240, 90, 20));
  p.drawPath(outer);
  QPainterPath inner;
  inner.moveTo(11, 13);
  inner.cubicTo(10, 10, 12, 9, 12, 6);
  inner.cubicTo(14, 9, 16, 8, 17, 5);
  inner.cubicTo(18, 9, 21, 8, 21, 7);
  inner.cubicTo(22, 10, 22, 11, 21, 13);
  inner.closeSubpath();
  p.setBrush(QColor(255, 212, 40));
  p.drawPath(inner);

  // The barrel with its hoops.
  QLinearGradient body(5, 0, 27, 0);
  body.setColorAt(0, QColor(20, 110, 40));
  body.setColorAt(0.4, QColor(70, 180, 80));
  body.setColorAt(1, QColor(15, 90, 30));
  p.setPen(QPen(QColor(10, 60, 20), 1));
  p.setBrush(body);
  p.drawRoundedRect(QRectF(6.5, 12.5, 19, 18), 2.5, 2.5);
  p.setPen(QPen(QColor(10, 60, 20), 1.4));
  p.drawLine(QPointF(7, 17.5), QPointF(25, 17.5));
  p.drawLine(QPointF(7, 25.5), QPointF(25, 25.5));
  p.setPen(QPen(QColor(10, 60, 20), 1.5));
  p.setBrush(QColor(30, 130, 50));
  // The rim is wider than the barrel (5 to 27 against 6.5 to 25.5) and drawn last, so it covers
  // the barrel's top corners and the flame bases.
  p.drawRoundedRect(QRectF(5, 11.5, 22, 3), 1.2, 1.2);
}

void DrawPrinter(QPainter& p) {
  // The printed sheet coming out at the top.
  p.setPen(QPen(QColor(110, 110, 110), 1));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(9.5, 2.5, 13, 14));
  p.setPen(QPen(QColor(60, 90, 170), 1));
  for (double y : {6.0, 9.0, 12.0}) p.drawLine(QPointF(11.5, y), QPointF(20.5, y));

  QLinearGradient body(0, 12, 0, 26);
  body.setColorAt(0, QColor(215, 215, 220));
  body.setColorAt(1, QColor(150, 150, 158));
  p.setPen(QPen(QColor(70, 70, 76), 1));
  p.setBrush(body);
  p.drawRoundedRect(QRectF(2.5, 12.5, 27, 13), 2.5, 2.5);
  p.setBrush(QColor(60, 60, 66));
  // The sheet on the tray is drawn later, from y 24.5, so it lies over this slot's lower edge and
  // the body's bottom edge at 25.5.
  p.drawRect(QRectF(7.5, 21.5, 17, 3));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 200, 60));
  p.drawEllipse(QPointF(25.5, 16.5), 1.3, 1.3);

  // The sheet on the tray.
  p.setPen(QPen(QColor(110, 110, 110), 1));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(8.5, 24.5, 15, 5));
  p.setPen(QPen(QColor(60, 90, 170), 1));
  p.drawLine(QPointF(10.5, 27), QPointF(19.5, 27));
}

void DrawBulb(QPainter& p) {
  // Rays of light.
  p.setPen(QPen(QColor(255, 190, 0), 1.6, Qt::SolidLine, Qt::RoundCap));
  // With y growing downward, -90 points straight up; the rays fan over the upper half and the two
  // sides of the glass centred at (16, 12), each running from radius 11.5 to 14.5, and none points
  // down at the base.
  for (int angle : {-150, -120, -90, -60, -30, 0, 180}) {
    const double a = qDegreesToRadians(static_cast<double>(angle));
    p.drawLine(QPointF(16 + 11.5 * std::cos(a), 12 + 11.5 * std::sin(a)),
               QPointF(16 + 14.5 * std::cos(a), 12 + 14.5 * std::sin(a)));
  }

  // The glass.
  QPainterPath glass;
  glass.moveTo(12.5, 21);
  glass.cubicTo(12.5, 17, 8.5, 15.5, 8.5, 11.5);
  // The arc starts at the circle's left point, where the path already stands at (8.5, 11.5), and
  // sweeps clockwise over the top to (23.5, 11.5), where the next curve leads down to the base.
  glass.arcTo(QRectF(8.5, 4, 15, 15), 180, -180);
  glass.cubicTo(23.5, 15.5, 19.5, 17, 19.5, 21);
  glass.closeSubpath();
  QRadialGradient light(QPointF(14, 10), 11);
  light.setColorAt(0, QColor(255, 255, 220));
  light.setColorAt(0.6, QColor(255, 236, 80));
  light.setColorAt(1, QColor(250, 200, 0));
  p.setPen(QPen(QColor(170, 120, 0), 1));
  p.setBrush(light);
  p.drawPath(glass);
  p.setPen(QPen(QColor(200, 120, 0), 1));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(QPolygonF({QPointF(14, 20), QPointF(14.5, 14), QPointF(16, 16), QPointF(17.5, 14), QPointF(18, 20)}));

  // The screw base.
  p.setPen(QPen(QColor(80, 80, 86), 1));
  p.setBrush(QColor(170, 170, 178));
  p.drawRoundedRect(QRectF(12.5, 21, 7, 6), 1, 1);
  p.drawLine(QPointF(12.5, 23), QPointF(19.5, 23));
  p.drawLine(QPointF(12.5, 25), QPointF(19.5, 25));
  p.setBrush(QColor(60, 60, 66));
  p.drawRoundedRect(QRectF(14.5, 27, 3, 2.5), 1, 1);
}

}  // namespace

// The picture starts fully transparent, so an index that matches no case returns an empty
// transparent 32-pixel picture, not a null one; antialiasing matters because nearly every shape
// uses fractional coordinates.
QPixmap MsgIconPicture(int index) {
  QPixmap picture(kSize, kSize);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  switch (index) {
    case kIconQuestion: DrawQuestion(p); break;
    case kIconExclamation: DrawExclamation(p); break;
    case kIconInformation: DrawInformation(p); break;
    case kIconError: DrawStop(p); break;
    case kIconCritical: DrawCritical(p); break;
    case kIconHappy: DrawHappy(p); break;
    case kIconTrash: DrawTrash(p); break;
    case kIconPrint: DrawPrinter(p); break;
    case kIconLightOn: DrawBulb(p); break;
    default: break;
  }
  return picture;
}

}  // namespace common
