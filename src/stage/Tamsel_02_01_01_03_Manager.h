#pragma once

#include <vector>

#include "navigation/AnimeParameter.h"
#include "platform/Node.h"
#include "platform/Picture.h"
#include "platform/Ref.h"
#include "rooms/EventButton.h"
#include "rooms/RoomScriptBase.h"

namespace quindle {

template <class T>
class SceneType;

// The bee. Tapped, it flies off for good: the flight is saved before it plays, so leaving the
// view mid-flight still counts, and the bee never comes back.
class Tamsel_02_01_01_03_Manager : public RoomScriptBase {
 public:
  static void Reflect(SceneType<Tamsel_02_01_01_03_Manager>& t);

  PictureHandle beforeSprite = nullptr;
  PictureHandle afterSprite = nullptr;
  Ref<EventButton> beeButton;
  // The inputs that exist only once the bee has flown.
  Ref<Node> afterUI;
  AnimeParameter animeBee;

  void OnAnimeStart() override;
  virtual void flyBee(EventButton& eventButton);
  void UpdateScreen() override;

 protected:
  std::vector<HotSpot> HotSpots() override;
};

}  // namespace quindle
