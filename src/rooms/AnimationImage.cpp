#include "rooms/AnimationImage.h"

#include <stdexcept>

#include "platform/ImageView.h"
#include "platform/Node.h"
#include "platform/Ref.h"
#include "platform/scene/TypeRegistrar.h"

namespace quindle {

void AnimationImage::OnShown() {
  StartSequence(DoAnimation());
}

Sequence AnimationImage::DoAnimation() {
  Ref<ImageView> image = GetNode().Get<ImageView>();
  if (!image) {
    throw std::logic_error(Describe() + " has no image view on its node to animate");
  }
  while (true) {
    if (animeParam.AnimeSprites.empty()) {
      co_await WaitSeconds{animeParam.AnimeSecond};
      continue;
    }
    // By index, so that a list changed while the loop waits is read as it is now.
    for (std::size_t i = 0; i < animeParam.AnimeSprites.size(); ++i) {
      image->SetPicture(animeParam.AnimeSprites[i]);
      co_await WaitSeconds{animeParam.AnimeSecond};
    }
  }
}

void AnimationImage::Reflect(SceneType<AnimationImage>& t) {
  t.Field("animeParam", &AnimationImage::animeParam);
}

QUINDLE_SCRIPT(AnimationImage, Script);

}  // namespace quindle
