#pragma once

// An outside value (a name read from a file, a path) as a message shows it among the program's
// own words. The window that shows a message cuts a line too long for it at its end; a value cut
// in its middle first keeps the words after it ("... not found") on the screen.

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// The longest value a message shows whole: with the words around it, a line of a message box in
// its usual font still fits a screen 1024 pixels wide.
inline constexpr std::size_t kMaxShownValue = 80;

// value when it has at most maxChars characters; else its beginning and its end with an ellipsis
// for its middle, maxChars characters in all. Characters are counted in UTF-8, and none is split.
std::string ShownValue(std::string_view value, std::size_t maxChars = kMaxShownValue);

}  // namespace platform
