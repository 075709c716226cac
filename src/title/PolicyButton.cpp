#include "title/PolicyButton.h"

namespace quindle {

std::string PolicyButton::ChooseUrl(const Device& device) const {
  return device.IsJapanese() ? jaURL : enURL;
}

}  // namespace quindle
