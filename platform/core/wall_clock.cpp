/*
 * Reads the local time now and formats a time as month-day-year hour:minute:second, with two
 * digits to each part but a four-digit year.
 */
#include "platform/core/wall_clock.h"

#include <cstdio>

namespace platform {

std::tm LocalTimeNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  return local;
}

std::string DateTimeText(const std::tm& when) {
  char text[64];
  // tm_mon counts from 0 and tm_year from 1900, hence the additions.
  std::snprintf(text, sizeof text, "%02d-%02d-%04d %02d:%02d:%02d", when.tm_mon + 1, when.tm_mday,
                when.tm_year + 1900, when.tm_hour, when.tm_min, when.tm_sec);
  return text;
}

}  // namespace platform
