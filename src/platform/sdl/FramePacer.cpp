#include "platform/sdl/FramePacer.h"

#include <algorithm>
#include <thread>

namespace quindle {

FramePacer::FramePacer(std::function<Clock::time_point()> now)
    : now_(std::move(now)), last_(now_()), due_(last_) {}

std::int64_t FramePacer::NextDelta() {
  Clock::time_point now = now_();
  auto micros = std::chrono::duration_cast<std::chrono::microseconds>(now - last_).count();
  last_ = now;
  return std::clamp<std::int64_t>(micros, 0, kMaxDeltaMicros);
}

void FramePacer::Wait() {
  Clock::time_point now = now_();
  due_ += kFrame;
  // Far behind (a slow frame, a stall): start counting again from now rather than rushing.
  if (due_ + kFrame < now) {
    due_ = now;
    return;
  }
  std::this_thread::sleep_until(due_);
}

}  // namespace quindle
