#pragma once

#include "platform/Device.h"
#include "platform/Node.h"
#include "platform/Ref.h"
#include "state/SceneSingleton.h"

namespace quindle {

template <class T>
class SceneType;

// Switches between the title screen and the game screen, and answers the device's back key:
// on the title screen it quits, on the game screen it leaves for the title after an
// interstitial advertisement.
class ScreenManager : public SceneSingleton<ScreenManager> {
 public:
  static void Reflect(SceneType<ScreenManager>& t);

  Ref<Node> titleScreen;
  Ref<Node> gameScreen;

  void ShowTitle();
  // Enters the game screen in the initial room, with the item bar rebuilt from the saved
  // progress. Throws std::logic_error, changing nothing, when the progress store or the room
  // manager is not registered.
  void ShowGame();
  // Called back by the back key's interstitial.
  void onComplete();

 protected:
  void OnCreated() override;
  void OnFirstRun() override;
  void OnEveryFrame() override;

 private:
  // Whether the game answers a back key on this platform.
  static bool HasBackKey(RuntimePlatform platform);
  void HandleBackKey();
};

}  // namespace quindle
