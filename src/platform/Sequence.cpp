/*
 * Gives the awaitables their clock readings, 0 without a clock, and converts wait lengths to
 * microseconds.
 */
#include "platform/Sequence.h"

#include <cmath>

#include "platform/FrameTime.h"

namespace quindle {

namespace detail {
std::uint64_t CurrentFrame(const FrameTime* time) {
  return time == nullptr ? 0 : time->frame;
}
std::int64_t CurrentMicros(const FrameTime* time) {
  return time == nullptr ? 0 : time->nowMicros;
}
}  // namespace detail

std::int64_t WaitSeconds::SecondsToMicros(float s) {
  // The negated test also sends NaN to 0; 0.5 gives 500000.
  if (!(s > 0)) {
    return 0;
  }
  return static_cast<std::int64_t>(std::llround(static_cast<double>(s) * 1e6));
}

}  // namespace quindle
