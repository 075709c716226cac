#pragma once

#include "puzzles/SortRoomManager.h"
#include "state/ItemTypes.h"

namespace quindle {

template <class T>
class SceneType;

// Room05_03: a sort puzzle that hands over an item when it is solved. The item is in the bar
// before the solving animation starts, and it is given only on the tap that completes the
// arrangement.
class Tamsel_05_03_Manager : public SortRoomManager {
 public:
  static void Reflect(SceneType<Tamsel_05_03_Manager>& t);

  // The item given when the puzzle is solved.
  ItemTypes gotItemType = ItemTypes::Item001;

  void Correct() override;
};

}  // namespace quindle
