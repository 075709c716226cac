/*
 * Builds the door rooms from their yaml scene, rebuilds them between table cases and arranges an
 * arrival from a room of a chosen name. The constructor runs Load once; NewGame empties the
 * record, starts over and runs Load again, which also renews the cameFrom_ node that ArriveFrom
 * builds under.
 */
#include "stage/DoorRoomsFixture.h"

#include "platform/ImageView.h"
#include "rooms/BaseRoomManager.h"

namespace quindle::testing {

namespace {

const char* const kDoorRooms = "stage/door-rooms.yaml";

const std::vector<std::string> kPictures = {
    "house-wired.svg",     "house-cut.svg",       "house-unlocked.svg",
    "house-open1.svg",     "house-open2.svg",     "den-door.svg",
    "den-door-never.svg",  "den-open1.svg",       "den-open2.svg",
    "hall-door.svg",       "hall-open1.svg",      "hall-open2.svg",
    "hall-open3.svg",      "kitchen-door.svg",    "kitchen-door-never.svg",
    "kitchen-open1.svg",   "kitchen-open2.svg",   "lock.svg",
    "lock-open.svg",       "lock-turn.svg",       "mechanism.svg",
    "mechanism-turn1.svg", "mechanism-turn2.svg", "closet-shut.svg",
    "closet-dusty.svg",    "closet-clean.svg",    "cupboard-shut.svg",
    "cupboard-full.svg",   "cupboard-empty.svg",  "chest-shut.svg",
    "chest-open.svg"};

const std::vector<std::string> kSounds = {"creak", "squeak", "thud",  "clack", "turn",
                                          "grind", "knock",  "latch", "pop"};

}  // namespace

void DoorRoomsFixture::Load() {
  AddAuthoredRooms(kDoorRooms, kPictures, kSounds);
  // Set on every Load, because the node belongs to the current scene and StartOver begins a new
  // one.
  cameFrom_ = &AddNode(RoomsNode(), "CameFrom");
}

void DoorRoomsFixture::NewGame() {
  // Emptied first: the rebuilt bar knows only the fixture's own item pictures.
  Data().ResetData();
  StartOver();
  Load();
}

void DoorRoomsFixture::ArriveFrom(const std::string& previous, const std::string& room) {
  // Kept apart from the door rooms, as the name may be a door room's own.
  Node& node = AddNode(*cameFrom_, previous);
  node.SetActive(false);
  node.Add<Room>();
  node.Add<ImageView>();
  // Entering it makes it the room left last when the door room is visited next. At("Room05_03_01")
  // still finds the door, as the namesake sits at CameFrom/Room05_03_01.
  Enter(*node.Get<Room>());
  Visit(room);
}

std::size_t DoorRoomsFixture::Animations(const std::string& room) {
  // The room must exist and carry a BaseRoomManager, since both lookups are dereferenced.
  return engine.Sequences().RunningCount(*At(room).Get<BaseRoomManager>());
}

}  // namespace quindle::testing
