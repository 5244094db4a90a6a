#pragma once

// How the board is drawn: the settings that the configuration file and the options window change,
// and the colours fixed at start-up.

#include <string>

#include "platform/core/color.h"

namespace zolbery {

// The values of BoardLook::GridStyle; any other value draws the numbers without boxes.
enum DiscStyle : int { kFlat = 0, kRaised = 1, kSunk = 2 };

struct BoardLook {
  platform::Color DiscColor = platform::RGB(255, 255, 255);
  platform::Color NumberColor = platform::RGB(0, 0, 0);
  int GridStyle = kRaised;
  int NumberFontSize = 11;
  std::string FontName = "Arial";
  platform::Color BrightColor = platform::RGB(250, 250, 250);
  platform::Color DarkColor = platform::RGB(28, 28, 28);
  // In pixels.
  int DiscLineWidth = 1;
  // Colour 2 of the scheme: the board's background; colour 3: the bars under the piles.
  platform::Color BackColor = platform::SystemColorValue(platform::kButtonFace);
  platform::Color BarColor = platform::RGB(128, 128, 128);

  bool operator==(const BoardLook&) const = default;
};

}  // namespace zolbery
