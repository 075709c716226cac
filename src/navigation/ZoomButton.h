#pragma once

#include "navigation/Room.h"
#include "platform/Ref.h"
#include "platform/Script.h"

namespace quindle {

template <class T>
class SceneType;

// A hot spot that leads into another room, usually a close-up of part of the current one.
class ZoomButton : public Script {
 public:
  static void Reflect(SceneType<ZoomButton>& t);

  Ref<Room> destinationRoom;

  // Bound to the hot spot's button.
  void OnClicked();
};

}  // namespace quindle
