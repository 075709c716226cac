#pragma once

#include <chrono>
#include <string>

namespace quindle {

// "quindle-20250131-154502-123.png": a screenshot's name from the local time it was taken, to
// the millisecond, so that names sort by time and rarely meet.
std::string ScreenshotFileName(std::chrono::system_clock::time_point when);

}  // namespace quindle
