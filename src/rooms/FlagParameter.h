#pragma once

#include "platform/Node.h"
#include "platform/Picture.h"
#include "platform/Ref.h"
#include "state/LogicFlags.h"

namespace quindle {

template <class T>
class SceneType;

// An authored flag-dependent look: the flag, the room's picture before and after it is Clear,
// and the inputs that go with each.
struct FlagParameter {
  static void Reflect(SceneType<FlagParameter>& t);

  LogicFlags LogicFlag = LogicFlags::LogicFlag001;
  PictureHandle BeforeSprite = nullptr;
  PictureHandle AfterSprite = nullptr;
  Ref<Node> BeforeInputUI;
  Ref<Node> AfterInputUI;
};

}  // namespace quindle
