#pragma once

#include <functional>

#include "platform/FadeGroup.h"
#include "platform/ImageView.h"
#include "platform/Ref.h"
#include "state/SceneSingleton.h"

namespace quindle {

template <class T>
class SceneType;

// Fades a full-screen cover in or out. Kept across scene loads, so it keeps the alpha it last
// reached. A fader made on demand has no cover: its fades change nothing on screen and still
// call back once their time has passed.
class ScreenFader : public SceneSingleton<ScreenFader> {
 public:
  static void Reflect(SceneType<ScreenFader>& t);

  using OnCompleteFade = std::function<void()>;

  // The cover: alpha 1 hides the screen, alpha 0 shows it.
  Ref<FadeGroup> canvasGroup;
  // The cover's picture; it catches taps only while a fade runs.
  Ref<ImageView> background;
  float duration = 0.5f;

  // Uncovers the screen. Returns at once; `endCallback` may be empty.
  void FadeIn(OnCompleteFade endCallback);
  // Covers the screen. Returns at once; `endCallback` may be empty.
  void FadeOut(OnCompleteFade endCallback);

 private:
  void Fade(float targetAlpha, OnCompleteFade endCallback);
  void SetBackgroundCatchesTaps(bool catches);
};

}  // namespace quindle
