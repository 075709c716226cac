#pragma once

#include <vector>

#include "platform/Picture.h"

namespace quindle {

template <class T>
class SceneType;

// An authored frame animation: its pictures in order, how long each stays on screen, and
// whether the game's UI layer is hidden while it plays.
struct AnimeParameter {
  static void Reflect(SceneType<AnimeParameter>& t);

  float AnimeSecond = 0.5f;
  std::vector<PictureHandle> AnimeSprites;
  bool HideUIDuringAnime = false;
};

}  // namespace quindle
