#include "platform/sdl/FramePacer.h"

#include <algorithm>
#include <utility>

namespace quindle {

FramePacer::FramePacer(std::function<Clock::time_point()> now)
    : now_(std::move(now)), last_(now_()), due_(last_) {}

std::int64_t FramePacer::NextDelta() {
  Clock::time_point now = now_();
  if (std::exchange(paused_, false)) {
    last_ = now;
  }
  auto micros = std::chrono::duration_cast<std::chrono::microseconds>(now - last_).count();
  last_ = now;
  return std::clamp<std::int64_t>(micros, 0, kMaxDeltaMicros);
}

void FramePacer::Pause() {
  paused_ = true;
}

FramePacer::Clock::duration FramePacer::UntilNextFrame() {
  Clock::time_point now = now_();
  due_ += kFrame;
  // Far behind (a slow frame, a stall, an idle wait): count again from now rather than rush.
  if (due_ + kFrame < now) {
    due_ = now;
  }
  return std::max(Clock::duration::zero(), due_ - now);
}

}  // namespace quindle
