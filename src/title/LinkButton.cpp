#include "title/LinkButton.h"

#include "platform/Engine.h"

namespace quindle {

void LinkButton::OnClicked() {
  Device& device = GetEngine().Services().Get<Device>();
  const std::string url = ChooseUrl(device);
  if (!url.empty()) {
    device.OpenUrl(url);
  }
}

}  // namespace quindle
