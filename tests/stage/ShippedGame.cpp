/*
 * Runs the game in the test's own process and turns what it shows into pixels that can be
 * compared. The constructor starts a game setup on a temporary save folder, then attaches a driver
 * and an offscreen renderer to that one engine, so what a command given to Do changes is there for
 * the next Draw. Items reads the bar through the same driver. The free functions work on the
 * results: a node's rectangle in pixels, and the area in which two frames differ.
 */
#include "stage/ShippedGame.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "app/Options.h"
#include "platform/Node.h"
#include "platform/Transform.h"
#include "platform/sdl/RenderSettings.h"

namespace quindle::testing {

// Maps two opposite corners; min and max put them in order when the node is mirrored. Corners at
// (-50, -25) and (50, 25) give x 310..410 and y 615..665.
PixelBox CanvasPixels(const Node& node) {
  const Transform& t = node.GetTransform();
  const Affine2 toCanvas = t.LocalToCanvas();
  const Vec2 a = toCanvas.Apply({-t.Size().x / 2, -t.Size().y / 2});
  const Vec2 b = toCanvas.Apply({t.Size().x / 2, t.Size().y / 2});
  // Canvas units have their origin at the centre; pixels at the top-left corner.
  return {static_cast<int>(std::lround(std::min(a.x, b.x) + 360)),
          static_cast<int>(std::lround(std::min(a.y, b.y) + 640)),
          static_cast<int>(std::lround(std::max(a.x, b.x) + 360)),
          static_cast<int>(std::lround(std::max(a.y, b.y) + 640))};
}

namespace {

// Two pixels the eye cannot tell apart (the rasteriser's edges may move by a shade).
bool Alike(const Rgba& a, const Rgba& b) {
  // Per channel, 100 and 112 are alike and 100 and 113 are not; alpha is not compared.
  constexpr int kShade = 12;
  return std::abs(a.r - b.r) <= kShade && std::abs(a.g - b.g) <= kShade &&
         std::abs(a.b - b.b) <= kShade;
}

}  // namespace

PixelBox Difference(const PixelImage& a, const PixelImage& b, const PixelBox& area) {
  // Starts inside out, so the first differing pixel sets all four edges: at (300, 400) the box
  // becomes x 300..301, y 400..401.
  PixelBox box{area.right, area.bottom, area.left, area.top};
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      if (!Alike(a.At(x, y), b.At(x, y))) {
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
               std::max(box.bottom, y + 1)};
      }
    }
  }
  return box.Empty() ? PixelBox{} : box;
}

bool SameIn(const PixelImage& a, const PixelImage& b, const PixelBox& area) {
  return Difference(a, b, area).Empty();
}

ShippedGame::ShippedGame() {
  const Options options =
      Options::Parse({"--save-dir", save_.path().string(), "--ads", "fill", "--network", "on",
                      "--lang", "en", "--content", QUINDLE_SOURCE_DIR "/content"});
  setup_ = std::make_unique<GameSetup>(options, Presentation::Headless);
  setup_->GetEngine().Log().SetEcho(nullptr);
  setup_->Start();
  driver_ = std::make_unique<HeadlessDriver>(setup_->GetEngine(), setup_->MakeDriverHooks());
  driver_->Start();
  renderer_ = std::make_unique<OffscreenRenderer>(
      RenderSettings{options.ContentDir(), kDefaultFontFile, {}}, setup_->GetEngine().Log());
}

ShippedGame::~ShippedGame() = default;

Json ShippedGame::Do(const std::string& command) {
  Json answer = driver_->Execute(command);
  // An answer without an "ok" field counts as a failure too.
  if (!answer.value("ok", false)) {
    throw std::runtime_error(command + ": " + answer.dump());
  }
  return answer;
}

PixelImage ShippedGame::Draw() {
  renderer_->Draw(setup_->GetEngine().GetWorld());
  return renderer_->Pixels();
}

std::vector<std::string> ShippedGame::Items() {
  std::vector<std::string> items;
  const Json state = Do("state");
  for (const Json& slot : state["slots"]) {
    if (slot["item"].is_string()) {
      items.push_back(slot["item"].get<std::string>());
    }
  }
  return items;
}

}  // namespace quindle::testing
