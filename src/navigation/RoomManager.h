#pragma once

#include <optional>
#include <string>

#include "navigation/ArrowButton.h"
#include "navigation/HintButton.h"
#include "navigation/Room.h"
#include "platform/Ref.h"
#include "state/SceneSingleton.h"

namespace quindle {

template <class T>
class SceneType;

// Keeps the current room, performs every move between rooms, remembers the room last left, and
// switches the arrows and the hint button between usable and unusable.
class RoomManager : public SceneSingleton<RoomManager> {
 public:
  static void Reflect(SceneType<RoomManager>& t);

  Ref<ArrowButton> leftArrowButton;
  Ref<ArrowButton> downArrowButton;
  Ref<ArrowButton> rightArrowButton;
  Ref<HintButton> hintButton;
  Ref<Room> initRoom;
  // The room whose node is shown; missing while the title screen is up.
  Ref<Room> currentRoom;
  // The node name of the room most recently left; none until the first move away from a room.
  std::optional<std::string> previousRoom;

  // Hides the current room, remembers it as the previous one and shows `directionRoom`, then
  // shows exactly the arrows that lead somewhere. Throws std::invalid_argument, changing
  // nothing, when `directionRoom` is missing.
  void MoveRoom(const Ref<Room>& directionRoom);
  // Moves to the current room's neighbour in `direction`, if it has one.
  void ChangeDirection(ArrowButton::Directions direction);
  void InitRoom();
  void EnableUIButton();
  void DisableUIButton();
  const std::optional<std::string>& GetPreviousRoom() const { return previousRoom; }
  // Leaves the rooms for the title screen; the previous room is kept.
  void MoveTitle();

 protected:
  void OnCreated() override;

 private:
  void SetUIButtonsEnabled(bool enabled);
  void ShowArrows();
  // Tells the engine which rooms may be shown next: those the current one leads to (its
  // neighbours, zoom spots and scripts), or at the title screen the room the game opens on.
  void ExpectNextRooms();
};

}  // namespace quindle
