#pragma once

#include "rooms/BaseRoomManager.h"
#include "rooms/UseParameter.h"

namespace quindle {

template <class T>
class SceneType;

// A room where the selected item is used on a hot spot (a key in a lock). Before the use it shows
// the before picture and the hot spot; once the use is recorded, the after picture and the inputs
// that go with it. A wrong or missing selection does nothing at all.
class UseRoomManager : public BaseRoomManager {
 public:
  static void Reflect(SceneType<UseRoomManager>& t);

  UseParameter useParam;

 protected:
  void OnShown() override;
  void OnHidden() override;

 public:
  // Subscribed to the use hot spot while the room is shown.
  virtual void UseItem(EventButton& eventButton);
  // Redraws from the saved progress.
  virtual void UpdateScreen();

  void OnAnimeStart() override;
  void OnAnimeEnd() override;
};

}  // namespace quindle
