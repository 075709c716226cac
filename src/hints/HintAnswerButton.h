#pragma once

#include "platform/Ref.h"
#include "platform/Script.h"
#include "platform/TextLabel.h"

namespace quindle {

template <class T>
class SceneType;

// Reveals the hint's answer. The button stays; a second tap changes nothing.
class HintAnswerButton : public Script {
 public:
  static void Reflect(SceneType<HintAnswerButton>& t);

  // The dialog's answer label.
  Ref<TextLabel> answerText;

  // Bound to the button.
  void OnClicked();
};

}  // namespace quindle
