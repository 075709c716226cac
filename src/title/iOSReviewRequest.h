#pragma once

#include "platform/Script.h"

namespace quindle {

template <class T>
class SceneType;

// The place for the iOS system's own rating prompt. The platform layer offers no such prompt,
// so asking does nothing on every device the game runs on; no script asks yet.
class iOSReviewRequest : public Script {
 public:
  static void Reflect(SceneType<iOSReviewRequest>& t);

  void Request() {}
};

}  // namespace quindle
