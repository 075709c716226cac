/*
 * Picks between two addresses by the device's language. Both are registered as fields, and their
 * defaults stand in the header.
 */
#include "title/PolicyButton.h"

#include "platform/scene/TypeRegistrar.h"

namespace quindle {

std::string PolicyButton::ChooseUrl(const Device& device) const {
  return device.IsJapanese() ? jaURL : enURL;
}

void PolicyButton::Reflect(SceneType<PolicyButton>& t) {
  t.Field("jaURL", &PolicyButton::jaURL);
  t.Field("enURL", &PolicyButton::enURL);
}

QUINDLE_SCRIPT(PolicyButton, LinkButton);

}  // namespace quindle
