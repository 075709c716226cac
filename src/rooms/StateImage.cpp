/*
 * Draws an object by the first look that holds. UpdateScreen applies the choice at each showing,
 * and with followsProgress OnEveryFrame applies it again once the choice differs from what is
 * drawn.
 */
#include "rooms/StateImage.h"

#include <stdexcept>

#include "platform/ImageView.h"
#include "platform/Node.h"
#include "platform/Ref.h"
#include "platform/scene/TypeRegistrar.h"

namespace quindle {

PictureHandle StateImage::ChosenPicture() const {
  // Order decides: if two looks hold, the one listed first wins, so a later stage has to stand
  // before the stage it builds on.
  for (const StateLook& look : looks) {
    if (look.Holds()) {
      return look.Picture;
    }
  }
  return defaultPicture;
}

void StateImage::OnShown() {
  UpdateScreen();
}

void StateImage::OnEveryFrame() {
  if (!followsProgress) {
    return;
  }
  Ref<ImageView> image = GetNode().Get<ImageView>();
  // Compared first, so that an unchanged picture is not set again on every frame.
  if (image && image->GetPicture() != ChosenPicture()) {
    UpdateScreen();
  }
}

void StateImage::UpdateScreen() {
  Ref<ImageView> image = GetNode().Get<ImageView>();
  if (!image) {
    throw std::logic_error(Describe() + " has no image view on its node to draw");
  }
  const PictureHandle picture = ChosenPicture();
  image->SetPicture(picture);
  image->SetEnabled(picture != nullptr);
}

void StateImage::Reflect(SceneType<StateImage>& t) {
  t.Field("defaultPicture", &StateImage::defaultPicture);
  t.Field("looks", &StateImage::looks);
  t.Field("followsProgress", &StateImage::followsProgress);
}

QUINDLE_SCRIPT(StateImage, Script);

}  // namespace quindle
