#pragma once

#include <vector>

#include "navigation/AnimeParameter.h"
#include "navigation/Room.h"
#include "platform/Picture.h"
#include "platform/Ref.h"
#include "rooms/EventButton.h"
#include "rooms/RoomScriptBase.h"

namespace quindle {

template <class T>
class SceneType;

// A room whose hot spot plays an animation and then moves the player to another room. It keeps
// no record of the move: every showing offers the hot spot again.
class MoveAfterAnimeRoomManager : public RoomScriptBase {
 public:
  static void Reflect(SceneType<MoveAfterAnimeRoomManager>& t);

  PictureHandle defaultImage = nullptr;
  Ref<EventButton> moveButton;
  Ref<Room> destinationRoom;
  AnimeParameter animeParam;

  virtual void Move(EventButton& eventButton);
  void OnAnimeEnd() override;
  void UpdateScreen() override;

 protected:
  std::vector<HotSpot> HotSpots() override;
};

}  // namespace quindle
