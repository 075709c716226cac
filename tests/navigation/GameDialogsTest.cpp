/*
 * Checks the item close-up, hint, review and clear dialogs against the loaded test scene, above
 * all whether the arrows and the hint button stay pressable. Each test starts in Room02, reached
 * by real button presses, so the arrows begin shown and usable. The tests open dialogs through the
 * game manager, the item slots or the node itself, then read back node visibility, button state,
 * slot status and the close-up's picture.
 */
#include <gtest/gtest.h>

#include "navigation/GameSceneFixture.h"
#include "platform/ImageView.h"

namespace quindle {
namespace {

using testing::GameSceneFixture;

class GameDialogsTest : public GameSceneFixture {
 protected:
  void SetUp() override {
    LoadGame();
    Press("ContinueButton");
    Press("ArrowRight");  // Room02: every arrow is shown
  }

  PictureHandle CloseUpPicture() {
    return At("ItemDialog/ItemImage").Get<ImageView>()->GetPicture();
  }

  // Joined with OR, so a false result proves that all four buttons are blocked. Negating
  // NavigationFullyPressable would already pass with one of them blocked.
  bool NavigationPressable() {
    return Pressable("ArrowLeft") || Pressable("ArrowDown") || Pressable("ArrowRight") ||
           Pressable("HintButton");
  }
  bool NavigationFullyPressable() {
    return Pressable("ArrowLeft") && Pressable("ArrowDown") && Pressable("ArrowRight") &&
           Pressable("HintButton");
  }
};

TEST_F(GameDialogsTest, TheCloseUpRedrawsForANewItemAndBlocksNavigationWhileOpen) {
  Game().ShowItemDialog(ItemTypes::Item002);
  EXPECT_TRUE(Shown("ItemDialog"));
  EXPECT_EQ(CloseUpPicture(), ItemPicture(ItemTypes::Item002));
  EXPECT_FALSE(NavigationPressable());
  EXPECT_TRUE(Shown("ArrowLeft") && Shown("ArrowDown") && Shown("ArrowRight"))
      << "the arrows stay on screen";

  Game().ShowItemDialog(ItemTypes::Item005);
  EXPECT_EQ(CloseUpPicture(), ItemPicture(ItemTypes::Item005));
  EXPECT_FALSE(NavigationPressable());

  Press("ItemDialogCloseButton");
  EXPECT_FALSE(Shown("ItemDialog"));
  EXPECT_TRUE(NavigationFullyPressable());
}

TEST_F(GameDialogsTest, ClosingTheCloseUpLeavesNoItemSelected) {
  Items().AddItem(ItemTypes::Item001);
  Items().AddItem(ItemTypes::Item002);
  Press("ItemSlot0");
  Press("ItemSlot0");  // zoomed
  Press("ItemSlot1");  // selected while the close-up stays on the first item
  ASSERT_EQ(Items().GetSelectedItem(), ItemTypes::Item002);

  Game().HideItemDialog();
  // Six value-initialised statuses mean that each slot must report the enumerator whose value is
  // zero. The comparison also fails if the number of slots is not six.
  EXPECT_EQ(SlotStatuses(), std::vector<ItemButton::ButtonStatus>(6));
  EXPECT_EQ(Items().GetSelectedItem(), ItemTypes::None);
}

TEST_F(GameDialogsTest, ACloseUpWithNoItemKeepsItsPicture) {
  Game().ShowItemDialog(ItemTypes::Item003);
  Game().ShowItemDialog(ItemTypes::None);
  EXPECT_TRUE(Shown("ItemDialog"));
  EXPECT_EQ(CloseUpPicture(), ItemPicture(ItemTypes::Item003));
}

TEST_F(GameDialogsTest, ShowingTheGameManagersNodeClosesEveryDialog) {
  Game().ShowItemDialog(ItemTypes::Item001);
  Game().ShowHintDialog();
  Game().ShowReviewDialog();
  At("ClearDialog").SetActive(true);
  // Hidden here so that the later check on GameScreen/UI proves that showing the manager's node
  // brings the UI back.
  Game().HideUI();

  Node& managerNode = Game().GetNode();
  // The node is already active, so it has to go off first for the next call to count as showing
  // it.
  managerNode.SetActive(false);
  managerNode.SetActive(true);
  for (const char* dialog : {"ItemDialog", "HintDialog", "ClearDialog", "ReviewDialog"}) {
    EXPECT_FALSE(Shown(dialog)) << dialog;
  }
  EXPECT_TRUE(Shown("GameScreen/UI"));
  EXPECT_TRUE(Shown("GameScreen"));
}

TEST_F(GameDialogsTest, TheHintAndReviewDialogsLeaveNavigationAlone) {
  Game().ShowHintDialog();
  Game().ShowReviewDialog();
  EXPECT_TRUE(Shown("HintDialog") && Shown("ReviewDialog"));
  EXPECT_TRUE(NavigationFullyPressable());
  Game().HideHintDialog();
  Game().HideReviewDialog();
  EXPECT_FALSE(Shown("HintDialog") || Shown("ReviewDialog"));
}

}  // namespace
}  // namespace quindle
