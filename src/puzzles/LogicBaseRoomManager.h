#pragma once

#include "platform/Ref.h"
#include "puzzles/LogicCheckBaseButton.h"
#include "rooms/BaseRoomManager.h"

namespace quindle {

template <class T>
class SceneType;

// Base of the dial-puzzle rooms. When shown it resets the dials (once per entry into the game
// screen), listens to its check button's right answers, and draws itself.
class LogicBaseRoomManager : public BaseRoomManager {
 public:
  static void Reflect(SceneType<LogicBaseRoomManager>& t);

  Ref<LogicCheckBaseButton> logicCheckButton;

 protected:
  void OnShown() override;
  void OnHidden() override;

 public:
  // Called on a right answer while the room is shown.
  virtual void Correct() = 0;
  virtual void UpdateScreen() = 0;
};

}  // namespace quindle
