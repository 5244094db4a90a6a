#include "common/box_control.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <string>

#include "platform/core/units.h"
#include "platform/qt_color.h"
#include "platform/widgets.h"

namespace common {

namespace {

// The button text colour, the default of both colours in the stored properties.
constexpr platform::Color kButtonTextColor = platform::SystemColorValue(platform::kButtonText);

// Width of the sunken single border, on each side, in pixels.
constexpr int kBorderPixels = 2;
// The dark lines lie this far inside the right and bottom edges.
constexpr double kInsetTwips = 20;
// Pull of the picture towards the top-left corner.
constexpr double kPictureShiftTwips = 24;
// Hundredths of a millimetre in one screen pixel at 96 dpi.
constexpr double kHimetricPerPixel = 2540.0 / platform::kScreenDpi;

float Twips(double pixels) { return static_cast<float>(platform::PixelsToTwips(pixels)); }

QColor SystemQColor(int index) { return platform::ToQColor(platform::SystemColorValue(index)); }

// The font name of the window the control is placed on, the default of the stored "Font".
QString HostFontFamily(const QWidget* control) {
  return (control->parentWidget() ? control->parentWidget()->font() : QApplication::font()).family();
}

}  // namespace

BoxControl::BoxControl(QWidget* parent)
    : QWidget(parent),
      fore_color_(kButtonTextColor),
      back_color_(platform::SystemColorValue(platform::kButtonFace)) {
  font_ = QFont(HostFontFamily(this));
  font_.setPointSizeF(font_size_);
  DrawButton();
}

void BoxControl::SetForeColor(platform::Color colour) {
  fore_color_ = colour;
  PropertyChanged();
  DrawButton();
}

void BoxControl::SetEnabled(bool on) {
  enabled_ = on;
  PropertyChanged();
  // The face stays as it is; only a press that is under way ends with it.
  if (!on && held_ != Qt::NoButton) {
    held_ = Qt::NoButton;
    SetBorderStyle(kNoBorder);
  }
}

void BoxControl::SetFont(const QFont& font) {
  font_ = QFont(font.family());
  font_.setBold(font.bold());
  font_.setItalic(font.italic());
  if (font.pointSizeF() > 0) {
    font_size_ = static_cast<float>(font.pointSizeF());
  } else if (font.pixelSize() > 0) {
    font_size_ = static_cast<float>(font.pixelSize() * 72.0 / platform::kScreenDpi);
  }
  font_.setPointSizeF(font_size_);
  PropertyChanged();
  DrawButton();
}

void BoxControl::Refresh() { update(); }

void BoxControl::SetCaption(const QString& caption) {
  caption_ = caption;
  PropertyChanged();
  DrawButton();
}

void BoxControl::SetFontSize(float points) {
  // A size that no font can take would leave the face without a caption; it is refused.
  if (!std::isfinite(points) || points <= 0) return;
  font_size_ = points;
  font_.setPointSizeF(font_size_);
  PropertyChanged();
  DrawButton();
}

void BoxControl::SetFontBold(bool on) {
  font_.setBold(on);
  PropertyChanged();
  DrawButton();
}

void BoxControl::SetBackColor(platform::Color colour) {
  back_color_ = colour;
  PropertyChanged();
  DrawButton();
}

void BoxControl::SetPicture(const QPixmap& picture) {
  picture_ = picture;
  PropertyChanged();
  DrawButton();
}

void BoxControl::SetFontItalic(bool on) {
  font_.setItalic(on);
  PropertyChanged();
  DrawButton();
}

void BoxControl::ReadProperties(const platform::PropertyBag& bag) {
  const std::string host_font = HostFontFamily(this).toStdString();
  enabled_ = bag.Read<bool>("Enabled", true);
  // Only the name is taken over; size and style come from their own keys below.
  font_.setFamily(QString::fromStdString(bag.Read<std::string>("Font", host_font)));
  caption_ = QString::fromStdString(bag.Read<std::string>("Caption", caption_.toStdString()));
  border_style_ = bag.Read<int>("BorderStyle", kNoBorder) == kSunkenBorder ? kSunkenBorder : kNoBorder;
  fore_color_ = bag.Read<platform::Color>("ForeColor", kButtonTextColor);
  const float size = bag.Read<float>("FontSize", kDefaultFontSize);
  font_size_ = std::isfinite(size) && size > 0 ? size : kDefaultFontSize;
  font_.setPointSizeF(font_size_);
  font_.setBold(bag.Read<bool>("FontBold", false));
  font_.setItalic(bag.Read<bool>("FontItalic", false));
  back_color_ = bag.Read<platform::Color>("BackColor", kButtonTextColor);
  picture_ = platform::PictureFromPng(bag.Read<std::string>("Picture", {}));
  DrawButton();
}

void BoxControl::WriteProperties(platform::PropertyBag& bag) const {
  const std::string host_font = HostFontFamily(this).toStdString();
  bag.Write<platform::Color>("ForeColor", fore_color_, kButtonTextColor);
  bag.Write<bool>("Enabled", enabled_, true);
  bag.Write<std::string>("Font", font_.family().toStdString(), host_font);
  bag.Write<int>("BorderStyle", border_style_, kNoBorder);
  // Written against 0, so the size is always stored.
  bag.Write<float>("FontSize", font_size_, 0.0f);
  bag.Write<bool>("FontBold", font_.bold(), false);
  bag.Write<bool>("FontItalic", font_.italic(), false);
  bag.Write<platform::Color>("BackColor", back_color_, kButtonTextColor);
  bag.Write<std::string>("Picture", platform::PictureToPng(picture_), {});
  bag.Write<std::string>("Caption", caption_.toStdString(), {});
}

QFont BoxControl::DrawingFont() const {
  QFont font(font_);
  font.setPixelSize(std::max(1, platform::PointsToPixels(font_size_)));
  return font;
}

int BoxControl::BorderPixels() const {
  const bool fits = width() > 2 * kBorderPixels && height() > 2 * kBorderPixels;
  return border_style_ == kSunkenBorder && fits ? kBorderPixels : 0;
}

void BoxControl::SetBorderStyle(int style) {
  if (border_style_ == style) return;
  border_style_ = style;
  DrawButton();
}

void BoxControl::DrawButton() {
  face_stale_ = true;
  update();
}

const QPixmap& BoxControl::Face() const {
  if (face_stale_) DrawFace();
  return face_;
}

void BoxControl::DrawFace() const {
  face_stale_ = false;
  const qreal ratio = devicePixelRatioF();
  const int w = width();
  const int h = height();
  if (w <= 0 || h <= 0) {
    face_ = QPixmap();
    return;
  }
  face_ = QPixmap(QSize(w, h) * ratio);
  face_.setDevicePixelRatio(ratio);

  QPainter painter(&face_);
  const int border = BorderPixels();
  if (border > 0) {
    // The single 3D border of a press: shadow and dark shadow above and left, highlight and
    // light below and right, in the fixed system colours.
    painter.fillRect(0, 0, w, h, SystemQColor(platform::kButtonHighlight));
    painter.fillRect(0, 0, w - 1, 1, SystemQColor(platform::kButtonShadow));
    painter.fillRect(0, 0, 1, h - 1, SystemQColor(platform::kButtonShadow));
    painter.fillRect(1, h - 2, w - 2, 1, SystemQColor(platform::k3DLight));
    painter.fillRect(w - 2, 1, 1, h - 2, SystemQColor(platform::k3DLight));
    painter.fillRect(1, 1, w - 3, 1, SystemQColor(platform::k3DDarkShadow));
    painter.fillRect(1, 1, 1, h - 3, SystemQColor(platform::k3DDarkShadow));
  }
  // Everything else is drawn inside the border, in the coordinates of the inner area.
  const QRect inner(border, border, std::max(0, w - 2 * border), std::max(0, h - 2 * border));
  painter.setClipRect(inner);
  painter.translate(border, border);
  DrawCaption(painter, 0);

  const double outer_w = platform::PixelsToTwips(w);
  const double outer_h = platform::PixelsToTwips(h);
  // Lines leave out their end point, as the platform's line does.
  auto hline = [&](double x1, double x2, double y, const QColor& colour) {
    const int px1 = platform::TwipsToPixels(x1);
    const int px2 = platform::TwipsToPixels(x2);
    if (px2 > px1) painter.fillRect(px1, platform::TwipsToPixels(y), px2 - px1, 1, colour);
  };
  auto vline = [&](double x, double y1, double y2, const QColor& colour) {
    const int py1 = platform::TwipsToPixels(y1);
    const int py2 = platform::TwipsToPixels(y2);
    if (py2 > py1) painter.fillRect(platform::TwipsToPixels(x), py1, 1, py2 - py1, colour);
  };
  const QColor light = platform::ToQColor(platform::QBColor(15));
  const QColor dark = platform::ToQColor(platform::QBColor(0));
  vline(0, 0, outer_h, light);
  hline(0, outer_w, 0, light);
  vline(outer_w - kInsetTwips, kInsetTwips, outer_h - kInsetTwips, dark);
  hline(kInsetTwips, outer_w - kInsetTwips, outer_h - kInsetTwips, dark);

  if (!picture_.isNull()) {
    const QSizeF size = picture_.deviceIndependentSize();
    const double pw = platform::RoundEven(size.width() * kHimetricPerPixel);
    const double ph = platform::RoundEven(size.height() * kHimetricPerPixel);
    const double x = (platform::PixelsToTwips(inner.width()) - pw / 2) / 2 - kPictureShiftTwips;
    const double y = (platform::PixelsToTwips(inner.height()) - ph / 2) / 2 - kPictureShiftTwips;
    painter.drawPixmap(platform::TwipsToPixels(x), platform::TwipsToPixels(y), picture_);
  }
}

void BoxControl::DrawCaption(QPainter& painter, int offset_twips) const {
  const int border = BorderPixels();
  const QSize area(std::max(0, width() - 2 * border), std::max(0, height() - 2 * border));
  painter.fillRect(QRect(QPoint(0, 0), area), platform::ToQColor(back_color_));
  if (caption_.isEmpty()) return;

  const QFont font = DrawingFont();
  const QFontMetricsF metrics(font);
  const double text_w = platform::RoundEven(platform::PixelsToTwips(metrics.horizontalAdvance(caption_)));
  const double text_h = platform::RoundEven(platform::PixelsToTwips(metrics.height()));
  // The width is that of the whole control, the height that of the inner area, so a pressed face
  // shows its caption moved by the border.
  const double x = (platform::PixelsToTwips(width()) - text_w) / 2 + offset_twips;
  const double y = (platform::PixelsToTwips(area.height()) - text_h) / 2 + offset_twips;
  painter.setFont(font);
  painter.setPen(platform::ToQColor(fore_color_));
  painter.drawText(QPointF(platform::TwipsToPixels(x), platform::TwipsToPixels(y) + metrics.ascent()), caption_);
}

void BoxControl::paintEvent(QPaintEvent*) {
  if (Face().isNull()) return;
  QPainter painter(this);
  painter.drawPixmap(0, 0, face_);
}

void BoxControl::resizeEvent(QResizeEvent*) { DrawButton(); }

void BoxControl::mousePressEvent(QMouseEvent* event) {
  event->accept();
  const int button = platform::MouseButtonBits(event->button());
  if (!enabled_ || button == 0 || (held_ & event->button())) return;
  held_ |= event->button();
  SetBorderStyle(kSunkenBorder);
  // The host may close or delete this control in its handler, so nothing follows the emit.
  emit MouseDown(button, platform::ShiftBits(event->modifiers()), Twips(event->position().x()),
                 Twips(event->position().y()));
}

void BoxControl::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second press of a double click has already come as a press of its own; the double-click
  // notice that follows it is no further press. Only where a press came as the notice alone
  // (the button is not held) does it count as the press.
  if (held_ & event->button()) {
    event->accept();
    return;
  }
  mousePressEvent(event);
}

void BoxControl::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  // Only a button that went down here is released here; where the pointer is does not matter.
  if (!(held_ & event->button())) return;
  held_ &= ~event->button();
  if (held_ == Qt::NoButton) SetBorderStyle(kNoBorder);
  emit MouseUp(platform::MouseButtonBits(event->button()), platform::ShiftBits(event->modifiers()),
               Twips(event->position().x()), Twips(event->position().y()));
}

}  // namespace common
