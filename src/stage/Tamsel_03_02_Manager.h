#pragma once

#include "navigation/AnimeParameter.h"
#include "platform/Picture.h"
#include "stage/LeadOnDoorRoomManager.h"

namespace quindle {

template <class T>
class SceneType;

// Room03_02: a door that is always offered; it hides its open button while it opens.
class Tamsel_03_02_Manager : public LeadOnDoorRoomManager {
 public:
  static void Reflect(SceneType<Tamsel_03_02_Manager>& t);

  PictureHandle defaultSprite = nullptr;
  AnimeParameter openAnime;

 protected:
  const AnimeParameter& Opening() const override { return openAnime; }
  PictureHandle DoorLook() override;
  bool IsUnlocked() override;
};

}  // namespace quindle
