#include "title/OtherAppButton.h"

#include "platform/scene/TypeRegistrar.h"

namespace quindle {

std::string OtherAppButton::ChooseUrl(const Device& device) const {
  switch (device.Platform()) {
    case RuntimePlatform::Android:
      return androidURL;
    case RuntimePlatform::IPhonePlayer:
      return iosURL;
    case RuntimePlatform::WindowsEditor:
    case RuntimePlatform::LinuxPlayer:
      break;
  }
  return {};
}

void OtherAppButton::Reflect(SceneType<OtherAppButton>& t) {
  t.Field("androidURL", &OtherAppButton::androidURL);
  t.Field("iosURL", &OtherAppButton::iosURL);
}

QUINDLE_SCRIPT(OtherAppButton, LinkButton);

}  // namespace quindle
