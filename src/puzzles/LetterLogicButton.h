#pragma once

#include <string>
#include <vector>

#include "platform/Ref.h"
#include "platform/TextLabel.h"
#include "puzzles/LogicBaseButton.h"

namespace quindle {

template <class T>
class SceneType;

// A dial whose values are letters (or any texts), shown on a text label.
class LetterLogicButton : public LogicBaseButton {
 public:
  // The authored fields scenes may name.
  static void Reflect(SceneType<LetterLogicButton>& t);

  Ref<TextLabel> letterText;
  std::vector<std::string> letters;

  int GetMaxIndex() override;
  void Show() override;
};

}  // namespace quindle
