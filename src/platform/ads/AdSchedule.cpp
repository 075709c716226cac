#include "platform/ads/AdSchedule.h"

namespace quindle {

void AdSchedule::At(std::int64_t dueMicros, Step step) {
  steps_.emplace(std::pair{dueMicros, nextSequence_++}, std::move(step));
}

bool AdSchedule::AnyDue(std::int64_t nowMicros) const {
  return !steps_.empty() && steps_.begin()->first.first <= nowMicros;
}

void AdSchedule::RunDue(std::int64_t nowMicros) {
  while (AnyDue(nowMicros)) {
    // Taken out before it runs, so a step may schedule further steps.
    Step step = std::move(steps_.extract(steps_.begin()).mapped());
    step();
  }
}

}  // namespace quindle
