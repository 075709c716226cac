#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rooms/BaseRoomManager.h"
#include "stage/Area01And02Fixture.h"
#include "stage/StageCatalogue.h"

namespace quindle {
namespace {

using testing::Area01And02Fixture;
using namespace testing::items;

// What one tap did: heard at once, written, animations started, the bar and the look at once,
// and where the player is and what the room shows once everything has played out.
struct Outcome {
  std::vector<RecordingAudio::Entry> heard;
  int writes = 0;
  std::size_t animations = 0;
  Slots bar;
  PictureHandle picture = nullptr;
  std::string roomAfter;
  PictureHandle pictureAfter = nullptr;
  friend bool operator==(const Outcome&, const Outcome&) = default;
};

class Area01And02SubscriptionTest : public Area01And02Fixture {
 protected:
  struct Case {
    const char* room;
    const char* spot;
    void (*arrange)(Area01And02SubscriptionTest&);
    const char* sound;
  };

  // The room entered `entries` times, left to another room in between, then its hot spot tapped
  // once.
  Outcome TapOnceAfter(int entries, const Case& c) {
    Fresh();
    c.arrange(*this);
    for (int entry = 0; entry < entries; ++entry) {
      if (entry > 0) {
        Visit("Elsewhere");
      }
      Visit(c.room);
    }
    Sounds();
    const int writes = Writes();
    TapAt(std::string(c.room) + "/" + c.spot);
    Outcome outcome;
    outcome.heard = Sounds();
    outcome.writes = Writes() - writes;
    outcome.animations = engine.Sequences().RunningCount(*At(c.room).Get<BaseRoomManager>());
    outcome.bar = SlotItems();
    outcome.picture = PictureOf(c.room);
    Advance(3);
    outcome.roomAfter = CurrentRoomName();
    outcome.pictureAfter = PictureOf(c.room);
    return outcome;
  }
};

// Every handler a room subscribes when shown is removed when it is hidden: a room shown a second
// time reacts to a tap exactly as one shown once, with one click sound and one change.
TEST_F(Area01And02SubscriptionTest, ARoomShownAgainHandlesATapExactlyOnce) {
  using T = Area01And02SubscriptionTest;
  const Case cases[] = {
      {"Room01_01", "Inputs/Cat",
       [](T& t) {
         t.Data().SaveFlagStatus(stage::OpeningSeen, LogicStatus::Clear);
         t.GiveSelected(stage::Potion);
       },
       "meow"},
      {"Room02_01_01_01", "Jar",
       [](T& t) { t.Data().SaveFlagStatus(LogicFlags::LogicFlag041, LogicStatus::Clear); }, "pick"},
      {"Room02_01_01_02_01", "Wire", [](T& t) { t.GiveSelected(ItemTypes::Item002); }, "snip"},
      {"Room02_01_01_02_01", "Lock",
       [](T& t) {
         t.Give(ItemTypes::Item002);
         t.Items().RemoveItem(ItemTypes::Item002);
         t.GiveSelected(ItemTypes::Item003);
       },
       "unlock"},
      {"Room02_01_01_03", "Bee", [](T&) {}, "buzz"},
      {"Room02_03_01_01", "Key", [](T& t) { t.GiveSelected(ItemTypes::Item001); }, "rustle"},
      {"Room02_03_01_01", "Key", [](T&) {}, "rustle"},
      {"Room02_03_01_02_01_01", "Inputs/Talk", [](T&) {}, "hello"},
      {"Room02_03_01_02_01_01", "Inputs/Give",
       [](T& t) {
         t.Data().SaveFlagStatus(LogicFlags::LogicFlag042, LogicStatus::Clear);
         t.GiveSelected(ItemTypes::Item009);
       },
       "munch"},
      {"Room02_03_01_02_01_01", "Inputs/Follow",
       [](T& t) {
         t.Data().SaveFlagStatus(LogicFlags::LogicFlag042, LogicStatus::Clear);
         t.Give(ItemTypes::Item009);
         t.Items().RemoveItem(ItemTypes::Item009);
       },
       "splash"},
      {"Room02_03_01_02_01_02", "Pond", [](T& t) { t.GiveSelected(ItemTypes::Item005); }, "water"},
      {"Room02_03_01_02_01_02", "Pond", [](T& t) { t.GiveSelected(ItemTypes::Item007); }, "plop"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.room) + "/" + c.spot + " " + c.sound);
    const Outcome once = TapOnceAfter(1, c);
    std::vector<std::string> heardPlayed;
    for (const RecordingAudio::Entry& entry : once.heard) {
      if (entry.op == "played") {
        heardPlayed.push_back(entry.name);
      }
    }
    EXPECT_EQ(heardPlayed, std::vector<std::string>{c.sound}) << "one sound for one tap";
    EXPECT_LE(once.animations, 1u);
    EXPECT_EQ(TapOnceAfter(2, c), once);
  }
}

}  // namespace
}  // namespace quindle
