/*
 * Plays ads through load, show and close in simulated game time and compares the delivered events,
 * each stamped with the frame that delivered it. AdsRig is the frame loop: it advances the SDK,
 * which leaves its events in the dispatcher, then drains the dispatcher, which runs the handlers.
 * What a test calls after RunUntil comes after that frame's drain, so its events arrive one frame
 * later at the earliest. The expected times rest on three delays: one second to load, two for an
 * interstitial and three for a rewarded video.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/MainThreadDispatcher.h"
#include "platform/ads/AdsSdk.h"

namespace quindle {
namespace {

// 0.1 s frames keep every expected moment exact.
constexpr std::int64_t kFrameMicros = 100'000;

// The added 0.5 turns the truncating cast into rounding to nearest, so a product that lands a hair
// below a whole microsecond does not lose one. This holds for times of zero or more.
std::int64_t Micros(double seconds) {
  return static_cast<std::int64_t>(seconds * 1e6 + 0.5);
}

// "1.6" for 1.6 s, "1.00002" for 1'000'020 us.
std::string Seconds(std::int64_t micros) {
  // Adding 1'000'000 keeps the leading zeros of the fraction: for 1'000'020 the remainder is 20,
  // the sum 1'000'020, and cutting its first digit leaves "000020".
  std::string fraction = std::to_string(1'000'000 + micros % 1'000'000).substr(1);
  // Stops at one digit, so a whole second reads "1.0" and not "1.".
  while (fraction.size() > 1 && fraction.back() == '0') {
    fraction.pop_back();
  }
  return std::to_string(micros / 1'000'000) + "." + fraction;
}

// A frame loop around the SDK that writes down every event with the game time of the frame
// that delivered it.
class AdsRig {
 public:
  explicit AdsRig(AdMode mode, std::int64_t frameMicros = kFrameMicros)
      : sdk_(std::make_unique<AdsSdk>(mode, dispatcher_)), frameMicros_(frameMicros) {}

  AdsSdk& Sdk() { return *sdk_; }
  MainThreadDispatcher& Dispatcher() { return dispatcher_; }
  // Afterwards Sdk(), Frame() and AdvanceWithoutDrain() must not be called, as they dereference
  // the emptied pointer. The dispatcher and the recorded events stay usable.
  void DestroySdk() { sdk_.reset(); }
  std::int64_t Now() const { return now_; }
  const std::vector<std::string>& Events() const { return events_; }

  // Advancing before draining delivers an event in the very frame in which it falls due; the other
  // way round it would be stamped a frame late.
  void Frame() {
    sdk_->Advance(now_);
    dispatcher_.Drain();
  }

  // The SDK's half of a frame: its events wait in the dispatcher.
  void AdvanceWithoutDrain(double seconds) {
    // Jumps straight to the given time with no frames in between; a later RunUntil steps on from
    // here.
    now_ = Micros(seconds);
    sdk_->Advance(now_);
  }

  // Runs frames until game time reaches `seconds`.
  void RunUntil(double seconds) {
    // Moves in whole frames, so it stops at the first frame at or past the target: with 16'667 us
    // frames, RunUntil(0.1) ends at 100'002 us. A target already reached runs no frame.
    while (now_ < Micros(seconds)) {
      now_ += frameMicros_;
      Frame();
    }
  }

  // Subscribes to every event the ad offers.
  template <class Ad>
  void Listen(Ad& ad, const std::string& name) {
    // Builds a handler per event kind. The handler reads now_ when it runs, so the stamp is the
    // time of delivery and not of posting. It keeps kind as a view, which must point at text that
    // outlives it, as the literals below do, and it holds this, so the rig must stay where it is.
    const auto note = [this, name](std::string_view kind) {
      return [this, name, kind](const AdSender&, const auto&) {
        events_.push_back(Seconds(now_) + " " + name + " " + std::string(kind));
      };
    };
    ad.OnAdLoaded(note("loaded"));
    ad.OnAdFailedToLoad(note("failed-to-load"));
    // Tested at compile time, so an ad type without these subscriptions skips the block and one
    // template serves all three formats.
    if constexpr (requires { ad.OnAdOpening(note("")); }) {
      ad.OnAdOpening(note("opening"));
      ad.OnAdClosed(note("closed"));
    }
    if constexpr (requires { ad.OnAdRewarded(note("")); }) {
      ad.OnAdRewarded(note("rewarded"));
    }
  }

 private:
  // Declared before sdk_, whose construction needs it. Members are destroyed in reverse, so the
  // dispatcher also outlives the SDK that posts to it.
  MainThreadDispatcher dispatcher_;
  std::unique_ptr<AdsSdk> sdk_;
  std::int64_t frameMicros_;
  std::int64_t now_ = 0;
  std::vector<std::string> events_;
};

BannerView MakeBanner(AdsSdk& sdk) {
  return sdk.CreateBanner("banner-unit", AdSize::SmartBanner, AdPosition::Bottom);
}

// An interstitial and the rewarded video, both listened to and asked to load at 0 s.
InterstitialAd LoadInterstitialAndVideo(AdsRig& rig) {
  AdsSdk& sdk = rig.Sdk();
  InterstitialAd interstitial = sdk.CreateInterstitial("unit");
  rig.Listen(interstitial, "interstitial");
  rig.Listen(sdk.RewardBasedVideo(), "video");
  // Both loads fall due in the frame at 1.0 s. The interstitial asks first, which is why the
  // expected lists name it first.
  interstitial.Load(sdk.BuildEmptyRequest());
  sdk.RewardBasedVideo().Load(sdk.BuildEmptyRequest(), "reward-unit");
  // The caller has to keep the returned handle, since dropping it destroys the ad and silences its
  // events.
  return interstitial;
}

// An interstitial, listened to as "ad", loaded and shown in the frame at 1.0 s.
InterstitialAd ShowLoadedInterstitial(AdsRig& rig) {
  InterstitialAd interstitial = rig.Sdk().CreateInterstitial("unit");
  rig.Listen(interstitial, "ad");
  interstitial.Load(rig.Sdk().BuildEmptyRequest());
  rig.RunUntil(1.0);
  // The frame at 1.0 s has already been drained here, so the opening arrives at 1.1 s, while the
  // two seconds on screen count from this call and end at 3.0 s.
  interstitial.Show();
  return interstitial;
}

using Events = std::vector<std::string>;

TEST(AdModeTest, ParsesTheThreeModesAndNamesWhatItExpectsOtherwise) {
  EXPECT_EQ(ParseAdMode("fill"), AdMode::Fill);
  EXPECT_EQ(ParseAdMode("nofill"), AdMode::NoFill);
  EXPECT_EQ(ParseAdMode("fail"), AdMode::Fail);
  for (const auto mode : {AdMode::Fill, AdMode::NoFill, AdMode::Fail}) {
    EXPECT_EQ(ParseAdMode(ToString(mode)), mode);
  }
  // The match is exact: another case, a hyphen or a trailing space is refused, and so is an empty
  // text.
  for (const char* bad : {"", "Fill", "no-fill", "fill "}) {
    try {
      ParseAdMode(bad);
      ADD_FAILURE() << "accepted '" << bad << "'";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find("expected fill, nofill or fail"), std::string::npos);
    }
  }
}

// Each case loads at 0 s and, where it shows, calls Show in the frame at 1.5 s.
struct SequenceCase {
  // Becomes the end of the test's name through the generator passed to the suite below, so it must
  // be unique and is best kept to letters and digits.
  const char* name;
  AdMode mode;
  AdFormat unit;
  bool show;
  Events expected;
};

class AdSequenceTest : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(AdSequenceTest, RaisesExactlyTheseEventsInTheseFrames) {
  const SequenceCase& c = GetParam();
  AdsRig rig(c.mode);
  AdsSdk& sdk = rig.Sdk();
  // The handles live outside the switch because dropping one destroys its ad, which would silence
  // it before its load was due.
  std::optional<BannerView> banner;
  std::optional<InterstitialAd> interstitial;
  switch (c.unit) {
    case AdFormat::Banner:
      banner.emplace(MakeBanner(sdk));
      rig.Listen(*banner, "ad");
      banner->Load(sdk.BuildEmptyRequest());
      break;
    case AdFormat::Interstitial:
      interstitial.emplace(sdk.CreateInterstitial("interstitial-unit"));
      rig.Listen(*interstitial, "ad");
      interstitial->Load(sdk.BuildEmptyRequest());
      break;
    case AdFormat::RewardBasedVideo:
      rig.Listen(sdk.RewardBasedVideo(), "ad");
      sdk.RewardBasedVideo().Load(sdk.BuildEmptyRequest(), "reward-unit");
      break;
  }

  rig.RunUntil(1.5);
  // A case that shows and has no interstitial means the video; no banner case sets show.
  if (c.show && interstitial) {
    interstitial->Show();
  } else if (c.show) {
    sdk.RewardBasedVideo().Show();
  }
  // Runs well past the last expected event, at 4.5 s, so that a surplus or repeated event would
  // also end up in the list.
  rig.RunUntil(8.0);

  EXPECT_EQ(rig.Events(), c.expected);
  EXPECT_EQ(sdk.Showing(), std::nullopt);
}

// Show is called at 1.5 s, after that frame's drain, so the first event it causes comes at 1.6 s.
// The close counts from the call: 1.5 + 2.0 = 3.5 s for an interstitial and 1.5 + 3.0 = 4.5 s for
// the video, whose reward comes just before its close. In Fail mode the load succeeds and the show
// brings a close alone, with no opening and no reward. After a NoFill load, Show adds no event.
INSTANTIATE_TEST_SUITE_P(
    ModesUnitsAndActions, AdSequenceTest,
    ::testing::Values(
        SequenceCase{"FillBanner", AdMode::Fill, AdFormat::Banner, false, {"1.0 ad loaded"}},
        SequenceCase{
            "NoFillBanner", AdMode::NoFill, AdFormat::Banner, false, {"1.0 ad failed-to-load"}},
        SequenceCase{"FailBanner", AdMode::Fail, AdFormat::Banner, false, {"1.0 ad loaded"}},
        SequenceCase{
            "FillInterstitialLoad", AdMode::Fill, AdFormat::Interstitial, false, {"1.0 ad loaded"}},
        SequenceCase{"FillInterstitialShow",
                     AdMode::Fill,
                     AdFormat::Interstitial,
                     true,
                     {"1.0 ad loaded", "1.6 ad opening", "3.5 ad closed"}},
        SequenceCase{"NoFillInterstitialShow",
                     AdMode::NoFill,
                     AdFormat::Interstitial,
                     true,
                     {"1.0 ad failed-to-load"}},
        SequenceCase{"FailInterstitialShow",
                     AdMode::Fail,
                     AdFormat::Interstitial,
                     true,
                     {"1.0 ad loaded", "1.6 ad closed"}},
        SequenceCase{
            "FillRewardedLoad", AdMode::Fill, AdFormat::RewardBasedVideo, false, {"1.0 ad loaded"}},
        SequenceCase{"FillRewardedShow",
                     AdMode::Fill,
                     AdFormat::RewardBasedVideo,
                     true,
                     {"1.0 ad loaded", "1.6 ad opening", "4.5 ad rewarded", "4.5 ad closed"}},
        SequenceCase{"NoFillRewardedShow",
                     AdMode::NoFill,
                     AdFormat::RewardBasedVideo,
                     true,
                     {"1.0 ad failed-to-load"}},
        SequenceCase{"FailRewardedShow",
                     AdMode::Fail,
                     AdFormat::RewardBasedVideo,
                     true,
                     {"1.0 ad loaded", "1.6 ad closed"}}),
    [](const ::testing::TestParamInfo<SequenceCase>& info) { return info.param.name; });

TEST(AdsSdkTest, ALoadAskedBetweenFramesLandsInTheFirstFrameAtLeastOneSecondLater) {
  AdsRig rig(AdMode::Fill, 16'667);  // 1/60 s frames, rounded up
  InterstitialAd interstitial = rig.Sdk().CreateInterstitial("unit");
  rig.Listen(interstitial, "ad");
  rig.RunUntil(0.1);  // the frame at 0.100002 s; the next after 1.100002 s is at 1.100022 s
  interstitial.Load(rig.Sdk().BuildEmptyRequest());

  // Frame 65, at 1.083355 s, comes before the load is due; frame 66 is the first one after it, at
  // 66 * 16'667 = 1'100'022 us.
  rig.RunUntil(1.2);

  EXPECT_EQ(rig.Events(), (Events{"1.100022 ad loaded"}));
}

TEST(AdsSdkTest, ANewLoadSupersedesOneStillUnderWay) {
  for (const auto& [mode, expected] : {std::pair{AdMode::Fill, "1.5 ad loaded"},
                                       std::pair{AdMode::NoFill, "1.5 ad failed-to-load"}}) {
    AdsRig rig(mode);
    RewardBasedVideoAd& video = rig.Sdk().RewardBasedVideo();
    rig.Listen(video, "ad");
    video.Load(rig.Sdk().BuildEmptyRequest(), "first-unit");
    rig.RunUntil(0.5);
    // The first load would have ended at 1.0 s. The second takes its own full second from 0.5 s,
    // so a single event comes at 1.5 s, whether the load succeeds or fails.
    video.Load(rig.Sdk().BuildEmptyRequest(), "second-unit");
    rig.RunUntil(3.0);
    EXPECT_EQ(rig.Events(), (Events{expected})) << ToString(mode);
  }
}

TEST(AdsSdkTest, ShowDoesNothingUnlessTheAdIsLoadedAndAShownAdIsUsedUp) {
  for (const auto mode : {AdMode::Fill, AdMode::Fail}) {
    AdsRig rig(mode);
    InterstitialAd interstitial = rig.Sdk().CreateInterstitial("unit");
    rig.Listen(interstitial, "ad");
    interstitial.Show();  // never loaded
    interstitial.Load(rig.Sdk().BuildEmptyRequest());
    rig.RunUntil(0.5);
    interstitial.Show();  // still loading
    rig.RunUntil(1.0);
    ASSERT_TRUE(interstitial.IsLoaded());

    interstitial.Show();
    // The ad stops being loaded in the call itself, before another frame runs, and in Fail mode
    // too, where nothing gets shown.
    EXPECT_FALSE(interstitial.IsLoaded()) << ToString(mode);
    // At 4.0 s the first showing is over, since it closed at 3.0 s. The next Show is therefore
    // ignored because the ad is used up and not because the screen is taken.
    rig.RunUntil(4.0);
    interstitial.Show();  // used up
    rig.RunUntil(8.0);

    const Events expected = mode == AdMode::Fill
                                ? Events{"1.0 ad loaded", "1.1 ad opening", "3.0 ad closed"}
                                : Events{"1.0 ad loaded", "1.1 ad closed"};
    EXPECT_EQ(rig.Events(), expected) << ToString(mode);
  }
}

TEST(AdsSdkTest, ReportsWhatIsShowingAndItsCountdown) {
  struct Case {
    FullScreenAdKind kind;
    double seconds;
  };
  for (const Case c :
       {Case{FullScreenAdKind::Interstitial, 2.0}, Case{FullScreenAdKind::Rewarded, 3.0}}) {
    AdsRig rig(AdMode::Fill);
    AdsSdk& sdk = rig.Sdk();
    InterstitialAd interstitial = LoadInterstitialAndVideo(rig);
    rig.RunUntil(1.5);
    EXPECT_EQ(sdk.Showing(), std::nullopt);
    EXPECT_EQ(sdk.SecondsRemaining(), 0.0);

    if (c.kind == FullScreenAdKind::Interstitial) {
      interstitial.Show();
    } else {
      sdk.RewardBasedVideo().Show();
    }
    EXPECT_EQ(sdk.Showing(), c.kind);
    // No frame has run since Show: the call itself puts the ad on screen and starts its countdown
    // at the full length.
    EXPECT_DOUBLE_EQ(sdk.SecondsRemaining(), c.seconds);
    rig.RunUntil(2.5);
    EXPECT_EQ(sdk.Showing(), c.kind);
    EXPECT_DOUBLE_EQ(sdk.SecondsRemaining(), c.seconds - 1.0);
    // The frame in which the countdown reaches zero already reports an empty screen: 3.5 s for the
    // interstitial and 4.5 s for the video.
    rig.RunUntil(1.5 + c.seconds);
    EXPECT_EQ(sdk.Showing(), std::nullopt);
    EXPECT_EQ(sdk.SecondsRemaining(), 0.0);
  }
}

TEST(AdsSdkTest, AShowFailureNeverCoversTheScreen) {
  AdsRig rig(AdMode::Fail);
  RewardBasedVideoAd& video = rig.Sdk().RewardBasedVideo();
  video.Load(rig.Sdk().BuildEmptyRequest(), "reward-unit");
  rig.RunUntil(1.0);
  video.Show();
  // Read before the next frame runs, so even a showing that lasted until the close event would be
  // noticed.
  EXPECT_EQ(rig.Sdk().Showing(), std::nullopt);
}

TEST(AdsSdkTest, ThePlayersCloseButtonClosesAtOnceAndAnEarlyCloseGrantsNoReward) {
  for (const bool rewarded : {false, true}) {
    AdsRig rig(AdMode::Fill);
    AdsSdk& sdk = rig.Sdk();
    InterstitialAd interstitial = LoadInterstitialAndVideo(rig);
    rig.RunUntil(1.5);
    const std::string name = rewarded ? "video" : "interstitial";
    rewarded ? sdk.RewardBasedVideo().Show() : interstitial.Show();
    rig.RunUntil(2.0);

    // The screen is free as soon as this returns, but the closed event waits for the next drain,
    // hence 2.1 s in the list and not 2.0 s.
    sdk.CloseShowingAd();
    EXPECT_EQ(sdk.Showing(), std::nullopt);
    // Goes past 3.5 s and 4.5 s, when the ads would have ended by themselves, to show that neither
    // a second close nor a late reward follows.
    rig.RunUntil(8.0);
    sdk.CloseShowingAd();  // nothing showing: nothing happens

    const Events expected{"1.0 interstitial loaded", "1.0 video loaded", "1.6 " + name + " opening",
                          "2.1 " + name + " closed"};
    EXPECT_EQ(rig.Events(), expected);
  }
}

TEST(AdsSdkTest, AnAdClosedEarlyLeavesTheNextAdItsFullTime) {
  AdsRig rig(AdMode::Fill);
  AdsSdk& sdk = rig.Sdk();
  InterstitialAd interstitial = LoadInterstitialAndVideo(rig);
  rig.RunUntil(1.0);
  interstitial.Show();  // would have closed by itself at 3.0 s
  rig.RunUntil(1.5);
  sdk.CloseShowingAd();
  // Accepted in the same moment as the close, because closing frees the screen at once. The video
  // runs its own three seconds, from 1.5 s to 4.5 s; had the interstitial's end at 3.0 s still
  // counted, it would have cut the video short.
  sdk.RewardBasedVideo().Show();

  rig.RunUntil(8.0);

  EXPECT_EQ(rig.Events(), (Events{"1.0 interstitial loaded", "1.0 video loaded",
                                  "1.1 interstitial opening", "1.6 interstitial closed",
                                  "1.6 video opening", "4.5 video rewarded", "4.5 video closed"}));
}

TEST(AdsSdkTest, ClosingBeforeTheOpeningIsDeliveredStillOpensFirst) {
  AdsRig rig(AdMode::Fill);
  InterstitialAd interstitial = ShowLoadedInterstitial(rig);
  // Called with no frame since Show, so both events wait for the frame at 1.1 s and must come out
  // in the order they were caused.
  rig.Sdk().CloseShowingAd();
  rig.RunUntil(4.0);
  EXPECT_EQ(rig.Events(), (Events{"1.0 ad loaded", "1.1 ad opening", "1.1 ad closed"}));
}

TEST(AdsSdkTest, OneFullScreenAdAtATime) {
  AdsRig rig(AdMode::Fill);
  AdsSdk& sdk = rig.Sdk();
  InterstitialAd interstitial = LoadInterstitialAndVideo(rig);
  rig.RunUntil(1.0);
  interstitial.Show();
  sdk.RewardBasedVideo().Show();  // over the interstitial: refused

  // A video shown at 1.0 s would have closed at 4.0 s, so running to 5.0 s proves the refused Show
  // was not merely delayed.
  rig.RunUntil(5.0);

  EXPECT_EQ(rig.Events(), (Events{"1.0 interstitial loaded", "1.0 video loaded",
                                  "1.1 interstitial opening", "3.0 interstitial closed"}));
  // A refused Show does not use the ad up; it can still be shown later.
  EXPECT_TRUE(sdk.RewardBasedVideo().IsLoaded());
}

TEST(AdsSdkTest, ALoadWhileTheVideoShowsPreparesTheNextOneWithoutCuttingThisOne) {
  AdsRig rig(AdMode::Fill);
  RewardBasedVideoAd& video = rig.Sdk().RewardBasedVideo();
  rig.Listen(video, "ad");
  video.Load(rig.Sdk().BuildEmptyRequest(), "reward-unit");
  rig.RunUntil(1.5);
  video.Show();
  rig.RunUntil(2.0);
  // This load is due at 3.0 s, in the middle of the showing that lasts from 1.5 s to 4.5 s, so its
  // event falls between the opening and the reward.
  video.Load(rig.Sdk().BuildEmptyRequest(), "reward-unit");

  rig.RunUntil(8.0);

  EXPECT_EQ(rig.Events(), (Events{"1.0 ad loaded", "1.6 ad opening", "3.0 ad loaded",
                                  "4.5 ad rewarded", "4.5 ad closed"}));
  // The close at 4.5 s belongs to the first video and must not clear the one loaded meanwhile.
  EXPECT_TRUE(video.IsLoaded());
}

TEST(AdsSdkTest, AHandlerMayDestroyAndRecreateItsAdAsTheCloseArrives) {
  AdsRig rig(AdMode::Fill);
  AdsSdk& sdk = rig.Sdk();
  std::optional<InterstitialAd> interstitial;
  int laterHandlerCalls = 0;
  const auto request = [&] {
    if (interstitial) {
      interstitial->Destroy();
    }
    interstitial.emplace(sdk.CreateInterstitial("unit"));
    // Subscribed before the handler below, so the close is written down before that handler
    // destroys the ad.
    rig.Listen(*interstitial, "ad");
    interstitial->OnAdClosed([&](const AdSender&, const AdEventArgs&) {
      // Destroys the ad whose handler is running. The lines after it still use this lambda's
      // captures, so the SDK has to keep the running handler alive until it returns, and must skip
      // the ad's remaining handlers.
      interstitial.reset();
      interstitial.emplace(sdk.CreateInterstitial("unit"));
      rig.Listen(*interstitial, "ad");
      interstitial->Load(sdk.BuildEmptyRequest());
    });
    // Subscribed after the handler that destroys the ad, so it stands for a subscriber whose turn
    // would come too late.
    interstitial->OnAdClosed([&](const AdSender&, const AdEventArgs&) { ++laterHandlerCalls; });
    interstitial->Load(sdk.BuildEmptyRequest());
  };
  request();
  rig.RunUntil(1.0);
  interstitial->Show();

  rig.RunUntil(8.0);

  // The close arrives at 3.0 s; the object it destroyed hears nothing more, and the new one
  // loads 1 s after the frame whose handler asked for it.
  EXPECT_EQ(rig.Events(),
            (Events{"1.0 ad loaded", "1.1 ad opening", "3.0 ad closed", "4.0 ad loaded"}));
  EXPECT_EQ(laterHandlerCalls, 0);
  EXPECT_TRUE(interstitial->IsLoaded());
}

TEST(AdsSdkTest, ADestroyedObjectHearsNothingEvenOfEventsAlreadyPosted) {
  // Each way of letting go of the object: before its load is due, after its event was posted
  // but before it was drained, and by dropping the handle.
  enum class When { BeforeDue, PostedNotDrained, HandleDropped };
  for (const When when : {When::BeforeDue, When::PostedNotDrained, When::HandleDropped}) {
    AdsRig rig(AdMode::Fill);
    AdsSdk& sdk = rig.Sdk();
    // Held in optionals so that the last case can drop the handles without calling Destroy.
    auto banner = std::make_optional(MakeBanner(sdk));
    auto interstitial = std::make_optional(sdk.CreateInterstitial("unit"));
    rig.Listen(*banner, "banner");
    rig.Listen(*interstitial, "interstitial");
    banner->Load(sdk.BuildEmptyRequest());
    interstitial->Load(sdk.BuildEmptyRequest());
    // Halfway through the one-second load: nothing has been posted yet.
    rig.RunUntil(0.5);

    if (when == When::BeforeDue) {
      banner->Destroy();
      interstitial->Destroy();
    } else {
      rig.AdvanceWithoutDrain(1.0);  // both loaded events are now waiting in the dispatcher
      if (when == When::PostedNotDrained) {
        banner->Destroy();
        interstitial->Destroy();
      } else {
        banner.reset();
        interstitial.reset();
      }
    }
    rig.RunUntil(3.0);

    EXPECT_TRUE(rig.Events().empty()) << static_cast<int>(when);
    // In the last two cases the banner's load had already ended, so this also shows that a banner
    // no longer counts once it is destroyed or its handle dropped.
    EXPECT_FALSE(sdk.BannerLoaded());
  }
}

TEST(AdsSdkTest, DestroyingTheShowingAdTakesItOffTheScreenSilently) {
  AdsRig rig(AdMode::Fill);
  InterstitialAd interstitial = ShowLoadedInterstitial(rig);
  rig.RunUntil(1.5);

  interstitial.Destroy();
  EXPECT_EQ(rig.Sdk().Showing(), std::nullopt);
  // Runs past 3.0 s, when the ad would have closed by itself: being destroyed brings no closed
  // event, either at once or later.
  rig.RunUntil(5.0);

  EXPECT_EQ(rig.Events(), (Events{"1.0 ad loaded", "1.1 ad opening"}));
}

TEST(AdsSdkTest, EventsPostedBeforeTheSdkWentAreDroppedAndItsObjectsRefuseUse) {
  AdsRig rig(AdMode::Fill);
  BannerView banner = MakeBanner(rig.Sdk());
  rig.Listen(banner, "banner");
  rig.Listen(rig.Sdk().RewardBasedVideo(), "video");
  banner.Load(rig.Sdk().BuildEmptyRequest());
  rig.Sdk().RewardBasedVideo().Load(rig.Sdk().BuildEmptyRequest(), "reward-unit");
  rig.AdvanceWithoutDrain(1.0);

  // Two loaded events are still queued. The dispatcher outlives the SDK, so the drain below comes
  // upon them and must not reach handlers or ads that have gone.
  rig.DestroySdk();
  rig.Dispatcher().Drain();

  EXPECT_TRUE(rig.Events().empty());
  // The request is built by hand because the SDK that would normally supply it no longer exists.
  // Load has to notice that and throw, while Destroy must still return quietly.
  EXPECT_THROW(banner.Load(AdRequest{}), std::logic_error);
  EXPECT_NO_THROW(banner.Destroy());
}

TEST(AdsSdkTest, ADestroyedObjectRefusesUseAndCanBeDestroyedAgain) {
  AdsRig rig(AdMode::Fill);
  InterstitialAd interstitial = rig.Sdk().CreateInterstitial("unit");
  interstitial.Destroy();
  EXPECT_NO_THROW(interstitial.Destroy());
  EXPECT_THROW(interstitial.Load(AdRequest{}), std::logic_error);
  EXPECT_THROW(static_cast<void>(interstitial.IsLoaded()), std::logic_error);
  EXPECT_THROW(interstitial.Show(), std::logic_error);
  EXPECT_THROW(interstitial.OnAdClosed([](const AdSender&, const AdEventArgs&) {}),
               std::logic_error);

  InterstitialAd moved = rig.Sdk().CreateInterstitial("unit");
  // Moving hands the ad over to the target: the source then refuses use just as a destroyed object
  // does.
  InterstitialAd target = std::move(moved);
  EXPECT_THROW(moved.Show(), std::logic_error);  // NOLINT(bugprone-use-after-move)
  // This ad was never loaded, so Show has no effect, but unlike on the emptied handle it does not
  // throw.
  EXPECT_NO_THROW(target.Show());
}

TEST(AdsSdkTest, EventsRunOnlyOnTheMainThreadAndOnlyInsideDrain) {
  AdsRig rig(AdMode::Fill);
  AdsSdk& sdk = rig.Sdk();
  std::vector<std::thread::id> threads;
  // The generic second parameter lets one handler take the differing arguments of the loaded,
  // opening, rewarded and closed events.
  const auto record = [&](const AdSender&, const auto&) {
    threads.push_back(std::this_thread::get_id());
  };
  BannerView banner = MakeBanner(sdk);
  banner.OnAdLoaded(record);
  RewardBasedVideoAd& video = sdk.RewardBasedVideo();
  video.OnAdLoaded(record);
  video.OnAdOpening(record);
  video.OnAdRewarded(record);
  video.OnAdClosed(record);
  banner.Load(sdk.BuildEmptyRequest());
  video.Load(sdk.BuildEmptyRequest(), "reward-unit");

  // Both loads are due at this moment, yet no handler may run until the drain, which then brings
  // the count to two.
  rig.AdvanceWithoutDrain(1.0);
  EXPECT_TRUE(threads.empty());
  rig.Dispatcher().Drain();
  EXPECT_EQ(threads.size(), 2u);

  video.Show();
  // A single jump past the video's end at 4.0 s leaves its opening, reward and close waiting
  // together, so the next drain adds three: 2 + 3 = 5.
  rig.AdvanceWithoutDrain(5.0);
  EXPECT_EQ(threads.size(), 2u);
  rig.Dispatcher().Drain();

  ASSERT_EQ(threads.size(), 5u);
  for (const auto id : threads) {
    EXPECT_EQ(id, std::this_thread::get_id());
  }
}

TEST(AdsSdkTest, EventArgumentsNameTheSenderAndTheReward) {
  AdsRig rig(AdMode::Fill);
  RewardBasedVideoAd& video = rig.Sdk().RewardBasedVideo();
  std::vector<std::string> seen;
  video.OnAdRewarded([&](const AdSender& sender, const Reward& reward) {
    // The comparison prints as 1 or 0, so the expected text demands a positive amount without
    // fixing which one.
    seen.push_back(std::string(ToString(sender.format)) + " " + sender.unitId + " " + reward.type +
                   " " + std::to_string(reward.amount > 0));
  });
  BannerView banner = MakeBanner(rig.Sdk());
  video.Load(rig.Sdk().BuildEmptyRequest(), "reward-unit");
  rig.RunUntil(1.0);
  video.Show();
  rig.RunUntil(5.0);

  // A mode is given when the rig is built, so the failed load needs a rig of its own.
  AdsRig noFill(AdMode::NoFill);
  BannerView failing = MakeBanner(noFill.Sdk());
  failing.OnAdFailedToLoad([&](const AdSender& sender, const AdFailedToLoadEventArgs& args) {
    seen.push_back(std::string(ToString(sender.format)) + " " + sender.unitId + " " +
                   std::to_string(!args.message.empty()));
  });
  // The sender is the banner and its own unit; the trailing 1 in the expected text means that the
  // message was not empty.
  failing.Load(noFill.Sdk().BuildEmptyRequest());
  noFill.RunUntil(1.0);

  EXPECT_EQ(seen, (std::vector<std::string>{"RewardBasedVideo reward-unit Reward 1",
                                            "Banner banner-unit 1"}));
}

TEST(AdsSdkTest, AnUnsubscribedHandlerHearsNothingMore) {
  AdsRig rig(AdMode::NoFill);
  InterstitialAd interstitial = rig.Sdk().CreateInterstitial("unit");
  int calls = 0;
  const SubscriptionId id =
      interstitial.OnAdFailedToLoad([&](const AdSender&, const auto&) { ++calls; });
  interstitial.Load(rig.Sdk().BuildEmptyRequest());
  rig.RunUntil(1.0);
  interstitial.Unsubscribe(id);
  // Would fail at 2.0 s, so by 3.0 s a handler that was still subscribed would have been called
  // twice.
  interstitial.Load(rig.Sdk().BuildEmptyRequest());
  rig.RunUntil(3.0);
  EXPECT_EQ(calls, 1);
  // A null handler is refused when it is subscribed, not later when the event arrives.
  EXPECT_THROW(interstitial.OnAdClosed(nullptr), std::invalid_argument);
}

TEST(AdsSdkTest, BannerLoadedFollowsTheBannersThatLoadedAndAreNotDestroyed) {
  AdsRig rig(AdMode::Fill);
  EXPECT_FALSE(rig.Sdk().BannerLoaded());
  BannerView banner = MakeBanner(rig.Sdk());
  banner.Load(rig.Sdk().BuildEmptyRequest());
  rig.RunUntil(0.9);
  EXPECT_FALSE(rig.Sdk().BannerLoaded());
  rig.RunUntil(1.0);
  EXPECT_TRUE(rig.Sdk().BannerLoaded());
  // Takes effect at once: the next check runs without another frame.
  banner.Destroy();
  EXPECT_FALSE(rig.Sdk().BannerLoaded());
}

TEST(AdsSdkTest, LogsWhatTheGameAskedInOrder) {
  AdsRig rig(AdMode::Fill);
  AdsSdk& sdk = rig.Sdk();
  sdk.InitializeMediationAdapter();
  sdk.SetPauseWhileFullScreenAd(true);
  sdk.Initialize("app-id");
  {
    // The block ends both handles, and locals are destroyed in reverse order, so the log has the
    // interstitial's Destroy before the banner's.
    BannerView banner = MakeBanner(sdk);
    banner.Load(sdk.BuildEmptyRequest());
    InterstitialAd interstitial = sdk.CreateInterstitial("interstitial-unit");
    interstitial.Load(sdk.BuildEmptyRequest());
    sdk.RewardBasedVideo().Load(sdk.BuildEmptyRequest(), "reward-unit");
    rig.RunUntil(1.0);
    interstitial.Show();
    // Refused, as the interstitial is on screen, but logged all the same: the log holds what was
    // asked and not what came of it.
    sdk.RewardBasedVideo().Show();
  }

  EXPECT_EQ(sdk.Calls(), (std::vector<std::string>{
                             "InitializeMediationAdapter()",
                             "SetPauseWhileFullScreenAd(true)",
                             "Initialize(app-id)",
                             "CreateBanner(banner-unit, SmartBanner, Bottom)",
                             "BuildEmptyRequest()",
                             "Banner(banner-unit).Load",
                             "CreateInterstitial(interstitial-unit)",
                             "BuildEmptyRequest()",
                             "Interstitial(interstitial-unit).Load",
                             "BuildEmptyRequest()",
                             "RewardBasedVideo(reward-unit).Load",
                             "Interstitial(interstitial-unit).Show",
                             "RewardBasedVideo(reward-unit).Show",
                             "Interstitial(interstitial-unit).Destroy",
                             "Banner(banner-unit).Destroy",
                         }));
}

TEST(AdsSdkTest, GameTimeMayNotGoBack) {
  AdsRig rig(AdMode::Fill);
  rig.RunUntil(1.0);
  EXPECT_THROW(rig.Sdk().Advance(Micros(0.5)), std::invalid_argument);
  // The same moment as the last frame is accepted; time may stand still but not run backwards.
  EXPECT_NO_THROW(rig.Sdk().Advance(Micros(1.0)));
}

}  // namespace
}  // namespace quindle
