#pragma once

#include <string>
#include <string_view>

#include "platform/Device.h"

namespace quindle {

class DebugLog;

// The device of the web build. It runs the Android profile, as the desktop builds do. The
// language is the browser's (emscripten hands navigator.language to the locale variables),
// reachability is navigator.onLine, and a link opens in a new tab, without a reference back to
// the game's page.
class WebDevice final : public Device {
 public:
  explicit WebDevice(DebugLog& log);

  RuntimePlatform Platform() const override { return RuntimePlatform::Android; }
  std::string SystemLanguage() const override { return chosen_.empty() ? language_ : chosen_; }
  void ChooseLanguage(std::string_view code) override { chosen_ = code; }
  NetworkReachability Reachability() override;
  std::string ApplicationId() const override;
  // Refuses (with a warning in the log) what the desktop refuses: anything but an http, https or
  // market link.
  void OpenUrl(std::string_view url) override;
  // A page cannot close itself; the game stays where it is.
  void Quit() override;

 private:
  DebugLog& log_;
  std::string language_;
  std::string chosen_;  // the player's choice in the options, over the browser's
};

}  // namespace quindle
