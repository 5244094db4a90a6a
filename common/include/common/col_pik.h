#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QSize>
#include <QWidget>

#include <array>
#include <optional>

#include "platform/core/color.h"
#include "platform/core/property_bag.h"

class QLabel;
class QScrollBar;

namespace common {

// The colour picker of the options windows: a palette of the 16 standard colours and two shade
// strips of the current colour (towards black and towards white) drawn on the control's surface,
// three vertical scroll bars for red, green and blue, each with a swatch of its pure part and its
// value as text, and a swatch of the current colour. A click on the surface takes the colour shown
// under the pointer; a click or a move of a bar makes a new current colour and raises SelColor.
//
// The surface is a kept image of the control's design extent, drawn once when the control is made
// and then only where a colour is shown; painting copies it to the screen. All places are twips,
// at 15 twips to a pixel.
class ColPik : public QWidget {
  Q_OBJECT

 public:
  // The design extent of the control, in twips.
  static constexpr int kWidthTwips = 2010;
  static constexpr int kHeightTwips = 1590;

  // Where the parts of a colour picker stand, in twips, and how it starts. The defaults are those of
  // the picker of the card games.
  struct Layout {
    int width = kWidthTwips;
    int height = kHeightTwips;
    std::array<int, 3> barLeft{1050, 1395, 1725};
    std::array<int, 3> swatchLeft{1050, 1395, 1725};
    // The value labels, as left, top, width, height.
    std::array<QRect, 3> degree{QRect(1020, 1380, 310, 195), QRect(1365, 1380, 310, 195), QRect(1695, 1380, 310, 195)};
    QRect label1{788, 1380, 225, 195};
    QRect label2{90, 1380, 668, 195};
    QString label2Text = "Selected";
    Qt::Alignment label2Alignment = Qt::AlignRight | Qt::AlignVCenter;
    // The control's background; the system button face when not given.
    std::optional<platform::Color> background;
    // Whether light grey is shown as the current colour from the start.
    bool startColour = true;
  };

  // The palette: box (r, c), r and c from 1 to 4, spans x 65c - 55 .. 65c, y 225r - 195 .. 225r + 5.
  static constexpr int kPaletteBottom = 905;
  // A click from this height down is on the strips, though the palette's last pixel row lies there.
  static constexpr int kStripClickTop = 900;
  // The shade strips: vertical lines at x = kStripLeft + i, i = 0..256.
  static constexpr int kStripLeft = 10;
  static constexpr int kDarkStripTop = 950;
  static constexpr int kDarkStripBottom = 1150;
  static constexpr int kLightStripTop = 1175;
  static constexpr int kLightStripBottom = 1375;

  explicit ColPik(QWidget* parent = nullptr);
  ColPik(QWidget* parent, const Layout& layout);

  // The control's background, behind the palette, the strips and the caption label. Setting it
  // paints the palette again on it and keeps the strips as they are.
  platform::Color Background() const { return background_; }
  void SetBackground(platform::Color colour);

  // Whether the control takes input; setting it marks "Enabled" changed for the host.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool on);

  // The current colour, always an RGB value. Setting shows the colour (a system colour is shown
  // and kept as its RGB value) in the swatch, the bars and both strips; it raises no SelColor of
  // its own, but every bar whose value changes raises one, red first.
  platform::Color SchemeColor() const { return current_; }
  void SetSchemeColor(platform::Color colour);

  // Persisted properties: "Enabled" (default true).
  void ReadProperties(const platform::PropertyBag& bag);
  void WriteProperties(platform::PropertyBag& bag) const;

  // Set whenever a persisted property is set; a host that stores the properties clears it.
  bool PropertiesChanged() const { return properties_changed_; }
  void ClearPropertiesChanged() { properties_changed_ = false; }

  QSize sizeHint() const override;

 protected:
  void PropertyChanged() { properties_changed_ = true; }

 signals:
  // A new current colour (RGB), after a click on the surface and after every change of a bar.
  void SelColor(platform::Color colour);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  enum Bar : int { kRedBar = 0, kGreenBar = 1, kBlueBar = 2 };

  void CreateControls();
  void DrawSurface();
  void DrawPalette();
  void DrawStrips(platform::Color colour);
  // The colour of the surface at a pixel of the control: the kept image, or the background
  // outside it.
  platform::Color SurfaceColorAt(QPoint pixel) const;

  // Shows colour as the current one; the caller's colour becomes its RGB translation.
  void ShowColor(platform::Color& colour);
  void UserControl_MouseUp(QPoint pixel);
  void hsrRed_Change() { BarChange(kRedBar); }
  void hsrGreen_Change() { BarChange(kGreenBar); }
  void hsrBlue_Change() { BarChange(kBlueBar); }
  void BarChange(Bar bar);

  void SetLabel1Back(platform::Color colour);

  QScrollBar* hsrRed = nullptr;
  QScrollBar* hsrGreen = nullptr;
  QScrollBar* hsrBlue = nullptr;
  std::array<QLabel*, 3> PicRGB{};
  QLabel* lblRedDegree = nullptr;
  QLabel* lblGreenDegree = nullptr;
  QLabel* lblBlueDegree = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;

  // 1: showing a colour redraws the strips; 0 while a click on the strips is handled, so that the
  // strips the user picked from stay as they were.
  long StripFlag = 1;
  Layout layout_;
  platform::Color background_;
  platform::Color current_ = 0;
  bool enabled_ = true;
  bool properties_changed_ = false;
  // Whether a mouse button went down on the surface itself (not on a bar or label).
  bool pressed_on_surface_ = false;
  QImage surface_;
  // Whether the shade strips have been drawn on the surface.
  bool strips_drawn_ = false;
};

}  // namespace common
