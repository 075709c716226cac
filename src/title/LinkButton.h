#pragma once

#include <string>

#include "platform/Device.h"
#include "platform/Script.h"

namespace quindle {

// Base of the buttons that open a web or store page. An empty address makes the button do
// nothing.
class LinkButton : public Script {
 public:
  // Bound to the button.
  void OnClicked();

 protected:
  // The address to open on this device.
  virtual std::string ChooseUrl(const Device& device) const = 0;
};

}  // namespace quindle
