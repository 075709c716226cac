#pragma once

#include "rooms/FlagParameter.h"
#include "rooms/GetRoomManager.h"

namespace quindle {

template <class T>
class SceneType;

// A pick-up room whose item is offered only once a flag is Clear; before that it shows the
// flag's before look.
class GetAfterFlagRoomManager : public GetRoomManager {
 public:
  static void Reflect(SceneType<GetAfterFlagRoomManager>& t);

  FlagParameter flagParam;

  void UpdateScreen() override;
};

}  // namespace quindle
