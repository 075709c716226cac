#pragma once

#include <vector>

#include "platform/Picture.h"
#include "rooms/GetParameter.h"
#include "rooms/RoomScriptBase.h"

namespace quindle {

template <class T>
class SceneType;

// Room03_04_01_02, the three capsules in the cage. The capsules never disappear: each can be
// taken whenever its candy has never been got or was set back to None by the flask, so a candy
// spent on the flask can be taken again. A capsule whose candy is carried or used does nothing.
class Tamsel_03_04_01_02_Manager : public RoomScriptBase {
 public:
  static void Reflect(SceneType<Tamsel_03_04_01_02_Manager>& t);

  PictureHandle defaultSprite = nullptr;
  // The capsules: hot spot (must be set), candy and animation of each.
  GetParameter GetCapsule1Param;
  GetParameter GetCapsule2Param;
  GetParameter GetCapsule3Param;

  virtual void GetCapsule1(EventButton& eventButton);
  virtual void GetCapsule2(EventButton& eventButton);
  virtual void GetCapsule3(EventButton& eventButton);
  // Shows the view with all three capsules.
  void UpdateScreen() override;

 protected:
  std::vector<HotSpot> HotSpots() override;

 private:
  // Picks the capsule's candy up unless it was ever got and is not back to None.
  void TakeCapsule(const GetParameter& capsule, EventButton& eventButton);
};

}  // namespace quindle
