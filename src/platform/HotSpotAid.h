#pragma once

#include <cstdint>
#include <vector>

#include "platform/Node.h"
#include "platform/Ref.h"
#include "platform/Script.h"

namespace quindle {

class Engine;

// The hot-spot aid: for a moment, an outline around every spot a tap can reach now (the nodes
// the driver's state lists as tappable), drawn as nodes of a root kept across scene loads, so
// that the window and screenshots show it alike. Asked for by a key (Space in the window), and,
// while it is on automatically, each time the spots a tap can reach change (a new view, a
// dialog opened or closed). The outlines catch no taps.
class HotSpotAid : public Script {
 public:
  static constexpr float kSeconds = 1.5f;

  // Builds the aid as a root kept across scene loads and provides it as a service.
  static HotSpotAid& Install(Engine& engine);

  // Outlines the spots a tap reaches now; shown again from the start when already shown.
  void Flash();
  void SetAutomatic(bool automatic) { automatic_ = automatic; }
  bool Automatic() const { return automatic_; }
  // How many spots are outlined now; 0 once the moment is over.
  std::size_t Outlined() const;

 private:
  void Follow();
  void Clear();

  Ref<Node> outlines_;
  bool automatic_ = false;
  std::uint64_t flashes_ = 0;
  std::uint64_t seenChanges_ = 0;
  std::int64_t lookedAtMicros_ = -1;
  std::vector<const Node*> spots_;  // what a tap reached when last looked at; compared only
};

}  // namespace quindle
