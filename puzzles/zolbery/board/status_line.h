#pragma once

#include <QWidget>

#include <string>

#include "platform/core/color.h"

namespace zolbery {

// The one-line status display (Picture2): the text centred across, a third of the free height from
// the top, in the window's font. A click on it is reported (the replay shortens its pauses).
class StatusLine : public QWidget {
  Q_OBJECT

 public:
  explicit StatusLine(QWidget* parent);

  void ShowStatus(const std::string& text);
  const std::string& Text() const { return text_; }
  void SetBackColor(platform::Color colour);

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  std::string text_;
  platform::Color backColor_;
  bool pressed_ = false;
};

}  // namespace zolbery
