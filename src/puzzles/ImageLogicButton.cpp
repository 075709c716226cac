#include "puzzles/ImageLogicButton.h"

namespace quindle {

int ImageLogicButton::GetMaxIndex() {
  return CountOf(sprites);
}

void ImageLogicButton::Show() {
  if (currentIndex < CountOf(sprites)) {
    buttonImage->SetPicture(CurrentValue(sprites));
  }
}

}  // namespace quindle
