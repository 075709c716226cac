#pragma once

#include "navigation/AnimeParameter.h"
#include "navigation/Room.h"
#include "platform/Picture.h"
#include "platform/Ref.h"
#include "rooms/BaseRoomManager.h"
#include "rooms/EventButton.h"

namespace quindle {

// A door that opens with an animation and leads on to another room. Its open button is offered
// while the door is unlocked and hidden while it opens, so that it cannot be opened twice; the
// end of the opening moves the player to the destination, and the view, being left, is not
// redrawn.
//
// Each door declares these fields among its own, in its own order, and says which animation
// opens it, how the room looks and when it is unlocked.
class LeadOnDoorRoomManager : public BaseRoomManager {
 public:
  // Opens the door.
  Ref<EventButton> openButton;
  // Where the player goes when the door has opened.
  Ref<Room> destinationRoom;

  // Subscribed to the open button while the room is shown. It tests nothing: the button is
  // offered only while the door is unlocked.
  virtual void Open(EventButton& eventButton);
  // The room's look, and the open button while the door is unlocked.
  virtual void UpdateScreen();

  void OnAnimeStart() override;
  void OnAnimeEnd() override;

 protected:
  virtual const AnimeParameter& Opening() const = 0;
  virtual PictureHandle DoorLook() = 0;
  virtual bool IsUnlocked() = 0;

  void OnShown() override;
  void OnHidden() override;

 private:
  EventButton::ClickHandler OpenHandler();
};

}  // namespace quindle
