/*
 * A card-table label drawn by hand on a QWidget. Each setter stores one property, then either
 * repositions the widget from its twip geometry (Place) or asks for a repaint. paintEvent draws
 * the opaque back, then the border, then the caption. The three mouse handlers forward press, move
 * and release as signals carrying the label's index, button bits, shift bits and the cursor's
 * screen position.
 */
#include "numberdeck/ui/card_label.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include "platform/core/units.h"
#include "platform/qt_color.h"
#include "platform/widgets.h"

namespace numberdeck {

CardLabel::CardLabel(int index, QWidget* parent) : QWidget(parent), index_(index) {
  // Qt keeps painting the parent behind the label, which a transparent back style needs since
  // paintEvent then fills nothing.
  setAttribute(Qt::WA_OpaquePaintEvent, false);
  // Labels start hidden until the table shows them.
  hide();
}

// The widget's pixel geometry always comes from the four stored twip values, so every geometry
// setter ends here.
void CardLabel::Place() { platform::PlaceByEdgesInTwips(this, left_, top_, width_, height_); }

void CardLabel::Move(int left, int top) {
  left_ = left;
  top_ = top;
  Place();
}

void CardLabel::SetSize(int width, int height) {
  width_ = width;
  height_ = height;
  Place();
}

void CardLabel::SetGeometryTwips(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  Place();
}

void CardLabel::SetCaption(const QString& caption) {
  caption_ = caption;
  // update() only schedules a repaint; the look setters never move the widget.
  update();
}

void CardLabel::SetBackColor(platform::Color colour) {
  back_color_ = colour;
  update();
}

void CardLabel::SetForeColor(platform::Color colour) {
  fore_color_ = colour;
  update();
}

void CardLabel::SetFontName(const QString& name) {
  font_name_ = name;
  update();
}

void CardLabel::SetFontSize(int points) {
  font_size_ = points;
  update();
}

void CardLabel::SetFontUnderline(bool on) {
  font_underline_ = on;
  update();
}

void CardLabel::SetBorderStyle(int style) {
  border_style_ = style;
  update();
}

void CardLabel::SetAppearance(int appearance) {
  appearance_ = appearance;
  update();
}

void CardLabel::SetBackStyle(int style) {
  back_style_ = style;
  update();
}

void CardLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect r = rect();
  // With the transparent back style nothing is filled, so the parent shows through.
  if (back_style_ == kOpaque) painter.fillRect(r, platform::ToQColor(back_color_));

  if (border_style_ == kSingleBorder) {
    if (appearance_ == kRaised) {
      // A raised edge: light along the top and left, dark along the bottom and right.
      painter.setPen(QColor(255, 255, 255));
      painter.drawLine(r.topLeft(), r.topRight());
      painter.drawLine(r.topLeft(), r.bottomLeft());
      painter.setPen(QColor(64, 64, 64));
      painter.drawLine(r.bottomLeft(), r.bottomRight());
      painter.drawLine(r.topRight(), r.bottomRight());
    } else {
      painter.setPen(QColor(0, 0, 0));
      // The rectangle is shrunk by one pixel because a one-pixel pen drawing rect() would put its
      // right and bottom edges outside the widget.
      painter.drawRect(r.adjusted(0, 0, -1, -1));
    }
  }

  if (!caption_.isEmpty()) {
    QFont font(font_name_);
    // Held to at least one pixel, since a very small point size could convert to 0 and Qt's
    // setPixelSize needs a positive size.
    font.setPixelSize(std::max(1, platform::PointsToPixels(font_size_)));
    font.setBold(true);
    font.setUnderline(font_underline_);
    painter.setFont(font);
    painter.setPen(platform::ToQColor(fore_color_));
    painter.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, caption_);
  }
}

void CardLabel::mousePressEvent(QMouseEvent* event) {
  // button() gives the one button that changed, the right value for a press or release.
  emit MouseDown(index_, platform::MouseButtonBits(event->button()), platform::ShiftBits(event->modifiers()),
                 event->globalPosition().toPoint());
}

void CardLabel::mouseMoveEvent(QMouseEvent* event) {
  // During a move button() reports no button, so buttons(), the ones held down, is used.
  emit MouseMove(index_, platform::MouseButtonBits(event->buttons()), platform::ShiftBits(event->modifiers()),
                 event->globalPosition().toPoint());
}

void CardLabel::mouseReleaseEvent(QMouseEvent* event) {
  emit MouseUp(index_, platform::MouseButtonBits(event->button()), platform::ShiftBits(event->modifiers()),
               event->globalPosition().toPoint());
}

}  // namespace numberdeck
