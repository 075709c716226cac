/*
 * Runs fades from the frame clock. FadeAlpha records the starting alpha and time, and Step
 * computes the present alpha from the time elapsed, so uneven frames do not add up to an error.
 */
#include "platform/ValueAnimator.h"

#include <algorithm>

#include "platform/DispatchGuard.h"
#include "platform/Sequence.h"

namespace quindle {

void ValueAnimator::FadeAlpha(Ref<FadeGroup> group, float target, float seconds,
                              std::function<void()> onComplete) {
  auto fade = std::make_shared<Fade>();
  // Read before the group is moved away below.
  fade->from = group ? group->Alpha() : target;
  fade->to = target;
  fade->group = std::move(group);
  fade->startMicros = time_.nowMicros;
  fade->durationMicros = WaitSeconds::SecondsToMicros(seconds);
  fade->startFrame = time_.frame;
  fade->onComplete = std::move(onComplete);
  fades_.push_back(std::move(fade));
}

void ValueAnimator::Step() {
  // The copy lets callbacks start fades without upsetting this loop, and keeps a fade alive after
  // its erasure.
  auto snapshot = fades_;
  for (auto& f : snapshot) {
    if (time_.frame <= f->startFrame) {
      continue;  // a fade moves from the frame after the one it was started in
    }
    std::int64_t elapsed = time_.nowMicros - f->startMicros;
    float t =
        f->durationMicros <= 0
            ? 1.0f
            : std::min(1.0f, static_cast<float>(elapsed) / static_cast<float>(f->durationMicros));
    if (FadeGroup* g = f->group.TryGet()) {
      // Halfway, EaseOut(0.5) is 0.75, so a fade from 1 to 0 shows 0.25.
      g->SetAlpha(f->from + (f->to - f->from) * EaseOut(t));
    }
    if (t >= 1.0f) {
      std::erase(fades_, f);
      if (f->onComplete) {
        GuardDispatch(f->group.TryGet(), "a fade's completion callback", f->onComplete);
      }
    }
  }
}

}  // namespace quindle
