#pragma once

#include <QLineF>
#include <QPainter>
#include <QWidget>

#include <vector>

#include "platform/core/units.h"

namespace ondravel {

// The hint lines, drawn above the board and the hand cards; the mouse passes through to them.
class HintOverlay : public QWidget {
 public:
  explicit HintOverlay(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
  }

  // In twips of the parent window.
  void SetLines(const std::vector<QLineF>& lines, const QColor& colour) {
    lines_ = lines;
    colour_ = colour;
    setVisible(!lines_.empty());
    if (!lines_.empty()) raise();
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour_, 2));
    const double scale = 1.0 / platform::PixelsToTwips(1);
    for (const QLineF& line : lines_) p.drawLine(QLineF(line.p1() * scale, line.p2() * scale));
  }

 private:
  std::vector<QLineF> lines_;
  QColor colour_;
};

}  // namespace ondravel
