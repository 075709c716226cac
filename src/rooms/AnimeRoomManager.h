#pragma once

#include "navigation/AnimeParameter.h"
#include "platform/Node.h"
#include "platform/Picture.h"
#include "platform/Ref.h"
#include "rooms/RoomScriptBase.h"
#include "state/LogicFlags.h"

namespace quindle {

template <class T>
class SceneType;

// A room that plays its animation by itself each time it is shown, until an end flag set
// elsewhere is Clear; its inputs are hidden while the animation plays.
class AnimeRoomManager : public RoomScriptBase {
 public:
  static void Reflect(SceneType<AnimeRoomManager>& t);

  PictureHandle defaultSprite = nullptr;
  AnimeParameter animeParam;
  Ref<Node> inputUI;
  LogicFlags endFlag = LogicFlags::LogicFlag001;

  void OnAnimeStart() override;
  void UpdateScreen() override;

 protected:
  // The animation, or the still look once the end flag is Clear.
  void OnRoomShown() override;
};

}  // namespace quindle
