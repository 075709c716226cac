/*
 * A text animation reveals a label's text by raising its count of visible characters with game
 * time, where -1 means no limit. The fixture builds one node with both components and a text of
 * multi-byte characters, so that counts of bytes and of code points differ.
 */
#include <gtest/gtest.h>

#include "platform/TextAnimation.h"
#include "platform/TextLabel.h"
#include "support/EngineFixture.h"

namespace quindle {
namespace {

class TextAnimationTest : public testing::EngineFixture {
 protected:
  TextAnimationTest() {
    Node& node = Root("ClearText");
    label = &node.Add<TextLabel>();
    animation = &node.Add<TextAnimation>();
    // The literal is split after \xA9 because a hex escape takes in all hex digits that follow,
    // and the next letter is an "a".
    label->SetText(
        "Cl\xC3\xA9"
        "ar \xE3\x81\x8A\xE3\x82\x81");  // "Cléar おめ": 8 code points
    Frame();
  }
  TextLabel* label = nullptr;
  TextAnimation* animation = nullptr;
};

TEST_F(TextAnimationTest, CountsCodePointsNotBytes) {
  EXPECT_EQ(TextAnimation::CountCharacters(label->Text()), 8);
  EXPECT_EQ(TextAnimation::CountCharacters(""), 0);
}

TEST_F(TextAnimationTest, RevealsOnGameTimeAndReplaysFromTheBeginning) {
  EXPECT_EQ(label->VisibleCharacters(), -1) << "nothing happens before Play";
  animation->charactersPerSecond = 20;
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    animation->Play();
    EXPECT_EQ(label->VisibleCharacters(), 0);
    // At 20 characters a second, 0.1 s shows 2, 0.25 s shows 5 and 0.4 s reaches all 8. The second
    // round starts with 5 visible, so Play must set the count back to 0.
    Advance(0.1);
    EXPECT_EQ(label->VisibleCharacters(), 2);
    Advance(0.15);
    EXPECT_EQ(label->VisibleCharacters(), 5);
    if (round == 0) {
      continue;  // replay in the middle of the reveal
    }
    Advance(0.15);
    EXPECT_EQ(label->VisibleCharacters(), -1) << "all 8 are shown";
    EXPECT_FALSE(animation->IsPlaying());
  }
}

TEST_F(TextAnimationTest, WaitsForTheDelay) {
  animation->delay = 0.5f;
  animation->Play();
  Advance(0.5);
  EXPECT_EQ(label->VisibleCharacters(), 0);
  // The reveal counts from the end of the delay, not from Play.
  Advance(0.1);
  EXPECT_EQ(label->VisibleCharacters(), 2);
}

}  // namespace
}  // namespace quindle
