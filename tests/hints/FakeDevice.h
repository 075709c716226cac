/*
 * Answers the engine's device questions with fixed values, apart from the platform, which is
 * chosen at construction.
 */
#pragma once

#include <string>
#include <string_view>

#include "platform/Device.h"

namespace quindle::testing {

// A device that reports a chosen platform and otherwise stays still.
class FakeDevice : public Device {
 public:
  explicit FakeDevice(RuntimePlatform platform = RuntimePlatform::Android) : platform_(platform) {}

  RuntimePlatform Platform() const override { return platform_; }
  std::string SystemLanguage() const override { return "en"; }
  NetworkReachability Reachability() override {
    return NetworkReachability::ReachableViaLocalAreaNetwork;
  }
  std::string ApplicationId() const override { return "com.quindle.test"; }
  // Opening a URL and quitting do nothing, so code under test can ask for either without leaving
  // the test run.
  void OpenUrl(std::string_view /*url*/) override {}
  void Quit() override {}

 private:
  RuntimePlatform platform_;
};

}  // namespace quindle::testing
