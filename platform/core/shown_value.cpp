#include "platform/core/shown_value.h"

namespace platform {

namespace {

constexpr char kEllipsis[] = "\xE2\x80\xA6";

// A byte that continues a UTF-8 character rather than starting one.
bool Continues(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

std::string ShownValue(std::string_view value, std::size_t maxChars) {
  std::size_t chars = 0;
  for (const char byte : value) chars += Continues(byte) ? 0 : 1;
  if (chars <= maxChars || maxChars == 0) return std::string(value);
  // The beginning gets the larger half of the room the ellipsis leaves.
  const std::size_t tailChars = (maxChars - 1) / 2;
  const std::size_t headChars = maxChars - 1 - tailChars;
  std::size_t head = 0;
  for (std::size_t seen = 0; head < value.size(); ++head) {
    if (!Continues(value[head]) && seen++ == headChars) break;
  }
  std::size_t tail = value.size();
  for (std::size_t seen = 0; tail > 0 && seen < tailChars;) {
    --tail;
    if (!Continues(value[tail])) ++seen;
  }
  return std::string(value.substr(0, head)) + kEllipsis + std::string(value.substr(tail));
}

}  // namespace platform
