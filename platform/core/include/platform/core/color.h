#pragma once

#include <cstdint>

// Colours as whole numbers: red + 256 * green + 65536 * blue. A value of 0x80000000 + k names the
// system colour k; it is translated through a fixed table of common desktop defaults rather than
// the running desktop theme, so that every machine shows and tests the same colours.

namespace platform {

using Color = std::int64_t;

inline constexpr Color kSystemColorBase = 0x80000000LL;

// System colour indices that the suite names.
enum SystemColor : int {
  kScrollBar = 0,
  kBackground = 1,
  kActiveCaption = 2,
  kInactiveCaption = 3,
  kMenu = 4,
  kWindow = 5,
  kWindowFrame = 6,
  kMenuText = 7,
  kWindowText = 8,
  kCaptionText = 9,
  kActiveBorder = 10,
  kInactiveBorder = 11,
  kAppWorkspace = 12,
  kHighlight = 13,
  kHighlightText = 14,
  kButtonFace = 15,
  kButtonShadow = 16,
  kGrayText = 17,
  kButtonText = 18,
  kInactiveCaptionText = 19,
  kButtonHighlight = 20,
  k3DDarkShadow = 21,
  k3DLight = 22,
  kInfoText = 23,
  kInfoBackground = 24,
  kMenuBar = 30,
};

constexpr Color RGB(int red, int green, int blue) {
  return static_cast<Color>(red & 0xFF) + 256 * static_cast<Color>(green & 0xFF) +
         65536 * static_cast<Color>(blue & 0xFF);
}

constexpr Color SystemColorValue(int index) { return kSystemColorBase + index; }

constexpr bool IsSystemColor(Color c) { return c >= kSystemColorBase && c < kSystemColorBase + 0x100; }

// Colour n (0..15) of the 16-colour standard palette; n outside that range gives black.
Color QBColor(int n);

// A system colour becomes its RGB value from the fixed table; an RGB value stays as it is.
// Anything else (negative, unknown system index, above 24 bits) gives 0, as a failed translation.
Color TranslateColor(Color c);

int GetRed(Color c);
int GetGreen(Color c);
int GetBlue(Color c);

}  // namespace platform
