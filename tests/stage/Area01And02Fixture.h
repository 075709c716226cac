#pragma once

#include <string>

#include "platform/Node.h"
#include "rooms/RoomSceneFixture.h"

namespace quindle::testing {

// The stage's own rooms of areas 01 and 02, authored as the stage's scene writes them, with a
// plain room to leave to, the rooms the moves lead to, and the clear dialog. Every room starts
// hidden; nothing is entered.
//
//   Room01_01              the cat: a 16-frame opening hiding the UI, a 2-frame ending, hot
//                          spot Inputs/Cat (sound "meow"), the clear dialog /ClearDialog
//   Room02_01_01_01        a shelf lit by LogicFlag041, jar Item010 to take, third look once
//                          Item011 is Used
//   Room02_01_01_02_01     pliers Item002 on Wire, then the key Item003 on Lock, which animates
//                          hiding the UI and moves to /Hall
//   Room02_01_01_03        the bee (three frames hiding the UI), afterUI Colours
//   Room02_03_01_01        the broom Item001 on Key gives Item003 and stays; a failed attempt of
//                          two frames hiding the UI
//   Room02_03_01_02_01_01  talk (LogicFlag042), give the candy Item009, follow to /Island
//   Room02_03_01_02_01_02  on Pond: Item005 gives Item006 (LogicFlag043), Item007 gives Item008
//                          (LogicFlag044); both uses name Pond
class Area01And02Fixture : public RoomSceneFixture {
 protected:
  Area01And02Fixture() { Load(); }

  // A new scene on a fresh record with the rooms loaded again, for the next case of a table.
  void Fresh() {
    // Emptied first: the rebuilt bar knows only the fixture's own items until Load.
    Data().ResetData();
    StartOver();
    Load();
  }
  Node& At(const std::string& path) { return *RoomsNode().Find(path); }
  template <class T>
  T& ScriptAt(const std::string& path) {
    return *At(path).Get<T>();
  }
  void Visit(const std::string& room) { Enter(*At(room).Get<Room>()); }
  void TapAt(const std::string& path) { Tap(At(path)); }
  PictureHandle PictureOf(const std::string& room) { return RoomPicture(*At(room).Get<Room>()); }
  // Adds the rooms to the scene; after a Restart they must be loaded again.
  void Load();
};

}  // namespace quindle::testing
