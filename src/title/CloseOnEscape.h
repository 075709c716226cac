#pragma once

#include "platform/Button.h"
#include "platform/Ref.h"
#include "platform/Script.h"

namespace quindle {

template <class T>
class SceneType;

// On a dialog (or a panel of one): the desktop's Escape presses its close button, as a tap
// would, when it is the shown dialog on top (the last one drawn). Escape does nothing where no
// such dialog is shown.
class CloseOnEscape : public Script {
 public:
  static void Reflect(SceneType<CloseOnEscape>& t);

  Ref<Button> closeButton;

 protected:
  void OnEveryFrame() override;

 private:
  bool OnTop() const;
};

}  // namespace quindle
