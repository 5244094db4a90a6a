#pragma once

// The date and time that files note when they were written, with a clock that tests replace.

#include <ctime>
#include <functional>
#include <string>

namespace platform {

// The local date and time now; tests pass one that stands still.
using WallClock = std::function<std::tm()>;

std::tm LocalTimeNow();

// "mm-dd-yyyy hh:mm:ss": month first, the time in 24 hours.
std::string DateTimeText(const std::tm& when);

}  // namespace platform
