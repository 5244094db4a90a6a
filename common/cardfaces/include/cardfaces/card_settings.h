#pragma once

#include <QImage>
#include <QString>

#include <array>

#include "platform/core/color.h"

// The card settings of the two games that draw their faces, one set in each program under the same
// names. The stored values are kept as they were read or edited (the configuration files write
// them back); the drawing takes a copy clamped to what can be drawn.

namespace cardfaces {

// Start-up card size of both games: 71 by 96 pixels at 15 twips a pixel.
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

// Fills the settings that both games keep under the same names in their configuration record cfg,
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

// The number-deck game.
struct SabrevinCardSettings : CardSettings {
  enum Style : int { kClearBackground = 0, kFixedBackground = 1, kColouredBackground = 2, kStartUpStyle = 3 };
  enum Bar : int { kNone = 0, kRectangle = 1, kRounded = 2, kCircle = 3, kCentralBar = 4 };

  int BarStyle = kRectangle;
  platform::Color NumberColor = 0;
  // Suit s (1 to 5) at index s - 1.
  std::array<platform::Color, 5> SuitColor = {platform::QBColor(0), platform::QBColor(1), platform::QBColor(2),
                                              platform::QBColor(3), platform::QBColor(4)};
  // The table's background, which a clear face shows (colour scheme entry 2).
  platform::Color TableColor = platform::RGB(0, 128, 0);

  bool operator==(const SabrevinCardSettings&) const = default;
};

// The suit-run game.
struct TrellimarCardSettings : CardSettings {
  enum Style : int { kStandard = 0, kCustomSmall = 1, kCustomLarge = 2, kNumbersOnly = 3, kCornersOnly = 4 };

  int SpadeGlyph = 170;
  int HeartGlyph = 169;
  int DiamondGlyph = 168;
  int ClubGlyph = 167;

  bool operator==(const TrellimarCardSettings&) const = default;
};

// Copies that hold only drawable values: a style or decoration off its list takes the start-up one
// (style 3 of the number deck is drawn as style 1), the margin is held to 0-99, the rounded switch
// to 0 or 1 with its radius computed again from it and the card width, colours translated, glyph
// codes to 0-255, and the card at least one twip wide and high.
SabrevinCardSettings Clamped(const SabrevinCardSettings& settings);
TrellimarCardSettings Clamped(const TrellimarCardSettings& settings);

}  // namespace cardfaces
