#pragma once

#include "platform/Node.h"
#include "platform/Ref.h"
#include "rooms/BaseRoomManager.h"
#include "rooms/EventButton.h"
#include "rooms/UseParameter.h"

namespace quindle {

template <class T>
class SceneType;

// Two items used on one hot spot, the first one's hot spot. The first use sounds "water"; the
// bubbles stay until the second use is done, the hot spot until both are.
class Tamsel_02_03_01_02_01_02_Manager : public BaseRoomManager {
 public:
  static void Reflect(SceneType<Tamsel_02_03_01_02_01_02_Manager>& t);

  // Its hot spot is the one for both uses.
  UseParameter useParam1;
  // Its own hot spot is not used.
  UseParameter useParam2;
  Ref<Node> bubble;

 protected:
  void OnShown() override;
  void OnHidden() override;

 public:
  void OnAnimeStart() override;
  void OnAnimeEnd() override;
  // Subscribed to the first use's hot spot while the room is shown.
  virtual void UseItem(EventButton& eventButton);
  // Redraws from the saved progress.
  virtual void UpdateScreen();
};

}  // namespace quindle
