#pragma once

#include <cstdint>

namespace quindle {

// Game time of the current frame, kept in whole microseconds so that summing frames never drifts.
struct FrameTime {
  std::uint64_t frame = 0;  // 0 before the first frame
  std::int64_t nowMicros = 0;
  std::int64_t deltaMicros = 0;

  float NowSeconds() const { return static_cast<float>(nowMicros) / 1e6f; }
  float DeltaSeconds() const { return static_cast<float>(deltaMicros) / 1e6f; }
};

// Fixed frames of 1/60 s for headless runs: frame n starts at n * 1e6 / 60 microseconds exactly,
// so every run is repeatable and 60 frames make exactly one second.
class VirtualClock {
 public:
  static constexpr int kFramesPerSecond = 60;
  // The length of the next frame.
  std::int64_t NextDelta() {
    ++frames_;
    std::int64_t now = frames_ * 1'000'000 / kFramesPerSecond;
    std::int64_t delta = now - last_;
    last_ = now;
    return delta;
  }

 private:
  std::int64_t frames_ = 0;
  std::int64_t last_ = 0;
};

}  // namespace quindle
