/*
 * Builds small node trees in an engine's world and checks when a node counts as active, how nodes
 * and scripts are looked up, when destruction takes effect and what a scene load replaces.
 * Destruction and asynchronous loads are only requested at first and carried out by the next
 * `Frame()`, so the tests look at the state before and after it. `Ref` is the observer across that
 * point, since a plain reference to a destroyed node could no longer be used.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/Ref.h"
#include "platform/Script.h"
#include "platform/Transform.h"
#include "support/EngineFixture.h"
#include "support/RecordingScript.h"

namespace quindle {
namespace {

using testing::CodeScenePlan;
using testing::EngineFixture;

// The type's name matters to the tests: the missing-reference message has to contain "Marker".
class Marker : public Script {};

class NodeTreeTest : public EngineFixture {};

TEST_F(NodeTreeTest, ActiveInHierarchyFollowsEveryAncestor) {
  Node& screen = Root("Screen");
  Node& room = screen.AddChild("Room");
  Node& spot = room.AddChild("Spot");
  EXPECT_TRUE(spot.ActiveInHierarchy());

  screen.SetActive(false);
  EXPECT_TRUE(spot.ActiveSelf());
  EXPECT_FALSE(spot.ActiveInHierarchy());
  EXPECT_FALSE(room.ActiveInHierarchy());

  // The room is switched off before the screen comes back, so that from here on only the room's
  // own flag can hide the spot.
  room.SetActive(false);
  screen.SetActive(true);
  EXPECT_FALSE(spot.ActiveInHierarchy()) << "the room's own flag still hides the spot";
  room.SetActive(true);
  EXPECT_TRUE(spot.ActiveInHierarchy());

  auto detached = std::make_unique<Node>("Loose");
  EXPECT_FALSE(detached->ActiveInHierarchy()) << "a node outside any world is never active";
}

TEST_F(NodeTreeTest, LookupByPathSuffixAndScriptType) {
  Node& canvas = Root("Canvas");
  Node& a = canvas.AddChild("RoomA");
  Node& b = canvas.AddChild("RoomB");
  a.AddChild("Spot").Add<Marker>();
  b.AddChild("Spot").Add<Marker>();

  EXPECT_EQ(world().FindPath("/Canvas/RoomB/Spot")->Path(), "/Canvas/RoomB/Spot");
  EXPECT_EQ(world().FindPath("Canvas/RoomA"), &a);
  EXPECT_EQ(world().FindPath("Canvas/Nope"), nullptr);
  EXPECT_EQ(world().FindBySuffix("RoomA/Spot").size(), 1u);
  EXPECT_EQ(world().FindBySuffix("Spot").size(), 2u);
  EXPECT_EQ(world().FindBySuffix("pot").size(), 0u) << "suffixes match whole names only";

  // Both rooms hold a Marker and the one in RoomA is found first; hiding RoomA then moves the
  // search on to RoomB.
  EXPECT_EQ(&world().FindScript<Marker>()->GetNode(), a.FindChild("Spot"));
  a.SetActive(false);
  EXPECT_EQ(&world().FindScript<Marker>()->GetNode(), b.FindChild("Spot"))
      << "the search sees only nodes that are active in hierarchy";
  b.SetActive(false);
  EXPECT_EQ(world().FindScript<Marker>(), nullptr);
}

TEST_F(NodeTreeTest, DestructionTakesEffectAtTheEndOfTheFrameAndRefsReadMissing) {
  Node& room = Root("Room");
  Node& spot = room.AddChild("Spot");
  Ref<Node> roomRef(room);
  Ref<Marker> marker(spot.Add<Marker>());

  room.Destroy();
  EXPECT_TRUE(roomRef.Alive()) << "still there until the frame ends";
  EXPECT_TRUE(room.DestroyPending());
  Frame();
  EXPECT_FALSE(roomRef.Alive());
  EXPECT_FALSE(marker.Alive()) << "components below a destroyed node go with it";
  EXPECT_EQ(marker.TryGet(), nullptr);
  // The message must name the script type and the path the node had, so both must still be known
  // when the node itself is gone.
  try {
    marker->GetNode();
    FAIL() << "using a missing reference must throw";
  } catch (const MissingReferenceError& e) {
    EXPECT_NE(std::string(e.what()).find("Marker"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("/Room/Spot"), std::string::npos) << e.what();
  }
  Ref<Node> never;
  EXPECT_THROW(never.Get(), MissingReferenceError);
}

TEST_F(NodeTreeTest, KeptNodesSurviveASceneLoadAndOthersDoNot) {
  engine.Scenes().Add({"first", [] {
                         return std::make_unique<CodeScenePlan>([](auto& roots) {
                           roots.push_back(std::make_unique<Node>("Fader"));
                           roots.push_back(std::make_unique<Node>("Title"));
                         });
                       }});
  engine.Scenes().Add({"second", [] {
                         return std::make_unique<CodeScenePlan>(
                             [](auto& roots) { roots.push_back(std::make_unique<Node>("Game")); });
                       }});
  engine.LoadScene(0);
  Ref<Node> fader(world().FindPath("Fader"));
  Ref<Node> title(world().FindPath("Title"));
  fader->GetTransform().SetLocalPosition({1, 2, 3});
  // Title is not kept and serves as the counterpart: the load removes it, while Fader stays the
  // same node with its position.
  world().Keep(fader.Get());

  auto load = engine.LoadSceneAsync(1);
  EXPECT_FALSE(load->IsDone());
  Frame();
  EXPECT_TRUE(load->IsDone());
  EXPECT_FALSE(title.Alive());
  ASSERT_TRUE(fader.Alive());
  EXPECT_EQ(fader->GetTransform().LocalPosition(), (Vec3{1, 2, 3}));
  // Asserted rather than expected, because the next lines index two children.
  ASSERT_EQ(world().Root().ChildCount(), 2u);
  EXPECT_EQ(world().Root().ChildAt(0).Name(), "Game") << "new scene roots go before kept ones";
  EXPECT_EQ(world().Root().ChildAt(1).Name(), "Fader");
}

TEST_F(NodeTreeTest, AFailedSceneLoadLeavesTheCurrentSceneRunning) {
  engine.Scenes().Add({"broken", []() -> std::unique_ptr<ScenePlan> {
                         throw std::runtime_error("main.yaml:3:1: unknown type 'Nope'");
                       }});
  Ref<Node> current(Root("Current"));
  auto load = engine.LoadSceneAsync(0);
  Frame();
  EXPECT_TRUE(load->IsDone());
  EXPECT_TRUE(load->Failed());
  EXPECT_TRUE(current.Alive());
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{
                              "[error] scene load failed: main.yaml:3:1: unknown type 'Nope'"});
  // An index with no scene behind it is refused at the call itself; the broken scene above instead
  // gives a load that finishes as failed in the frame.
  EXPECT_THROW(engine.LoadSceneAsync(7), std::out_of_range);
}

TEST_F(NodeTreeTest, ALoadPreparedInTheFrameRunsOnTheFramesThreadAndIsPlacedAtItsEnd) {
  const auto frameThread = std::this_thread::get_id();
  std::thread::id preparedOn;
  engine.Scenes().Add({"game", [&]() -> std::unique_ptr<ScenePlan> {
                         // The thread is noted before the throw, so the note remains although the
                         // load fails. Until then `preparedOn` keeps the default id, which stands
                         // for no thread.
                         preparedOn = std::this_thread::get_id();
                         throw std::runtime_error("main.yaml:1:1: nothing placed");
                       }});
  engine.SetLoadTiming(LoadTiming::InFrame);
  auto load = engine.LoadSceneAsync(0);
  EXPECT_EQ(preparedOn, std::thread::id()) << "prepared when the frame ends, not when asked";
  Frame();
  EXPECT_TRUE(load->IsDone());
  EXPECT_TRUE(load->Failed());
  EXPECT_EQ(preparedOn, frameThread);
  EXPECT_EQ(TakeErrors(),
            std::vector<std::string>{"[error] scene load failed: main.yaml:1:1: nothing placed"});
}

}  // namespace
}  // namespace quindle
