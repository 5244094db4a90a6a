#include "common/col_pik.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "common/colour_math.h"
#include "platform/core/units.h"
#include "platform/qt_color.h"
#include "platform/widgets.h"

namespace common {

namespace {

using platform::Color;

const Color kGreenText = platform::RGB(0, 192, 0);

constexpr int kBarTop = 25;
constexpr int kBarWidth = 250;
constexpr int kBarHeight = 1126;
constexpr int kSwatchTop = 1170;
constexpr int kSwatchWidth = 225;
constexpr int kSwatchHeight = 195;
constexpr int kFontPoints = 8;

int Px(int twips) { return platform::TwipsToPixels(twips); }

// A rectangle given in twips, as whole pixels. Both edges are rounded, so neighbours meet.
QRect TwipsRect(int left, int top, int width, int height) {
  return QRect(QPoint(Px(left), Px(top)), QPoint(Px(left + width) - 1, Px(top + height) - 1));
}
QRect TwipsRect(const QRect& twips) { return TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()); }

// The bars run from 255 at the top to 0 at the bottom; the slider counts from the top.
int BarValue(const QScrollBar* bar) { return bar->maximum() - bar->value(); }
void SetBarValue(QScrollBar* bar, int value) { bar->setValue(bar->maximum() - value); }

void SetBack(QWidget* widget, Color colour) {
  platform::SetColorRole(widget, QPalette::Window, colour);
  widget->setAutoFillBackground(true);
}

}  // namespace

ColPik::ColPik(QWidget* parent) : ColPik(parent, Layout()) {}

ColPik::ColPik(QWidget* parent, const Layout& layout)
    : QWidget(parent),
      layout_(layout),
      background_(platform::TranslateColor(
          layout.background.value_or(platform::SystemColorValue(platform::kButtonFace)))) {
  QFont face = font();
  face.setFamily(QStringLiteral("Arial"));
  face.setPixelSize(platform::PointsToPixels(kFontPoints));
  setFont(face);
  resize(sizeHint());
  CreateControls();
  DrawSurface();
}

QSize ColPik::sizeHint() const { return QSize(Px(layout_.width), Px(layout_.height)); }

void ColPik::CreateControls() {
  const std::array<const char*, 3> bar_names = {"hsrRed", "hsrGreen", "hsrBlue"};
  const std::array<const char*, 3> degree_names = {"lblRedDegree", "lblGreenDegree", "lblBlueDegree"};
  const std::array<Color, 3> degree_colours = {platform::RGB(255, 0, 0), kGreenText, platform::RGB(0, 0, 255)};
  std::array<QScrollBar*, 3> bars{};
  std::array<QLabel*, 3> degrees{};
  for (int i = 0; i < 3; ++i) {
    const auto k = static_cast<std::size_t>(i);
    auto* bar = new QScrollBar(Qt::Vertical, this);
    bar->setObjectName(QString::fromLatin1(bar_names[k]));
    bar->setRange(0, 255);
    bar->setSingleStep(1);
    SetBarValue(bar, 255);
    bar->setGeometry(TwipsRect(layout_.barLeft[k], kBarTop, kBarWidth, kBarHeight));
    bars[k] = bar;

    auto* swatch = new QLabel(this);
    swatch->setObjectName(QStringLiteral("PicRGB%1").arg(i));
    swatch->setFrameShape(QFrame::Box);
    swatch->setGeometry(TwipsRect(layout_.swatchLeft[k], kSwatchTop, kSwatchWidth, kSwatchHeight));
    PicRGB[k] = swatch;

    auto* degree = new QLabel(QStringLiteral("255"), this);
    degree->setObjectName(QString::fromLatin1(degree_names[k]));
    degree->setAlignment(Qt::AlignCenter);
    degree->setGeometry(TwipsRect(layout_.degree[k]));
    platform::SetColorRole(degree, QPalette::WindowText, degree_colours[k]);
    degrees[k] = degree;
  }
  hsrRed = bars[kRedBar];
  hsrGreen = bars[kGreenBar];
  hsrBlue = bars[kBlueBar];
  lblRedDegree = degrees[kRedBar];
  lblGreenDegree = degrees[kGreenBar];
  lblBlueDegree = degrees[kBlueBar];
  SetBack(PicRGB[kRedBar], platform::RGB(255, 0, 0));
  SetBack(PicRGB[kGreenBar], platform::RGB(0, 255, 0));
  SetBack(PicRGB[kBlueBar], platform::RGB(0, 0, 255));

  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setFrameShape(QFrame::Box);
  Label1->setGeometry(TwipsRect(layout_.label1));

  Label2 = new QLabel(layout_.label2Text, this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setAlignment(layout_.label2Alignment);
  Label2->setGeometry(TwipsRect(layout_.label2));
  SetBack(Label2, background_);

  connect(hsrRed, &QScrollBar::valueChanged, this, [this] { hsrRed_Change(); });
  connect(hsrGreen, &QScrollBar::valueChanged, this, [this] { hsrGreen_Change(); });
  connect(hsrBlue, &QScrollBar::valueChanged, this, [this] { hsrBlue_Change(); });
}

// Drawn once when the control is made: the surface covers the fixed design extent, so a later
// resize of the control changes nothing on it and keeps the colour the host has set.
void ColPik::DrawSurface() {
  surface_ = QImage(Px(layout_.width), Px(layout_.height), QImage::Format_RGB32);
  surface_.fill(platform::ToQColor(background_));
  DrawPalette();
  StripFlag = 1;
  if (layout_.startColour) {
    Color grey = platform::QBColor(7);
    ShowColor(grey);
  }
}

void ColPik::SetBackground(Color colour) {
  colour = platform::TranslateColor(colour);
  const QColor from = platform::ToQColor(background_);
  const QColor to = platform::ToQColor(colour);
  background_ = colour;
  // The strips, once drawn, lie on the background too: only the pixels outside them change, the gap
  // between them included.
  const auto onStrip = [this](int x, int y) {
    const bool dark = y >= Px(kDarkStripTop) && y < Px(kDarkStripBottom);
    const bool light = y >= Px(kLightStripTop) && y < Px(kLightStripBottom);
    return strips_drawn_ && x >= Px(kStripLeft) && x <= Px(kStripLeft + 256) && (dark || light);
  };
  for (int y = 0; y < surface_.height(); ++y) {
    for (int x = 0; x < surface_.width(); ++x) {
      if (!onStrip(x, y) && surface_.pixelColor(x, y) == from) surface_.setPixelColor(x, y, to);
    }
  }
  DrawPalette();
  SetBack(Label2, colour);
  update();
}

void ColPik::DrawPalette() {
  QPainter painter(&surface_);
  for (int r = 1; r <= 4; ++r) {
    for (int c = 1; c <= 4; ++c) {
      const int n = (r - 1) * 4 + (c - 1);
      // A filled box covers both of its corner pixels.
      const QRect box(QPoint(Px(65 * c - 55), Px(225 * r - 195)), QPoint(Px(65 * c), Px(225 * r + 5)));
      painter.fillRect(box, platform::ToQColor(platform::QBColor(n)));
    }
  }
}

// 257 lines on 18 pixel columns: each column keeps the last line drawn on it, so the right ends
// show the colour itself and the left ends the shade of the thirteenth line.
void ColPik::DrawStrips(Color colour) {
  strips_drawn_ = true;
  QPainter painter(&surface_);
  const int dark_top = Px(kDarkStripTop);
  const int light_top = Px(kLightStripTop);
  for (int i = 0; i <= 256; ++i) {
    const int x = Px(kStripLeft + i);
    painter.fillRect(QRect(x, dark_top, 1, Px(kDarkStripBottom) - dark_top),
                     platform::ToQColor(clrBlackness(colour, i)));
  }
  for (int i = 0; i <= 256; ++i) {
    const int x = Px(kStripLeft + i);
    painter.fillRect(QRect(x, light_top, 1, Px(kLightStripBottom) - light_top),
                     platform::ToQColor(clrWhiteness(colour, i)));
  }
  update();
}

Color ColPik::SurfaceColorAt(QPoint pixel) const {
  if (!surface_.rect().contains(pixel)) return background_;
  return platform::FromQColor(surface_.pixelColor(pixel));
}

void ColPik::ShowColor(Color& colour) {
  colour = platform::TranslateColor(colour);
  SetLabel1Back(colour);
  // Each bar whose value changes runs its change handling here, red first.
  SetBarValue(hsrRed, platform::GetRed(colour));
  SetBarValue(hsrGreen, platform::GetGreen(colour));
  SetBarValue(hsrBlue, platform::GetBlue(colour));
  if (StripFlag != 0) DrawStrips(colour);
}

void ColPik::BarChange(Bar bar) {
  const int red = BarValue(hsrRed);
  const int green = BarValue(hsrGreen);
  const int blue = BarValue(hsrBlue);
  lblRedDegree->setText(QString::number(red));
  lblGreenDegree->setText(QString::number(green));
  lblBlueDegree->setText(QString::number(blue));
  const std::array<Color, 3> pure = {platform::RGB(red, 0, 0), platform::RGB(0, green, 0),
                                     platform::RGB(0, 0, blue)};
  SetBack(PicRGB[static_cast<std::size_t>(bar)], pure[static_cast<std::size_t>(bar)]);
  Color colour = platform::RGB(red, green, blue);
  SetLabel1Back(colour);
  if (StripFlag == 1) ShowColor(colour);
  emit SelColor(colour);
}

void ColPik::UserControl_MouseUp(QPoint pixel) {
  Color colour = SurfaceColorAt(pixel);
  // A click on the strips (or the gap above them) keeps the shades the colour was picked from.
  if (pixel.y() >= Px(kStripClickTop)) StripFlag = 0;
  ShowColor(colour);
  StripFlag = 1;
  emit SelColor(colour);
}

void ColPik::SetSchemeColor(Color colour) {
  StripFlag = 1;
  ShowColor(colour);
}

void ColPik::SetEnabled(bool on) {
  enabled_ = on;
  setEnabled(on);
  PropertyChanged();
}

void ColPik::ReadProperties(const platform::PropertyBag& bag) {
  enabled_ = bag.Read<bool>("Enabled", true);
  setEnabled(enabled_);
}

void ColPik::WriteProperties(platform::PropertyBag& bag) const { bag.Write<bool>("Enabled", enabled_, true); }

void ColPik::SetLabel1Back(Color colour) {
  current_ = colour;
  SetBack(Label1, colour);
}

void ColPik::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), platform::ToQColor(background_));
  painter.drawImage(QPoint(0, 0), surface_);
}

void ColPik::mousePressEvent(QMouseEvent* event) {
  // The bars take their own clicks; a click on a label or swatch picks nothing.
  if (!enabled_ || childAt(event->position().toPoint()) != nullptr) {
    event->ignore();
    return;
  }
  pressed_on_surface_ = true;
  event->accept();
}

void ColPik::mouseReleaseEvent(QMouseEvent* event) {
  if (!pressed_on_surface_) {
    event->ignore();
    return;
  }
  if (event->buttons() == Qt::NoButton) pressed_on_surface_ = false;
  event->accept();
  const QPoint pixel = event->position().toPoint();
  // A release dragged off the control points at no colour of it.
  if (!enabled_ || !rect().contains(pixel)) return;
  UserControl_MouseUp(pixel);
}

}  // namespace common
