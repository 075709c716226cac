/*
 * Answers taps on something locked with a sound. The saved progress is asked at each showing and
 * again at each tap, through StillLocked, which switches the image view as well as giving the
 * answer.
 */
#include "rooms/LockedSpot.h"

#include <stdexcept>

#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/ImageView.h"
#include "platform/Node.h"
#include "platform/Ref.h"
#include "platform/scene/TypeRegistrar.h"

namespace quindle {

bool LockedSpot::StillLocked() {
  Ref<ImageView> image = GetNode().Get<ImageView>();
  if (!image) {
    throw std::logic_error(Describe() + " has no image view on its node to catch taps");
  }
  // With no openLooks nothing can hold, so the spot stays locked.
  const bool locked = !AnyHolds(openLooks);
  image->SetEnabled(locked);
  return locked;
}

void LockedSpot::OnShown() {
  // Called for its effect on the image view; the answer is not needed.
  StillLocked();
}

void LockedSpot::OnClicked() {
  // What it stands over may have been opened in this very view since it was shown.
  if (StillLocked() && !clickSound.empty()) {
    GetEngine().Services().Get<Audio>().PlayOnce(clickSound);
  }
}

void LockedSpot::Reflect(SceneType<LockedSpot>& t) {
  t.Field("clickSound", &LockedSpot::clickSound);
  t.Field("openLooks", &LockedSpot::openLooks);
  t.Method("OnClicked", &LockedSpot::OnClicked);
}

QUINDLE_SCRIPT(LockedSpot, Script);

}  // namespace quindle
