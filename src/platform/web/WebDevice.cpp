/*
 * Answers the game's questions about its device from the browser: the language is worked out once
 * at construction from the locale variables, while reachability is asked of the page on every
 * call. Links pass the desktop's own check before they are handed to the page.
 */
#include "platform/web/WebDevice.h"

#include <cstdlib>

#include "platform/BuildInfo.h"
#include "platform/DebugLog.h"
#include "platform/DesktopDevice.h"
#include "platform/LinkOpener.h"

namespace quindle {

// page-library.js
extern "C" int quindle_online();
extern "C" void quindle_open_link(const char* url);

WebDevice::WebDevice(DebugLog& log)
    : log_(log),
      language_(SystemLanguageFrom(nullptr, std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                                   std::getenv("LANG"))) {}

NetworkReachability WebDevice::Reachability() {
  return quindle_online() != 0 ? NetworkReachability::ReachableViaLocalAreaNetwork
                               : NetworkReachability::NotReachable;
}

std::string WebDevice::ApplicationId() const {
  return build_info::kApplicationId;
}

void WebDevice::OpenUrl(std::string_view url) {
  // Copied because a string_view need not end in a null character, which the C function relies on.
  const std::string link(url);
  if (!LinkOpener::IsAllowed(link)) {
    log_.Warning("link not opened: only http, https and market links are, not '" + link + "'");
    return;
  }
  quindle_open_link(link.c_str());
}

// Only logs the request and returns, so callers carry on running afterwards.
void WebDevice::Quit() {
  log_.Info("the game asked to quit; a page stays open");
}

}  // namespace quindle
