#pragma once

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Picture.h"

namespace quindle {

// Draws a picture (or a plain rectangle when there is none) over the node's rectangle, tinted by
// its colour. When it catches taps, a tap inside its rectangle lands on its node.
class ImageView final : public Component {
 public:
  PictureHandle GetPicture() const { return picture_; }
  void SetPicture(PictureHandle picture) { Assign(picture_, picture); }

  const Color& GetColor() const { return color_; }
  void SetColor(const Color& color) { Assign(color_, color); }

  // Switched off, it is neither drawn nor hit.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { Assign(enabled_, enabled); }

  bool CatchesTaps() const { return catchesTaps_; }
  void SetCatchesTaps(bool catches) { catchesTaps_ = catches; }

 private:
  PictureHandle picture_ = nullptr;
  Color color_;
  bool enabled_ = true;
  bool catchesTaps_ = true;
};

}  // namespace quindle
