/*
 * Runs rooms through a scene with a controlled clock to check what the base class does for them:
 * an animation framed by a start and an end hook, and click handlers that live only while the room
 * is shown. Small room kinds defined here record their hooks or count their handler calls, and the
 * tests compare those records with the clock, the room's picture and the UI layer. A room has to
 * be entered before its hot spot is tapped, because showing it is what subscribes the handler.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rooms/BaseRoomManager.h"
#include "rooms/RoomSceneFixture.h"
#include "rooms/UseRoomManager.h"

namespace quindle {
namespace {

using testing::RoomSceneFixture;

// A room kind that animates on every tap of its hot spot and notes when its hooks run, with the
// time, the room's picture and whether the UI layer is shown at that moment.
class ProbeRoom : public BaseRoomManager {
 public:
  Ref<EventButton> spot;
  AnimeParameter anime;
  std::vector<std::string> journal;

  void Tapped(EventButton& /*button*/) { StartAnimation(anime); }
  void OnAnimeStart() override { Note("start"); }
  void OnAnimeEnd() override { Note("end"); }

 protected:
  void OnShown() override {
    AddClickHandler(spot, EventButton::ClickHandler::Bind(*this, &ProbeRoom::Tapped));
  }
  // The removal binds the same object and method as OnShown did, so a change to one binding has to
  // be made in the other as well.
  void OnHidden() override {
    RemoveClickHandler(spot, EventButton::ClickHandler::Bind(*this, &ProbeRoom::Tapped));
  }

 private:
  // Each entry reads like "end at 1500000 c.svg ui": hook, time in microseconds, picture, UI
  // state. A room without a picture writes "-", as at the start hook, which runs before the first
  // picture is set.
  void Note(const std::string& hook) {
    const PictureHandle picture = GetNode().Get<ImageView>()->GetPicture();
    const bool ui = GameManager::Instance().uiScreen->ActiveSelf();
    journal.push_back(hook + " at " + std::to_string(GetEngine().Time().nowMicros) + " " +
                      (picture == nullptr ? "-" : picture->Name()) + (ui ? " ui" : " no-ui"));
  }
};

// A room kind that forgets to replace the animation hooks.
class ForgetfulRoom : public BaseRoomManager {};

class BaseRoomManagerTest : public RoomSceneFixture {
 protected:
  // Hands back the room already entered and one frame old, so a test can tap at once; sprites and
  // hideUI must therefore be given here.
  ProbeRoom& MakeProbe(std::vector<PictureHandle> sprites, bool hideUI) {
    ProbeRoom& room = AddRoom<ProbeRoom>("Room01");
    room.spot = &AddHotSpot(room.GetNode(), "Spot");
    room.anime.AnimeSprites = std::move(sprites);
    room.anime.HideUIDuringAnime = hideUI;
    Enter(room);
    Frame();
    return room;
  }
  std::string Micros() { return std::to_string(engine.Time().nowMicros); }
};

TEST_F(BaseRoomManagerTest, ThreePicturesHalfASecondApartEndOneAndAHalfSecondsAfterTheTap) {
  ProbeRoom& room = MakeProbe({Picture("a.svg"), Picture("b.svg"), Picture("c.svg")}, true);
  Tap(*room.spot);
  const std::int64_t tap = engine.Time().nowMicros;
  EXPECT_EQ(room.journal, std::vector<std::string>{"start at " + Micros() + " - ui"})
      << "the start hook runs in the tap's frame, before the UI layer is hidden";
  EXPECT_EQ(RoomPicture(room), Picture("a.svg"));
  EXPECT_FALSE(UIShown());

  const std::vector<std::pair<double, std::string>> frames = {{0.5, "b.svg"}, {1.0, "c.svg"}};
  for (const auto& [at, name] : frames) {
    // Stops one frame short of the change: for 0.5 s it leaves the loop as soon as 16,667 more
    // microseconds would reach 500,000, so the next Frame is the one that must switch the picture.
    while (engine.Time().nowMicros + 16'667 < tap + static_cast<std::int64_t>(at * 1e6)) {
      Frame();
    }
    EXPECT_NE(RoomPicture(room), Picture(name)) << "one frame before " << at << " s";
    Frame();
    EXPECT_EQ(RoomPicture(room), Picture(name)) << "at " << at << " s";
    EXPECT_EQ(engine.Time().nowMicros - tap, static_cast<std::int64_t>(at * 1e6));
  }
  // The third picture appeared at 1.0 s and is due its own half second, which puts the end at 3 x
  // 0.5 = 1.5 s.
  Advance(0.5);
  EXPECT_EQ(engine.Time().nowMicros - tap, 1'500'000);
  ASSERT_EQ(room.journal.size(), 2u);
  EXPECT_EQ(room.journal[1], "end at " + Micros() + " c.svg ui")
      << "the last picture stays until the end hook; the UI layer is back before it";
}

TEST_F(BaseRoomManagerTest, AnAnimationWithoutPicturesRunsWhollyInTheTapsFrame) {
  ProbeRoom& room = MakeProbe({}, true);
  Tap(*room.spot);
  EXPECT_EQ(room.journal, (std::vector<std::string>{"start at " + Micros() + " - ui",
                                                    "end at " + Micros() + " - ui"}));
  EXPECT_TRUE(UIShown());
}

TEST_F(BaseRoomManagerTest, LeavingTheRoomStopsTheAnimationWithoutItsEndButGivesTheUIBack) {
  ProbeRoom& room = MakeProbe({Picture("a.svg"), Picture("b.svg")}, true);
  Room& elsewhere = AddPlainRoom("Room02");
  Tap(*room.spot);
  Advance(0.5);
  Enter(elsewhere);
  // Two seconds is well past the moment the two-picture animation would have ended, so a sequence
  // still running would have written its end entry by now.
  Advance(2);
  EXPECT_EQ(room.journal.size(), 1u) << "no end hook after the room was left";
  EXPECT_TRUE(UIShown()) << "the arrows and item bar must not stay hidden";
  EXPECT_EQ(CurrentRoomName(), "Room02");
}

TEST_F(BaseRoomManagerTest, BaseHooksThatWereNotReplacedAreReportedOncePerAnimation) {
  ForgetfulRoom& room = AddRoom<ForgetfulRoom>("Room01");
  Enter(room);
  for (int run = 0; run < 2; ++run) {
    // One picture held for 0.5 s, so the Advance below carries each run just to its end hook; two
    // runs give the two reports of each message expected afterwards.
    room.StartSequence(room.DoAnimation(0.5f, {Picture("a.svg")}, false));
    Advance(0.5);
  }
  EXPECT_EQ(engine.Log().Count("OnAnimeStart is not override!"), 2u);
  EXPECT_EQ(engine.Log().Count("OnAnimeEnd is not override!"), 2u);
}

// A use room whose replacement of the handler must be the one subscribed; it counts its calls.
class CountingUseRoom : public UseRoomManager {
 public:
  int uses = 0;
  void UseItem(EventButton& button) override {
    ++uses;
    UseRoomManager::UseItem(button);
  }
};

TEST_F(BaseRoomManagerTest, AReplacedHandlerIsSubscribedOnceWhileTheRoomIsShownAndNeverAfter) {
  CountingUseRoom& room = AddRoom<CountingUseRoom>("Room01");
  room.useParam.UseButton = &AddHotSpot(room.GetNode(), "Spot");
  Room& elsewhere = AddPlainRoom("Room02");
  // Three full visits before the tap: a subscription left behind by a hiding would add its own
  // call and push the count above 1.
  for (int visit = 0; visit < 3; ++visit) {
    Enter(room);
    Enter(elsewhere);
  }
  Enter(room);
  Tap(*room.useParam.UseButton);
  EXPECT_EQ(room.uses, 1) << "each showing subscribes once and each hiding unsubscribes";

  Enter(elsewhere);
  // Calls the button directly instead of tapping, so the result depends on the subscription and
  // not on whether a finger can reach a hidden node.
  room.useParam.UseButton->OnClicked();
  EXPECT_EQ(room.uses, 1) << "a hidden room hears no taps";
  EXPECT_FALSE(room.useParam.UseButton->Clicked.HasHandlers());
}

}  // namespace
}  // namespace quindle
