#pragma once

#include <vector>

#include "platform/ImageView.h"
#include "platform/Picture.h"
#include "platform/Ref.h"
#include "puzzles/ValueDial.h"

namespace quindle {

// A dial whose values are pictures of an image view. A position without a picture keeps the current
// look.
class ImageLogicButton : public ValueDial<ImageLogicButton> {
 public:
  std::vector<PictureHandle> sprites;
  Ref<ImageView> buttonImage;

  static constexpr DialFields<ImageLogicButton, ImageView, PictureHandle> kFields{
      "buttonImage", &ImageLogicButton::buttonImage, "sprites", &ImageLogicButton::sprites};
  static void ShowOn(ImageView& target, const PictureHandle& value) { target.SetPicture(value); }

  void Show() override;
};

}  // namespace quindle
