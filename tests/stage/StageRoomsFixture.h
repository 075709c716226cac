#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/Node.h"
#include "rooms/RoomSceneFixture.h"
#include "stage/StageProgress.h"
#include "state/ItemStatus.h"
#include "state/ItemTypes.h"
#include "state/LogicFlags.h"

namespace quindle::testing {

// The ids the rooms below choose where the stage leaves the choice to the scene.
namespace scene {
// Picked up in front of the cage; the basement's overview changes with it too.
inline constexpr ItemTypes CageItem = ItemTypes::Item007;
inline constexpr ItemTypes Shovel = ItemTypes::Item015;
// Dug up under the tree and the grass, and laid on the island box's plates.
inline constexpr ItemTypes PanelA = ItemTypes::Item020;
inline constexpr ItemTypes PanelB = ItemTypes::Item021;
// What the tree's and the grass's digs hand over besides.
inline constexpr ItemTypes TreeFollowUp = ItemTypes::Item040;
inline constexpr ItemTypes GrassFollowUp = ItemTypes::Item041;
inline constexpr LogicFlags BoxSolved = LogicFlags::LogicFlag030;
inline constexpr LogicFlags BoxFirstPlate = LogicFlags::LogicFlag031;
}  // namespace scene

// One row of a room's look table: drawn from `progress`, the room shows `picture` and, of the
// nodes the table names, just `shown`.
struct LookCase {
  const char* what;
  Progress progress;
  const char* picture;
  Names shown = {};
};

// The basement, the den's desk and book, the bear, the island box and both dig spots, authored
// as the stage's scene writes them (see StageRoomsFixture.cpp), with a plain "Hall" to leave to.
// The item bar has a picture for every item id up to Item050.
class StageRoomsFixture : public RoomSceneFixture {
 public:
  StageRoomsFixture();

  // A fresh record and a new scene with the stage's rooms, for the next case of a table.
  void NewGame();

  Node& At(const std::string& path) { return *RoomsNode().Find(path); }
  template <class T>
  T& Script(const std::string& room) {
    return *At(room).Get<T>();
  }
  void Visit(const std::string& room) { Enter(*At(room).Get<Room>()); }
  // Leaves the room shown for the hall and comes back, as the arrows would.
  void LeaveAndReturn(const std::string& room);
  std::string PictureOf(const std::string& room);
  // Writes the progress straight into the record.
  void Apply(const Progress& progress);
  // Which of the named nodes are shown, in the order given.
  Names ShownOf(const std::string& room, const Names& nodes);
  // Each case in a new game: its progress applied, then the room entered.
  void ExpectLooks(const std::string& room, const Names& nodes, const std::vector<LookCase>& cases);

 private:
  void AddStageRooms();
};

}  // namespace quindle::testing
