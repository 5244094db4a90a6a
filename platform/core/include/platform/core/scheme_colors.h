#pragma once

// The colours of the current colour scheme: 13 rows, each a colour of color.h. Each program gives
// the rows roles of its own; the rows below mean the same in every program that uses them.

#include <array>
#include <cstddef>

#include "platform/core/color.h"

namespace platform {

inline constexpr int kSchemeRowCount = 13;
using SchemeColorTable = std::array<Color, kSchemeRowCount>;

enum SchemeRow : std::size_t {
  // Window background.
  kSchemeBackgroundRow = 2,
  // Derived from the background when a scheme is loaded: lighter (a menu bar).
  kSchemeLighterRow = 3,
  // The usual panel colour (buttons, markers); a program may name another in SchemePanelIndex.
  kSchemePanelRow = 4,
  // Derived from the panel colour when a scheme is loaded: darker.
  kSchemeDarkerRow = 5,
};

}  // namespace platform
