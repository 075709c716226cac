#pragma once

#include <vector>

#include "platform/Ref.h"
#include "puzzles/LogicCheckBaseButton.h"
#include "rooms/RoomScriptBase.h"

namespace quindle {

template <class T>
class SceneType;

// Base of the dial-puzzle rooms. While shown it listens to its check button's right answers; when
// shown it resets the dials (once per entry into the game screen) and draws itself.
class LogicBaseRoomManager : public RoomScriptBase {
 public:
  static void Reflect(SceneType<LogicBaseRoomManager>& t);

  Ref<LogicCheckBaseButton> logicCheckButton;

  // Called on a right answer while the room is shown.
  virtual void Correct() = 0;

 protected:
  std::vector<HotSpot> HotSpots() override;
  void OnRoomShown() override;
};

}  // namespace quindle
