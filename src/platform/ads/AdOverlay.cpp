#include "platform/ads/AdOverlay.h"

#include <cmath>
#include <string>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/Engine.h"
#include "platform/ImageView.h"
#include "platform/Transform.h"
#include "platform/ads/AdsSdk.h"

namespace quindle {

namespace {

constexpr Color kScreenColor{0.12f, 0.12f, 0.16f, 1};
constexpr Color kCloseColor{0.85f, 0.85f, 0.85f, 1};
constexpr Color kBannerColor{0.96f, 0.94f, 0.78f, 1};
constexpr Color kLightText{1, 1, 1, 1};
constexpr Color kDarkText{0, 0, 0, 1};
constexpr float kCloseSize = 88;
constexpr float kMargin = 24;

Node& Place(Node& parent, std::string name, const Vec2& centre, const Vec2& size) {
  Node& node = parent.AddChild(std::move(name));
  node.GetTransform().SetLocalPosition({centre.x, centre.y, 0});
  node.GetTransform().SetSize(size);
  return node;
}

// A rectangle that catches the taps landing on it.
Node& Panel(Node& parent, std::string name, const Vec2& centre, const Vec2& size,
            const Color& color) {
  Node& node = Place(parent, std::move(name), centre, size);
  node.Add<ImageView>().SetColor(color);
  return node;
}

TextLabel& Label(Node& parent, std::string name, const Vec2& centre, const Vec2& size,
                 float fontSize, const Color& color, std::string text = {}) {
  auto& label = Place(parent, std::move(name), centre, size).Add<TextLabel>();
  label.SetFontSize(fontSize);
  label.SetColor(color);
  label.SetText(std::move(text));
  return label;
}

const char* TitleOf(FullScreenAdKind kind) {
  return kind == FullScreenAdKind::Rewarded ? "Sample rewarded video" : "Sample interstitial ad";
}

// Whole seconds left, rounded up, as a countdown shows them.
std::string CountdownText(double secondsRemaining) {
  return std::to_string(static_cast<long long>(std::ceil(secondsRemaining)));
}

}  // namespace

AdOverlay& AdOverlay::Install(Engine& engine) {
  engine.Services().Get<AdsSdk>();
  World& world = engine.GetWorld();
  Node& root = world.CreateRootNode("AdOverlay");
  root.GetTransform().SetSize({Canvas::kWidth, Canvas::kHeight});
  world.Keep(root);
  auto& overlay = root.Add<AdOverlay>();
  overlay.Build();
  // A full-screen ad answers the back key as on a phone, and the desktop's Escape alike: it
  // closes as its close button would, and the game under it never sees the key (the title screen
  // would quit from under the ad, a dialog under it would close).
  engine.AddBeforeScriptsHook([&engine] {
    if (!engine.BackKeyDown() && !engine.EscapeKeyDown()) {
      return;
    }
    AdsSdk& sdk = engine.Services().Get<AdsSdk>();
    if (sdk.Showing()) {
      engine.TakeBackKey();
      engine.TakeEscapeKey();
      sdk.CloseShowingAd();
    }
  });
  // At the end of every frame, so that an ad shown by a script this frame is covered before
  // the frame is drawn or the next tap arrives.
  engine.AddEndOfFrameHook([ref = Ref<AdOverlay>(&overlay)] {
    if (AdOverlay* o = ref.TryGet()) {
      o->StayOnTop();
      o->Follow(o->GetEngine().Services().Get<AdsSdk>());
    }
  });
  return overlay;
}

void AdOverlay::Build() {
  Node& root = GetNode();
  const Vec2 full{Canvas::kWidth, Canvas::kHeight};

  Node& screen = Panel(root, "AdScreen", {0, 0}, full, kScreenColor);
  title_ = &Label(screen, "AdTitle", {0, -160}, {600, 120}, 48, kLightText);
  countdown_ = &Label(screen, "AdCountdown", {0, 40}, {600, 100}, 64, kLightText);
  const Vec2 closeCentre{Canvas::kWidth / 2 - kMargin - kCloseSize / 2,
                         -Canvas::kHeight / 2 + kMargin + kCloseSize / 2};
  Node& close = Panel(screen, "AdCloseButton", closeCentre, {kCloseSize, kCloseSize}, kCloseColor);
  close.Add<Button>().Bind(*this, "CloseAd", &AdOverlay::CloseAd);
  Label(close, "AdCloseMark", {0, 0}, {kCloseSize, kCloseSize}, 56, kDarkText, "\u00d7");
  screen.SetActive(false);
  screen_ = &screen;

  const float bannerCentreY = Canvas::kHeight / 2 - Canvas::kBannerHeight / 2;
  Node& banner = Panel(root, "AdBanner", {0, bannerCentreY},
                       {Canvas::kWidth, Canvas::kBannerHeight}, kBannerColor);
  Label(banner, "AdBannerText", {0, 0}, {Canvas::kWidth, Canvas::kBannerHeight}, 32, kDarkText,
        "Sample banner ad");
  banner.SetActive(false);
  banner_ = &banner;
}

void AdOverlay::CloseAd() {
  GetEngine().Services().Get<AdsSdk>().CloseShowingAd();
}

// Roots kept after the overlay (a fader, a kept manager) would otherwise be drawn over the ads
// and take their taps.
void AdOverlay::StayOnTop() {
  Node& top = GetEngine().GetWorld().Root();
  if (&top.ChildAt(top.ChildCount() - 1) != &GetNode()) {
    top.Adopt(GetNode().Detach());
  }
}

void AdOverlay::Follow(const AdsSdk& sdk) {
  const auto showing = sdk.Showing();
  screen_->SetActive(showing.has_value());
  if (showing) {
    title_->SetText(TitleOf(*showing));
    countdown_->SetText(CountdownText(sdk.SecondsRemaining()));
  }
  banner_->SetActive(sdk.BannerLoaded());
}

}  // namespace quindle
