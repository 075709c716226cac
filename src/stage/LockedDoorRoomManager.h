#pragma once

#include "navigation/AnimeParameter.h"
#include "platform/Node.h"
#include "platform/Ref.h"
#include "stage/LeadOnDoorRoomManager.h"

namespace quindle {

template <class T>
class SceneType;

// A door that leads on once something done in another view unlocked it: while it is locked the
// room offers the zoom towards that view instead of the open button, and while it opens all its
// inputs are hidden. The doors of this kind share their fields, and differ in what unlocks them
// and in how the room looks.
class LockedDoorRoomManager : public LeadOnDoorRoomManager {
 public:
  static void Reflect(SceneType<LockedDoorRoomManager>& t);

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
};

}  // namespace quindle
