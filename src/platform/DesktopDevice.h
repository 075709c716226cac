#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Device.h"

namespace quindle {

class Engine;
class LinkOpener;

// The system language as gettext finds it: the first entry of LANGUAGE (a colon-separated list of
// preferences) that names a language, unless the locale is "C" or "POSIX" or unset, for which
// gettext ignores LANGUAGE; otherwise the locale variables as POSIX ranks them (LC_ALL, then
// LC_MESSAGES, then LANG; an empty one is skipped). The answer is the locale's two-letter
// language code ("ja" for any Japanese locale), and "en" when there is none. Each argument may
// be null, meaning unset.
std::string SystemLanguageFrom(const char* language, const char* lcAll, const char* lcMessages,
                               const char* lang);
// The same, from this process's environment.
std::string EnvironmentLanguage();

// The device of the desktop builds. It runs the Android profile: Android ids and links, the back
// key is Escape. Links are checked, listed for the headless driver and, in the window, handed to
// the system's URL opener.
class DesktopDevice final : public Device {
 public:
  struct Options {
    // --lang; otherwise the locale environment. The player's choice in the options wins over
    // either.
    std::optional<std::string> language;
    std::optional<bool> network;      // --network on|off; otherwise a local check
    bool openLinks = false;           // start the URL opener (the window build)
    std::string opener = "xdg-open";  // the URL opener's program, looked up in PATH
  };

  explicit DesktopDevice(Engine& engine);
  DesktopDevice(Engine& engine, Options options);
  ~DesktopDevice() override;

  RuntimePlatform Platform() const override { return RuntimePlatform::Android; }
  std::string SystemLanguage() const override { return chosen_.empty() ? language_ : chosen_; }
  void ChooseLanguage(std::string_view code) override { chosen_ = code; }
  // Forced by the options, otherwise whether any interface other than loopback is up with an
  // address; no traffic is sent. The answer is kept for about a second of real time.
  NetworkReachability Reachability() override;
  std::string ApplicationId() const override;
  // Refuses (with a warning in the log) anything but an http, https or market link. An accepted
  // link is listed and, when links are opened, handed to the URL opener; a failure to start it
  // is logged.
  void OpenUrl(std::string_view url) override;
  void Quit() override;

  // The links accepted since the previous call, in order.
  std::vector<std::string> TakeOpenedLinks();

 private:
  Engine& engine_;
  std::optional<bool> network_;
  std::string language_;
  std::string chosen_;
  std::unique_ptr<LinkOpener> opener_;  // null when links are only listed
  std::vector<std::string> opened_;
  std::optional<NetworkReachability> cached_;
  std::chrono::steady_clock::time_point checkedAt_;
};

}  // namespace quindle
