#include "navigation/ScreenFader.h"

#include "platform/Engine.h"
#include "platform/scene/TypeRegistrar.h"

namespace quindle {

namespace {

// Runs its action when it goes out of scope, also when an exception passes.
template <class F>
class AtScopeExit {
 public:
  explicit AtScopeExit(F action) : action_(std::move(action)) {}
  AtScopeExit(const AtScopeExit&) = delete;
  AtScopeExit& operator=(const AtScopeExit&) = delete;
  ~AtScopeExit() { action_(); }

 private:
  F action_;
};

}  // namespace

void ScreenFader::FadeIn(OnCompleteFade endCallback) {
  Fade(0, std::move(endCallback));
}

void ScreenFader::FadeOut(OnCompleteFade endCallback) {
  Fade(1, std::move(endCallback));
}

void ScreenFader::Fade(float targetAlpha, OnCompleteFade endCallback) {
  SetBackgroundCatchesTaps(true);
  Ref<ScreenFader> self(this);
  GetEngine().Animations().FadeAlpha(canvasGroup, targetAlpha, duration,
                                     [self, callback = std::move(endCallback)] {
                                       // The cover must let taps through again even when the
                                       // callback fails, or the screen under it could never be
                                       // tapped again.
                                       AtScopeExit release([&self] {
                                         if (ScreenFader* fader = self.TryGet()) {
                                           fader->SetBackgroundCatchesTaps(false);
                                         }
                                       });
                                       if (callback) {
                                         callback();
                                       }
                                     });
}

void ScreenFader::SetBackgroundCatchesTaps(bool catches) {
  if (ImageView* image = background.TryGet()) {
    image->SetCatchesTaps(catches);
  }
}

void ScreenFader::Reflect(SceneType<ScreenFader>& t) {
  t.Field("canvasGroup", &ScreenFader::canvasGroup);
  t.Field("background", &ScreenFader::background);
  t.Field("duration", &ScreenFader::duration);
}

QUINDLE_SCRIPT(ScreenFader, Script);

}  // namespace quindle
