#pragma once

#include <vector>

#include "platform/Color.h"
#include "platform/ImageView.h"
#include "platform/Ref.h"
#include "puzzles/ValueDial.h"

namespace quindle {

// A dial whose values are colours, shown as the tint of an image view.
class ColorLogicButton : public ValueDial<ColorLogicButton> {
 public:
  Ref<ImageView> colorImage;
  std::vector<Color> colors;

  static constexpr DialFields<ColorLogicButton, ImageView, Color> kFields{
      "colorImage", &ColorLogicButton::colorImage, "colors", &ColorLogicButton::colors};
  static void ShowOn(ImageView& target, const Color& value) { target.SetColor(value); }
};

}  // namespace quindle
