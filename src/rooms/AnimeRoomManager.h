#pragma once

#include "navigation/AnimeParameter.h"
#include "platform/Node.h"
#include "platform/Picture.h"
#include "platform/Ref.h"
#include "rooms/BaseRoomManager.h"
#include "state/LogicFlags.h"

namespace quindle {

template <class T>
class SceneType;

// A room that plays its animation by itself each time it is shown, until an end flag set
// elsewhere is Clear; its inputs are hidden while the animation plays.
class AnimeRoomManager : public BaseRoomManager {
 public:
  static void Reflect(SceneType<AnimeRoomManager>& t);

  PictureHandle defaultSprite = nullptr;
  AnimeParameter animeParam;
  Ref<Node> inputUI;
  LogicFlags endFlag = LogicFlags::LogicFlag001;

 protected:
  void OnShown() override;
  void OnHidden() override {}

 public:
  void OnAnimeStart() override;
  void OnAnimeEnd() override;
  void UpdateScreen();
};

}  // namespace quindle
