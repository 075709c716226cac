#pragma once

#include "platform/Script.h"

namespace quindle {

template <class T>
class SceneType;

// A button of a stage-select screen: covers the screen and loads another scene.
class StageSelectButton : public Script {
 public:
  static void Reflect(SceneType<StageSelectButton>& t);

  // The build index of the scene to load.
  int sceneIndex = 0;

  // Bound to the button. The load does not wait for the fade to finish.
  void OnClicked();
};

}  // namespace quindle
