/*
 * Drives an engine frame by frame and checks what happens in one frame and in what order: queued
 * taps, every-frame hooks, resumed sequences, animations, destruction and last the durable write.
 * Scripts note their calls in a vector owned by the test, so the order can be read from one list
 * after `Frame()`. Tests with a sequence first spend frames on starting it and then clear the
 * list. Others cover what a tap or `HitTest` reaches among overlapping, faded, rotated and scaled
 * nodes, how a fade moves over time, and the clock's deltas.
 */
#include <gtest/gtest.h>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/FadeGroup.h"
#include "platform/FrameCommit.h"
#include "platform/HitTest.h"
#include "platform/ImageView.h"
#include "platform/Transform.h"
#include "support/EngineFixture.h"

namespace quindle {
namespace {

using testing::EngineFixture;

// Ten seconds of 60 frames make 10,000,000 ticks, so a second has 1,000,000 and a frame 16,666 and
// two thirds. A clock that returned 16,666 each time would end at 9,999,600, so the deltas have to
// vary to make up the remainder.
TEST(VirtualClockTest, SixtyFramesMakeExactlyOneSecond) {
  VirtualClock clock;
  std::int64_t total = 0;
  for (int i = 0; i < 600; ++i) {
    total += clock.NextDelta();
  }
  EXPECT_EQ(total, 10'000'000);
}

// Notes, in one shared list, the phase of the frame loop in which each of its parts runs.
class PhaseProbe : public Script {
 public:
  explicit PhaseProbe(std::vector<std::string>& order) : order(order) {}
  void OnClicked() { order.push_back("input"); }
  std::vector<std::string>& order;

 protected:
  void OnFirstRun() override { StartSequence(Loop()); }
  void OnEveryFrame() override { order.push_back("every frame"); }
  Sequence Loop() {
    for (;;) {
      co_await NextFrame{};
      order.push_back("sequence");
    }
  }
};

class FrameLoopTest : public EngineFixture {
 protected:
  Button& MakeButton(Node& parent, const std::string& name, Vec2 at, Vec2 size) {
    Node& n = parent.AddChild(name);
    n.GetTransform().SetLocalPosition({at.x, at.y, 0});
    n.GetTransform().SetSize(size);
    n.Add<ImageView>();
    return n.Add<Button>();
  }
};

TEST_F(FrameLoopTest, PhasesRunInOrderInputFramesSequencesAnimationsDestruction) {
  std::vector<std::string> order;
  Node& node = Root("Probe");
  node.GetTransform().SetSize({200, 200});
  node.Add<ImageView>();
  auto& probe = node.Add<PhaseProbe>(order);
  node.Add<Button>().Bind(probe, "OnClicked", &PhaseProbe::OnClicked);
  auto& group = node.Add<FadeGroup>();
  Frames(2);  // first run starts the loop; its first resumption is in the next frame
  order.clear();

  engine.QueueTap({0, 0});
  // With a duration of 0 the fade finishes in the first frame that advances it, so its callback
  // falls into the frame under test.
  engine.Animations().FadeAlpha(&group, 0, 0.0f, [&] { order.push_back("animation"); });
  node.Destroy();
  Frame();
  EXPECT_EQ(order, (std::vector<std::string>{"input", "every frame", "sequence", "animation"}));
  EXPECT_EQ(world().FindPath("Probe"), nullptr) << "destroyed at the end of that frame";
}

// Asks for the frame's durable write from its every-frame hook, a sequence step and its destroyed
// hook, noting each.
class CommitAsker : public Script {
 public:
  CommitAsker(std::vector<std::string>& order, FrameCommit& commit)
      : order(order), commit(commit) {}
  std::vector<std::string>& order;
  FrameCommit& commit;

 protected:
  void OnFirstRun() override { StartSequence(Step()); }
  void OnEveryFrame() override { Ask("every frame"); }
  void OnDestroyed() override { Ask("destroyed"); }
  void Ask(const char* where) {
    order.push_back(where);
    commit.Request();
  }
  Sequence Step() {
    co_await NextFrame{};
    Ask("sequence");
  }
};

// The frame's durable writes come last, after the destruction at its end, once however often they
// were asked for; a frame that asks for none writes nothing, and a write whose owner is gone is
// never run.
TEST_F(FrameLoopTest, AFramesDurableWriteRunsOnceAfterEverythingElseItDid) {
  std::vector<std::string> order;
  auto commit = std::make_unique<FrameCommit>(engine, [&] { order.push_back("commit"); });
  Node& node = Root("Asker");
  node.Add<CommitAsker>(order, *commit);
  Frame();  // the first run starts the sequence, whose step comes in the next frame
  order.clear();
  // Destroyed before the frame starts, the node still gets its every-frame hook and its sequence
  // step, and its destroyed hook asks a third time at the end. Three requests must leave a single
  // "commit" behind them.
  node.Destroy();
  Frame();
  EXPECT_EQ(order, (std::vector<std::string>{"every frame", "sequence", "destroyed", "commit"}));
  order.clear();
  Frame();
  EXPECT_TRUE(order.empty());

  commit->Request();
  // The list the callback writes to is still alive, so finding it empty shows that releasing the
  // commit dropped the pending request.
  commit.reset();
  Frame();
  EXPECT_TRUE(order.empty());
}

TEST_F(FrameLoopTest, ATapReachesTheTopmostButtonAndNothingCovered) {
  Node& screen = Root("Screen");
  int under = 0;
  int over = 0;
  struct Counter : Script {
    explicit Counter(int& n) : n(n) {}
    void Hit() { ++n; }
    int& n;
  };
  Button& lower = MakeButton(screen, "Lower", {0, 0}, {300, 300});
  lower.Bind(lower.GetNode().Add<Counter>(under), "Hit", &Counter::Hit);
  Button& upper = MakeButton(screen, "Upper", {100, 0}, {100, 100});
  upper.Bind(upper.GetNode().Add<Counter>(over), "Hit", &Counter::Hit);

  struct Case {
    Vec2 at;
    int expectUnder;
    int expectOver;
  };
  // The counts add up over both taps. Measured from their centres, Lower spans x -150 to 150 and
  // Upper 50 to 150, so -100 meets Lower alone and 100 lies in both, where the later sibling wins.
  for (auto [at, expectUnder, expectOver] : {Case{{-100, 0}, 1, 0}, Case{{100, 0}, 1, 1}}) {
    engine.QueueTap(at);
    Frame();
    EXPECT_EQ(under, expectUnder);
    EXPECT_EQ(over, expectOver);
  }

  upper.SetUsable(false);
  engine.QueueTap({100, 0});
  Frame();
  EXPECT_EQ(under, 1) << "an unusable button swallows the tap; it does not fall through";

  upper.GetNode().Add<FadeGroup>().SetBlocksTaps(false);
  engine.QueueTap({100, 0});
  Frame();
  EXPECT_EQ(under, 2) << "below a fade group that does not block taps, nothing catches one";

  screen.Add<FadeGroup>().SetInteractable(false);
  EXPECT_FALSE(lower.Pressable());
  // Screen {0, 0} is converted first; taken as a canvas point it would be the middle of Lower and
  // hit.
  EXPECT_EQ(HitTest(world(), Canvas::FromScreen({0, 0})), nullptr) << "outside every node";
}

TEST_F(FrameLoopTest, AFadeEasesOutToItsTargetAndCallsBackOnce) {
  auto& group = Root("Cover").Add<FadeGroup>();
  group.SetAlpha(1);
  int done = 0;
  engine.Animations().FadeAlpha(&group, 0, 0.5f, [&] { ++done; });
  Advance(0.25);
  EXPECT_LT(group.Alpha(), 0.5f) << "ease-out: past half way at half time";
  EXPECT_GT(group.Alpha(), 0.0f);
  EXPECT_EQ(done, 0);
  Advance(0.25);
  EXPECT_EQ(group.Alpha(), 0.0f);
  EXPECT_EQ(done, 1);
  Advance(1.0);
  EXPECT_EQ(done, 1);

  engine.Animations().FadeAlpha(nullptr, 1, 0.5f, [&] { ++done; });
  Advance(0.5);
  EXPECT_EQ(done, 2) << "without a group a fade is a timer";
}

TEST_F(FrameLoopTest, RotatedAndScaledNodesAreHitWhereTheyAreDrawn) {
  Node& parent = Root("Parent");
  parent.GetTransform().SetLocalPosition({100, 0, 0});
  parent.GetTransform().SetLocalScale({2, 2, 1});
  Node& bar = parent.AddChild("Bar");
  bar.GetTransform().SetSize({100, 10});
  bar.GetTransform().SetRotationEuler({0, 0, 90});
  bar.Add<ImageView>();
  // Turned by 90 degrees and doubled, the bar is 20 wide and 200 high around (100, 0): x 90 to
  // 110, y -100 to 100. The first point depends on the scale, as an undoubled bar would end at y
  // 50; the second depends on the rotation, as a flat one would reach x 200.
  EXPECT_EQ(HitTest(world(), {100, 90}), &bar) << "a 100x10 bar turned upright and doubled";
  EXPECT_EQ(HitTest(world(), {190, 0}), nullptr);
  EXPECT_NEAR(bar.GetTransform().Rotation().ZDegrees(), 90.0f, 1e-3f);
}

}  // namespace
}  // namespace quindle
