#pragma once

#include "platform/Ref.h"
#include "platform/Script.h"
#include "title/TitleManager.h"

namespace quindle {

template <class T>
class SceneType;

// Base of the title screen's buttons that open or close one of its dialogs.
class TitleScreenButton : public Script {
 public:
  static void Reflect(SceneType<TitleScreenButton>& t);

  Ref<TitleManager> titleManager;

  // Bound to the button.
  virtual void OnClicked() = 0;
};

}  // namespace quindle
