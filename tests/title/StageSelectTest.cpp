/*
 * Runs two small scenes, written to a temporary folder, through the engine to check the fades
 * around a scene change. The select scene fades in, a tap on its button loads the stage at once,
 * and the cover goes on closing over the new scene.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/FadeGroup.h"
#include "platform/Transform.h"
#include "platform/scene/YamlScene.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace quindle {
namespace {

// A stage-select screen under a fader that covers it at first, with a button for scene 1.
constexpr const char* kSelectScene = R"(
nodes:
  - name: Fader
    components:
      - {type: FadeGroup, alpha: 1}
      - {type: ScreenFader, canvasGroup: .}
  - name: StageSelect
    components:
      - type: StageSelectManager
    children:
      - name: StageButton
        rect: [0, 200, 300, 120]
        components:
          - type: ImageView
          - {type: StageSelectButton, sceneIndex: 1}
          - type: Button
            onClick: [{script: StageSelectButton, method: OnClicked}]
)";

// Has no fader of its own, so the one found after the change must have survived from the select
// scene.
constexpr const char* kStageScene = R"(
nodes:
  - name: Stage
)";

class StageSelectTest : public testing::EngineFixture {
 protected:
  // Order matters: select becomes index 0, which the test loads, and stage index 1, which the
  // button names in sceneIndex.
  StageSelectTest() {
    AddScene("select", kSelectScene);
    AddScene("stage", kStageScene);
  }

  void AddScene(const std::string& name, const char* text) {
    const std::filesystem::path file = content.Scenes() / (name + ".yaml");
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the text is written out before
    // YamlScene gets the path.
    std::ofstream(file) << text;
    engine.Scenes().Add(YamlScene(name, file, content, engine.Pictures()));
  }

  float CoverAlpha() { return world().FindPath("Fader")->Get<FadeGroup>()->Alpha(); }

  // Must stay above content, which is initialised from its path.
  testing::TempFolder folder;
  ContentPaths content{folder.path()};
};

TEST_F(StageSelectTest, TheScreenFadesInAndAButtonLoadsItsSceneWithoutWaitingForTheFadeOut) {
  engine.LoadScene(0);
  Frame();
  Advance(1);
  ASSERT_EQ(CoverAlpha(), 0) << "the screen fades in when it starts";

  engine.QueueTap(world().FindPath("StageSelect/StageButton")->GetTransform().CanvasCentre());
  Frame();
  EXPECT_EQ(engine.CurrentSceneIndex(), 1);
  EXPECT_NE(world().FindPath("Stage"), nullptr);
  EXPECT_EQ(world().FindPath("StageSelect"), nullptr);
  EXPECT_EQ(engine.Animations().Running(), 1u) << "the fade-out has only begun";
  // One more frame moves the cover strictly between 0 and 1, which shows that the fade-out
  // outlives the scene that began it.
  Frame();
  EXPECT_GT(CoverAlpha(), 0);
  EXPECT_LT(CoverAlpha(), 1);

  Advance(1);
  EXPECT_EQ(CoverAlpha(), 1);
}

}  // namespace
}  // namespace quindle
