#pragma once

#include "platform/Script.h"
#include "platform/scene/SceneType.h"

namespace quindle {

// The loader scene's only script: loads the main scene in the background and waits for it.
class LoadingSceneManager : public Script {
 public:
  static constexpr int kMainSceneIndex = 1;

  static void Reflect(SceneType<LoadingSceneManager>&) {}

 protected:
  void OnFirstRun() override;

 private:
  Sequence LoadMainScene();
};

}  // namespace quindle
