/*
 * A full-screen game button lies under the ad overlay, and its click count shows whether a tap got
 * past an ad. The ad service must be installed on the engine before the overlay, which follows the
 * state of the SDK and shows a screen or a banner strip to match. Loading takes game time, so
 * tests advance the clock before they show an ad, and run a frame before they look at the overlay.
 * Taps go through the engine's queue and take effect in the next frame.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/HitTest.h"
#include "platform/ImageView.h"
#include "platform/Transform.h"
#include "platform/ads/AdOverlay.h"
#include "platform/ads/AdService.h"
#include "support/EngineFixture.h"

namespace quindle {
namespace {

using testing::EngineFixture;

class Counter : public Script {
 public:
  int clicks = 0;
  void OnClicked() { ++clicks; }
};

// The node itself counts as below, and a null node, as from a hit test that found nothing, gives
// false.
bool Below(const Node* node, const Node& ancestor) {
  for (; node != nullptr; node = node->Parent()) {
    if (node == &ancestor) {
      return true;
    }
  }
  return false;
}

// A game screen that is one big button, with the ads SDK and the overlay over it.
class AdOverlayTest : public EngineFixture {
 protected:
  AdOverlayTest() : sdk(AdService::Install(engine, AdMode::Fill)) {
    Node& game = Root("Game");
    game.GetTransform().SetSize({Canvas::kWidth, Canvas::kHeight});
    game.Add<ImageView>();
    counter = &game.Add<Counter>();
    game.Add<Button>().Bind(*counter, "OnClicked", &Counter::OnClicked);
    // This relies on the service installed in the initializer list above; without it the call
    // throws.
    AdOverlay::Install(engine);
    overlay = world().FindPath("AdOverlay");
  }

  Node& Find(const std::string& path) {
    // Throwing with the path lets callers use the result as a reference without a null check.
    Node* node = world().FindPath("AdOverlay/" + path);
    if (node == nullptr) {
      throw std::logic_error("no node AdOverlay/" + path);
    }
    return *node;
  }
  std::string Text(const std::string& path) { return Find(path).Get<TextLabel>()->Text(); }

  void Tap(const Vec2& canvasPoint) {
    engine.QueueTap(canvasPoint);
    Frame();
  }

  // Loads the interstitial and the rewarded video and shows one of them.
  void ShowLoaded(FullScreenAdKind kind) {
    // A second call replaces the interstitial of the first, so pointers to the old one must not be
    // kept.
    interstitial.emplace(sdk.CreateInterstitial("unit"));
    interstitial->Load(sdk.BuildEmptyRequest());
    sdk.RewardBasedVideo().Load(sdk.BuildEmptyRequest(), "reward-unit");
    // Both ads are loaded by now, so the kind that appears depends on the Show call alone.
    Advance(1.0);
    if (kind == FullScreenAdKind::Interstitial) {
      interstitial->Show();
    } else {
      sdk.RewardBasedVideo().Show();
    }
    Frame();
  }

  AdsSdk& sdk;
  Counter* counter = nullptr;
  Node* overlay = nullptr;
  std::optional<InterstitialAd> interstitial;
};

TEST_F(AdOverlayTest, WhileAFullScreenAdShowsTapsReachOnlyTheAdWhoseCloseButtonClosesIt) {
  struct Case {
    FullScreenAdKind kind;
    const char* name;
    const char* title;
    const char* countdownAfterOneSecond;
  };
  for (const Case c :
       {Case{FullScreenAdKind::Interstitial, "interstitial", "Sample interstitial ad", "1"},
        Case{FullScreenAdKind::Rewarded, "rewarded", "Sample rewarded video", "2"}}) {
    ShowLoaded(c.kind);
    ASSERT_TRUE(Find("AdScreen").ActiveInHierarchy()) << c.name;
    EXPECT_EQ(AdService::ShowingAdName(engine), c.name);
    EXPECT_EQ(Text("AdScreen/AdTitle"), c.title);
    Advance(1.0);
    EXPECT_EQ(Text("AdScreen/AdCountdown"), c.countdownAfterOneSecond);

    // The canvas has its origin in the centre, so half its size minus one is a point just inside
    // the edge.
    const float right = Canvas::kWidth / 2 - 1;
    const float bottom = Canvas::kHeight / 2 - 1;
    for (const Vec2 p : {Vec2{0, 0}, Vec2{-right, -bottom}, Vec2{right, bottom}, Vec2{0, bottom}}) {
      EXPECT_TRUE(Below(HitTest(world(), p), *overlay)) << c.name << " " << p.x << "," << p.y;
      // Tapping the ad beside its close button must neither reach the game nor close the ad.
      Tap(p);
    }
    EXPECT_EQ(counter->clicks, 0) << c.name;
    EXPECT_EQ(sdk.Showing(), c.kind);

    Node& close = Find("AdScreen/AdCloseButton");
    ASSERT_NE(close.Get<Button>(), nullptr);
    Tap(close.GetTransform().CanvasCentre());
    EXPECT_EQ(sdk.Showing(), std::nullopt) << c.name;
    EXPECT_EQ(AdService::ShowingAdName(engine), std::nullopt);
    EXPECT_FALSE(Find("AdScreen").ActiveInHierarchy());
    Tap({0, 0});
    EXPECT_EQ(counter->clicks, 1) << "with the ad gone the game takes taps again";
    // The loop goes on with the same fixture, and the next case expects a count of zero again.
    counter->clicks = 0;
  }
}

// Shows the interstitial from its every-frame hook, as the back key does.
class ShowsInFrame : public Script {
 public:
  InterstitialAd* ad = nullptr;

 protected:
  void OnEveryFrame() override {
    if (ad != nullptr) {
      ad->Show();
      // Clearing the pointer makes this a single Show; otherwise the hook would repeat it in each
      // frame.
      ad = nullptr;
    }
  }
};

TEST_F(AdOverlayTest, AnAdShownByAScriptIsCoveredByTheEndOfThatFrame) {
  interstitial.emplace(sdk.CreateInterstitial("unit"));
  interstitial->Load(sdk.BuildEmptyRequest());
  Advance(1.0);
  auto& shower = Root("Shower").Add<ShowsInFrame>();
  Frame();  // its first run
  // The pointer leads into the fixture's optional, which must keep its value until the frame has
  // run.
  shower.ad = &*interstitial;
  Frame();
  EXPECT_TRUE(Find("AdScreen").ActiveInHierarchy());
  // The hit may well be a node of the ad, so the test asks for the button it leads to. If the
  // overlay were a frame late, this would be the game's button.
  EXPECT_EQ(ButtonReachedFrom(HitTest(world(), {0, 0})), nullptr)
      << "the next tap reaches the ad, not the game under it";
}

TEST_F(AdOverlayTest, TheBannerStripShowsAlongTheBottomWhileABannerIsLoaded) {
  BannerView banner = sdk.CreateBanner("banner-unit", AdSize::SmartBanner, AdPosition::Bottom);
  banner.Load(sdk.BuildEmptyRequest());
  // The banner is still loading after 0.9 s and has loaded by 1.1 s, so the strip must follow the
  // load and not the request.
  Advance(0.9);
  Node& strip = Find("AdBanner");
  EXPECT_FALSE(strip.ActiveInHierarchy());
  Advance(0.2);
  ASSERT_TRUE(strip.ActiveInHierarchy());
  EXPECT_EQ(Text("AdBanner/AdBannerText"), "Sample banner ad");
  const float bottom = Canvas::kHeight / 2;
  // Y grows downwards, so the strip's upper edge is the smaller value. One unit below it lies in
  // the strip and one unit above it does not.
  const float top = bottom - Canvas::kBannerHeight;
  EXPECT_TRUE(strip.GetTransform().Contains({-Canvas::kWidth / 2 + 1, bottom - 1}));
  EXPECT_TRUE(strip.GetTransform().Contains({Canvas::kWidth / 2 - 1, top + 1}));
  EXPECT_FALSE(strip.GetTransform().Contains({0, top - 1}));

  banner.Destroy();
  Frame();
  EXPECT_FALSE(strip.ActiveInHierarchy());
}

TEST_F(AdOverlayTest, StaysOnTopOfRootsKeptAfterItAndAcrossSceneLoads) {
  Node& cover = Root("Cover");
  cover.GetTransform().SetSize({Canvas::kWidth, Canvas::kHeight});
  cover.Add<ImageView>();
  // Cover fills the canvas and is kept later than the overlay, so by order alone it would lie in
  // front and catch the taps meant for the close button.
  world().Keep(cover);
  ShowLoaded(FullScreenAdKind::Interstitial);
  // Clearing the scene leaves the kept roots, so the overlay must still be there, above Cover,
  // with the ad showing.
  world().ClearScene();

  Node& close = Find("AdScreen/AdCloseButton");
  EXPECT_EQ(HitTest(world(), close.GetTransform().CanvasCentre()), &close);
  Tap(close.GetTransform().CanvasCentre());
  EXPECT_EQ(sdk.Showing(), std::nullopt);
}

TEST_F(AdOverlayTest, NeedsTheAdServiceWhichAnEngineGetsOnce) {
  EXPECT_THROW(AdService::Install(engine, AdMode::Fill), std::logic_error);
  Engine bare;
  EXPECT_THROW(AdOverlay::Install(bare), std::logic_error);
  // Asking for the ad's name is allowed without a service and gives no value, unlike the
  // installation above.
  EXPECT_EQ(AdService::ShowingAdName(bare), std::nullopt);
}

}  // namespace
}  // namespace quindle
