#pragma once

#include <string>
#include <string_view>

namespace quindle {

enum class RuntimePlatform { Android, IPhonePlayer, WindowsEditor, LinuxPlayer };

enum class NetworkReachability {
  NotReachable,
  ReachableViaCarrierDataNetwork,
  ReachableViaLocalAreaNetwork
};

// Of a pair of authored settings for Android and iOS, the one of the running platform; other
// platforms get an empty text.
const std::string& ForPlatform(RuntimePlatform platform, const std::string& android,
                               const std::string& ios);

// What the game may ask of the device it runs on.
class Device {
 public:
  virtual ~Device() = default;
  virtual RuntimePlatform Platform() const = 0;
  // The language texts are shown in, as a lower-case code ("ja", "en", ...): the player's
  // choice, or the system's language when there is none.
  virtual std::string SystemLanguage() const = 0;
  // The player's choice of language over the system's ("en", "ja"); empty for the system's own.
  virtual void ChooseLanguage(std::string_view code) = 0;
  bool IsJapanese() const { return SystemLanguage() == "ja"; }
  virtual NetworkReachability Reachability() = 0;
  // The running app's identifier (its package name on Android).
  virtual std::string ApplicationId() const = 0;
  // Opens a web or store link; only http, https and market links are opened.
  virtual void OpenUrl(std::string_view url) = 0;
  virtual void Quit() = 0;
};

}  // namespace quindle
