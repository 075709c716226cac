#pragma once

#include "rooms/BaseRoomManager.h"
#include "rooms/GetParameter.h"

namespace quindle {

template <class T>
class SceneType;

// A room where an item is picked up from a hot spot. The hot spot is offered until the item has
// ever been picked up; after that the room shows its picked-up look, also once the item has been
// used up elsewhere.
class GetRoomManager : public BaseRoomManager {
 public:
  static void Reflect(SceneType<GetRoomManager>& t);

  GetParameter getParam;

 protected:
  void OnShown() override;
  void OnHidden() override;

 public:
  // Subscribed to the pick-up hot spot while the room is shown.
  virtual void GetItem(EventButton& eventButton);
  // Redraws from the saved progress.
  virtual void UpdateScreen();

  void OnAnimeStart() override;
  void OnAnimeEnd() override;
};

}  // namespace quindle
