/*
 * Runs an AdmobManager inside an engine against a simulated ads SDK, and checks the SDK's text log
 * of calls and what the game's callbacks hear. Tests on the fixture call Start first, since it
 * fills the pointers behind Manager, Sdk and Mark. They then run frames to a chosen second, mark a
 * place in the log, act, and compare the entries after the mark. Time moves with the frames, so
 * waits of several seconds are simulated. Tests that need several setups build their own Engine
 * and drive it with a VirtualClock.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "hints/AdmobManager.h"
#include "platform/ads/AdService.h"
#include "platform/scene/ContentPaths.h"
#include "platform/scene/YamlScene.h"
#include "support/EngineFixture.h"
#include "support/TestDevice.h"

namespace quindle {
namespace {

using testing::EngineFixture;
using testing::TestDevice;
using Calls = std::vector<std::string>;

// Timing checks allow two of these, about 0.033 s, because an event is noticed at the end of a
// frame and not at its exact moment.
constexpr double kFrameSeconds = 1.0 / 60;

// An empty id switches that unit off. Designated initializers change one id and keep the other
// defaults: {.banner = ""} still has "interstitial-unit" and "reward-unit".
struct UnitIds {
  std::string banner = "banner-unit";
  std::string interstitial = "interstitial-unit";
  std::string reward = "reward-unit";
};

// Adding 0.5 before the cast rounds to the nearest microsecond instead of cutting off; this holds
// for times of zero or more.
std::int64_t Micros(double seconds) {
  return static_cast<std::int64_t>(seconds * 1e6 + 0.5);
}

// Matches the start of an entry, so "CreateBanner" finds "CreateBanner(banner-unit, SmartBanner,
// Bottom)". An empty log gives false.
bool Contains(const Calls& calls, const std::string& prefix) {
  return std::ranges::any_of(calls, [&](const std::string& c) { return c.starts_with(prefix); });
}

// Gives the engine a device and the ads SDK, and places a manager with these ids on a root node.
// The manager's first run comes with the next frame.
AdmobManager& SetUpAds(Engine& engine, AdMode mode, const UnitIds& ids = {},
                       RuntimePlatform platform = RuntimePlatform::Android) {
  auto device = std::make_shared<TestDevice>();
  device->platform = platform;
  engine.Services().Provide<Device>(device);
  AdService::Install(engine, mode);
  // Adding the component already logs InitializeMediationAdapter(), but the ids are not used
  // before the first run, so filling them in afterwards is early enough.
  auto& m = engine.GetWorld().CreateRootNode("AdmobManager").Add<AdmobManager>();
  m.androidAppId = "android-app";
  m.androidBannerUnitId = ids.banner;
  m.androidInterstitialUnitId = ids.interstitial;
  m.androidRewardUnitId = ids.reward;
  m.iosAppId = "ios-app";
  // The prefix makes a mix-up of platforms visible in the log. An empty id becomes "ios-" here,
  // which is not empty, so the switched-off cases run on Android, the default.
  m.iosBannerUnitId = "ios-" + ids.banner;
  m.iosInterstitialUnitId = "ios-" + ids.interstitial;
  m.iosRewardUnitId = "ios-" + ids.reward;
  return m;
}

// Names a table's case in test names and failure messages.
template <class Case>
requires requires(const Case& c) {
  c.name;
}
// GoogleTest finds this through argument-dependent lookup, because the case structs share its
// namespace; without it a failing case would be printed as raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}
// The name becomes the last part of the test's name, so within one suite it must be unique and
// made of letters, digits or underscores.
constexpr auto kCaseName = [](const auto& info) { return std::string(info.param.name); };

class AdmobManagerTest : public EngineFixture {
 protected:
  // The engine set up for ads, with a manager that has had its first run.
  void Start(AdMode mode, const UnitIds& ids = {}) {
    manager_ = &SetUpAds(engine, mode, ids);
    // The pointer stays on this first SDK, so Sdk(), Mark() and the short CallsSince keep reading
    // its log even after a test provides another one to the engine.
    sdk_ = &engine.Services().Get<AdsSdk>();
    Frame();
  }

  AdmobManager& Manager() { return *manager_; }
  AdsSdk& Sdk() { return *sdk_; }

  std::size_t Mark() const { return sdk_->Calls().size(); }
  Calls CallsSince(std::size_t mark) const { return CallsSince(*sdk_, mark); }
  // Copying the log first gives both iterators the same vector. The mark must come from this same
  // SDK's log, or it could lie beyond the end.
  static Calls CallsSince(const AdsSdk& sdk, std::size_t mark) {
    Calls all = sdk.Calls();
    return Calls(all.begin() + static_cast<std::ptrdiff_t>(mark), all.end());
  }

  // Takes a time on the engine's clock, not a duration, and returns at once if that time has
  // passed. Comparing whole microseconds keeps rounding from adding a frame.
  void RunUntil(double seconds) {
    while (engine.Time().nowMicros < Micros(seconds)) {
      Frame();
    }
  }
  // Runs frames until the SDK log grows past `mark`; false if it did not within `seconds`.
  bool RunUntilCalled(const AdsSdk& sdk, std::size_t mark, double seconds) {
    const double until = Now() + seconds;
    // The log is looked at before the clock, so a call made in the last allowed frame still
    // counts. Passing mark + 1 waits for two new entries instead of one.
    while (sdk.Calls().size() <= mark) {
      if (Now() >= until) {
        return false;
      }
      Frame();
    }
    return true;
  }

 private:
  AdsSdk* sdk_ = nullptr;
  AdmobManager* manager_ = nullptr;
};

// What a fresh interstitial costs in SDK calls.
Calls InterstitialRequest(const std::string& unit) {
  return {"CreateInterstitial(" + unit + ")", "BuildEmptyRequest()",
          "Interstitial(" + unit + ").Load"};
}

TEST_F(AdmobManagerTest, SetsUpTheSdkAndRequestsTheRunningPlatformsUnitsInOrder) {
  struct Case {
    RuntimePlatform platform;
    Calls expected;
  };
  const Case cases[] = {
      {RuntimePlatform::Android,
       {"InitializeMediationAdapter()", "SetPauseWhileFullScreenAd(true)",
        "Initialize(android-app)", "CreateBanner(banner-unit, SmartBanner, Bottom)",
        "BuildEmptyRequest()", "Banner(banner-unit).Load", "CreateInterstitial(interstitial-unit)",
        "BuildEmptyRequest()", "Interstitial(interstitial-unit).Load", "BuildEmptyRequest()",
        "RewardBasedVideo(reward-unit).Load"}},
      {RuntimePlatform::IPhonePlayer,
       {"InitializeMediationAdapter()", "SetPauseWhileFullScreenAd(true)", "Initialize(ios-app)",
        "CreateBanner(ios-banner-unit, SmartBanner, Bottom)", "BuildEmptyRequest()",
        "Banner(ios-banner-unit).Load", "CreateInterstitial(ios-interstitial-unit)",
        "BuildEmptyRequest()", "Interstitial(ios-interstitial-unit).Load", "BuildEmptyRequest()",
        "RewardBasedVideo(ios-reward-unit).Load"}},
      // A platform with no ids of its own has every unit switched off.
      {RuntimePlatform::LinuxPlayer,
       {"InitializeMediationAdapter()", "SetPauseWhileFullScreenAd(true)", "Initialize()"}},
  };
  for (const Case& c : cases) {
    // A new engine for each platform starts with an empty log, so the whole log can be compared.
    Engine other;
    SetUpAds(other, AdMode::Fill, {}, c.platform);
    const AdsSdk& sdk = other.Services().Get<AdsSdk>();
    // Checked before any frame has run: this one call belongs to the component's creation, and the
    // rest must wait for the first run.
    EXPECT_EQ(sdk.Calls(), Calls{"InitializeMediationAdapter()"}) << "the created hook";
    VirtualClock clock;
    other.RunFrame(clock.NextDelta());
    EXPECT_EQ(sdk.Calls(), c.expected) << static_cast<int>(c.platform);
  }
}

TEST_F(AdmobManagerTest, ReadsItsIdsFromTheScene) {
  constexpr const char* kScene = R"(nodes:
  - name: AdmobManager
    components:
      - type: AdmobManager
        iosAppId: ios-app
        androidAppId: authored-app
        iosBannerUnitId: ios-banner
        androidBannerUnitId: authored-banner
        iosInterstitialUnitId: ios-interstitial
        androidInterstitialUnitId: authored-interstitial
        iosRewardUnitId: ios-reward
        androidRewardUnitId: authored-reward
)";
  // The manager comes from the scene text here, so the device and the SDK are put in place by hand
  // before the scene is attached.
  engine.Services().Provide<Device>(std::make_shared<TestDevice>());
  const AdsSdk& sdk = AdService::Install(engine, AdMode::Fill);
  // The scene names no content files, so the content path need not exist.
  SceneBuild build =
      BuildScene(kScene, "ads.yaml", ContentPaths("/nonexistent"), engine.Pictures());
  // The message is built only when the assertion fails, so front() is not reached on an empty
  // list.
  ASSERT_TRUE(build.problems.empty()) << build.problems.front().message;
  world().AttachScene(std::move(build.roots));
  Frame();
  EXPECT_EQ(sdk.Calls(),
            (Calls{"InitializeMediationAdapter()", "SetPauseWhileFullScreenAd(true)",
                   "Initialize(authored-app)", "CreateBanner(authored-banner, SmartBanner, Bottom)",
                   "BuildEmptyRequest()", "Banner(authored-banner).Load",
                   "CreateInterstitial(authored-interstitial)", "BuildEmptyRequest()",
                   "Interstitial(authored-interstitial).Load", "BuildEmptyRequest()",
                   "RewardBasedVideo(authored-reward).Load"}));
}

// Each case asks for an interstitial at `showAt` seconds.
struct InterstitialCase {
  const char* name;
  AdMode mode;
  std::string unit;
  // A load takes about 1 s: 0.5 falls while the ad is still loading, 1.5 after it is ready.
  double showAt;
  bool atOnce;      // the callback runs inside ShowInterstitial
  bool underTheAd;  // otherwise: whether the ad covers the screen when it runs
};

class InterstitialFlowTest : public AdmobManagerTest,
                             public ::testing::WithParamInterface<InterstitialCase> {};

TEST_P(InterstitialFlowTest, CallsBackOnceAtTheRightMomentAndReloadsAfterAShowing) {
  const InterstitialCase& c = GetParam();
  Start(c.mode, {.interstitial = c.unit});
  RunUntil(c.showAt);
  int calls = 0;
  // Stays empty if no full-screen ad covers the screen when the callback runs. It has to be read
  // inside the callback, since the ad may be gone by the time the test looks.
  std::optional<FullScreenAdKind> coverWhenCalled;
  const auto callback = [&] {
    ++calls;
    coverWhenCalled = Sdk().Showing();
  };
  const std::size_t mark = Mark();

  Manager().ShowInterstitial(callback);

  // With nothing to show, the caller is answered before the call returns, and the extra 5 s would
  // reveal a second answer. In the NoFill case that wait runs from 2 s to 7 s and takes in the
  // retry near 6 s, so the log is searched for a Show and not expected to be empty.
  if (c.atOnce) {
    EXPECT_EQ(calls, 1);
    RunUntil(c.showAt + 5);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Contains(CallsSince(mark), "Interstitial(interstitial-unit).Show"));
    return;
  }
  EXPECT_EQ(calls, 0);
  Frame();
  EXPECT_EQ(calls, 1) << "the ad opened or failed to show in the next frame";
  EXPECT_EQ(coverWhenCalled.has_value(), c.underTheAd);
  RunUntil(c.showAt + 3);  // a shown interstitial closes by itself after 2 s
  EXPECT_EQ(calls, 1);
  // An interstitial serves for one showing: closing it destroys it and requests a new one. A
  // failed showing goes through the same steps.
  Calls expected{"Interstitial(" + c.unit + ").Show", "Interstitial(" + c.unit + ").Destroy"};
  for (const auto& call : InterstitialRequest(c.unit)) {
    expected.push_back(call);
  }
  EXPECT_EQ(CallsSince(mark), expected);

  // Shown at 1.5 s, the ad closes near 3.5 s and its successor is loaded near 4.5 s, well before
  // this point at 6.5 s. Had none been ready, the callback would have run inside the call and made
  // the count 2.
  RunUntil(c.showAt + 5);
  Manager().ShowInterstitial(callback);
  EXPECT_EQ(calls, 1) << "the next interstitial has loaded";
}

// The first three cases have no ad for different reasons: still loading, never filled, no unit id.
// Their last value is not read, because the test returns early when atOnce is set.
INSTANTIATE_TEST_SUITE_P(
    Cases, InterstitialFlowTest,
    ::testing::Values(
        InterstitialCase{"NothingLoadedYet", AdMode::Fill, "interstitial-unit", 0.5, true, false},
        InterstitialCase{"NoFill", AdMode::NoFill, "interstitial-unit", 2, true, false},
        InterstitialCase{"UnitSwitchedOff", AdMode::Fill, "", 2, true, false},
        InterstitialCase{"OpensOverTheCaller", AdMode::Fill, "interstitial-unit", 1.5, false, true},
        // The ad closes at once without opening; the caller must still go on.
        InterstitialCase{"FailsToShow", AdMode::Fail, "interstitial-unit", 1.5, false, false}),
    kCaseName);

// Each case asks for the rewarded video at `showAt` seconds.
struct RewardCase {
  const char* name;
  AdMode mode;
  std::string unit;
  double showAt;
  // Empty means that nobody closes the video and it runs to its own end.
  std::optional<double> closeAfter;  // the player closes the video this long after showing
  // An empty list means the callback is never called, which differs from {false}, one call without
  // a reward.
  std::vector<bool> answers;         // what the callback hears, ever
  bool atOnce;
};

class RewardFlowTest : public AdmobManagerTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardFlowTest, AnswersOnceOrNotAtAllAndReloadsAfterAShowing) {
  const RewardCase& c = GetParam();
  Start(c.mode, {.reward = c.unit});
  RunUntil(c.showAt);
  std::vector<bool> answers;
  const std::size_t mark = Mark();

  Manager().ShowRewardBasedVideo([&](bool rewarded) { answers.push_back(rewarded); });

  if (c.atOnce) {
    EXPECT_EQ(answers, c.answers);
    RunUntil(c.showAt + 8);
    EXPECT_EQ(answers, c.answers);
    EXPECT_FALSE(Contains(CallsSince(mark), "RewardBasedVideo(reward-unit).Show"));
    return;
  }
  EXPECT_TRUE(answers.empty());
  // ClosedEarly shows the video at 1.5 s and closes it at 2.5 s, before the reward is earned.
  if (c.closeAfter) {
    RunUntil(c.showAt + *c.closeAfter);
    Sdk().CloseShowingAd();
  }
  // The closed event asks for the next video.
  ASSERT_TRUE(RunUntilCalled(Sdk(), mark + 1, 4));
  // The wait above starts at mark + 1 because the Show entry already takes one place, so it ends
  // with the reload. Both reload calls fall in the same frame and can be compared together.
  EXPECT_EQ(CallsSince(mark), (Calls{"RewardBasedVideo(reward-unit).Show", "BuildEmptyRequest()",
                                     "RewardBasedVideo(reward-unit).Load"}));
  EXPECT_EQ(answers, c.answers);

  std::vector<bool> second;
  // Made right after the reload was asked for, so it must be refused at once. Separate lists show
  // that the second request does not call the first callback again.
  Manager().ShowRewardBasedVideo([&](bool rewarded) { second.push_back(rewarded); });
  EXPECT_EQ(second, std::vector<bool>{false}) << "the next video is still loading";
  RunUntil(Now() + 8);
  EXPECT_EQ(answers, c.answers);
  EXPECT_EQ(second, std::vector<bool>{false});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RewardFlowTest,
    ::testing::Values(
        RewardCase{"NothingLoadedYet", AdMode::Fill, "reward-unit", 0.5, {}, {false}, true},
        RewardCase{"NoFill", AdMode::NoFill, "reward-unit", 2, {}, {false}, true},
        RewardCase{"UnitSwitchedOff", AdMode::Fill, "", 2, {}, {false}, true},
        RewardCase{"Watched", AdMode::Fill, "reward-unit", 1.5, {}, {true}, false},
        RewardCase{"ClosedEarly", AdMode::Fill, "reward-unit", 1.5, 1.0, {}, false},
        // The video closes at once without opening: the caller hears false, as for no video.
        RewardCase{"FailsToShow", AdMode::Fail, "reward-unit", 1.5, {}, {false}, false}),
    kCaseName);

// AdMode::Fail belongs here too: its ads load normally and fail only when shown, so no load
// failure starts the timer.
TEST_F(AdmobManagerTest, WithEveryUnitHealthyTheRetryTimerNeverRuns) {
  for (const AdMode mode : {AdMode::Fill, AdMode::Fail}) {
    Engine other;
    const AdmobManager& manager = SetUpAds(other, mode);
    const AdsSdk& sdk = other.Services().Get<AdsSdk>();
    VirtualClock clock;
    other.RunFrame(clock.NextDelta());
    const std::size_t mark = sdk.Calls().size();
    // 1200 frames are about 20 s, several times the 5 s retry delay. The assertion stops at the
    // first bad frame instead of reporting each one.
    for (int frame = 0; frame < 20 * 60; ++frame) {
      other.RunFrame(clock.NextDelta());
      ASSERT_EQ(manager.ElapsedTime(), 0.0f) << ToString(mode) << " frame " << frame;
    }
    EXPECT_EQ(sdk.Calls().size(), mark) << ToString(mode);
  }
}

// Every load fails 1 s after it is asked; each retry comes after 5 s of frame time.
struct RetryCase {
  const char* name;
  UnitIds ids;
  Calls retry;  // what each retry asks of the SDK
};

class RetryTest : public AdmobManagerTest, public ::testing::WithParamInterface<RetryCase> {};

TEST_P(RetryTest, FailedLoadsAreAskedForAgainTogetherAfterFiveSeconds) {
  const RetryCase& c = GetParam();
  Start(AdMode::NoFill, c.ids);
  std::vector<double> retryTimes;
  // The second round shows that the timer starts again from zero after a retry. The 7 s limit
  // leaves room for 1 s of loading and 5 s of waiting.
  for (int retry = 0; retry < 2; ++retry) {
    const std::size_t mark = Mark();
    ASSERT_TRUE(RunUntilCalled(Sdk(), mark, 7));
    retryTimes.push_back(Now());
    // The wait ends with the frame in which the log first grew, so a full match also proves that
    // all units are asked for in one frame.
    EXPECT_EQ(CallsSince(mark), c.retry) << "retry " << retry;
    EXPECT_EQ(Manager().ElapsedTime(), 0.0f);
  }
  // The first failures arrive at 1 s, the next 1 s after the first retry.
  ASSERT_EQ(retryTimes.size(), 2u);
  EXPECT_NEAR(retryTimes[0], 6.0, 2 * kFrameSeconds);
  EXPECT_NEAR(retryTimes[1], retryTimes[0] + 6.0, 2 * kFrameSeconds);
  // Searches the whole log, first run included: a banner is created exactly when it has an id.
  EXPECT_EQ(Contains(Sdk().Calls(), "CreateBanner"), !c.ids.banner.empty());
}

// A retry destroys the old banner and interstitial before making new ones, while the video is
// simply loaded again.
INSTANTIATE_TEST_SUITE_P(
    Cases, RetryTest,
    ::testing::Values(RetryCase{"EveryUnit",
                                {},
                                {"Banner(banner-unit).Destroy",
                                 "CreateBanner(banner-unit, SmartBanner, Bottom)",
                                 "BuildEmptyRequest()", "Banner(banner-unit).Load",
                                 "Interstitial(interstitial-unit).Destroy",
                                 "CreateInterstitial(interstitial-unit)", "BuildEmptyRequest()",
                                 "Interstitial(interstitial-unit).Load", "BuildEmptyRequest()",
                                 "RewardBasedVideo(reward-unit).Load"}},
                      // No banner is ever created; each retry's banner request returns at once.
                      RetryCase{"BannerSwitchedOff",
                                {.banner = ""},
                                {"Interstitial(interstitial-unit).Destroy",
                                 "CreateInterstitial(interstitial-unit)", "BuildEmptyRequest()",
                                 "Interstitial(interstitial-unit).Load", "BuildEmptyRequest()",
                                 "RewardBasedVideo(reward-unit).Load"}},
                      RetryCase{"OnlyTheVideo",
                                {.banner = "", .interstitial = ""},
                                {"BuildEmptyRequest()", "RewardBasedVideo(reward-unit).Load"}}),
    kCaseName);

// A second SDK that never fills stands in for one unit that fails while the others are healthy:
// the manager makes its later interstitials there, and keeps the first SDK's banner and video.
TEST_F(AdmobManagerTest, ARetryStartedByOneFailureLooksAtAllThreeUnits) {
  Start(AdMode::Fill);
  AdsSdk& filling = Sdk();
  auto failing = std::make_shared<AdService>(AdMode::NoFill);
  // This second service is not installed in the engine, so the hook must step it each frame or its
  // loads would never finish. The captured pointer keeps it alive as long as the hook.
  engine.AddBeforeScriptsHook([failing, this] { failing->Step(engine.Time().nowMicros); });
  RunUntil(1.5);
  // The aliasing constructor shares ownership of the whole AdService while pointing at the SDK
  // inside it.
  engine.Services().Provide(std::shared_ptr<AdsSdk>(failing, &failing->Sdk()));

  // Showing and closing the interstitial asks the failing SDK for the next one.
  Manager().ShowInterstitial([] {});
  Frame();
  filling.CloseShowingAd();
  const std::size_t failingMark = failing->Sdk().Calls().size();
  ASSERT_TRUE(RunUntilCalled(failing->Sdk(), failingMark, 1));
  ASSERT_TRUE(Contains(CallsSince(failing->Sdk(), failingMark), "CreateInterstitial"));
  const double requestedAt = Now();
  // The interstitial fails 1 s later; the retry comes 5 s after that. Meanwhile the video is
  // shown and closed early, so it is loading again when the retry comes.
  RunUntil(requestedAt + 4.5);
  // Counted from the request, the video is shown at 4.5 s and closed at 5.5 s. Its reload needs
  // about 1 s more, so it is still under way when the retry comes at 6 s.
  Manager().ShowRewardBasedVideo([](bool) {});
  RunUntil(requestedAt + 5.5);
  filling.CloseShowingAd();
  Frame();
  ASSERT_FALSE(filling.RewardBasedVideo().IsLoaded());

  // Both marks are taken after the video's own reload request, so that only the retry's calls are
  // compared.
  const std::size_t fillingMark = filling.Calls().size();
  const std::size_t retryMark = failing->Sdk().Calls().size();
  ASSERT_TRUE(RunUntilCalled(failing->Sdk(), retryMark, 1));

  EXPECT_NEAR(Now(), requestedAt + 6, 2 * kFrameSeconds);
  const Calls retry = CallsSince(failing->Sdk(), retryMark);
  // The last BuildEmptyRequest() is the video's: requests are built by the SDK now provided, while
  // the load goes to the first SDK's video. One video request is therefore split between the two
  // logs.
  EXPECT_EQ(retry, (Calls{"Interstitial(interstitial-unit).Destroy",
                          "CreateInterstitial(interstitial-unit)", "BuildEmptyRequest()",
                          "Interstitial(interstitial-unit).Load", "BuildEmptyRequest()"}));
  EXPECT_EQ(CallsSince(filling, fillingMark), Calls{"RewardBasedVideo(reward-unit).Load"})
      << "the loading video is asked for again; the healthy banner is left alone";
  EXPECT_TRUE(filling.BannerLoaded());
}

TEST_F(AdmobManagerTest, SdkEventsReachTheGameOnlyOnTheMainThreadInsideTheFrameLoop) {
  Start(AdMode::Fill);
  const std::thread::id mainThread = std::this_thread::get_id();
  // True only while a frame runs, so a callback made directly from a Show call would be noted as
  // outside the loop.
  bool insideFrame = false;
  std::vector<std::string> heard;
  const auto note = [&](std::string what) {
    const bool ok = insideFrame && std::this_thread::get_id() == mainThread;
    heard.push_back(what + (ok ? "" : " (outside the main thread's frame loop)"));
  };
  const auto frame = [&] {
    insideFrame = true;
    Frame();
    insideFrame = false;
  };
  RunUntil(1.5);
  Manager().ShowInterstitial([&] { note("interstitial"); });
  Manager().ShowRewardBasedVideo([&](bool r) { note(r ? "reward" : "no reward"); });  // covered
  while (Now() < 4) {
    frame();
  }
  Manager().ShowRewardBasedVideo([&](bool r) { note(r ? "reward" : "no reward"); });
  while (Now() < 8) {
    frame();
  }
  // The video is asked for twice, but a single answer is expected. An event on another thread or
  // outside a frame would carry the suffix and break the match.
  EXPECT_EQ(heard, (std::vector<std::string>{"interstitial", "reward"}));
}

TEST_F(AdmobManagerTest, IsKeptAcrossSceneLoadsAndDestroysItsOwnAdsWhenDestroyed) {
  Start(AdMode::Fill);
  RunUntil(1.5);
  EXPECT_TRUE(world().IsKept(Manager().GetNode()));
  world().ClearScene();
  // Asserted, not expected, because the next steps use the manager again.
  ASSERT_TRUE(AdmobManager::Exists());
  EXPECT_TRUE(Sdk().BannerLoaded());

  // Destroyed while its video shows: the video's later events find no manager.
  std::vector<bool> answers;
  Manager().ShowRewardBasedVideo([&](bool rewarded) { answers.push_back(rewarded); });
  // Marked after the Show call, so that only what the destruction causes is compared.
  const std::size_t mark = Mark();
  Manager().GetNode().Destroy();
  Frame();
  // The fixture still holds the old pointer, so Manager() must not be called from here on.
  EXPECT_FALSE(AdmobManager::Exists());
  EXPECT_EQ(CallsSince(mark),
            (Calls{"Banner(banner-unit).Destroy", "Interstitial(interstitial-unit).Destroy"}));
  EXPECT_FALSE(Sdk().BannerLoaded());
  // Leaves time for the video shown at 1.5 s to end, so its events do arrive and must neither
  // answer the callback nor ask for another ad.
  RunUntil(6);
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(CallsSince(mark).size(), 2u) << "nothing is asked for after the end";
}

TEST_F(AdmobManagerTest, RefusesAMissingCallback) {
  // Nothing has loaded after a single frame, so the missing callback is refused whether or not an
  // ad is ready.
  Start(AdMode::Fill);
  EXPECT_THROW(Manager().ShowInterstitial(nullptr), std::invalid_argument);
  EXPECT_THROW(Manager().ShowRewardBasedVideo(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace quindle
