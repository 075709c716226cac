/*
 * Drives the review prompt on a loaded game and reads the addresses the test device was asked to
 * open. The fixture adds the prompt's scripts to the scene; the tests then check the dialog, the
 * choice of store page by platform, and the manager's lifetime.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "navigation/GameSceneFixture.h"
#include "support/ScriptButton.h"
#include "title/ReviewButton.h"
#include "title/ReviewManager.h"
#include "title/ReviewNoButton.h"
#include "title/ReviewYesButton.h"

namespace quindle {
namespace {

using testing::AddScriptButton;
using testing::GameSceneFixture;
using Urls = std::vector<std::string>;

// The game screen with a review button in its UI layer, the prompt's yes and no buttons in the
// review dialog, and the scene's review manager.
class ReviewPromptTest : public GameSceneFixture {
 protected:
  // The scene has to be loaded first, because the scripts are added to its nodes. Pressing
  // Continue last leaves the title screen, so each test starts in the game.
  void SetUp() override {
    LoadGame();
    AddScriptButton<ReviewButton>(At("UI"), "ReviewButton", "Clicked", &ReviewButton::Clicked);
    AddScriptButton<ReviewYesButton>(At("ReviewDialog"), "ReviewYesButton", "Clicked",
                                     &ReviewYesButton::Clicked);
    AddScriptButton<ReviewNoButton>(At("ReviewDialog"), "ReviewNoButton", "Clicked",
                                    &ReviewNoButton::Clicked);
    manager = &Root("ReviewManager").Add<ReviewManager>();
    Press("ContinueButton");
  }

  // Not owned: the component belongs to the scene, so the pointer goes stale once the scene is
  // restarted.
  ReviewManager* manager = nullptr;
};

TEST_F(ReviewPromptTest, YesOpensThisAppsStorePageAndLeavesThePromptOpenUntilNo) {
  const std::string storePage = "market://details?id=com.quindle.test";
  Press("ReviewButton");
  ASSERT_TRUE(Shown("ReviewDialog"));

  Press("ReviewYesButton");
  EXPECT_EQ(device->openedUrls, Urls{storePage});
  EXPECT_TRUE(Shown("ReviewDialog")) << "still open when the player comes back";
  Press("ReviewYesButton");
  EXPECT_EQ(device->openedUrls, (Urls{storePage, storePage})) << "nothing is remembered";

  Press("ReviewNoButton");
  EXPECT_FALSE(Shown("ReviewDialog"));
  Press("ReviewButton");
  EXPECT_TRUE(Shown("ReviewDialog"));
}

TEST_F(ReviewPromptTest, TheStorePageIsTheRunningPlatformsOwn) {
  struct Case {
    RuntimePlatform platform;
    std::string appleId;
    Urls expected;
  };
  // On iPhone the address is built from appleId, so 123 gives id123; with an empty id nothing is
  // opened.
  const Case cases[] = {
      {RuntimePlatform::Android, "123", {"market://details?id=com.quindle.test"}},
      {RuntimePlatform::IPhonePlayer,
       "123",
       {"https://apps.apple.com/app/id123?action=write-review"}},
      {RuntimePlatform::IPhonePlayer, "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.platform));
    // The device keeps adding to this list, so without clearing it the second case would also see
    // the first case's address.
    device->openedUrls.clear();
    device->platform = c.platform;
    manager->appleId = c.appleId;
    manager->Request();
    EXPECT_EQ(device->openedUrls, c.expected);
  }
}

TEST_F(ReviewPromptTest, TheReviewManagerEndsWithItsScene) {
  // A Ref can still be asked whether its target lives after the restart, which the plain pointer
  // cannot.
  Ref<ReviewManager> first = manager;
  ASSERT_EQ(&ReviewManager::Instance(), manager);
  Restart();
  EXPECT_FALSE(first.Alive());
}

}  // namespace
}  // namespace quindle
