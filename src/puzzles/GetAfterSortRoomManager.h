#pragma once

#include "puzzles/SortRoomManager.h"
#include "rooms/GetParameter.h"

namespace quindle {

template <class T>
class SceneType;

// A sort puzzle whose solving uncovers a pick-up: once solved, the plates are hidden and the
// room shows the pick-up's looks instead.
class GetAfterSortRoomManager : public SortRoomManager {
 public:
  static void Reflect(SceneType<GetAfterSortRoomManager>& t);

  GetParameter getParam;

 protected:
  void OnShown() override;
  void OnHidden() override;

 public:
  // Subscribed to the pick-up hot spot while the room is shown. Plays no click sound.
  virtual void GetItem(EventButton& eventButton);

  void UpdateScreen() override;
  void OnAnimeStart() override;
};

}  // namespace quindle
