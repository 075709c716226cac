/*
 * Outlines the nodes a tap can reach, for a limited time. Install puts the aid on its own root
 * node and hooks Follow to the end of each frame. Flash, called from outside or by Follow when the
 * set of spots changes, replaces the outlines and starts a sequence that clears them later. The
 * flash counter ties each sequence to its own outlines.
 */
#include "platform/HotSpotAid.h"

#include <algorithm>
#include <array>
#include <memory>

#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/ImageView.h"
#include "platform/Sequence.h"
#include "platform/TapReach.h"
#include "platform/Transform.h"
#include "platform/World.h"

namespace quindle {

namespace {

constexpr Color kLine{1.0f, 0.88f, 0.3f, 1};
constexpr Color kShade{0.1f, 0.05f, 0.0f, 0.55f};
constexpr Color kFill{1.0f, 0.88f, 0.3f, 0.18f};
constexpr float kLineWidth = 5;
// The spots are looked at again, while the world changes, at most this often: finding what a
// tap reaches tests every button.
constexpr std::int64_t kLookEveryMicros = 200'000;

struct Box {
  Vec2 centre;
  Vec2 size;
};

// The node's rectangle on the canvas, as the smallest upright box around it.
Box CanvasBox(const Node& node) {
  // All four corners are mapped because the node may be turned: a 100 by 40 node turned by 90
  // degrees gives a box of 40 by 100.
  const Transform& t = node.GetTransform();
  const Affine2 map = t.LocalToCanvas();
  const Vec2 half{t.Size().x / 2, t.Size().y / 2};
  Vec2 low{1e9f, 1e9f};
  Vec2 high{-1e9f, -1e9f};
  for (const Vec2& corner : std::array<Vec2, 4>{Vec2{-half.x, -half.y}, Vec2{half.x, -half.y},
                                                Vec2{-half.x, half.y}, Vec2{half.x, half.y}}) {
    const Vec2 p = map.Apply(corner);
    low = {std::min(low.x, p.x), std::min(low.y, p.y)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y)};
  }
  return {{(low.x + high.x) / 2, (low.y + high.y) / 2}, {high.x - low.x, high.y - low.y}};
}

void Bar(Node& parent, Vec2 centre, Vec2 size, const Color& color) {
  Node& bar = parent.AddChild("Line");
  bar.GetTransform().SetLocalPosition({centre.x, centre.y, 0});
  bar.GetTransform().SetSize(size);
  auto& image = bar.Add<ImageView>();
  image.SetColor(color);
  // The bars lie over the very nodes they mark, so they must let taps through or they would catch
  // them instead.
  image.SetCatchesTaps(false);
}

// A lit frame around the box, on a dark edge so that it shows on light pictures too.
void Outline(Node& parent, const Box& box) {
  Node& frame = parent.AddChild("Outline");
  frame.GetTransform().SetLocalPosition({box.centre.x, box.centre.y, 0});
  frame.GetTransform().SetSize(box.size);
  Bar(frame, {0, 0}, box.size, kFill);
  const float w = box.size.x / 2;
  const float h = box.size.y / 2;
  // The dark edge is added before the line, 9 wide against 5, so 2 units of it show on either
  // side. Bars are centred on the box's edges and lengthened by their own width to fill the
  // corners: for a box 100 wide, the line's top bar is 105 long.
  for (const auto& [width, color] :
       {std::pair{kLineWidth + 4, kShade}, std::pair{kLineWidth, kLine}}) {
    Bar(frame, {0, -h}, {box.size.x + width, width}, color);
    Bar(frame, {0, h}, {box.size.x + width, width}, color);
    Bar(frame, {-w, 0}, {width, box.size.y + width}, color);
    Bar(frame, {w, 0}, {width, box.size.y + width}, color);
  }
}

}  // namespace

HotSpotAid& HotSpotAid::Install(Engine& engine) {
  World& world = engine.GetWorld();
  Node& root = world.CreateRootNode("HotSpotAid");
  root.GetTransform().SetSize({Canvas::kWidth, Canvas::kHeight});
  world.Keep(root);
  auto& aid = root.Add<HotSpotAid>();
  aid.outlines_ = &root.AddChild("Outlines");
  // The shared pointer has no owner behind it, so the registry never deletes the aid, which
  // belongs to its node.
  engine.Services().Provide(std::shared_ptr<HotSpotAid>(std::shared_ptr<HotSpotAid>(), &aid));
  // The engine offers no way to remove a hook, so it holds a Ref and does nothing once the aid is
  // gone.
  engine.AddEndOfFrameHook([ref = Ref<HotSpotAid>(&aid)] {
    if (HotSpotAid* a = ref.TryGet()) {
      a->Follow();
    }
  });
  return aid;
}

void HotSpotAid::Flash() {
  Clear();
  World& world = GetEngine().GetWorld();
  for (const Node* spot : TappableNodes(world)) {
    Outline(*outlines_, CanvasBox(*spot));
  }
  const std::uint64_t flash = ++flashes_;
  // The lambda captures nothing and takes its values as parameters, because a coroutine copies
  // parameters into its frame while captures would die with the temporary lambda.
  StartSequence([](HotSpotAid& self, std::uint64_t mine) -> Sequence {
    co_await WaitSeconds{kSeconds};
    // If flash 2 starts while flash 1 still waits, the first sequence wakes with 1 against a
    // counter of 2 and leaves the newer outlines alone.
    if (self.flashes_ == mine) {
      self.Clear();
    }
  }(*this, flash));
}

std::size_t HotSpotAid::Outlined() const {
  std::size_t shown = 0;
  for (const Node* n : outlines_->Children()) {
    // Destroyed outlines can remain children until the engine flushes them, so they are left out
    // of the count.
    shown += n->DestroyPending() ? 0 : 1;
  }
  return shown;
}

void HotSpotAid::Clear() {
  for (Node* n : outlines_->Children()) {
    n->Destroy();
  }
}

// On automatically, a change of what a tap reaches outlines the new spots.
void HotSpotAid::Follow() {
  World& world = GetEngine().GetWorld();
  const std::int64_t now = GetEngine().Time().nowMicros;
  // A change inside the waiting time is put off, not lost, since seenChanges_ stays behind. After
  // a look at 1,000,000, a change at 1,100,000 is taken up in the first frame from 1,200,000 on. A
  // negative lookedAtMicros_ skips the wait.
  if (!automatic_ || world.Changes() == seenChanges_ ||
      (lookedAtMicros_ >= 0 && now - lookedAtMicros_ < kLookEveryMicros)) {
    return;
  }
  lookedAtMicros_ = now;
  std::vector<const Node*> spots;
  for (const Node* n : TappableNodes(world)) {
    spots.push_back(n);
  }
  // Nodes are compared by address and order, so a spot that merely moves starts no new flash.
  if (spots != spots_ && !spots.empty()) {
    Flash();
  }
  spots_ = std::move(spots);
  // Read again after Flash, so changes counted while the outlines were drawn do not set off
  // another look.
  seenChanges_ = world.Changes();
}

}  // namespace quindle
