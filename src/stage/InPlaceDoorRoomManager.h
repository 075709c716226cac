#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/Ref.h"
#include "rooms/EventButton.h"
#include "rooms/RoomScriptBase.h"

namespace quindle {

template <class T>
class SceneType;

// A door opened in place: a tap draws it open at once, with no animation and nothing saved.
// Whether it is drawn open is worked out afresh each time the room is shown: coming back from
// the space behind it keeps it open, arriving from anywhere else shows it closed.
//
// Each door keeps its open state in a field of its own name, and says when it is drawn open on
// arrival and how it looks.
class InPlaceDoorRoomManager : public RoomScriptBase {
 public:
  static void Reflect(SceneType<InPlaceDoorRoomManager>& t);

  // Opens the door; each door says when it is offered.
  Ref<EventButton> openButton;

  // Click sound, drawn open, redrawn.
  virtual void Open(EventButton& eventButton);

 protected:
  // Whether the door is drawn open as the room is shown.
  virtual bool OpenOnArrival() = 0;
  virtual void SetDrawnOpen(bool open) = 0;

  // Whether the room left last bears one of these names, compared exactly.
  static bool CameBackFrom(std::initializer_list<std::string_view> rooms);

  std::vector<HotSpot> HotSpots() override;
  void OnRoomShown() override;
};

}  // namespace quindle
