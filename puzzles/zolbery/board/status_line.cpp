/*
 * Draws a single text line on a flat background and reports a press followed by a release inside
 * the widget as clicked. ShowStatus and SetBackColor only store their value and schedule a
 * repaint; paintEvent does the drawing.
 */
#include "zolbery/board/status_line.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include "platform/core/units.h"
#include "platform/qt_color.h"

namespace zolbery {

namespace {

// 8.25 points, converted to a pixel size in the constructor.
constexpr double kStatusFontPoints = 8.25;

}  // namespace

StatusLine::StatusLine(QWidget* parent)
    : QWidget(parent), backColor_(platform::SystemColorValue(platform::kButtonFace)) {
  setObjectName("Picture2");
  QFont f("Arial");
  f.setPixelSize(platform::PointsToPixels(kStatusFontPoints));
  setFont(f);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void StatusLine::ShowStatus(const std::string& text) {
  text_ = text;
  update();
}

void StatusLine::SetBackColor(platform::Color colour) {
  backColor_ = colour;
  update();
}

void StatusLine::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), platform::ToQColor(backColor_));
  const QString text = QString::fromStdString(text_);
  const QFontMetricsF metrics(font(), this);
  // The text is centred across. If it is wider than the widget, x goes negative and both ends are
  // cut.
  const double x = (width() - metrics.horizontalAdvance(text)) / 2;
  // A third of the free height lies above the text. For example, a 20-pixel line with 14-pixel
  // text starts 2 pixels down, and the baseline adds the ascent.
  const double y = (height() - metrics.height()) / 3;
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(QPointF(x, y + metrics.ascent()), text);
}

void StatusLine::mousePressEvent(QMouseEvent*) { pressed_ = true; }

void StatusLine::mouseReleaseEvent(QMouseEvent* event) {
  // A click needs the press to have reached this widget and the release to land inside it.
  // Dragging out before releasing cancels it.
  const bool click = pressed_ && rect().contains(event->position().toPoint());
  pressed_ = false;
  if (click) emit clicked();
}

}  // namespace zolbery
