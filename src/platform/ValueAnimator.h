#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/FadeGroup.h"
#include "platform/FrameTime.h"
#include "platform/Ref.h"

namespace quindle {

// Animates values on the frame loop. A fade moves a fade group's alpha from its present value
// to a target with an ease-out curve and calls back once it has arrived. A fade whose group is
// missing still calls back when the duration has passed.
class ValueAnimator {
 public:
  explicit ValueAnimator(const FrameTime& time) : time_(time) {}

  void FadeAlpha(Ref<FadeGroup> group, float target, float seconds,
                 std::function<void()> onComplete);
  void Step();
  std::size_t Running() const { return fades_.size(); }

  static float EaseOut(float t) { return 1 - (1 - t) * (1 - t); }

 private:
  struct Fade {
    Ref<FadeGroup> group;
    float from = 0;
    float to = 0;
    std::int64_t startMicros = 0;
    std::int64_t durationMicros = 0;
    std::uint64_t startFrame = 0;
    std::function<void()> onComplete;
  };

  const FrameTime& time_;
  std::vector<std::shared_ptr<Fade>> fades_;
};

}  // namespace quindle
