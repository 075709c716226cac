#pragma once

#include "navigation/Room.h"
#include "platform/Ref.h"
#include "rooms/BaseRoomManager.h"
#include "rooms/EventButton.h"
#include "rooms/UseParameter.h"

namespace quindle {

template <class T>
class SceneType;

// A close-up where two items are used in turn: the first changes the look at once, the second
// animates and then takes the player on.
class Tamsel_02_01_01_02_01_Manager : public BaseRoomManager {
 public:
  static void Reflect(SceneType<Tamsel_02_01_01_02_01_Manager>& t);

  UseParameter useParam1;
  UseParameter useParam2;
  Ref<Room> destinationRoom;

 protected:
  void OnShown() override;
  void OnHidden() override;

 public:
  void OnAnimeStart() override;
  void OnAnimeEnd() override;
  // Subscribed to the first use's hot spot while the room is shown.
  virtual void UseItem1(EventButton& eventButton);
  // Subscribed to the second use's hot spot while the room is shown.
  virtual void UseItem2(EventButton& eventButton);
  // Redraws from the saved progress.
  virtual void UpdateScreen();
};

}  // namespace quindle
