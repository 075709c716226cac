#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace quindle {

// The window's clock. Frames are measured on the real clock, each clamped so that a stall (a
// dragged window, a debugger) does not leap game time ahead; time while the game stands still
// (a hidden window) is left out. While something moves, frames follow each other at about 60 a
// second, so that they do not spin a core where presenting does not wait for the display.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::int64_t kMaxDeltaMicros = 100'000;
  static constexpr Clock::duration kFrame = std::chrono::microseconds(1'000'000 / 60);

  explicit FramePacer(std::function<Clock::time_point()> now = &Clock::now);

  // The game time of the frame about to run: the real time since the previous one.
  std::int64_t NextDelta();
  // The game stands still from now on until the next NextDelta, which counts from then.
  void Pause();
  // How long until the next frame of a moving screen is due, counted from the previous one.
  Clock::duration UntilNextFrame();

 private:
  std::function<Clock::time_point()> now_;
  Clock::time_point last_;
  Clock::time_point due_;
  bool paused_ = false;
};

}  // namespace quindle
