#pragma once

#include "navigation/AnimeParameter.h"
#include "platform/Script.h"
#include "platform/Sequence.h"

namespace quindle {

template <class T>
class SceneType;

// Loops a frame animation on a decorative picture for as long as its node is shown, starting
// from the first picture each time the node is shown. The UI layer is never hidden for it.
class AnimationImage : public Script {
 public:
  static void Reflect(SceneType<AnimationImage>& t);

  AnimeParameter animeParam;

 protected:
  void OnShown() override;
  // The endless loop. The pictures and their time are read afresh as it goes; with no pictures
  // it still waits a picture's time on every pass.
  virtual Sequence DoAnimation();
};

}  // namespace quindle
