/*
 * Checks how SceneSingleton finds, creates and drops its one manager, and that Singleton creates
 * its object on first use. A manager registers in its created hook, or earlier when Instance()
 * finds it by search; a hook that sees another live instance, or its own early registration,
 * destroys its node. The tests drive both orders, with frames run to carry out pending
 * destruction.
 */
#include <gtest/gtest.h>

#include "state/SceneSingleton.h"
#include "state/Singleton.h"
#include "support/EngineFixture.h"

namespace quindle {
namespace {

using testing::CodeScenePlan;
using testing::EngineFixture;

class SceneManager : public SceneSingleton<SceneManager> {
 public:
  int setups = 0;

 protected:
  void OnCreated() override {
    // Cleared before the base hook runs, so that hook already sees it. KeptManager leaves the flag
    // alone and outlives a scene load.
    dontDestroyObject = false;
    SceneSingleton::OnCreated();
    ++setups;  // a derived manager's own set-up runs even on a duplicate
  }
};

class KeptManager : public SceneSingleton<KeptManager> {
 public:
  // Marks the original, since a new copy would start at 0.
  int value = 0;

 protected:
  void OnFirstRun() override { GetEngine().Log().Info("KeptManager runs"); }
};

// Asks for SceneManager::Instance in its own created hook.
class EagerCaller : public Script {
 protected:
  void OnCreated() override { SceneManager::Instance(); }
};

class SceneSingletonTest : public EngineFixture {};

TEST_F(SceneSingletonTest, TheFirstCreatedRegistersAndADuplicateDestroysItsOwnNode) {
  auto& first = Root("First").Add<SceneManager>();
  auto& second = Root("Second").Add<SceneManager>();
  EXPECT_EQ(&SceneManager::Instance(), &first);
  EXPECT_EQ(second.setups, 1);
  // Destruction is deferred: the node is only marked here and is gone after the next frame.
  EXPECT_TRUE(second.GetNode().DestroyPending());
  Frame();
  EXPECT_EQ(world().FindPath("Second"), nullptr);
  EXPECT_NE(world().FindPath("First"), nullptr);
}

TEST_F(SceneSingletonTest, InstanceCreatesANodeNamedAfterTheTypeWhenNoneIsFound) {
  EXPECT_FALSE(SceneManager::Exists());
  EXPECT_EQ(world().Root().ChildCount(), 0u) << "Exists never creates";
  SceneManager& made = SceneManager::Instance();
  EXPECT_EQ(made.GetNode().Name(), "SceneManager");
  EXPECT_EQ(made.setups, 1) << "its created hook has run";
  EXPECT_TRUE(SceneManager::Exists());
  EXPECT_EQ(&SceneManager::Instance(), &made);

  // Exists() turns false at once, before the frame removes the node.
  made.GetNode().Destroy();
  EXPECT_FALSE(SceneManager::Exists()) << "a destroyed node's manager counts as missing";
  Frame();
  EXPECT_FALSE(SceneManager::Exists());
}

TEST_F(SceneSingletonTest, AManagerOnAnInactiveNodeIsNotFound) {
  Node& hidden = Root("Hidden");
  hidden.SetActive(false);
  // The search passes over scripts on inactive nodes, so Instance() creates a second manager
  // beside this one.
  auto& dormant = hidden.Add<SceneManager>();
  SceneManager& made = SceneManager::Instance();
  EXPECT_NE(&made, &dormant);
  EXPECT_EQ(made.GetNode().Name(), "SceneManager");
}

TEST_F(SceneSingletonTest, ASearchThatRegistersAManagerBeforeItsHookMakesItDestroyItself) {
  engine.Scenes().Add({"scene", [] {
                         return std::make_unique<CodeScenePlan>([](auto& roots) {
                           auto caller = std::make_unique<Node>("Caller");
                           caller->template Add<EagerCaller>();
                           auto manager = std::make_unique<Node>("Manager");
                           manager->template Add<SceneManager>();
                           // The order matters: the caller's created hook runs first, and its
                           // Instance() search finds and registers the manager. The manager's own
                           // hook then takes the registered instance for another one and destroys
                           // its node, so none is left after the frame.
                           roots.push_back(std::move(caller));
                           roots.push_back(std::move(manager));
                         });
                       }});
  engine.LoadScene(0);
  Frame();
  EXPECT_EQ(world().FindPath("Manager"), nullptr)
      << "the search registered it before its created hook, which then saw a live instance";
  EXPECT_FALSE(SceneManager::Exists());
}

TEST_F(SceneSingletonTest, AKeptManagerSurvivesASceneLoadAndTheNewCopyDestroysItself) {
  // Both scenes hold the same node, so loading the second brings a copy of the kept manager.
  auto scene = [](const char* name) {
    return SceneEntry{name, [] {
                        return std::make_unique<CodeScenePlan>([](auto& roots) {
                          auto n = std::make_unique<Node>("Ads");
                          n->template Add<KeptManager>();
                          roots.push_back(std::move(n));
                        });
                      }};
  };
  engine.Scenes().Add(scene("a"));
  engine.Scenes().Add(scene("b"));
  engine.LoadScene(0);
  KeptManager::Instance().value = 7;
  engine.LoadSceneAsync(1);
  // Gives the asynchronous load the frames it needs to bring in the second scene and drop the
  // copy.
  Frames(2);
  EXPECT_EQ(KeptManager::Instance().value, 7);
  EXPECT_EQ(world().FindBySuffix("Ads").size(), 1u);
  EXPECT_EQ(engine.Log().Count("KeptManager runs"), 1u) << "the new scene's copy never ran";
}

class Plain {
 public:
  int created = 0;

 private:
  // Lets Singleton call the private constructor, which other code cannot.
  friend class Singleton<Plain>;
  Plain() { ++created; }
};

TEST(SingletonTest, CreatedOnFirstUseWithAPrivateConstructor) {
  // Has to come before Instance(), which creates the object.
  EXPECT_FALSE(Singleton<Plain>::Exists());
  Plain& p = Singleton<Plain>::Instance();
  EXPECT_TRUE(Singleton<Plain>::Exists());
  EXPECT_EQ(&Singleton<Plain>::Instance(), &p);
  EXPECT_EQ(p.created, 1);
}

}  // namespace
}  // namespace quindle
