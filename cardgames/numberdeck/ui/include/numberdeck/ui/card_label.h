#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>

#include "platform/core/color.h"

namespace numberdeck {

// One label of the card table: a card (0-49) or a place marker (50-69). It keeps its position and
// size in twips, as the table computes them, and shows itself at 15 twips a pixel. It draws its
// face itself: the back colour when opaque, the caption centred, and a single line border that is
// flat or raised. Mouse events are handed to the table with the label's index; a press grabs the
// mouse, so the moves and the release of a drag arrive at the label that was pressed.
class CardLabel : public QWidget {
  Q_OBJECT

 public:
  enum BorderStyleValue : int { kNoBorder = 0, kSingleBorder = 1 };
  enum AppearanceValue : int { kFlat = 0, kRaised = 1 };
  enum BackStyleValue : int { kTransparent = 0, kOpaque = 1 };

  CardLabel(int index, QWidget* parent);

  int Index() const { return index_; }

  // Twips inside the table surface.
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void Move(int left, int top);
  void SetSize(int width, int height);
  void SetGeometryTwips(int left, int top, int width, int height);

  QString Caption() const { return caption_; }
  void SetCaption(const QString& caption);
  platform::Color BackColor() const { return back_color_; }
  void SetBackColor(platform::Color colour);
  platform::Color ForeColor() const { return fore_color_; }
  void SetForeColor(platform::Color colour);
  QString FontName() const { return font_name_; }
  void SetFontName(const QString& name);
  // Whole points.
  int FontSize() const { return font_size_; }
  void SetFontSize(int points);
  bool FontUnderline() const { return font_underline_; }
  void SetFontUnderline(bool on);
  int BorderStyle() const { return border_style_; }
  void SetBorderStyle(int style);
  int Appearance() const { return appearance_; }
  void SetAppearance(int appearance);
  int BackStyle() const { return back_style_; }
  void SetBackStyle(int style);

 signals:
  // Button: 1 left, 2 right, 4 middle. Shift: 1 shift, 2 ctrl, 4 alt. global: the cursor on the
  // screen, in pixels.
  void MouseDown(int Index, int Button, int Shift, QPoint global);
  void MouseMove(int Index, int Button, int Shift, QPoint global);
  void MouseUp(int Index, int Button, int Shift, QPoint global);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void Place();

  int index_;
  int left_ = 0;
  int top_ = 0;
  int width_ = 0;
  int height_ = 0;
  QString caption_;
  platform::Color back_color_ = platform::RGB(255, 255, 255);
  platform::Color fore_color_ = 0;
  QString font_name_ = "Arial";
  int font_size_ = 12;
  bool font_underline_ = false;
  int border_style_ = kSingleBorder;
  int appearance_ = kFlat;
  int back_style_ = kOpaque;
};

}  // namespace numberdeck
