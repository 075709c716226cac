/*
 * Checks that a scene holding only the loading script asks for the next scene in its first frame,
 * and that the switch removes the loader's node. Both scenes are built in code, so no scene file
 * is needed.
 */
#include <gtest/gtest.h>

#include "navigation/LoadingSceneManager.h"
#include "support/EngineFixture.h"

namespace quindle {
namespace {

using testing::CodeScenePlan;
using testing::EngineFixture;

TEST_F(EngineFixture, TheLoaderSceneHandsOverToTheMainScene) {
  // The order of registration sets the scene indexes: the loader becomes 0 and the main scene 1.
  engine.Scenes().Add({"loader", [] {
                         return std::make_unique<CodeScenePlan>([](auto& roots) {
                           auto n = std::make_unique<Node>("Loader");
                           n->template Add<LoadingSceneManager>();
                           roots.push_back(std::move(n));
                         });
                       }});
  engine.Scenes().Add({"main", [] {
                         return std::make_unique<CodeScenePlan>(
                             [](auto& roots) { roots.push_back(std::make_unique<Node>("Main")); });
                       }});
  engine.LoadScene(0);
  EXPECT_EQ(engine.CurrentSceneIndex(), 0);
  Frame();  // first run asks for the main scene; it replaces the loader at the end of the frame
  EXPECT_EQ(engine.CurrentSceneIndex(), 1);
  EXPECT_NE(world().FindPath("Main"), nullptr);
  EXPECT_EQ(world().FindPath("Loader"), nullptr);
  // A load still pending here would mean the switch had been asked for more than once.
  EXPECT_FALSE(engine.LoadPending());
}

}  // namespace
}  // namespace quindle
