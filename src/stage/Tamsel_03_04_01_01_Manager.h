#pragma once

#include "navigation/AnimeParameter.h"
#include "platform/Picture.h"
#include "stage/LeadOnDoorRoomManager.h"

namespace quindle {

template <class T>
class SceneType;

// Room03_04_01_01, the opening mechanism by the cage: the way on is offered once the crystal ball
// was used elsewhere and until the basement wall puzzle is solved. It hides its open button while
// it opens.
class Tamsel_03_04_01_01_Manager : public LeadOnDoorRoomManager {
 public:
  static void Reflect(SceneType<Tamsel_03_04_01_01_Manager>& t);

  // The only look of this view.
  PictureHandle defaultSprite = nullptr;
  AnimeParameter animeOpen;

 protected:
  const AnimeParameter& Opening() const override { return animeOpen; }
  PictureHandle DoorLook() override;
  bool IsUnlocked() override;
};

}  // namespace quindle
