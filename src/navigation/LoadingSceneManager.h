#pragma once

#include "platform/Script.h"

namespace quindle {

// The loader scene's only script: loads the main scene in the background and waits for it.
class LoadingSceneManager : public Script {
 public:
  static constexpr int kMainSceneIndex = 1;

 protected:
  void OnFirstRun() override;

 private:
  Sequence LoadMainScene();
};

}  // namespace quindle
