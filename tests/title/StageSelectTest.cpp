#include <gtest/gtest.h>

#include "navigation/ScreenFader.h"
#include "platform/Button.h"
#include "platform/FadeGroup.h"
#include "support/EngineFixture.h"
#include "support/ScriptButton.h"
#include "title/StageSelectButton.h"
#include "title/StageSelectManager.h"

namespace quindle {
namespace {

using testing::CodeScenePlan;

// Scene 0 is a stage-select screen with a covering fader and a button for scene 1; scene 1 is
// a stage.
class StageSelectTest : public testing::EngineFixture {
 protected:
  StageSelectTest() {
    engine.Scenes().Add({"select", [this] {
                           return std::make_unique<CodeScenePlan>([this](auto& roots) {
                             roots.push_back(Fader());
                             roots.push_back(SelectScreen());
                           });
                         }});
    engine.Scenes().Add({"stage", [] {
                           return std::make_unique<CodeScenePlan>([](auto& roots) {
                             roots.push_back(std::make_unique<Node>("Stage"));
                           });
                         }});
  }

  // Kept across scene loads, as the game's fader is.
  std::unique_ptr<Node> Fader() {
    auto fader = std::make_unique<Node>("Fader");
    cover = &fader->Add<FadeGroup>();  // authored covering the screen
    fader->Add<ScreenFader>().canvasGroup = cover;
    return fader;
  }

  std::unique_ptr<Node> SelectScreen() {
    auto screen = std::make_unique<Node>("StageSelect");
    screen->Add<StageSelectManager>();
    testing::AddScriptButton<StageSelectButton>(*screen, "StageButton").sceneIndex = 1;
    return screen;
  }

  Ref<FadeGroup> cover;
};

TEST_F(StageSelectTest, TheScreenFadesInAndAButtonLoadsItsSceneWithoutWaitingForTheFadeOut) {
  engine.LoadScene(0);
  Frame();
  Advance(1);
  ASSERT_EQ(cover->Alpha(), 0) << "the screen fades in when it starts";

  world().FindPath("StageSelect/StageButton")->Get<Button>()->Click();
  Frame();
  EXPECT_EQ(engine.CurrentSceneIndex(), 1);
  EXPECT_NE(world().FindPath("Stage"), nullptr);
  EXPECT_EQ(world().FindPath("StageSelect"), nullptr);
  EXPECT_GT(cover->Alpha(), 0);
  EXPECT_LT(cover->Alpha(), 1) << "the fade-out is still under way";

  Advance(1);
  EXPECT_EQ(cover->Alpha(), 1);
}

}  // namespace
}  // namespace quindle
