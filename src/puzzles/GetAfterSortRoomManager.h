#pragma once

#include <vector>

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

  // The pick-up once the puzzle is solved. Plays no click sound.
  virtual void GetItem(EventButton& eventButton);

  void UpdateScreen() override;
  void OnAnimeStart() override;

 protected:
  // The pick-up hot spot, then the plates.
  std::vector<HotSpot> HotSpots() override;
};

}  // namespace quindle
