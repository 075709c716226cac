#pragma once

#include <vector>

#include "platform/Node.h"
#include "platform/Ref.h"
#include "rooms/GetParameter.h"
#include "rooms/RoomScriptBase.h"
#include "rooms/UseParameter.h"

namespace quindle {

template <class T>
class SceneType;

// Room03_04_02_01, the pot in the basement. Shell, flower and water go in strictly in that order
// (only the next ingredient's hot spot is offered), then the capsule is taken out; the flask's hot
// spot is offered from the moment the flask was got. Once the fire under the pot is lit its look
// wins over every other.
class Tamsel_03_04_02_01_Manager : public RoomScriptBase {
 public:
  static void Reflect(SceneType<Tamsel_03_04_02_01_Manager>& t);

  // The three ingredients; each must remove its item, as the pot tests their Used state.
  UseParameter useShellParam;
  UseParameter useFlowerParam;
  UseParameter useWaterParam;
  // The capsule taken from the pot.
  GetParameter getCapsuleParam;
  // The flask used on the pot; its BeforeSprite is the look once the fire is lit.
  UseParameter useFrascoParam;
  // The view's hot spots, hidden while an animation plays.
  Ref<Node> inputUI;

  // Each the use of its own parameter on the pot; with any other selection nothing at all.
  virtual void UseShell(EventButton& eventButton);
  virtual void UseFlower(EventButton& eventButton);
  virtual void UseWater(EventButton& eventButton);
  virtual void UseFrasco(EventButton& eventButton);
  // Offered only while the capsule was never got.
  virtual void GetCapsule(EventButton& eventButton);
  void UpdateScreen() override;
  void OnAnimeStart() override;

 protected:
  std::vector<HotSpot> HotSpots() override;
};

}  // namespace quindle
