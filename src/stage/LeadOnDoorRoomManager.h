#pragma once

#include <vector>

#include "navigation/AnimeParameter.h"
#include "navigation/Room.h"
#include "platform/Picture.h"
#include "platform/Ref.h"
#include "rooms/EventButton.h"
#include "rooms/RoomScriptBase.h"

namespace quindle {

template <class T>
class SceneType;

// A door that opens with an animation and leads on to another room. Its open button is offered
// while the door is unlocked and hidden while it opens, so that it cannot be opened twice; the
// end of the opening moves the player to the destination, and the view, being left, is not
// redrawn.
//
// Each door says which animation opens it, how the room looks and when it is unlocked.
class LeadOnDoorRoomManager : public RoomScriptBase {
 public:
  static void Reflect(SceneType<LeadOnDoorRoomManager>& t);

  // Opens the door.
  Ref<EventButton> openButton;
  // Where the player goes when the door has opened.
  Ref<Room> destinationRoom;

  // It tests nothing: the button is offered only while the door is unlocked.
  virtual void Open(EventButton& eventButton);
  // The room's look, and the open button while the door is unlocked.
  void UpdateScreen() override;
  void OnAnimeEnd() override;

 protected:
  virtual const AnimeParameter& Opening() const = 0;
  virtual PictureHandle DoorLook() = 0;
  virtual bool IsUnlocked() = 0;

  std::vector<HotSpot> HotSpots() override;
};

}  // namespace quindle
