#pragma once

#include <vector>

#include "navigation/AnimeParameter.h"
#include "navigation/Room.h"
#include "platform/Node.h"
#include "platform/Ref.h"
#include "rooms/EventButton.h"
#include "rooms/UseRoomManager.h"
#include "state/LogicFlags.h"

namespace quindle {

template <class T>
class SceneType;

// A character who is first talked to, then given an item, then followed: before the talk only
// the talk is offered; after it the balloon and the use; once the item is given only the move,
// whose travel animation ends in the destination.
class Tamsel_02_03_01_02_01_01_Manager : public UseRoomManager {
 public:
  static void Reflect(SceneType<Tamsel_02_03_01_02_01_01_Manager>& t);

  Ref<Node> inputUI;
  // Shown after the talk until the item is given.
  Ref<Node> balloon;
  Ref<EventButton> talkButton;
  // Saved as Clear by the talk.
  LogicFlags talkLogic = LogicFlags::LogicFlag001;
  AnimeParameter talkAnimeParam;
  Ref<EventButton> moveButton;
  AnimeParameter moveAnimeParam;
  Ref<Room> destinationRoom;
  // Set by Move, cleared by Talk: whether the animation that ends is the travel.
  bool isMove = false;

  void OnAnimeStart() override;
  void OnAnimeEnd() override;
  void UpdateScreen() override;
  virtual void Talk(EventButton& eventButton);
  virtual void Move(EventButton& eventButton);

 protected:
  // The use's hot spot, then the talk and the move.
  std::vector<HotSpot> HotSpots() override;
};

}  // namespace quindle
