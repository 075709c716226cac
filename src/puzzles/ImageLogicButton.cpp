#include "puzzles/ImageLogicButton.h"

#include "platform/scene/TypeRegistrar.h"

namespace quindle {

int ImageLogicButton::GetMaxIndex() {
  return CountOf(sprites);
}

void ImageLogicButton::Show() {
  if (currentIndex < CountOf(sprites)) {
    buttonImage->SetPicture(CurrentValue(sprites));
  }
}

void ImageLogicButton::Reflect(SceneType<ImageLogicButton>& t) {
  t.Field("sprites", &ImageLogicButton::sprites);
  t.Field("buttonImage", &ImageLogicButton::buttonImage);
}

QUINDLE_SCRIPT(ImageLogicButton, LogicBaseButton);

}  // namespace quindle
