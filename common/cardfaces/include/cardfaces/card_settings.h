#pragma once

#include <QImage>
#include <QString>

#include "platform/core/color.h"

// The card settings that every game drawing its own faces keeps under the same names; a game adds
// its own fields in a struct derived from CardSettings. The stored values are kept as they were read
// or edited (the configuration files write them back); the drawing takes a copy clamped to what can
// be drawn.

namespace cardfaces {

// Start-up card size of the games that draw their faces: 71 by 96 pixels at 15 twips a pixel.
inline constexpr int kCardWidth = 1065;
inline constexpr int kCardHeight = 1440;
inline constexpr int kMaxPictureMargin = 99;

struct CardSettings {
  int CardStyle = 3;
  platform::Color CardBackColor = platform::RGB(220, 220, 220);
  int PictureOn = 1;
  // Percent of the card size, both sides together.
  int PictureMargin = 5;
  int RoundedOn = 1;
  // Twips; the width and the height of the ellipse that rounds each corner.
  int CornerRadius = 0;
  QString CardPicturePath;
  // The picture holder: faces paint from it, never from the file.
  QImage Picture1;
  QString CardText;
  QString FontName = QStringLiteral("arial narrow");
  int CardWidth = kCardWidth;
  int CardHeight = kCardHeight;

  bool operator==(const CardSettings&) const = default;
};

// The corner ellipse that a rounded frame of this card gets: RoundedOn x CardWidth / 10, rounded.
int ComputeCornerRadius(int roundedOn, int cardWidth);

// Fills the settings that these games keep under the same names in their configuration record cfg,
// with the picture holder and the card size of the table.
template <typename Cfg>
void FillCardSettings(CardSettings& s, const Cfg& cfg, const QImage& picture, int cardWidth, int cardHeight) {
  s.CardStyle = cfg.CardStyle;
  s.CardBackColor = cfg.CardBackColor;
  s.PictureOn = cfg.PictureOn;
  s.PictureMargin = cfg.PictureMargin;
  s.RoundedOn = cfg.RoundedOn;
  s.CornerRadius = cfg.CornerRadius;
  s.CardPicturePath = QString::fromStdString(cfg.CardPicturePath);
  s.Picture1 = picture;
  s.FontName = QString::fromStdString(cfg.FontName);
  s.CardWidth = cardWidth;
  s.CardHeight = cardHeight;
}

// Holds the settings every face draws alike to what can be drawn: the card at least one twip
// wide and high, the picture switch to 0 or 1 and its margin to 0-99, the rounded switch to 0 or 1
// with its radius computed again from it and the card width, the back colour translated. A game's
// own Clamped() calls it before holding its own fields.
void ClampShared(CardSettings& settings);

// value when it lies in first..last, else fallback: a style or decoration off its list takes the
// start-up one.
constexpr int ValueInList(int value, int first, int last, int fallback) {
  return value < first || value > last ? fallback : value;
}

}  // namespace cardfaces
