#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace quindle {

// The window's clock. Frames are measured on the real clock, each clamped so that a stall (a
// dragged window, a debugger) does not leap game time ahead, and the loop is held to about 60
// frames a second so that idle frames do not spin a core where presenting does not wait for
// the display.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::int64_t kMaxDeltaMicros = 100'000;
  static constexpr Clock::duration kFrame = std::chrono::microseconds(1'000'000 / 60);

  explicit FramePacer(std::function<Clock::time_point()> now = &Clock::now);

  // The game time of the frame about to run: the real time since the previous one.
  std::int64_t NextDelta();
  // Sleeps until the next frame is due.
  void Wait();

 private:
  std::function<Clock::time_point()> now_;
  Clock::time_point last_;
  Clock::time_point due_;
};

}  // namespace quindle
