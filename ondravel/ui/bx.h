#pragma once

#include <QFont>
#include <QLineF>
#include <QPixmap>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <array>

#include "platform/core/color.h"
#include "platform/core/property_bag.h"

namespace ondravel {

// The bordered push button of the main window: a flat face with a centred caption, a light frame
// line along the top and left and a dark one along the bottom and right, and an optional picture.
// A press shows it sunken (frame lines hidden, a single border); the release shows it raised again
// and raises MouseUp, which hosts take as the click. A disabled button raises nothing.
class Bx : public QWidget {
  Q_OBJECT

 public:
  // Frame lines: top, left, bottom, right.
  enum Line : int { kTop = 0, kLeft = 1, kBottom = 2, kRight = 3 };

  explicit Bx(QWidget* parent = nullptr);

  platform::Color ForeColor() const { return fore_color_; }
  void SetForeColor(platform::Color colour);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool on);
  QFont Font() const { return font_; }
  void SetFont(const QFont& font);
  // Setting the caption leaves the label where it stood until the next redraw.
  QString Caption() const { return caption_; }
  void SetCaption(const QString& caption);
  int BorderWidth() const { return border_width_; }
  void SetBorderWidth(int width);
  platform::Color BorderTop() const { return border_top_; }
  void SetBorderTop(platform::Color colour);
  platform::Color BorderBottom() const { return border_bottom_; }
  void SetBorderBottom(platform::Color colour);
  QPixmap Picture() const { return picture_; }
  void SetPicture(const QPixmap& picture);
  QString ToolTipText() const { return toolTip(); }
  void SetToolTipText(const QString& text) { setToolTip(text); }
  float FontSize() const { return static_cast<float>(font_.pointSizeF()); }
  void SetFontSize(float points);
  bool FontBold() const { return font_.bold(); }
  void SetFontBold(bool on);
  int DrawFrame() const { return draw_frame_; }
  void SetDrawFrame(int flag);
  platform::Color BackColor() const { return back_color_; }
  void SetBackColor(platform::Color colour);

  // The line style of the surface: stored and saved with the properties; painting does not use it.
  int DrawStyle() const { return draw_style_; }
  void SetDrawStyle(int style) { draw_style_ = style; }

  // Saved properties. Reading takes each absent key as its default and sets the stored back colour
  // only: the face keeps its colour until BackColor is set at run time. Writing stores the same
  // keys from the current state.
  void ReadProperties(const platform::PropertyBag& bag);
  void WriteProperties(platform::PropertyBag& bag) const;

  // Repaints the surface.
  void Refresh() { update(); }
  // The sunken and the raised look, without an event.
  void KeepDown();
  void KeepUp();

  // --- What the surface shows, for hosts and tests ----------------------------------------------
  bool Sunken() const { return sunken_; }
  // The four frame lines in twips, as the last redraw placed them, and whether they show.
  const std::array<QLineF, 4>& FrameLines() const { return lines_; }
  bool FrameShown() const { return frame_shown_; }
  // Where the caption stands, in twips.
  QRectF CaptionRect() const;

 signals:
  // Button: 1 left, 2 right. X, Y in twips.
  void MouseUp(int Button, int Shift, float X, float Y);
  void MouseDown(int Button, int Shift, float X, float Y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // Places the frame lines for the current size, takes the caption and font to place and repaints.
  void DrawBx();

  QString caption_ = QStringLiteral("Label1");
  QFont font_;
  QPixmap picture_;
  platform::Color fore_color_ = platform::RGB(255, 255, 255);
  platform::Color back_color_ = 0;
  platform::Color face_color_;
  platform::Color border_top_;
  platform::Color border_bottom_;
  int border_width_ = 1;
  int draw_frame_ = 1;
  int draw_style_ = 0;
  bool enabled_ = true;
  bool sunken_ = false;
  bool frame_shown_ = false;
  std::array<QLineF, 4> lines_{};
  // The size (twips), caption and font the last redraw took, the caption measured only when the
  // caption is first painted or asked for: measuring starts the font system, which a button built
  // before its window shows must not do.
  QSizeF placed_size_;
  QString placed_caption_;
  QFont placed_font_;
  mutable bool caption_measured_ = false;
  mutable QRectF caption_rect_;
};

}  // namespace ondravel
