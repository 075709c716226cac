/*
 * Checks that a dialog's text reveal starts over at each showing, whether the one before was cut
 * short or ran to its end.
 */
#include <gtest/gtest.h>

#include "platform/TextAnimation.h"
#include "platform/TextLabel.h"
#include "support/EngineFixture.h"
#include "title/ClearDialog.h"

namespace quindle {
namespace {

class ClearDialogTest : public testing::EngineFixture {
 protected:
  ClearDialogTest() {
    // Hidden while it is put together, so the first showing is the one the test makes.
    dialog.SetActive(false);
    Node& text = dialog.AddChild("ClearText");
    label = &text.Add<TextLabel>();
    label->SetText("Stage Clear!");  // 12 characters
    auto& animation = text.Add<TextAnimation>();
    animation.charactersPerSecond = 10;
    dialog.Add<ClearDialog>().clearText = &animation;
  }

  Node& dialog = Root("ClearDialog");
  TextLabel* label = nullptr;
};

TEST_F(ClearDialogTest, EachShowingReplaysTheClearMessageFromItsBeginning) {
  for (int showing = 1; showing <= 3; ++showing) {
    SCOPED_TRACE(showing);
    dialog.SetActive(true);
    EXPECT_EQ(label->VisibleCharacters(), 0) << "the reveal starts at once";
    Advance(0.5);
    EXPECT_EQ(label->VisibleCharacters(), 5);
    if (showing == 2) {
      // This makes 1.5 s in all, past the 1.2 s that 12 characters take at 10 a second. Only this
      // showing runs to the end, so the third starts from a finished reveal.
      Advance(1);  // the whole message
      EXPECT_EQ(label->VisibleCharacters(), -1);
    }
    dialog.SetActive(false);  // the first time in the middle of the reveal
  }
}

}  // namespace
}  // namespace quindle
