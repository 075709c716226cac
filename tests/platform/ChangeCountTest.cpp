/*
 * Tests two values that tell when there is something new to draw: the world's count of visible
 * changes and the engine time at which the next step is due. The first test runs one change after
 * another on a small node tree and compares the count around each. The second adds a timed wait
 * and then a fade, and reads the due time as the fade comes and goes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/FadeGroup.h"
#include "platform/ImageView.h"
#include "platform/Script.h"
#include "platform/Sequence.h"
#include "platform/TextLabel.h"
#include "platform/Transform.h"
#include "support/EngineFixture.h"

namespace quindle {
namespace {

using ChangeCountTest = testing::EngineFixture;

// What the window draws after: every change to what is drawn moves the world's count, the same
// value set again does not.
TEST_F(ChangeCountTest, EveryChangeToWhatIsDrawnCountsAndTheSameValueAgainDoesNot) {
  Node& node = Root("Node");
  Node& child = node.AddChild("Child");
  auto& image = node.Add<ImageView>();
  auto& label = node.Add<TextLabel>();
  auto& fade = node.Add<FadeGroup>();
  Transform& t = node.GetTransform();
  const PictureHandle picture = engine.Pictures().Intern("a.svg");
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  // The changes pile up on the same nodes, so a new case must set a value that differs from what
  // the earlier ones left, or its first check fails.
  for (const Case& c : std::vector<Case>{
           {"position",
            [&] {
              t.SetLocalPosition({1, 2, 0});
            }},
           {"rotation",
            [&] {
              t.SetRotationEuler({0, 0, 30});
            }},
           {"scale",
            [&] {
              t.SetLocalScale({2, 2, 1});
            }},
           {"size",
            [&] {
              t.SetSize({10, 20});
            }},
           {"picture", [&] { image.SetPicture(picture); }},
           {"picture colour",
            [&] {
              image.SetColor({1, 0, 0, 1});
            }},
           {"picture switched off", [&] { image.SetEnabled(false); }},
           {"text", [&] { label.SetText("hello"); }},
           {"font size", [&] { label.SetFontSize(50); }},
           {"text colour",
            [&] {
              label.SetColor({0, 1, 0, 1});
            }},
           {"alignment", [&] { label.SetAlignment(TextAlignment::Left); }},
           {"characters shown", [&] { label.SetVisibleCharacters(2); }},
           {"fade", [&] { fade.SetAlpha(0.5f); }},
           {"hidden", [&] { child.SetActive(false); }},
           {"added", [&] { node.AddChild("Other"); }},
       }) {
    const auto before = world().Changes();
    c.change();
    EXPECT_GT(world().Changes(), before) << c.what;
    const auto after = world().Changes();
    // Adding is not repeated, because a second AddChild makes another node and is a real change.
    if (std::string(c.what) != "added") {
      c.change();
      EXPECT_EQ(world().Changes(), after) << c.what << " set to the same value again";
    }
  }
  const auto before = world().Changes();
  // The child is still hidden from the table's last but one case, so this also shows that removing
  // an inactive node counts.
  child.Destroy();
  Frame();
  EXPECT_GT(world().Changes(), before) << "destroyed";
}

// Starts a single timed wait on its first run, which gives the engine one known moment to wake
// for.
class Waiter : public Script {
 protected:
  void OnFirstRun() override {
    // The lambda must stay without captures: the coroutine outlives this temporary, and captures
    // would be gone when it resumes.
    StartSequence([]() -> Sequence { co_await WaitSeconds{2}; }());
  }
};

TEST_F(ChangeCountTest, TheNextStepIsTheEarliestTimedWaitOrTheNextFrameForAFade) {
  Frame();
  EXPECT_EQ(engine.NextStepMicros(), std::nullopt) << "nothing waits";
  Root("Waiter").Add<Waiter>();
  Frame();
  // Read after the frame that began the wait. The due time is a point on the engine's clock in
  // microseconds, not the time left, so 2 s adds 2,000,000.
  const std::int64_t started = engine.Time().nowMicros;
  EXPECT_EQ(engine.NextStepMicros(), started + 2'000'000);
  auto& fade = Root("Fade").Add<FadeGroup>();
  engine.Animations().FadeAlpha(&fade, 0, 1, nullptr);
  EXPECT_LE(*engine.NextStepMicros(), engine.Time().nowMicros) << "a fade wants every frame";
  // Past the end of the fade but short of the 2 s wait, so the wait is next again, at its
  // unchanged time.
  Advance(1.1);
  EXPECT_EQ(engine.NextStepMicros(), started + 2'000'000);
}

}  // namespace
}  // namespace quindle
