/*
 * Player offers coroutines that note each step with the game time, and the tests start them,
 * advance the virtual clock and compare the notes. The first step runs inside StartSequence and
 * later ones are resumed by frames, once the awaited time, condition or next frame has come. A
 * sequence belongs to the script's node: hiding that node or an ancestor ends it for good and
 * destroys its locals, which the alive counter makes visible. An exception ends just the sequence
 * that threw it.
 */
#include <gtest/gtest.h>

#include "platform/ImageView.h"
#include "platform/Script.h"
#include "support/EngineFixture.h"

namespace quindle {
namespace {

using testing::EngineFixture;

// Counts how many of its instances are alive, to see a sequence's locals destroyed.
struct Sentinel {
  explicit Sentinel(int& alive) : alive(alive) { ++alive; }
  ~Sentinel() { --alive; }
  int& alive;
};

class Player : public Script {
 public:
  std::vector<std::pair<std::string, std::int64_t>> steps;
  int alive = 0;

  std::int64_t Now() const { return GetEngine().Time().nowMicros; }
  void Note(const std::string& what) { steps.emplace_back(what, Now()); }

  // The pictures are taken by value so that they live in the coroutine. The tests pass a
  // temporary, and a reference to it would dangle after the first wait.
  Sequence ShowPictures(std::vector<PictureHandle> pictures, float seconds) {
    Sentinel guard(alive);
    Note("start");
    for (PictureHandle p : pictures) {
      GetNode().Get<ImageView>()->SetPicture(p);
      Note(p->Name());
      co_await WaitSeconds{seconds};
    }
    Note("end");
  }

  Sequence HideSelfThenContinue() {
    Note("before");
    // The sequence is stopped while its own code is running. Its frame cannot be destroyed under
    // it, so that has to wait until the co_await below suspends it.
    GetNode().SetActive(false);
    co_await NextFrame{};
    Note("after");
  }

  Sequence FailMidway() {
    Note("first");
    co_await NextFrame{};
    throw std::runtime_error("step failed");
  }

  // The flag is a reference, so the caller's variable must outlive the sequence.
  Sequence WaitForFlag(const bool& flag) {
    // The condition is a named local with a destructor of its own, so stopping the sequence during
    // the wait has to destroy it exactly once.
    std::function<bool()> raised = [&flag] { return flag; };
    co_await WaitUntil{raised};
    Note("flag");
    co_await NextFrame{};
    Note("next");
  }
};

class SequenceTest : public EngineFixture {
 protected:
  Player& MakePlayer(Node& node) {
    node.Add<ImageView>();
    return node.Add<Player>();
  }
  std::vector<PictureHandle> Pictures() {
    return {engine.Pictures().Intern("a.svg"), engine.Pictures().Intern("b.svg"),
            engine.Pictures().Intern("c.svg")};
  }
};

TEST_F(SequenceTest, ThreePicturesHalfASecondApartRunOnGameTime) {
  Frame();
  Player& p = MakePlayer(Root("Room"));
  std::int64_t t0 = engine.Time().nowMicros;
  p.StartSequence(p.ShowPictures(Pictures(), 0.5f));
  ASSERT_EQ(p.steps.size(), 2u) << "the first step runs inside StartSequence";
  Advance(2.0);
  using Steps = std::vector<std::pair<std::string, std::int64_t>>;
  // Half a second is exactly 30 frames, so each wait ends on the frame where it falls due. The
  // first picture shares its time with "start" because no wait lies between them.
  EXPECT_EQ(p.steps, (Steps{{"start", t0},
                            {"a.svg", t0},
                            {"b.svg", t0 + 500'000},
                            {"c.svg", t0 + 1'000'000},
                            {"end", t0 + 1'500'000}}));
  EXPECT_EQ(p.alive, 0);
  EXPECT_EQ(engine.Sequences().Count(), 0u);
}

TEST_F(SequenceTest, HidingAParentStopsAChildSequenceMidwayAndDestroysItsLocals) {
  Node& room = Root("Room");
  Player& p = MakePlayer(room.AddChild("Picture"));
  p.StartSequence(p.ShowPictures(Pictures(), 0.5f));
  // At 0.6 s the second picture is up, since 0.5 s, and the third is not due until 1.0 s, so the
  // sequence is in the middle of a wait.
  Advance(0.6);
  ASSERT_EQ(p.alive, 1);
  room.SetActive(false);
  // The locals are gone when SetActive returns, without a frame in between.
  EXPECT_EQ(p.alive, 0) << "locals are destroyed when the sequence stops";
  room.SetActive(true);
  Advance(2.0);
  EXPECT_EQ(p.steps.back().first, "b.svg") << "remaining steps never run";
  EXPECT_EQ(p.GetNode().Get<ImageView>()->GetPicture()->Name(), "b.svg");
}

TEST_F(SequenceTest, AStepThatHidesItsOwnNodeIsStoppedSafelyAfterThatStep) {
  Player& p = MakePlayer(Root("Room"));
  // By the time StartSequence returns, the sequence has hidden its node and been removed.
  p.StartSequence(p.HideSelfThenContinue());
  EXPECT_EQ(engine.Sequences().Count(), 0u);
  p.GetNode().SetActive(true);
  Frames(3);
  EXPECT_EQ(p.steps.size(), 1u);
}

TEST_F(SequenceTest, AnExceptionInAStepIsLoggedAndStopsOnlyThatSequence) {
  Player& p = MakePlayer(Root("Room"));
  p.StartSequence(p.FailMidway());
  p.StartSequence(p.ShowPictures(Pictures(), 0.1f));
  // The second sequence needs 0.3 s for its three pictures and reaches "end" although the first
  // one failed beside it.
  Advance(1.0);
  EXPECT_EQ(TakeErrors(),
            std::vector<std::string>{
                "[error] exception in a sequence step of Player on /Room: step failed"});
  EXPECT_EQ(p.steps.back().first, "end");
}

TEST_F(SequenceTest, WaitsForAConditionAndForTheNextFrame) {
  Player& p = MakePlayer(Root("Room"));
  bool flag = false;
  p.StartSequence(p.WaitForFlag(flag));
  Frames(3);
  EXPECT_TRUE(p.steps.empty());
  flag = true;
  Frame();
  ASSERT_EQ(p.steps.size(), 1u);
  std::int64_t flagTime = p.steps[0].second;
  // The NextFrame wait began in the frame that saw the flag and may not end in that same frame, so
  // "next" carries a later time.
  Frame();
  ASSERT_EQ(p.steps.size(), 2u);
  EXPECT_GT(p.steps[1].second, flagTime);
}

TEST_F(SequenceTest, StoppingASequenceWhileItWaitsOnAConditionDestroysItsLocalsOnce) {
  Player& p = MakePlayer(Root("Room"));
  bool flag = false;
  p.StartSequence(p.WaitForFlag(flag));
  // One sequence waits on a condition and the other on a time, and hiding the node must clear both
  // kinds of wait.
  p.StartSequence(p.ShowPictures(Pictures(), 10.0f));
  Frame();
  p.GetNode().SetActive(false);  // ASan reports any local destroyed twice
  EXPECT_EQ(p.alive, 0);
  EXPECT_EQ(engine.Sequences().Count(), 0u);
}

TEST_F(SequenceTest, ASequenceCannotStartOnAHiddenNode) {
  Player& p = MakePlayer(Root("Room"));
  p.GetNode().SetActive(false);
  // Calling ShowPictures only makes the coroutine. StartSequence refuses before the body runs, so
  // no guard is left alive.
  EXPECT_THROW(p.StartSequence(p.ShowPictures(Pictures(), 0.5f)), std::logic_error);
  EXPECT_EQ(p.alive, 0);
}

}  // namespace
}  // namespace quindle
