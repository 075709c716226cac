/*
 * Supplies its LinkButton base with one of two addresses, picked by platform. Both are registered
 * as fields, with defaults in the header.
 */
#include "title/OtherAppButton.h"

#include "platform/scene/TypeRegistrar.h"

namespace quindle {

std::string OtherAppButton::ChooseUrl(const Device& device) const {
  return ForPlatform(device.Platform(), androidURL, iosURL);
}

void OtherAppButton::Reflect(SceneType<OtherAppButton>& t) {
  t.Field("androidURL", &OtherAppButton::androidURL);
  t.Field("iosURL", &OtherAppButton::iosURL);
}

QUINDLE_SCRIPT(OtherAppButton, LinkButton);

}  // namespace quindle
