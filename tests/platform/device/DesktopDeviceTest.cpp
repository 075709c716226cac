/*
 * Checks the device layer on a desktop: the language chosen from the environment, the links
 * allowed and how they are opened, and the answers for network, platform and quitting. The
 * language and link rules are plain functions tested with tables; the rest goes through a
 * `DesktopDevice` on an engine, whose log shows refusals and failures. An accepted link is listed
 * for `TakeOpenedLinks` whether or not the opener program set in the options can be started.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/BuildInfo.h"
#include "platform/DesktopDevice.h"
#include "platform/Engine.h"
#include "platform/LinkOpener.h"
#include "support/TempFolder.h"

namespace quindle {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Options = DesktopDevice::Options;

TEST(DesktopDeviceLanguage, ComesFromLanguageAsGettextReadsItThenTheFirstLocaleVariableSet) {
  struct Case {
    const char* language;
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* expected;
  };
  // The columns are LANGUAGE, LC_ALL, LC_MESSAGES, LANG and the result. A two-letter code in
  // either case is taken from the front, so "JA_jp" gives "ja", while three letters as in "fil_PH"
  // fall back to "en". With LANGUAGE ":en_US:ja" the empty first entry is skipped and "en_US"
  // gives "en".
  const std::vector<Case> cases = {
      {nullptr, nullptr, nullptr, "ja_JP.UTF-8", "ja"},
      {nullptr, nullptr, nullptr, "ja", "ja"},
      {nullptr, nullptr, nullptr, "JA_jp", "ja"},
      {nullptr, nullptr, nullptr, "ja_JP@euro", "ja"},
      {nullptr, nullptr, nullptr, "fr_FR.UTF-8", "fr"},
      {nullptr, nullptr, nullptr, "de", "de"},
      {nullptr, nullptr, nullptr, "zh-Hant", "zh"},
      {nullptr, nullptr, nullptr, "C", "en"},
      {nullptr, nullptr, nullptr, "C.UTF-8", "en"},
      {nullptr, nullptr, nullptr, "POSIX", "en"},
      {nullptr, nullptr, nullptr, "fil_PH", "en"},
      {nullptr, nullptr, nullptr, nullptr, "en"},
      {"", "", "", "", "en"},
      {nullptr, "en_US.UTF-8", "fr_FR", "ja_JP", "en"},  // LC_ALL overrides the others
      {nullptr, "", "fr_FR", "ja_JP", "fr"},             // an empty value counts as unset
      {nullptr, nullptr, "ja_JP", "en_GB", "ja"},
      {nullptr, "C", nullptr, "ja_JP", "en"},  // a set LC_ALL wins even when it names no language
      // LANGUAGE comes first, as gettext reads it: its first entry naming a language.
      {"ja_JP:en", "en_US.UTF-8", nullptr, nullptr, "ja"},
      {"ja", nullptr, nullptr, "en_GB.UTF-8", "ja"},
      {":en_US:ja", nullptr, nullptr, "ja_JP", "en"},
      {"fil:ja", nullptr, nullptr, "en_GB", "ja"},
      {"", nullptr, nullptr, "ja_JP", "ja"},
      // ... except where the locale is C or unset, for which gettext ignores it.
      {"ja", "C", nullptr, nullptr, "en"},
      {"ja", nullptr, nullptr, "POSIX", "en"},
      {"ja", nullptr, nullptr, nullptr, "en"},
  };
  for (const Case& c : cases) {
    // Unset variables are null here, and a `std::string` cannot be built from null, hence the "-".
    SCOPED_TRACE(std::string(c.language ? c.language : "-") + " " + (c.lcAll ? c.lcAll : "-") +
                 " " + (c.lcMessages ? c.lcMessages : "-") + " " + (c.lang ? c.lang : "-"));
    EXPECT_EQ(SystemLanguageFrom(c.language, c.lcAll, c.lcMessages, c.lang), c.expected);
  }
}

TEST(DesktopDeviceLinks, OnlyHttpHttpsAndMarketLinksAreAllowed) {
  // Schemes match in either case and must be whole, so "httpx" fails. The last link is given its
  // length, 21, to keep the zero byte after 20 visible characters; as a plain literal it would end
  // before that byte and be an allowed link.
  const std::vector<std::pair<std::string, bool>> cases = {
      {"https://example.com/privacy?lang=ja", true},
      {"http://example.com", true},
      {"HTTPS://EXAMPLE.COM", true},
      {"market://details?id=com.quindle.tamsel", true},
      {"market://search?q=pub:Quindle", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"mailto:a@example.com", false},
      {"intent://x#Intent;end", false},
      {"httpx://example.com", false},
      {"https", false},
      {"://example.com", false},
      {"/usr/bin/xterm", false},
      {"--help", false},
      {"", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n--x", false},
      {std::string("https://example.com/\0x", 21), false},
  };
  for (const auto& [url, allowed] : cases) {
    EXPECT_EQ(LinkOpener::IsAllowed(url), allowed) << url;
  }
}

class DesktopDeviceTest : public ::testing::Test {
 protected:
  Engine engine;
};

TEST_F(DesktopDeviceTest, ListsAcceptedLinksAndLogsRefusedOnes) {
  DesktopDevice device(engine);
  device.OpenUrl("https://example.com/policy");
  device.OpenUrl("file:///etc/passwd");
  device.OpenUrl("market://details?id=x");
  EXPECT_THAT(device.TakeOpenedLinks(),
              ElementsAre("https://example.com/policy", "market://details?id=x"));
  EXPECT_TRUE(device.TakeOpenedLinks().empty()) << "each link is handed over once";
  EXPECT_EQ(engine.Log().Count("[warning] refused to open \"file:///etc/passwd\""), 1u);
}

TEST_F(DesktopDeviceTest, AnOpenerThatCannotStartIsLoggedAndTheLinkStillListed) {
  Options options;
  options.openLinks = true;
  options.opener = "quindle-no-such-opener";
  DesktopDevice device(engine, options);
  device.OpenUrl("https://example.com");
  EXPECT_THAT(device.TakeOpenedLinks(), ElementsAre("https://example.com"));
  EXPECT_EQ(engine.Log().Count("[error] cannot open \"https://example.com\""), 1u);
}

TEST_F(DesktopDeviceTest, AnOpenerIsStartedWithTheLinkAsItsOneArgumentAndNoShell) {
  namespace fs = std::filesystem;
  const testing::TempFolder temp;
  const fs::path& dir = temp.path();
  const fs::path opener = dir / "opener";
  const fs::path out = dir / "argv";
  const fs::path injected = dir / "injected";
  {
    // The inner block closes the file before it is run; Linux refuses to execute a file still open
    // for writing. The script writes its argument count and first argument under a temporary name
    // and then renames that file, so `out` never exists half written.
    std::ofstream script(opener);
    script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"" << out.string() << ".tmp\"\nmv \""
           << out.string() << ".tmp\" \"" << out.string() << "\"\n";
  }
  fs::permissions(opener, fs::perms::owner_all);

  Options options;
  options.openLinks = true;
  options.opener = opener.string();
  // A shell would expand this and create `injected`. `${IFS}` takes the place of a space, which
  // would get the link refused before any opener ran.
  const std::string link = "https://example.com/$(touch${IFS}" + injected.string() + ");x";
  {
    DesktopDevice device(engine, options);
    device.OpenUrl(link);
    EXPECT_TRUE(engine.Log().Lines().empty());
    // The opener runs on its own, so the test waits for its file, at most 500 times 10 ms, or 5
    // seconds. If it never comes, the lines read below stay empty and the comparisons fail.
    for (int i = 0; i < 500 && !fs::exists(out); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  std::ifstream in(out);
  std::string count, argument;
  std::getline(in, count);
  std::getline(in, argument);
  EXPECT_EQ(count, "1");
  EXPECT_EQ(argument, link);
  EXPECT_FALSE(fs::exists(injected)) << "no shell ever saw the link";
}

TEST_F(DesktopDeviceTest, ForcedAnswersAndTheAndroidProfile) {
  Options on;
  on.network = true;
  on.language = "ja";
  DesktopDevice online(engine, on);
  EXPECT_EQ(online.Reachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_TRUE(online.IsJapanese());
  EXPECT_EQ(online.Platform(), RuntimePlatform::Android);
  EXPECT_EQ(online.ApplicationId(), build_info::kApplicationId);

  Options off;
  off.network = false;
  off.language = "en";
  DesktopDevice offline(engine, off);
  EXPECT_EQ(offline.Reachability(), NetworkReachability::NotReachable);
  EXPECT_EQ(offline.SystemLanguage(), "en");

  EXPECT_FALSE(engine.QuitRequested());
  // Quitting only marks the engine; the test process goes on.
  offline.Quit();
  EXPECT_TRUE(engine.QuitRequested());
}

TEST_F(DesktopDeviceTest, TheLocalCheckAnswersWithoutAnOverride) {
  DesktopDevice device(engine);
  // The answer depends on the machine running the test, so only the carrier network is ruled out,
  // and the second call must agree with the first.
  const NetworkReachability first = device.Reachability();
  EXPECT_NE(first, NetworkReachability::ReachableViaCarrierDataNetwork);
  EXPECT_EQ(device.Reachability(), first) << "kept between checks";
}

}  // namespace
}  // namespace quindle
