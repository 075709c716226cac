#pragma once

#include "platform/ImageView.h"
#include "platform/Ref.h"
#include "platform/Script.h"

namespace quindle {

template <class T>
class SceneType;

// The in-game hint button. Its picture is drawn only while the device is online, because a hint
// needs a video advertisement; whether it can be pressed is the room manager's business.
class HintButton : public Script {
 public:
  static void Reflect(SceneType<HintButton>& t);

  Ref<ImageView> hintImage;

  // Makes the button on this node usable or not.
  void SetEnabled(bool enabled);
  // Switches the picture on while the network is reachable, off while it is not.
  void setDisplay();
  // Bound to the button: opens the hint dialog. No sound.
  virtual void OnClicked();

 protected:
  void OnFirstRun() override { setDisplay(); }
  void OnEveryFrame() override { setDisplay(); }
};

}  // namespace quindle
