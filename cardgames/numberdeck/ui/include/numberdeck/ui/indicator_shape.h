#pragma once

#include <QWidget>

#include "platform/core/color.h"

namespace numberdeck {

// The blink indicator of the table: a round light with a fill and a border colour. It keeps its
// position and size in twips; a layout scales it with the cards.
class IndicatorShape : public QWidget {
  Q_OBJECT

 public:
  explicit IndicatorShape(QWidget* parent);

  double Left() const { return left_; }
  double Top() const { return top_; }
  double Width() const { return width_; }
  double Height() const { return height_; }
  void SetGeometryTwips(double left, double top, double width, double height);

  platform::Color FillColor() const { return fill_color_; }
  void SetFillColor(platform::Color colour);
  platform::Color BorderColor() const { return border_color_; }
  void SetBorderColor(platform::Color colour);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  double left_ = 0;
  double top_ = 0;
  double width_ = 255;
  double height_ = 255;
  platform::Color fill_color_ = 0;
  platform::Color border_color_ = 0;
};

}  // namespace numberdeck
