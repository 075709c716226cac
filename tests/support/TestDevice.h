#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Device.h"

namespace quindle::testing {

// A device whose answers the test sets, and which lists the links it was asked to open and
// how often it was asked to quit.
class TestDevice final : public Device {
 public:
  RuntimePlatform platform = RuntimePlatform::Android;
  std::string language = "en";
  std::string chosen;
  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  std::vector<std::string> openedUrls;
  int quits = 0;

  RuntimePlatform Platform() const override { return platform; }
  std::string SystemLanguage() const override { return chosen.empty() ? language : chosen; }
  void ChooseLanguage(std::string_view code) override { chosen = code; }
  NetworkReachability Reachability() override { return reachability; }
  std::string ApplicationId() const override { return "com.quindle.test"; }
  void OpenUrl(std::string_view url) override { openedUrls.emplace_back(url); }
  void Quit() override { ++quits; }
};

}  // namespace quindle::testing
