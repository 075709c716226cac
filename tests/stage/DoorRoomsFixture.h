#pragma once

#include <cstddef>
#include <string>

#include "platform/Node.h"
#include "rooms/RoomSceneFixture.h"
#include "stage/StageProgress.h"
#include "state/LogicFlags.h"

namespace quindle::testing {

// The ids the door rooms below choose where the stage leaves the choice to the scene.
namespace doors {
// The puzzle flag that unlocks Room03_01_01.
inline constexpr LogicFlags DenDoorFlag = LogicFlags::LogicFlag046;
// Set by the kitchen key's use on Room03_03_01's lock; it unlocks Room03_03.
inline constexpr LogicFlags KitchenDoorUsed = LogicFlags::LogicFlag045;
// Clear once the space behind Room03_01_02's door is cleaned.
inline constexpr LogicFlags Swept = LogicFlags::LogicFlag047;
}  // namespace doors

// The stage's door rooms, authored as the stage's scene writes them, with the rooms they lead to
// and a plain "Hall" to leave to. Every room starts hidden.
//
//   Room02_01_01_02    the house door: pliers Item002 then key Item003 (both used in its
//                      close-up) unlock it; Inputs/Zoom, Inputs/Door ("creak"), two frames
//                      hiding the UI, on to /Room02_02
//   Room03_01_01       unlocked by DenDoorFlag; Inputs/Zoom, Inputs/Door ("squeak"), on to
//                      /Room03_01_01_01
//   Room03_02          always open; Door ("thud"), three frames of 0.25 s, on to /Room03_02_01
//   Room03_03          unlocked by the kitchen key Item004 used on Room03_03_01's Lock
//                      (KitchenDoorUsed); Inputs/Zoom, Inputs/Door ("clack"), on to /Room03_03_02
//   Room03_03_01       the kitchen door's lock, a use room ("turn")
//   Room03_04_01_01    the mechanism: Door ("grind"), on to /Room03_04_01_03
//   Room03_01_02       opened in place: Door ("knock"), Zoom; swept look by Swept
//   Room03_03_01_01_02 the cupboard: KeyArea, Drawer, Door ("latch")
//   Room05_03_01       opened in place: Door ("pop"), Zoom
class DoorRoomsFixture : public RoomSceneFixture {
 protected:
  DoorRoomsFixture() { Load(); }

  // A fresh record and a new scene with the rooms loaded again, for the next case of a table.
  void NewGame();
  Node& At(const std::string& path) { return *RoomsNode().Find(path); }
  template <class T>
  T& ScriptAt(const std::string& room) {
    return *At(room).Get<T>();
  }
  void Visit(const std::string& room) { Enter(*At(room).Get<Room>()); }
  // Enters a plain room of this exact name first, then `room`.
  void ArriveFrom(const std::string& previous, const std::string& room);
  void TapAt(const std::string& path) { Tap(At(path)); }
  std::string PictureOf(const std::string& room) { return PictureName(At(room)); }
  void Apply(const Progress& progress) { ApplyProgress(progress); }
  Names ShownOf(const std::string& room, const Names& nodes) { return ShownBelow(At(room), nodes); }
  std::size_t Animations(const std::string& room);

 private:
  void Load();
  Node* cameFrom_ = nullptr;
};

}  // namespace quindle::testing
