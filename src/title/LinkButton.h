#pragma once

#include <string>

#include "platform/Device.h"
#include "platform/Script.h"

namespace quindle {

template <class T>
class SceneType;

// Base of the buttons that open a web or store page. An empty address makes the button do
// nothing.
class LinkButton : public Script {
 public:
  static void Reflect(SceneType<LinkButton>& t);

  // Bound to the button.
  void OnClicked();

 protected:
  // The address to open on this device.
  virtual std::string ChooseUrl(const Device& device) const = 0;
};

}  // namespace quindle
