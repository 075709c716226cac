#pragma once

#include "navigation/AnimeParameter.h"
#include "navigation/Room.h"
#include "platform/Picture.h"
#include "platform/Ref.h"
#include "rooms/BaseRoomManager.h"
#include "rooms/EventButton.h"

namespace quindle {

template <class T>
class SceneType;

// A room whose hot spot plays an animation and then moves the player to another room. It keeps
// no record of the move: every showing offers the hot spot again.
class MoveAfterAnimeRoomManager : public BaseRoomManager {
 public:
  static void Reflect(SceneType<MoveAfterAnimeRoomManager>& t);

  PictureHandle defaultImage = nullptr;
  Ref<EventButton> moveButton;
  Ref<Room> destinationRoom;
  AnimeParameter animeParam;

  // Subscribed to the hot spot while the room is shown.
  virtual void Move(EventButton& eventButton);

  void OnAnimeStart() override;
  void OnAnimeEnd() override;
  void UpdateScreen();

 protected:
  void OnShown() override;
  void OnHidden() override;
};

}  // namespace quindle
