/*
 * Moves the player between rooms by hiding one room's node and showing another's, with currentRoom
 * as the state that the arrows and the list of expected rooms are derived from. Arrow clicks
 * arrive through ChangeDirection, which looks up the neighbour and calls MoveRoom. InitRoom enters
 * the first room, and MoveTitle clears currentRoom. An arrow's presence and its usability are
 * separate: moves set the first, the enable and disable calls the second.
 */
#include "navigation/RoomManager.h"

#include <algorithm>
#include <stdexcept>

#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/scene/TypeRegistrar.h"

namespace quindle {

namespace {

// `side` picks the neighbour getter, so one test serves all three arrows; without a current room
// the arrow is hidden.
void ShowArrowFor(const Ref<ArrowButton>& arrow, const Room* room,
                  const Ref<Room>& (Room::*side)() const) {
  arrow->GetNode().SetActive(room != nullptr && (room->*side)().Alive());
}

// The rooms the scene file names on `node` and below (its neighbours, where its zoom spots
// and its scripts lead).
void AddNamedRooms(const Node& node, std::vector<Ref<Node>>& rooms) {
  for (const Ref<Node>& named : node.NamedNodes()) {
    const Node* target = named.TryGet();
    // Keeps only nodes that carry a Room, each once: a room that is both the left and the right
    // neighbour is listed a single time. The search descends into children but not into the rooms
    // found, so rooms that name each other cause no endless loop.
    if (target != nullptr && target->Get<Room>() != nullptr &&
        std::find(rooms.begin(), rooms.end(), target) == rooms.end()) {
      rooms.push_back(named);
    }
  }
  for (std::size_t i = 0; i < node.ChildCount(); ++i) {
    AddNamedRooms(node.ChildAt(i), rooms);
  }
}

}  // namespace

void RoomManager::OnCreated() {
  dontDestroyObject = false;
  SceneSingleton::OnCreated();
}

void RoomManager::MoveRoom(const Ref<Room>& directionRoom) {
  // Checked before anything is hidden, so a failed move leaves the current room on screen.
  if (!directionRoom) {
    throw std::invalid_argument("RoomManager::MoveRoom: the destination room is missing");
  }
  if (Room* leaving = currentRoom.TryGet()) {
    Node& node = leaving->GetNode();
    node.SetActive(false);
    // Set before the new room is shown, so that its shown hook can already ask where the player
    // came from.
    previousRoom = node.Name();
  }
  // Assigned before the node is shown: a shown hook that calls MoveRoom again must find this room
  // as the one to leave.
  currentRoom = directionRoom;
  currentRoom->GetNode().SetActive(true);
  ShowArrows();
  ExpectNextRooms();
}

void RoomManager::ExpectNextRooms() {
  std::vector<Ref<Node>> rooms;
  if (const Room* room = currentRoom.TryGet()) {
    // The room itself first: the frames of its animations and its other states show next.
    rooms.emplace_back(room->GetNode());
    AddNamedRooms(room->GetNode(), rooms);
  } else if (const Room* first = initRoom.TryGet()) {
    // No current room means the title screen, so only the opening room is expected; if that is
    // missing too, the list stays empty.
    rooms.emplace_back(first->GetNode());
  }
  GetEngine().Next().Expect("rooms", std::move(rooms));
}

void RoomManager::ShowArrows() {
  // Read again: a room may have moved on inside its own shown hook.
  const Room* room = currentRoom.TryGet();
  ShowArrowFor(leftArrowButton, room, &Room::LeftRoom);
  ShowArrowFor(downArrowButton, room, &Room::DownRoom);
  ShowArrowFor(rightArrowButton, room, &Room::RightRoom);
}

void RoomManager::ChangeDirection(ArrowButton::Directions direction) {
  // Needs a current room, so it is meant for use between InitRoom and MoveTitle.
  const Room& room = currentRoom.Get();
  Ref<Room> neighbour;
  switch (direction) {
    case ArrowButton::Directions::Down:
      neighbour = room.DownRoom();
      break;
    case ArrowButton::Directions::Right:
      neighbour = room.RightRoom();
      break;
    case ArrowButton::Directions::Left:
      neighbour = room.LeftRoom();
      break;
  }
  if (neighbour) {
    MoveRoom(neighbour);
  }
}

void RoomManager::InitRoom() {
  // A missing initRoom throws here, before the buttons are enabled.
  MoveRoom(initRoom);
  EnableUIButton();
}

void RoomManager::EnableUIButton() {
  SetUIButtonsEnabled(true);
}

void RoomManager::DisableUIButton() {
  SetUIButtonsEnabled(false);
}

void RoomManager::SetUIButtonsEnabled(bool enabled) {
  leftArrowButton->SetEnabled(enabled);
  downArrowButton->SetEnabled(enabled);
  rightArrowButton->SetEnabled(enabled);
  hintButton->SetEnabled(enabled);
}

void RoomManager::MoveTitle() {
  if (Room* room = currentRoom.TryGet()) {
    room->GetNode().SetActive(false);
    // Clearing this makes the next MoveRoom skip its leaving step. After a move from A to B and
    // then to the title, entering the first room still finds A as the previous room.
    currentRoom = nullptr;
  }
  // Comes after the clearing, so that the opening room is expected instead of the neighbours of
  // the room just left.
  ExpectNextRooms();
}

void RoomManager::Reflect(SceneType<RoomManager>& t) {
  t.Field("leftArrowButton", &RoomManager::leftArrowButton);
  t.Field("downArrowButton", &RoomManager::downArrowButton);
  t.Field("rightArrowButton", &RoomManager::rightArrowButton);
  t.Field("hintButton", &RoomManager::hintButton);
  t.Field("initRoom", &RoomManager::initRoom);
}

QUINDLE_SCRIPT(RoomManager, Script);

}  // namespace quindle
