#pragma once

#include "platform/Node.h"
#include "platform/Ref.h"
#include "platform/Script.h"
#include "platform/TextLabel.h"

namespace quindle {

class AdsSdk;
class Engine;

// The sample ads on screen, as nodes that the window draws and taps reach through the same hit
// test as the game's: a full-screen ad with its title, countdown and close button
// (`AdCloseButton`), which catches every tap while it shows, and the banner strip along the
// bottom of the canvas. It follows the SDK every frame and stays the last root, on top.
class AdOverlay : public Script {
 public:
  // Builds the overlay as a root kept across scene loads. The engine must have an ads SDK
  // already (std::logic_error otherwise).
  static AdOverlay& Install(Engine& engine);

  // The close button's method: the player closes the full-screen ad.
  void CloseAd();

 private:
  void Build();
  void StayOnTop();
  void Follow(const AdsSdk& sdk);

  Ref<Node> screen_;
  Ref<TextLabel> title_;
  Ref<TextLabel> countdown_;
  Ref<Node> banner_;
};

}  // namespace quindle
