#pragma once

#include "platform/Script.h"

namespace quindle {

template <class T>
class SceneType;

// The in-game button that leaves the game screen for the title screen, by way of an
// interstitial advertisement.
class HomeButton : public Script {
 public:
  static void Reflect(SceneType<HomeButton>& t);

  // Bound to the button.
  void OnClicked();
  // Called back by the interstitial.
  void onComplete();
};

}  // namespace quindle
