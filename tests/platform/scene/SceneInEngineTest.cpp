/*
 * Puts YAML scenes into a running engine and reads from a shared journal which script hooks ran,
 * and in what order. AddScene writes and registers a scene, a direct or background load starts it,
 * and Frame advances the engine by one step of virtual time. The journal has to be among the
 * engine's services before a load, since the scripts write to it from their first hook on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/FrameTime.h"
#include "platform/scene/SceneFixture.h"
#include "platform/scene/SceneProblems.h"
#include "platform/scene/SceneTestTypes.h"

namespace quindle::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Hidden is inactive, so its script writes nothing. The other four scripts write created and shown
// on loading: 4 x 2 = 8 lines.
constexpr const char* kHookScene = R"(nodes:
  - name: A
    components: [{type: TestHookScript, tag: A}, {type: TestHookScript, tag: A-second}]
    children:
      - name: A1
        components: [{type: TestHookScript, tag: A1}]
      - name: Hidden
        active: false
        components: [{type: TestHookScript, tag: Hidden}]
  - name: B
    components: [{type: TestHookScript, tag: B}]
)";

class SceneInEngineTest : public SceneFixture {
 protected:
  SceneInEngineTest() {
    engine.Services().Provide(journal);
    engine.Scenes().Add({"before", [] { return PlanScene({}); }});
  }

  int AddScene(std::string_view yaml) {
    std::filesystem::path file = Write("scenes/main.yaml", yaml);
    engine.Scenes().Add(YamlScene("main", file, content, engine.Pictures()));
    return static_cast<int>(engine.Scenes().Count()) - 1;
  }
  void Frame() { engine.RunFrame(clock.NextDelta()); }

  // Declared before the engine and so destroyed after it.
  std::shared_ptr<HookJournal> journal = std::make_shared<HookJournal>();
  Engine engine;
  VirtualClock clock;
};

TEST_F(SceneInEngineTest, HooksRunInFileOrderDepthFirst) {
  engine.LoadScene(AddScene(kHookScene));
  EXPECT_THAT(journal->lines,
              ElementsAre("A.created", "A.shown", "A-second.created", "A-second.shown",
                          "A1.created", "A1.shown", "B.created", "B.shown"));
  // Cleared so that the next check sees only what the frame adds.
  journal->lines.clear();
  Frame();
  EXPECT_THAT(journal->lines,
              ElementsAre("A.firstRun", "A-second.firstRun", "A1.firstRun", "B.firstRun"));
}

TEST_F(SceneInEngineTest, BackgroundLoadPreparesOffTheMainThreadAndPlacesAtTheFrameEnd) {
  int index = AddScene(kHookScene);
  auto load = engine.LoadSceneAsync(index);
  EXPECT_TRUE(journal->lines.empty()) << "preparing runs no hook";
  Frame();
  EXPECT_TRUE(load->IsDone());
  EXPECT_FALSE(load->Failed()) << load->Error();
  EXPECT_EQ(journal->lines.size(), 8u);
  // The node is placed although its script stayed silent.
  EXPECT_NE(engine.GetWorld().FindPath("/A/Hidden"), nullptr);
}

TEST_F(SceneInEngineTest, SceneWithProblemsIsNotStarted) {
  engine.LoadScene(0);
  Node& old = engine.GetWorld().CreateRootNode("Old");
  // A is valid and comes first, so a scene started piece by piece would leave A's hooks in the
  // journal.
  MarkedText broken = TakeMark(
      "nodes:\n  - name: A\n    components: [{type: TestHookScript, tag: A}]\n"
      "  - name: B\n    components: [{type: TestHookScript, @tagg: B}]\n");
  int index = AddScene(broken.text);
  // Here "main.yaml:5:41: ", the start of the key tagg.
  std::string place = "main.yaml:" + std::to_string(broken.mark.line) + ":" +
                      std::to_string(broken.mark.column) + ": ";

  try {
    engine.LoadScene(index);
    FAIL() << "expected SceneProblems";
  } catch (const SceneProblems& e) {
    ASSERT_EQ(e.Problems().size(), 1u);
    EXPECT_THAT(e.Problems()[0].ToString(), HasSubstr(place + "unknown field 'tagg'"));
  }

  // In the background the problems arrive through the load object instead of an exception.
  auto load = engine.LoadSceneAsync(index);
  Frame();
  EXPECT_TRUE(load->Failed());
  EXPECT_THAT(load->Error(), HasSubstr(place));
  EXPECT_TRUE(journal->lines.empty());
  EXPECT_EQ(engine.GetWorld().FindPath("/Old"), &old) << "the old scene stays";
}

}  // namespace
}  // namespace quindle::testing
