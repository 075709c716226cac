/*
 * Answers what the game asks of its device from the start-up options, the process environment and
 * the network interfaces. The constructor settles the fallback language once, so a later change of
 * the environment has no effect, while reachability is worked out on demand and cached. A link
 * passes LinkOpener's check, joins the list that TakeOpenedLinks empties, and then goes to the
 * opener if there is one. Refusals, start failures and the wish to quit all go through the engine,
 * which must outlive the device.
 */
#include "platform/DesktopDevice.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <cctype>
#include <cstdlib>
#include <system_error>

#include "platform/BuildInfo.h"
#include "platform/Engine.h"
#include "platform/LinkOpener.h"

namespace quindle {

namespace {

constexpr auto kReachabilityLifetime = std::chrono::seconds(1);

// The language part of a locale name ("ja_JP.UTF-8" -> "ja"), lower-cased; "" when it is not
// two letters.
std::string LanguageOf(std::string_view locale) {
  // Without a separator `end` is npos and substr keeps the whole name, so "ja" passes while "C"
  // and "POSIX" fail the length test.
  const auto end = locale.find_first_of("_.@-");
  const std::string_view code = locale.substr(0, end);
  // The casts matter: isalpha is undefined for the negative values a plain char can hold.
  if (code.size() != 2 || !std::isalpha(static_cast<unsigned char>(code[0])) ||
      !std::isalpha(static_cast<unsigned char>(code[1]))) {
    return {};
  }
  std::string lower;
  for (char c : code) {
    lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return lower;
}

bool IsSet(const char* value) {
  return value != nullptr && *value != '\0';
}

// Whether an interface other than loopback is up and running with an IPv4 or IPv6 address.
bool AnyInterfaceUp() {
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) {
    return false;
  }
  bool up = false;
  for (const ifaddrs* i = list; i != nullptr && !up; i = i->ifa_next) {
    const unsigned flags = i->ifa_flags;
    // An interface without an address has a null ifa_addr, so the pointer is tested before the
    // family is read.
    const bool addressed = i->ifa_addr != nullptr && (i->ifa_addr->sa_family == AF_INET ||
                                                      i->ifa_addr->sa_family == AF_INET6);
    up = addressed && (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
  }
  ::freeifaddrs(list);
  return up;
}

// The link as it may appear in one log line: control characters become '?'.
std::string Printable(std::string_view url) {
  std::string out(url);
  for (char& c : out) {
    const auto u = static_cast<unsigned char>(c);
    // Bytes from 0x80 up stay as they are, which keeps UTF-8 text readable.
    c = u < 0x20 || u == 0x7F ? '?' : c;
  }
  return out;
}

NetworkReachability FromFlag(bool reachable) {
  return reachable ? NetworkReachability::ReachableViaLocalAreaNetwork
                   : NetworkReachability::NotReachable;
}

}  // namespace

std::string SystemLanguageFrom(const char* language, const char* lcAll, const char* lcMessages,
                               const char* lang) {
  const char* locale = nullptr;
  for (const char* value : {lcAll, lcMessages, lang}) {
    if (IsSet(value)) {
      locale = value;
      break;
    }
  }
  if (locale == nullptr) {
    return "en";
  }
  const std::string_view name(locale);
  if (IsSet(language) && name != "C" && name != "POSIX") {
    std::string_view list(language);
    // Each pass cuts off one entry, and entries without a two-letter code are skipped:
    // "C:ja_JP:en" gives "" and then "ja". When no colon is left the list becomes empty, which
    // ends the loop.
    while (!list.empty()) {
      const auto colon = list.find(':');
      std::string code = LanguageOf(list.substr(0, colon));
      if (!code.empty()) {
        return code;
      }
      list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
  }
  const std::string code = LanguageOf(name);
  return code.empty() ? "en" : code;
}

std::string EnvironmentLanguage() {
  return SystemLanguageFrom(std::getenv("LANGUAGE"), std::getenv("LC_ALL"),
                            std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

DesktopDevice::DesktopDevice(Engine& engine) : DesktopDevice(engine, Options{}) {}

DesktopDevice::DesktopDevice(Engine& engine, Options options)
    : engine_(engine),
      network_(options.network),
      language_(options.language ? LanguageOf(*options.language) : EnvironmentLanguage()),
      opener_(options.openLinks ? std::make_unique<LinkOpener>(options.opener) : nullptr) {
  // A language option that is not a two-letter code ends here as "en"; the environment is not
  // consulted in its place.
  if (language_.empty()) {
    language_ = "en";
  }
}

// Defined here because the header only declares LinkOpener, and unique_ptr needs the complete type
// to delete it.
DesktopDevice::~DesktopDevice() = default;

NetworkReachability DesktopDevice::Reachability() {
  if (network_) {
    return FromFlag(*network_);
  }
  // The steady clock keeps a change of the system time from stretching or cutting the cache's
  // life. On the first call `cached_` is empty, so checkedAt_ is not relied on before it is set.
  const auto now = std::chrono::steady_clock::now();
  if (!cached_ || now - checkedAt_ >= kReachabilityLifetime) {
    cached_ = FromFlag(AnyInterfaceUp());
    checkedAt_ = now;
  }
  return *cached_;
}

std::string DesktopDevice::ApplicationId() const {
  return build_info::kApplicationId;
}

void DesktopDevice::OpenUrl(std::string_view url) {
  if (!LinkOpener::IsAllowed(url)) {
    engine_.Log().Warning("refused to open \"" + Printable(url) +
                          "\": only http, https and market links are opened");
    return;
  }
  // Listed before the opener is tried, so a link whose opener fails to start still appears in
  // TakeOpenedLinks.
  opened_.emplace_back(url);
  if (opener_ == nullptr) {
    return;
  }
  try {
    opener_->Open(std::string(url));
  } catch (const std::system_error& error) {
    engine_.Log().Error("cannot open \"" + std::string(url) + "\": " + error.what());
  }
}

void DesktopDevice::Quit() {
  engine_.RequestQuit();
}

std::vector<std::string> DesktopDevice::TakeOpenedLinks() {
  return std::exchange(opened_, {});
}

}  // namespace quindle
