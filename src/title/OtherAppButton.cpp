#include "title/OtherAppButton.h"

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

}  // namespace quindle
