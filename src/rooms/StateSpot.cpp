/*
 * Switches a hot spot's image view on or off by the saved progress, at each showing.
 */
#include "rooms/StateSpot.h"

#include <stdexcept>

#include "platform/ImageView.h"
#include "platform/Node.h"
#include "platform/Ref.h"
#include "platform/scene/TypeRegistrar.h"

namespace quindle {

void StateSpot::OnShown() {
  Ref<ImageView> image = GetNode().Get<ImageView>();
  if (!image) {
    throw std::logic_error(Describe() + " has no image view on its node to catch taps");
  }
  // Not asked again while the node stays shown; with no shownLooks the spot stays off.
  image->SetEnabled(AnyHolds(shownLooks));
}

void StateSpot::Reflect(SceneType<StateSpot>& t) {
  t.Field("shownLooks", &StateSpot::shownLooks);
}

QUINDLE_SCRIPT(StateSpot, Script);

}  // namespace quindle
