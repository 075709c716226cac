#pragma once

#include <vector>

#include "platform/ImageView.h"
#include "platform/Picture.h"
#include "platform/Ref.h"
#include "puzzles/LogicBaseButton.h"

namespace quindle {

template <class T>
class SceneType;

// A dial whose values are pictures of an image view. A position without a picture keeps the current
// look.
class ImageLogicButton : public LogicBaseButton {
 public:
  // The authored fields scenes may name.
  static void Reflect(SceneType<ImageLogicButton>& t);

  std::vector<PictureHandle> sprites;
  Ref<ImageView> buttonImage;

  int GetMaxIndex() override;
  void Show() override;
};

}  // namespace quindle
