/*
 * Draws only when the dial's position has a picture, because CurrentValue throws outside its list.
 */
#include "puzzles/ImageLogicButton.h"

#include "platform/scene/TypeRegistrar.h"

namespace quindle {

void ImageLogicButton::Show() {
  if (currentIndex < CountOf(Values())) {
    ValueDial::Show();
  }
}

QUINDLE_SCRIPT(ImageLogicButton, LogicBaseButton);

}  // namespace quindle
