#pragma once

#include "rooms/BaseRoomManager.h"
#include "rooms/GetParameter.h"
#include "rooms/UseParameter.h"

namespace quindle {

template <class T>
class SceneType;

// What the two rooms with both a pick-up and a use share: both hot spots subscribed while the
// room is shown, each doing what a plain pick-up or use room does, both hidden while either
// animation plays, and a redraw at its end. The kinds differ only in how they choose their look.
class GetAndUseRoomManager : public BaseRoomManager {
 public:
  static void Reflect(SceneType<GetAndUseRoomManager>& t);

  GetParameter getParam;
  UseParameter useParam;

 protected:
  void OnShown() override;
  void OnHidden() override;

 public:
  // Subscribed to the pick-up and the use hot spot while the room is shown.
  virtual void GetItem(EventButton& eventButton);
  virtual void UseItem(EventButton& eventButton);
  // Redraws from the saved progress.
  virtual void UpdateScreen() = 0;

  void OnAnimeStart() override;
  void OnAnimeEnd() override;
};

}  // namespace quindle
