/*
 * Bx is a button painted by hand. Its setters store state and then either only repaint or call
 * DrawBx, which recomputes the frame lines in twips from the widget size and records the caption
 * and font for a later measurement. paintEvent turns those twips into pixels and draws the face,
 * the frame (unless sunken or turned off), the picture, the centred caption and, when sunken, a
 * two-pixel shadow rectangle. A press sinks the button and emits MouseDown; a release emits
 * MouseUp only if the button was still sunk. ReadProperties and WriteProperties map the fields to
 * a property bag, each key with a default.
 */
#include "ondravel/ui/bx.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

#include "platform/core/units.h"
#include "platform/qt_color.h"
#include "platform/widgets.h"

namespace ondravel {

namespace {

// The dark lines stand this far inside the bottom and right edges; a wide light line this far in.
constexpr double kDarkInset = 20;
// Used when border_width_ is not 1: the top and left lines then sit 10 twips in instead of on the
// edge.
constexpr double kWideLightInset = 10;
// Width of the sunken border on each side, in pixels.
constexpr int kSunkenPixels = 2;
// How far, in twips, the picture is moved up and to the left from its computed spot.
constexpr double kPictureShift = 24;

double Twips(double pixels) { return platform::PixelsToTwips(pixels); }

// The caption of a disabled button: its own colour taken most of the way to the face, so it reads
// as unavailable on a light face and on a dark one alike.
QColor DisabledCaption(platform::Color fore, platform::Color face) {
  const QColor f = platform::ToQColor(fore), b = platform::ToQColor(face);
  constexpr double kToFace = 0.6;
  // Each channel moves 60% of the way from caption to face; for example, caption 0 on face 200
  // gives 0 + 200 × 0.6 = 120.
  auto mix = [](int from, int to) { return static_cast<int>(std::lround(from + (to - from) * kToFace)); };
  return {mix(f.red(), b.red()), mix(f.green(), b.green()), mix(f.blue(), b.blue())};
}
// The inverse of Twips; if PixelsToTwips(1) were 15, then 300 twips would give 20 pixels.
double Pixels(double twips) { return twips / platform::PixelsToTwips(1); }

}  // namespace

// Face and top border take the system face and highlight colours, and the bottom border takes the
// shadow colour. ClickFocus lets a click give focus but not Tab, and DrawBx places the lines for
// the initial size.
Bx::Bx(QWidget* parent)
    : QWidget(parent),
      face_color_(platform::SystemColorValue(platform::kButtonFace)),
      border_top_(platform::SystemColorValue(platform::kButtonHighlight)),
      border_bottom_(platform::SystemColorValue(platform::kButtonShadow)) {
  font_ = QFont(QStringLiteral("Arial"));
  font_.setPointSizeF(9);
  setFocusPolicy(Qt::ClickFocus);
  DrawBx();
}

// Colour, enabled and caption setters only repaint. Setters touching font, border width, picture,
// frame or back colour go through DrawBx, which also resets the caption measurement.
void Bx::SetForeColor(platform::Color colour) {
  fore_color_ = colour;
  update();
}

void Bx::SetEnabled(bool on) {
  enabled_ = on;
  // Disabling clears the sunken look; since release returns early when disabled, a button pressed
  // and then disabled would otherwise stay down.
  if (!on) sunken_ = false;
  update();
}

void Bx::SetFont(const QFont& font) {
  font_ = font;
  DrawBx();
}

void Bx::SetCaption(const QString& caption) {
  caption_ = caption;
  update();
}

void Bx::SetBorderWidth(int width) {
  border_width_ = width;
  DrawBx();
}

void Bx::SetBorderTop(platform::Color colour) {
  border_top_ = colour;
  update();
}

void Bx::SetBorderBottom(platform::Color colour) {
  border_bottom_ = colour;
  update();
}

void Bx::SetPicture(const QPixmap& picture) {
  picture_ = picture;
  DrawBx();
}

void Bx::SetFontSize(float points) {
  font_.setPointSizeF(points);
  DrawBx();
}

void Bx::SetFontBold(bool on) {
  font_.setBold(on);
  DrawBx();
}

void Bx::SetDrawFrame(int flag) {
  draw_frame_ = flag;
  DrawBx();
}

void Bx::SetBackColor(platform::Color colour) {
  back_color_ = colour;
  // Both fields change here, so the painted face follows the new back colour.
  face_color_ = colour;
  DrawBx();
}

namespace {

// These defaults are shared by reading and writing, so both sides use the same fallback for a key.
constexpr platform::Color kDefaultForeColor = platform::SystemColorValue(platform::kButtonText);
constexpr platform::Color kDefaultBorderColor = platform::SystemColorValue(platform::kWindowText);
constexpr int kDefaultDrawStyle = 5;
constexpr float kDefaultFontSize = 8;

}  // namespace

// Each absent key takes its default; Font falls back to the current family and Picture is decoded
// from PNG bytes. DrawBx runs last so the font, border and frame read here are placed.
void Bx::ReadProperties(const platform::PropertyBag& bag) {
  fore_color_ = bag.Read<platform::Color>("ForeColor", kDefaultForeColor);
  enabled_ = bag.Read<bool>("Enabled", true);
  font_.setFamily(QString::fromStdString(bag.Read<std::string>("Font", font_.family().toStdString())));
  caption_ = QString::fromStdString(bag.Read<std::string>("Caption", "Label1"));
  border_width_ = bag.Read<int>("BorderWidth", 1);
  border_top_ = bag.Read<platform::Color>("BorderTop", kDefaultBorderColor);
  border_bottom_ = bag.Read<platform::Color>("BorderBottom", kDefaultBorderColor);
  setToolTip(QString::fromStdString(bag.Read<std::string>("ToolTipText", {})));
  picture_ = platform::PictureFromPng(bag.Read<std::string>("Picture", {}));
  draw_style_ = bag.Read<int>("DrawStyle", kDefaultDrawStyle);
  font_.setPointSizeF(bag.Read<float>("FontSize", kDefaultFontSize));
  font_.setBold(bag.Read<bool>("FontBold", false));
  draw_frame_ = bag.Read<int>("DrawFrame", 1);
  back_color_ = bag.Read<platform::Color>("BackColor", 0);
  DrawBx();
}

void Bx::WriteProperties(platform::PropertyBag& bag) const {
  bag.Write<platform::Color>("ForeColor", fore_color_, kDefaultForeColor);
  bag.Write<bool>("Enabled", enabled_, true);
  bag.Write<std::string>("Font", font_.family().toStdString(), {});
  bag.Write<std::string>("Caption", caption_.toStdString(), "Label1");
  bag.Write<int>("BorderWidth", border_width_, 1);
  bag.Write<platform::Color>("BorderTop", border_top_, kDefaultBorderColor);
  bag.Write<platform::Color>("BorderBottom", border_bottom_, kDefaultBorderColor);
  bag.Write<std::string>("ToolTipText", toolTip().toStdString(), {});
  bag.Write<std::string>("Picture", platform::PictureToPng(picture_), {});
  bag.Write<int>("DrawStyle", draw_style_, kDefaultDrawStyle);
  bag.Write<float>("FontSize", static_cast<float>(font_.pointSizeF()), 0.0f);
  bag.Write<bool>("FontBold", font_.bold(), false);
  bag.Write<int>("DrawFrame", draw_frame_, 1);
  bag.Write<platform::Color>("BackColor", back_color_, 0);
}

// These set the look directly and emit no signal, unlike a real press or release.
void Bx::KeepDown() {
  sunken_ = true;
  update();
}

void Bx::KeepUp() {
  sunken_ = false;
  update();
}

// The caption is measured once after each DrawBx, using the recorded font sized in pixels and
// converted to twips, then centred in the recorded size. For example, a 1200×400 button with a
// 600×200 caption gives the rectangle (300, 100, 600, 200).
QRectF Bx::CaptionRect() const {
  if (!caption_measured_) {
    caption_measured_ = true;
    QFont f = placed_font_;
    f.setPixelSize(platform::PointsToPixels(placed_font_.pointSizeF()));
    const QSizeF size = QFontMetricsF(f).size(Qt::TextSingleLine, placed_caption_);
    const double w = Twips(size.width()), h = Twips(size.height());
    caption_rect_ = QRectF((placed_size_.width() - w) / 2, (placed_size_.height() - h) / 2, w, h);
  }
  return caption_rect_;
}

// The dark bottom and right lines sit 20 twips inside the edges; the top and left lines sit on the
// edge for width 1, otherwise 10 twips in. For example, a 1500×450 button gives a bottom line at
// y=430 from x 0 to 1480. With the frame off, the lines keep their old values and only
// frame_shown_ hides them.
void Bx::DrawBx() {
  const double sw = Twips(width());
  const double sh = Twips(height());
  placed_size_ = QSizeF(sw, sh);
  placed_caption_ = caption_;
  placed_font_ = font_;
  caption_measured_ = false;
  frame_shown_ = draw_frame_ == 1;
  if (frame_shown_) {
    lines_[kBottom] = QLineF(0, sh - kDarkInset, sw - kDarkInset, sh - kDarkInset);
    lines_[kRight] = QLineF(sw - kDarkInset, 0, sw - kDarkInset, sh - kDarkInset);
    const double t = border_width_ == 1 ? 0 : kWideLightInset;
    lines_[kTop] = QLineF(0, t, sw, t);
    lines_[kLeft] = QLineF(t, 0, t, sh);
  }
  update();
}

// Paint order matters: each item is drawn over the ones before it, so the sunken border ends on
// top.
void Bx::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), platform::ToQColor(face_color_));
  if (frame_shown_ && !sunken_) {
    const auto pen = [this](platform::Color c) {
      QPen line(platform::ToQColor(c));
      // The pen is at least 1 pixel wide, so a border width of 0 still draws thin lines.
      line.setWidth(std::max(1, border_width_));
      return line;
    };
    const auto px = [](const QLineF& l) { return QLineF(Pixels(l.x1()), Pixels(l.y1()), Pixels(l.x2()), Pixels(l.y2())); };
    p.setPen(pen(border_bottom_));
    p.drawLine(px(lines_[kBottom]));
    p.drawLine(px(lines_[kRight]));
    p.setPen(pen(border_top_));
    p.drawLine(px(lines_[kTop]));
    p.drawLine(px(lines_[kLeft]));
  }
  if (!picture_.isNull()) {
    const QSizeF size = picture_.deviceIndependentSize();
    // The position is (size − picture size/2)/2, minus the shift; for a 100-pixel width and a
    // 40-pixel picture, (100 − 20)/2 = 40 before the shift.
    p.drawPixmap(QPointF((width() - size.width() / 2) / 2 - Pixels(kPictureShift),
                         (height() - size.height() / 2) / 2 - Pixels(kPictureShift)),
                 picture_);
  }
  QFont f = font_;
  // Sized in pixels from points, the same way CaptionRect measures, so the drawn text fits the
  // rectangle it is centred in.
  f.setPixelSize(platform::PointsToPixels(font_.pointSizeF()));
  p.setFont(f);
  p.setPen(enabled_ ? platform::ToQColor(fore_color_) : DisabledCaption(fore_color_, face_color_));
  const QRectF placed = CaptionRect();
  const QRectF r(Pixels(placed.x()), Pixels(placed.y()), Pixels(placed.width()), Pixels(placed.height()));
  // TextDontClip lets a caption wider than its measured rectangle still draw in full.
  p.drawText(r, Qt::AlignCenter | Qt::TextDontClip, caption_);
  if (sunken_) {
    QPen border(platform::ToQColor(platform::SystemColorValue(platform::kButtonShadow)));
    border.setWidth(kSunkenPixels);
    p.setPen(border);
    p.setBrush(Qt::NoBrush);
    // Inset by one pixel so the two-pixel pen stays inside the widget.
    p.drawRect(rect().adjusted(1, 1, -1, -1));
  }
}

void Bx::resizeEvent(QResizeEvent*) { DrawBx(); }

void Bx::focusInEvent(QFocusEvent*) { DrawBx(); }

void Bx::mousePressEvent(QMouseEvent* e) {
  // A press on a disabled button neither sinks it nor emits anything; the position is sent in
  // twips.
  if (!enabled_) return;
  sunken_ = true;
  update();
  const QPointF at = e->position();
  emit MouseDown(platform::MouseButtonBits(e->button()), platform::ShiftBits(e->modifiers()),
                 static_cast<float>(Twips(at.x())), static_cast<float>(Twips(at.y())));
}

void Bx::mouseReleaseEvent(QMouseEvent* e) {
  // MouseUp needs the button still sunk, so a KeepUp or a disable between press and release
  // suppresses it.
  if (!enabled_ || !sunken_) return;
  sunken_ = false;
  update();
  const QPointF at = e->position();
  emit MouseUp(platform::MouseButtonBits(e->button()), platform::ShiftBits(e->modifiers()),
               static_cast<float>(Twips(at.x())), static_cast<float>(Twips(at.y())));
}

}  // namespace ondravel
