#pragma once

#include "platform/Ref.h"
#include "platform/Script.h"
#include "platform/TextAnimation.h"

namespace quindle {

template <class T>
class SceneType;

// The dialog shown when the stage is solved. Each showing replays the clear message's text
// animation from its beginning; the dialog's buttons are the scene's.
class ClearDialog : public Script {
 public:
  static void Reflect(SceneType<ClearDialog>& t);

  // The clear message's label, with its authored animation.
  Ref<TextAnimation> clearText;

 protected:
  void OnShown() override;
};

}  // namespace quindle
