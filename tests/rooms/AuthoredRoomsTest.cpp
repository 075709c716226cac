#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ImageView.h"
#include "platform/TextLabel.h"
#include "platform/Transform.h"
#include "rooms/AnimeRoomManager.h"
#include "rooms/FlagAfterUseRoomManager.h"
#include "rooms/GetAfterFlagRoomManager.h"
#include "rooms/RoomSceneFixture.h"
#include "rooms/UseRoomManager.h"

namespace quindle {
namespace {

using testing::RoomSceneFixture;
using namespace testing::items;

// Rooms written as the stage's content writes them: fields by their authored names, pictures by
// file name, references by node path, hot spots bound to their scripts by method name.
class AuthoredRoomsTest : public RoomSceneFixture {
 protected:
  Node& At(const std::string& path) { return *RoomsNode().Find(path); }
  template <class T>
  T& Script(const std::string& path) {
    return *At(path).Get<T>();
  }
  void Visit(const std::string& room) { Enter(*At(room).Get<Room>()); }
};

// A desk opened with the key sets a flag that lights the attic; the attic's lit picture is also
// the picture of its pick-up, so the coin is offered once the light is on.
constexpr const char* kStudyAndAttic = R"(
nodes:
  - name: Study
    active: false
    components:
      - {type: Room}
      - {type: ImageView}
      - type: UseRoomManager
        useParam:
          ItemType: Item003
          BeforeSprite: desk-locked.svg
          AfterSprite: desk-open.svg
          UseButton: Lock
          RemoveItem: false
          UsedFlag: LogicFlag012
          AfterInputUI: Papers
          AnimeParam: {AnimeSecond: 0.25, AnimeSprites: [desk-turn.svg], HideUIDuringAnime: true}
    children:
      - name: Lock
        rect: [-200, -300, 80, 80]
        components:
          - {type: ImageView}
          - {type: EventButton, clickSound: unlock}
          - {type: Button, onClick: [{script: EventButton, method: OnClicked}]}
      - name: Papers
  - name: Attic
    active: false
    components:
      - {type: Room}
      - {type: ImageView}
      - type: GetAfterFlagRoomManager
        flagParam: {LogicFlag: LogicFlag012, BeforeSprite: attic-dark.svg, AfterSprite: attic-lit.svg}
        getParam:
          ItemType: Item004
          BeforeSprite: attic-lit.svg
          AfterSprite: attic-empty.svg
          GetButton: Coin
    children:
      - name: Coin
        rect: [100, -300, 80, 80]
        components:
          - {type: ImageView}
          - {type: EventButton, clickSound: pick}
          - {type: Button, onClick: [{script: EventButton, method: OnClicked}]}
      - name: Candle
        rect: [200, 200, 40, 40]
        components:
          - {type: ImageView, catchesTaps: false}
          - type: AnimationImage
            animeParam: {AnimeSecond: 1, AnimeSprites: [flame1.svg, flame2.svg]}
)";

TEST_F(AuthoredRoomsTest, AnAuthoredUseLightsAnAuthoredPickUpThroughTheSamePictureName) {
  AddAuthoredRooms(kStudyAndAttic,
                   {"desk-locked.svg", "desk-open.svg", "desk-turn.svg", "attic-dark.svg",
                    "attic-lit.svg", "attic-empty.svg", "flame1.svg", "flame2.svg"},
                   {"unlock", "pick"});
  const auto& attic = Script<GetAfterFlagRoomManager>("Attic");
  Visit("Attic");
  EXPECT_EQ(RoomPicture(attic), Picture("attic-dark.svg"));
  EXPECT_FALSE(Shown(At("Attic/Coin")));
  EXPECT_EQ(At("Attic/Candle").Get<ImageView>()->GetPicture(), Picture("flame1.svg"));
  Advance(1);
  EXPECT_EQ(At("Attic/Candle").Get<ImageView>()->GetPicture(), Picture("flame2.svg"));

  GiveSelected(Key);
  Visit("Study");
  Sounds();
  Tap(At("Study/Lock"));
  EXPECT_EQ(Sounds(), PlayedOnce("unlock"));
  EXPECT_FALSE(UIShown());
  Advance(0.25);
  EXPECT_TRUE(UIShown());
  EXPECT_EQ(RoomPicture(Script<UseRoomManager>("Study")), Picture("desk-open.svg"));
  EXPECT_TRUE(Shown(At("Study/Papers")));
  EXPECT_EQ(Items().GetSelectedItem(), Key);

  Visit("Attic");
  EXPECT_EQ(RoomPicture(attic), Picture("attic-lit.svg"));
  Tap(At("Attic/Coin"));
  EXPECT_EQ(SlotItems(), (Slots{Key, Coin, None, None, None, None}));
  EXPECT_EQ(RoomPicture(attic), Picture("attic-empty.svg"));
}

// A safe with a colour dial, an angle dial and a letter dial, opened once the study's flag is
// set; an order of bells; a sort table. Each is solved by taps and moves the player on.
constexpr const char* kPuzzles = R"(
nodes:
  - name: Safe
    active: false
    components:
      - {type: Room}
      - {type: ImageView}
      - type: MoveAfterLogicRoomManager
        logicCheckButton: Inputs/Check
        logicSprite: safe.svg
        logicFlag: LogicFlag030
        inputUI: Inputs
        destinationRoom: /Hall
        animeParam: {AnimeSprites: [safe-open.svg]}
    children:
      - name: Inputs
        children:
          - name: Colour
            rect: [-300, -400, 80, 80]
            components:
              - {type: ImageView}
              - {type: ColorLogicButton, colorImage: ., colors: ["#FF0000", "#00FF00"]}
              - {type: Button, onClick: [{script: ColorLogicButton, method: OnClicked}]}
          - name: Dial
            rect: [-150, -400, 80, 80]
            components:
              - {type: ImageView}
              - {type: RoundLogicButton, targetTransform: Hand, degrees: [[0, 0, 0], [0, 0, 90], [0, 0, 45]]}
              - {type: Button, onClick: [{script: RoundLogicButton, method: OnClicked}]}
            children:
              - name: Hand
                components: [{type: ImageView, catchesTaps: false}]
          - name: Letter
            rect: [0, -400, 80, 80]
            components:
              - {type: TextLabel, catchesTaps: true}
              - {type: LetterLogicButton, letterText: ., letters: [A, B, C], clickSound: tick}
              - {type: Button, onClick: [{script: LetterLogicButton, method: OnClicked}]}
          - name: Check
            rect: [150, -400, 80, 80]
            components:
              - {type: ImageView}
              - type: LogicCheckBaseButton
                logicFlag: LogicFlag030
                buttons: [../Colour, ../Dial, ../Letter]
                answers: [1, 2, 0]
                needClearLogics: [LogicFlag012]
                correctSound: fanfare
              - {type: Button, onClick: [{script: LogicCheckBaseButton, method: OnClicked}]}
  - name: Belfry
    active: false
    components:
      - {type: Room}
      - {type: ImageView}
      - type: MoveAfterOrderLogicRoomManager
        logicFlag: LogicFlag040
        defaultImage: bells.svg
        inputUI: Inputs
        circleImages: [Inputs/Circle1, Inputs/Circle2]
        redCircleColor: "#FF0000"
        greenCircleColor: "#00FF00"
        orderButtons: [Inputs/Low, Inputs/High]
        orderAnswerButton: Inputs/Answer
        answers: [OrderButton2, OrderButton1]
        inputs: [None, None]
        destinationRoom: /Hall
    children:
      - name: Inputs
        children:
          - {name: Circle1, components: [{type: ImageView, catchesTaps: false}]}
          - {name: Circle2, components: [{type: ImageView, catchesTaps: false}]}
          - name: Low
            rect: [-300, 0, 80, 80]
            components:
              - {type: ImageView}
              - {type: OrderLogicButton, buttonType: OrderButton1}
              - {type: Button, onClick: [{script: OrderLogicButton, method: OnClicked}]}
          - name: High
            rect: [-150, 0, 80, 80]
            components:
              - {type: ImageView}
              - {type: OrderLogicButton, buttonType: OrderButton2}
              - {type: Button, onClick: [{script: OrderLogicButton, method: OnClicked}]}
          - name: Answer
            rect: [0, 0, 80, 80]
            components:
              - {type: ImageView}
              - {type: EventButton}
              - {type: Button, onClick: [{script: EventButton, method: OnClicked}]}
  - name: Table
    active: false
    components:
      - {type: Room}
      - {type: ImageView}
      - type: MoveAfterSortRoomManager
        defaultSprite: table.svg
        logicFlag: LogicFlag050
        answers: [Item004]
        correctSound: fanfare
        destinationRoom: /Hall
        sortParams:
          - {SortButton: Plate, ItemImage: Plate/Item, ItemSprites: [plate-coin.svg], SortLogicFlag: LogicFlag045}
    children:
      - name: Plate
        rect: [300, 0, 80, 80]
        components:
          - {type: ImageView}
          - {type: EventButton, clickSound: clink}
          - {type: Button, onClick: [{script: EventButton, method: OnClicked}]}
        children:
          - {name: Item, components: [{type: ImageView, catchesTaps: false}]}
  - name: Hall
    active: false
    components: [{type: Room}, {type: ImageView}]
)";

class AuthoredPuzzlesTest : public AuthoredRoomsTest {
 protected:
  AuthoredPuzzlesTest() {
    AddAuthoredRooms(kPuzzles,
                     {"safe.svg", "safe-open.svg", "bells.svg", "table.svg", "plate-coin.svg"},
                     {"input", "tick", "correct", "incorrect", "fanfare", "clink"});
  }
};

TEST_F(AuthoredPuzzlesTest, TheSafeOpensWithTheAuthoredDialsOnceItsPreconditionHolds) {
  Visit("Safe");
  Tap(At("Safe/Inputs/Colour"));
  Tap(At("Safe/Inputs/Dial"));
  Tap(At("Safe/Inputs/Dial"));
  EXPECT_EQ(At("Safe/Inputs/Colour").Get<ImageView>()->GetColor(), *Color::FromHex("#00FF00"));
  EXPECT_NEAR(At("Safe/Inputs/Dial/Hand").GetTransform().Rotation().ZDegrees(), 45, 1e-3);
  Sounds();
  Tap(At("Safe/Inputs/Letter"));
  EXPECT_EQ(Sounds(), PlayedOnce("tick"));
  Tap(At("Safe/Inputs/Letter"));
  Tap(At("Safe/Inputs/Letter"));
  EXPECT_EQ(At("Safe/Inputs/Letter").Get<TextLabel>()->Text(), "A");

  Sounds();
  Tap(At("Safe/Inputs/Check"));
  EXPECT_EQ(Sounds(), PlayedOnce("incorrect")) << "the study's flag is not set yet";
  Data().SaveFlagStatus(LogicFlags::LogicFlag012, LogicStatus::Clear);
  Tap(At("Safe/Inputs/Check"));
  EXPECT_EQ(Sounds(), PlayedOnce("fanfare"));
  Advance(0.5);
  EXPECT_EQ(CurrentRoomName(), "Hall");
}

TEST_F(AuthoredPuzzlesTest, TheBellsAndTheTableAreSolvedAsAuthored) {
  Visit("Belfry");
  Tap(At("Belfry/Inputs/High"));
  EXPECT_EQ(At("Belfry/Inputs/Circle1").Get<ImageView>()->GetColor(), *Color::FromHex("#00FF00"));
  Tap(At("Belfry/Inputs/Low"));
  Tap(At("Belfry/Inputs/Answer"));
  EXPECT_TRUE(Data().IsClearFlag(LogicFlags::LogicFlag040));
  Frame();
  EXPECT_EQ(CurrentRoomName(), "Hall");

  GiveSelected(Coin);
  Visit("Table");
  Sounds();
  Tap(At("Table/Plate"));
  EXPECT_EQ(Sounds(), PlayedOnce("fanfare"));
  EXPECT_TRUE(Data().IsClearFlag(LogicFlags::LogicFlag050));
  Frame();
  EXPECT_EQ(CurrentRoomName(), "Hall");
  Visit("Table");
  EXPECT_EQ(At("Table/Plate/Item").Get<ImageView>()->GetPicture(), Picture("plate-coin.svg"));
  EXPECT_FALSE(Shown(At("Table/Plate")));
}

// The kinds not played above, each with every authored field, load without a problem.
constexpr const char* kEveryOtherKind = R"(
nodes:
  - name: Kinds
    active: false
    components:
      - {type: Room}
      - {type: ImageView}
      - {type: AnimeRoomManager, defaultSprite: a.svg, animeParam: {AnimeSecond: 0.1}, inputUI: In, endFlag: LogicFlag002}
      - {type: AnimeAfterTapRoomManager, defaultSprite: a.svg, animeButton: Spot, animeParam: {}, inputUI: In}
      - {type: MoveAfterAnimeRoomManager, defaultImage: a.svg, moveButton: Spot, destinationRoom: ., animeParam: {}}
      - {type: MoveAfterUseRoomManager, useParam: {ItemType: Item002, UseButton: Spot}, destinationRoom: .}
      - {type: FlagRoomManager, flagParam: {LogicFlag: LogicFlag003, BeforeInputUI: In, AfterInputUI: In}}
      - {type: FlagAfterUseRoomManager, useParam: {ItemGotAfterUsed: Item005}, flagParam: {LogicFlag: LogicFlag003}}
      - {type: GetRoomManager, getParam: {ItemType: Item006, GetButton: Spot, BeforeInputUI: In, AnimeParam: {AnimeSprites: [a.svg]}}}
      - {type: GetAfterUseRoomManager, getParam: {ItemType: Item007}, useParam: {ItemType: Item008}}
      - {type: UseAfterGetRoomManager, getParam: {ItemType: Item009}, useParam: {ItemType: Item010}}
      - type: GetAfterSortRoomManager
        defaultSprite: a.svg
        sortParams: [{SortButton: Spot, ItemImage: In, ItemSprites: [a.svg], SortLogicFlag: LogicFlag046}]
        logicFlag: LogicFlag047
        answers: [Item011]
        animeParam: {}
        getParam: {ItemType: Item012, GetButton: Spot}
    children:
      - {name: In, components: [{type: ImageView}]}
      - name: Spot
        components:
          - {type: ImageView}
          - {type: EventButton, clickSound: click}
          - {type: ImageLogicButton, sprites: [a.svg], buttonImage: .}
          - {type: MoveLogicButton, targetTransform: ., movePositions: [[1, 2, 0]]}
          - {type: ScaleLogicButton, targetTransform: ., scales: [[2, 2, 1]], clickSound: click}
          - {type: ItemGotButton, item: Item013}
          - {type: ItemUsedButton, item: Item014, removeItem: false, usedFlag: LogicFlag004}
          - type: Button
            onClick:
              - {script: ImageLogicButton, method: OnClicked}
              - {script: ItemGotButton, method: OnClicked}
              - {script: ItemUsedButton, method: OnClicked}
)";

TEST_F(AuthoredRoomsTest, EveryOtherKindReadsItsFieldsByTheirAuthoredNames) {
  Node& kinds = AddAuthoredRooms(kEveryOtherKind, {"a.svg"}, {"click"});
  EXPECT_EQ(kinds.Get<AnimeRoomManager>()->endFlag, LogicFlags::LogicFlag002);
  EXPECT_EQ(kinds.Get<FlagAfterUseRoomManager>()->useParam.ItemGotAfterUsed, ItemTypes::Item005);
}

}  // namespace
}  // namespace quindle
