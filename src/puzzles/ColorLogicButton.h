#pragma once

#include <vector>

#include "platform/Color.h"
#include "platform/ImageView.h"
#include "platform/Ref.h"
#include "puzzles/LogicBaseButton.h"

namespace quindle {

template <class T>
class SceneType;

// A dial whose values are colours, shown as the tint of an image view.
class ColorLogicButton : public LogicBaseButton {
 public:
  // The authored fields scenes may name.
  static void Reflect(SceneType<ColorLogicButton>& t);

  Ref<ImageView> colorImage;
  std::vector<Color> colors;

  int GetMaxIndex() override;
  void Show() override;
};

}  // namespace quindle
