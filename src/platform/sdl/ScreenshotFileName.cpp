/*
 * Splits a time point into local calendar fields and a millisecond remainder, then prints both,
 * zero-padded, into one name.
 */
#include "platform/sdl/ScreenshotFileName.h"

#include <time.h>

#include <cstdio>

namespace quindle {

std::string ScreenshotFileName(std::chrono::system_clock::time_point when) {
  std::time_t seconds = std::chrono::system_clock::to_time_t(when);
  auto millis =
      std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch()).count() % 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  char name[64];
  // tm_year counts from 1900 and tm_mon from 0, so 125 and 0 print as 202501.
  std::snprintf(name, sizeof name, "quindle-%04d%02d%02d-%02d%02d%02d-%03d.png",
                local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                local.tm_sec, static_cast<int>(millis));
  return name;
}

}  // namespace quindle
