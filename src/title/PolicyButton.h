#pragma once

#include <string>

#include "title/LinkButton.h"

namespace quindle {

template <class T>
class SceneType;

// Opens the privacy-policy page in the device's language: Japanese on Japanese devices,
// English on every other.
class PolicyButton : public LinkButton {
 public:
  static void Reflect(SceneType<PolicyButton>& t);

  std::string jaURL = "https://quindle.example/privacy/ja/";
  std::string enURL = "https://quindle.example/privacy/en/";

 protected:
  std::string ChooseUrl(const Device& device) const override;
};

}  // namespace quindle
