#pragma once

// Screen units of the suite: positions are kept in twips (1440 to the inch) and drawn at a fixed
// 15 twips to a logical pixel, so that every machine lays a window out the same way.

namespace platform {

inline constexpr int kTwipsPerPixel = 15;
inline constexpr int kScreenDpi = 96;

// Nearest whole number, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4). A value beyond
// the range of long is held at its nearer end, and NaN gives 0.
long RoundEven(double value);

// The whole part of value (towards zero), held within the range of int; NaN gives 0. For numbers
// typed by the player, which may be anything a double can read.
int WholePart(double value);

// Whole pixels, held within the range of int.
int TwipsToPixels(double twips);
double PixelsToTwips(double pixels);
// A font size in points as a pixel size at 96 dpi, held within the range of int.
int PointsToPixels(double points);

}  // namespace platform
