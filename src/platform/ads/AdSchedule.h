#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace quindle {

// Steps waiting for a moment of game time. Steps due at the same moment run in the order they
// were scheduled, so a run is the same every time.
class AdSchedule {
 public:
  using Step = std::function<void()>;

  void At(std::int64_t dueMicros, Step step);

  // Whether a step is due at or before nowMicros.
  bool AnyDue(std::int64_t nowMicros) const;
  // Runs every step due at or before nowMicros, earliest first.
  void RunDue(std::int64_t nowMicros);

 private:
  std::map<std::pair<std::int64_t, std::uint64_t>, Step> steps_;
  std::uint64_t nextSequence_ = 0;
};

}  // namespace quindle
