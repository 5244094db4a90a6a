#pragma once

#include <QFont>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include "platform/core/color.h"
#include "platform/core/property_bag.h"

namespace common {

// The flat push button of every window of the suite. It draws its own face: the back colour, the
// caption centred in its font and fore colour, a light line along the top and left edges, a dark
// line just inside the right and bottom edges and an optional picture near the centre. While a
// mouse button is held on it, it shows a sunken border. Hosts take MouseUp as the click: it is
// raised for the release of any mouse button that went down on the button, wherever the pointer
// is at the release. A disabled button looks the same but raises no events.
//
// The face is drawn into a kept image when it is next shown or asked for after a drawing property
// changed (or the control was made or resized); painting only copies that image to the screen.
// Drawing waits so that making and setting up buttons does not start the font system before the
// window is first shown.
class BoxControl : public QWidget {
  Q_OBJECT

 public:
  // Mouse buttons and shift state of the events.
  enum MouseButtonBit : int { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };
  enum ShiftBit : int { kShiftMask = 1, kCtrlMask = 2, kAltMask = 4 };
  // Border styles: 0 none, 1 the sunken border of a press.
  enum BorderStyleValue : int { kNoBorder = 0, kSunkenBorder = 1 };

  // The default point size of the font.
  static constexpr float kDefaultFontSize = 8.0f;

  // A new control has the face colours of a plain button (back colour system colour 15, fore
  // colour system colour 18), the host window's font name at 8 points and no caption.
  explicit BoxControl(QWidget* parent = nullptr);

  platform::Color ForeColor() const { return fore_color_; }
  void SetForeColor(platform::Color colour);

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool on);

  // The font; its point size, bold and italic flags are the FontSize, FontBold and FontItalic
  // properties.
  QFont Font() const { return font_; }
  void SetFont(const QFont& font);

  // Repaints the control from its kept image.
  void Refresh();

  QString Caption() const { return caption_; }
  void SetCaption(const QString& caption);

  // In points.
  float FontSize() const { return font_size_; }
  void SetFontSize(float points);

  bool FontBold() const { return font_.bold(); }
  void SetFontBold(bool on);

  platform::Color BackColor() const { return back_color_; }
  void SetBackColor(platform::Color colour);

  QPixmap Picture() const { return picture_; }
  void SetPicture(const QPixmap& picture);

  bool FontItalic() const { return font_.italic(); }
  void SetFontItalic(bool on);

  int BorderStyle() const { return border_style_; }

  // Per-instance properties of a placed control, kept for the host.
  QString Tag() const { return tag_; }
  void SetTag(const QString& tag) { tag_ = tag; }
  // The index within a control array, -1 when the control is in none.
  int Index() const { return index_; }
  void SetIndex(int index) { index_ = index; }

  // Persisted properties. Reading takes each absent key as its default ("Font" absent keeps the
  // current font name) and then redraws; writing leaves out every value equal to its default.
  void ReadProperties(const platform::PropertyBag& bag);
  void WriteProperties(platform::PropertyBag& bag) const;

  // Set whenever a persisted property is set; a host that stores the properties clears it.
  bool PropertiesChanged() const { return properties_changed_; }
  void ClearPropertiesChanged() { properties_changed_ = false; }

  // The kept image of the face, as painting shows it.
  const QPixmap& Face() const;

 signals:
  // Button: 1 left, 2 right, 4 middle. Shift: 1 shift, 2 ctrl, 4 alt. X, Y in twips.
  void MouseUp(int Button, int Shift, float X, float Y);
  // Declared for hosts that connect it; never raised.
  void MouseMove(int Button, int Shift, float X, float Y);
  void MouseDown(int Button, int Shift, float X, float Y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  // Marks the face for drawing again and asks for a paint.
  void DrawButton();
  void DrawFace() const;
  void DrawCaption(QPainter& painter, int offset_twips) const;
  void SetBorderStyle(int style);
  // The width of the border on each side: that of a press, or 0.
  int BorderPixels() const;
  void PropertyChanged() { properties_changed_ = true; }
  // The surface font with the point size turned into a pixel size at 96 dpi.
  QFont DrawingFont() const;

  QString caption_;
  QPixmap picture_;
  platform::Color fore_color_;
  platform::Color back_color_;
  QFont font_;
  float font_size_ = kDefaultFontSize;
  bool enabled_ = true;
  int border_style_ = kNoBorder;
  // The mouse buttons that went down on the control and are not yet released.
  Qt::MouseButtons held_ = Qt::NoButton;
  bool properties_changed_ = false;
  QString tag_;
  int index_ = -1;
  mutable QPixmap face_;
  mutable bool face_stale_ = true;
};

}  // namespace common
