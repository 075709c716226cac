/*
 * Fixes the click sequence for link buttons: the subclass picks an address for the current device,
 * and the device opens it unless it is empty.
 */
#include "title/LinkButton.h"

#include "platform/Engine.h"
#include "platform/scene/TypeRegistrar.h"

namespace quindle {

void LinkButton::OnClicked() {
  Device& device = GetEngine().Services().Get<Device>();
  const std::string url = ChooseUrl(device);
  if (!url.empty()) {
    device.OpenUrl(url);
  }
}

void LinkButton::Reflect(SceneType<LinkButton>& t) {
  t.Method("OnClicked", &LinkButton::OnClicked);
}

QUINDLE_ABSTRACT_SCRIPT(LinkButton, Script);

}  // namespace quindle
