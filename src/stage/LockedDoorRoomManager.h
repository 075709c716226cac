#pragma once

#include "navigation/AnimeParameter.h"
#include "platform/Node.h"
#include "platform/Ref.h"
#include "platform/scene/SceneType.h"
#include "stage/LeadOnDoorRoomManager.h"

namespace quindle {

// A door that leads on once something done in another view unlocked it: while it is locked the
// room offers the zoom towards that view instead of the open button, and while it opens all its
// inputs are hidden. The doors of this kind share their fields and their order, and differ in
// what unlocks them and in how the room looks.
class LockedDoorRoomManager : public LeadOnDoorRoomManager {
 public:
  // The zoom offered while the door is locked, towards the view where it gets unlocked.
  Ref<Node> zoomButton;
  AnimeParameter animeParam;
  // The room's hot spots, shown always and hidden while the door opens.
  Ref<Node> inputUI;

  // Also the inputs, and the zoom while the door is locked.
  void UpdateScreen() override;
  void OnAnimeStart() override;

 protected:
  const AnimeParameter& Opening() const override { return animeParam; }

  // The shared fields in their authored order, after the door's own first fields.
  template <class T>
  static void ReflectDoorFields(SceneType<T>& t) {
    t.Field("zoomButton", &T::zoomButton);
    t.Field("openButton", &T::openButton);
    t.Field("animeParam", &T::animeParam);
    t.Field("inputUI", &T::inputUI);
    t.Field("destinationRoom", &T::destinationRoom);
  }
};

}  // namespace quindle
