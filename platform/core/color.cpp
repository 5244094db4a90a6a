#include "platform/core/color.h"

#include <array>

namespace platform {

namespace {

constexpr std::array<Color, 16> kPalette = {
    RGB(0, 0, 0),       RGB(0, 0, 128),     RGB(0, 128, 0),   RGB(0, 128, 128),
    RGB(128, 0, 0),     RGB(128, 0, 128),   RGB(128, 128, 0), RGB(192, 192, 192),
    RGB(128, 128, 128), RGB(0, 0, 255),     RGB(0, 255, 0),   RGB(0, 255, 255),
    RGB(255, 0, 0),     RGB(255, 0, 255),   RGB(255, 255, 0), RGB(255, 255, 255),
};

// The common desktop defaults of the classic light theme.
constexpr std::array<Color, 31> kSystemColors = {
    RGB(200, 200, 200),  // scroll bar
    RGB(0, 0, 0),        // desktop background
    RGB(153, 180, 209),  // active caption
    RGB(191, 205, 219),  // inactive caption
    RGB(240, 240, 240),  // menu
    RGB(255, 255, 255),  // window
    RGB(100, 100, 100),  // window frame
    RGB(0, 0, 0),        // menu text
    RGB(0, 0, 0),        // window text
    RGB(0, 0, 0),        // caption text
    RGB(180, 180, 180),  // active border
    RGB(244, 247, 252),  // inactive border
    RGB(171, 171, 171),  // application workspace
    RGB(0, 120, 215),    // highlight
    RGB(255, 255, 255),  // highlight text
    RGB(240, 240, 240),  // button face
    RGB(160, 160, 160),  // button shadow
    RGB(109, 109, 109),  // grey text
    RGB(0, 0, 0),        // button text
    RGB(0, 0, 0),        // inactive caption text
    RGB(255, 255, 255),  // button highlight
    RGB(105, 105, 105),  // 3-D dark shadow
    RGB(227, 227, 227),  // 3-D light
    RGB(0, 0, 0),        // tool-tip text
    RGB(255, 255, 225),  // tool-tip background
    RGB(0, 0, 0),        // (unused)
    RGB(0, 102, 204),    // hot-tracked item
    RGB(185, 209, 234),  // gradient of the active caption
    RGB(215, 228, 242),  // gradient of the inactive caption
    RGB(0, 120, 215),    // menu highlight
    RGB(240, 240, 240),  // menu bar
};

}  // namespace

Color QBColor(int n) {
  if (n < 0 || n >= static_cast<int>(kPalette.size())) return 0;
  return kPalette[static_cast<std::size_t>(n)];
}

Color TranslateColor(Color c) {
  if (c >= 0 && c <= 0xFFFFFF) return c;
  if (c >= kSystemColorBase) {
    const Color index = c - kSystemColorBase;
    if (index < static_cast<Color>(kSystemColors.size())) return kSystemColors[static_cast<std::size_t>(index)];
  }
  return 0;
}

int GetRed(Color c) { return static_cast<int>(c % 256); }
int GetGreen(Color c) { return static_cast<int>((c / 256) % 256); }
int GetBlue(Color c) { return static_cast<int>((c / 65536) % 256); }

}  // namespace platform
