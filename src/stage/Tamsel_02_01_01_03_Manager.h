#pragma once

#include "navigation/AnimeParameter.h"
#include "platform/Node.h"
#include "platform/Picture.h"
#include "platform/Ref.h"
#include "rooms/BaseRoomManager.h"
#include "rooms/EventButton.h"

namespace quindle {

template <class T>
class SceneType;

// The bee. Tapped, it flies off for good: the flight is saved before it plays, so leaving the
// view mid-flight still counts, and the bee never comes back.
class Tamsel_02_01_01_03_Manager : public BaseRoomManager {
 public:
  static void Reflect(SceneType<Tamsel_02_01_01_03_Manager>& t);

  PictureHandle beforeSprite = nullptr;
  PictureHandle afterSprite = nullptr;
  Ref<EventButton> beeButton;
  // The inputs that exist only once the bee has flown.
  Ref<Node> afterUI;
  AnimeParameter animeBee;

 protected:
  void OnShown() override;
  void OnHidden() override;

 public:
  void OnAnimeStart() override;
  void OnAnimeEnd() override;
  // Subscribed to the bee while the room is shown.
  virtual void flyBee(EventButton& eventButton);
  // Redraws from the saved progress.
  virtual void UpdateScreen();
};

}  // namespace quindle
