#pragma once

#include <string>

#include "title/LinkButton.h"

namespace quindle {

template <class T>
class SceneType;

// Opens the store page that lists the maker's other apps, for the store of the running
// platform. Other platforms have no such page.
class OtherAppButton : public LinkButton {
 public:
  static void Reflect(SceneType<OtherAppButton>& t);

 protected:
  std::string androidURL = "market://search?q=pub:Quindle";
  std::string iosURL = "https://apps.apple.com/developer/quindle/";

  std::string ChooseUrl(const Device& device) const override;
};

}  // namespace quindle
