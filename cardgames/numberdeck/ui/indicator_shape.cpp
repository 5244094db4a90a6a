/*
 * A round indicator light: an antialiased ellipse on its own small widget, hidden until someone
 * shows it and transparent to the mouse. Its place and size are given in twips and turned into
 * pixels. Setting the fill or border colour asks for a repaint, and paintEvent draws with whatever
 * colours are current.
 */
#include "numberdeck/ui/indicator_shape.h"

#include <QPainter>

#include <algorithm>

#include "platform/core/units.h"
#include "platform/qt_color.h"

namespace numberdeck {

IndicatorShape::IndicatorShape(QWidget* parent) : QWidget(parent) {
  // The light never takes the mouse from the cards beneath a drag.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();
}

void IndicatorShape::SetGeometryTwips(double left, double top, double width, double height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  using platform::TwipsToPixels;
  // Each side is at least one pixel, so a width or height that rounds to zero still leaves a
  // widget to paint.
  setGeometry(TwipsToPixels(left), TwipsToPixels(top), std::max(1, TwipsToPixels(width)),
              std::max(1, TwipsToPixels(height)));
}

void IndicatorShape::SetFillColor(platform::Color colour) {
  fill_color_ = colour;
  update();
}

void IndicatorShape::SetBorderColor(platform::Color colour) {
  border_color_ = colour;
  update();
}

void IndicatorShape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(platform::ToQColor(border_color_), 1));
  painter.setBrush(platform::ToQColor(fill_color_));
  // The half-pixel inset keeps the one-pixel antialiased border inside the widget instead of
  // clipped at its edge.
  painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

}  // namespace numberdeck
