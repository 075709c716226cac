/*
 * RecordingScript writes "name.hook" entries into a shared journal, and the tests compare whole
 * journals to fix the order in which the engine calls script hooks. A script is created once, when
 * its node first becomes active, and is shown or hidden at each later change. Its first run waits
 * for a frame in which the node is active and comes before its every-frame hook. Tests clear the
 * journal between steps, so each expectation covers just the step before it.
 */
#include <gtest/gtest.h>

#include "support/EngineFixture.h"
#include "support/RecordingScript.h"

namespace quindle {
namespace {

using testing::CodeScenePlan;
using testing::EngineFixture;
using testing::RecordingScript;
using Journal = std::vector<std::string>;

class ScriptHooksTest : public EngineFixture {
 protected:
  Journal journal;

  // Matches the hook name after the dot, so Without("frame") drops "R.frame" but keeps
  // "R.firstRun".
  std::vector<std::string> Without(const std::string& hook) const {
    Journal out;
    for (const auto& e : journal) {
      if (e.find("." + hook) == std::string::npos) {
        out.push_back(e);
      }
    }
    return out;
  }
};

TEST_F(ScriptHooksTest, SceneLoadRunsCreatedAndShownInFileOrderThenFirstRunBeforeFrames) {
  engine.Scenes().Add({"scene", [this] {
                         // While the plan builds its nodes they belong to no world, so adding a
                         // script runs no hook yet. The hooks run once the roots are placed in the
                         // world.
                         return std::make_unique<CodeScenePlan>([this](auto& roots) {
                           auto a = std::make_unique<Node>("A");
                           a->template Add<RecordingScript>(journal, "A");
                           a->AddChild("A1").template Add<RecordingScript>(journal, "A1");
                           auto hidden = std::make_unique<Node>("Hidden");
                           hidden->SetActive(false);
                           hidden->template Add<RecordingScript>(journal, "H");
                           auto b = std::make_unique<Node>("B");
                           b->template Add<RecordingScript>(journal, "B");
                           roots.push_back(std::move(a));
                           roots.push_back(std::move(hidden));
                           roots.push_back(std::move(b));
                         });
                       }});
  engine.LoadScene(0);
  // The walk is depth first: each script is created and shown before its node's children are
  // visited. Hidden is skipped.
  EXPECT_EQ(journal,
            (Journal{"A.created", "A.shown", "A1.created", "A1.shown", "B.created", "B.shown"}));
  journal.clear();
  Frame();
  // All first runs come before the first every-frame hook, so a frame hook can count on what other
  // scripts set up in theirs.
  EXPECT_EQ(journal,
            (Journal{"A.firstRun", "A1.firstRun", "B.firstRun", "A.frame", "A1.frame", "B.frame"}));

  journal.clear();
  world().FindPath("Hidden")->SetActive(true);
  EXPECT_EQ(journal, (Journal{"H.created", "H.shown"})) << "a node first activated later";
  journal.clear();
  Frame();
  EXPECT_EQ(journal.front(), "H.firstRun");
}

TEST_F(ScriptHooksTest, HidingShowingAndDestroyingKeepHooksPaired) {
  Node& room = Root("Room");
  room.Add<RecordingScript>(journal, "R");
  room.AddChild("Spot").Add<RecordingScript>(journal, "S");
  EXPECT_EQ(journal, (Journal{"R.created", "R.shown", "S.created", "S.shown"}))
      << "a script attached at run time to an active node is created at once";

  journal.clear();
  room.SetActive(false);
  // The repeated call changes nothing and must not add a second pair of hidden entries.
  room.SetActive(false);
  room.SetActive(true);
  EXPECT_EQ(journal, (Journal{"R.hidden", "S.hidden", "R.shown", "S.shown"}));

  journal.clear();
  room.Destroy();
  Frame();
  // No frame has run before this one, so the first runs still take place although the destroy is
  // pending. At the end of the frame the whole subtree is hidden first, and only then are its
  // scripts destroyed, parent before child.
  EXPECT_EQ(Without("frame"), (Journal{"R.firstRun", "S.firstRun", "R.hidden", "S.hidden",
                                       "R.destroyed", "S.destroyed"}));
}

TEST_F(ScriptHooksTest, AScriptOnAnInactiveNodeWaitsForItsFirstShowing) {
  Node& dialog = Root("Dialog");
  dialog.SetActive(false);
  dialog.Add<RecordingScript>(journal, "D");
  Frames(2);
  EXPECT_TRUE(journal.empty());
  // Shown and hidden again with no frame between, the script is created but its first run stays
  // outstanding.
  dialog.SetActive(true);
  dialog.SetActive(false);
  Frame();
  EXPECT_EQ(journal, (Journal{"D.created", "D.shown", "D.hidden"})) << "no first run while hidden";
  dialog.SetActive(true);
  Frame();
  // The second showing adds "D.shown" and then the first run that was owed; the script is not
  // created again.
  EXPECT_EQ(Without("frame").back(), "D.firstRun");
}

class HidesItselfWhenShown : public Script {
 public:
  int shown = 0;
  int hidden = 0;

 protected:
  void OnShown() override {
    ++shown;
    // The node is hidden while the activation that called this hook is still on its way down the
    // tree. It has to check the state again before it goes on to the children.
    GetNode().SetActive(false);
  }
  void OnHidden() override { ++hidden; }
};

TEST_F(ScriptHooksTest, AShownHookThatHidesItsNodeStopsTheActivationBelowIt) {
  Node& parent = Root("Parent");
  parent.SetActive(false);
  auto& script = parent.Add<HidesItselfWhenShown>();
  parent.AddChild("Child").Add<RecordingScript>(journal, "C");
  parent.SetActive(true);
  EXPECT_EQ(script.shown, 1);
  EXPECT_EQ(script.hidden, 1);
  EXPECT_FALSE(parent.ActiveSelf());
  EXPECT_TRUE(journal.empty()) << "the child never became active";
}

class Throws : public Script {
 protected:
  void OnEveryFrame() override { throw std::runtime_error("boom"); }
};

TEST_F(ScriptHooksTest, AnExceptionInAHookIsLoggedWithTypePathAndHookAndFramesGoOn) {
  Root("Broken").Add<Throws>();
  Root("Fine").Add<RecordingScript>(journal, "F");
  Frames(2);
  // One entry for each of the two frames: a script that throws is not switched off and is called
  // again in the next frame.
  EXPECT_EQ(TakeErrors(),
            std::vector<std::string>(
                2, "[error] exception in the every-frame hook of Throws on /Broken: boom"));
  EXPECT_EQ(Without("created").size(), 4u) << "shown, first run and two frames of the other script";
}

}  // namespace
}  // namespace quindle
