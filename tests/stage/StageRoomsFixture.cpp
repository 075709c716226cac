#include "stage/StageRoomsFixture.h"

namespace quindle::testing {

namespace {

// The rooms as the stage authors them. The ids follow the stage's catalogue where it fixes them
// and the choices of the fixture's `scene` ids elsewhere. Each hot spot has its own click sound.
constexpr const char* kStageRooms = R"(
nodes:
  - name: Hall
    active: false
    components: [{type: Room}, {type: ImageView}]

  - name: Room03_02_01_01
    active: false
    components:
      - {type: Room}
      - {type: ImageView}
      - type: Tamsel_03_02_01_01_Manager
        useParam:
          ItemType: Item025
          BeforeSprite: desk.svg
          AfterSprite: desk-ball.svg
          UseButton: Desk
          AnimeParam: {AnimeSprites: [desk-place.svg]}
          AfterInputUI: BallArea
        tapBallButton: BallArea/Ball
        ballAnimeParam: {AnimeSecond: 0.5, AnimeSprites: [vision1.svg, vision2.svg]}
    children:
      - name: Desk
        rect: [0, -200, 80, 80]
        components:
          - {type: ImageView}
          - {type: EventButton, clickSound: place}
          - {type: Button, onClick: [{script: EventButton, method: OnClicked}]}
      - name: BallArea
        children:
          - name: Ball
            rect: [0, 100, 80, 80]
            components:
              - {type: ImageView}
              - {type: EventButton, clickSound: chime}
              - {type: Button, onClick: [{script: EventButton, method: OnClicked}]}

  - name: Room03_02_01_01_02
    active: false
    components:
      - {type: Room}
      - {type: ImageView}
      - type: Tamsel_03_02_01_01_02_Manager
        pageButton: Page
        pages: [page0.svg, page1.svg, page2.svg]
    children:
      - name: Page
        rect: [0, 0, 200, 200]
        components:
          - {type: ImageView}
          - {type: EventButton, clickSound: paper}
          - {type: Button, onClick: [{script: EventButton, method: OnClicked}]}

  - name: Room03_04
    active: false
    components:
      - {type: Room}
      - {type: ImageView}
      - type: Tamsel_03_04_Manager
        getParam: {ItemType: Item007, BeforeSprite: basement.svg, AfterSprite: basement-bare.svg}
        afterOnSprite: basement-fire.svg
        afterOffSprite: basement-fire-noball.svg
        openOnSprite: basement-open.svg
        openOffSprite: basement-open-empty.svg

  - name: Room03_04_01
    active: false
    components:
      - {type: Room}
      - {type: ImageView}
      - type: Tamsel_03_04_01_Manager
        getParam:
          ItemType: Item007
          BeforeSprite: cage.svg
          AfterSprite: cage-bare.svg
          GetButton: Thing
          AnimeParam: {AnimeSprites: [cage-take.svg]}
        openOnSprite: cage-open.svg
        openOffSprite: cage-open-empty.svg
        binArea: BinArea
        getFrascoParam: {ItemType: Item026, GetButton: Flask, AnimeParam: {AnimeSprites: [flask-take.svg]}}
    children:
      - name: Thing
        rect: [-200, 0, 80, 80]
        components:
          - {type: ImageView}
          - {type: EventButton, clickSound: pick}
          - {type: Button, onClick: [{script: EventButton, method: OnClicked}]}
      - name: Flask
        rect: [0, 0, 80, 80]
        components:
          - {type: ImageView}
          - {type: EventButton, clickSound: clink}
          - {type: Button, onClick: [{script: EventButton, method: OnClicked}]}
      - name: BinArea

  - name: Room03_04_01_02
    active: false
    components:
      - {type: Room}
      - {type: ImageView}
      - type: Tamsel_03_04_01_02_Manager
        defaultSprite: capsules.svg
        GetCapsule1Param: {ItemType: Item027, GetButton: Blue, AnimeParam: {AnimeSprites: [blue-open.svg]}}
        GetCapsule2Param: {ItemType: Item028, GetButton: Red, AnimeParam: {AnimeSprites: [red-open.svg]}}
        GetCapsule3Param: {ItemType: Item029, GetButton: Yellow, AnimeParam: {AnimeSprites: [yellow-open.svg]}}
    children:
      - name: Blue
        rect: [-200, 0, 80, 80]
        components:
          - {type: ImageView}
          - {type: EventButton, clickSound: pop}
          - {type: Button, onClick: [{script: EventButton, method: OnClicked}]}
      - name: Red
        rect: [0, 0, 80, 80]
        components:
          - {type: ImageView}
          - {type: EventButton, clickSound: pop}
          - {type: Button, onClick: [{script: EventButton, method: OnClicked}]}
      - name: Yellow
        rect: [200, 0, 80, 80]
        components:
          - {type: ImageView}
          - {type: EventButton, clickSound: pop}
          - {type: Button, onClick: [{script: EventButton, method: OnClicked}]}

  - name: Room03_04_02_01
    active: false
    components:
      - {type: Room}
      - {type: ImageView}
      - type: Tamsel_03_04_02_01_Manager
        useShellParam:
          ItemType: Item008
          BeforeSprite: pot.svg
          AfterSprite: pot-shell.svg
          UseButton: Inputs/Shell
          AnimeParam: {AnimeSprites: [pour-shell.svg]}
        useFlowerParam:
          ItemType: Item012
          AfterSprite: pot-flower.svg
          UseButton: Inputs/Flower
          AnimeParam: {AnimeSprites: [pour-flower.svg]}
        useWaterParam:
          ItemType: Item006
          AfterSprite: pot-water.svg
          UseButton: Inputs/Water
          AnimeParam: {AnimeSprites: [pour-water.svg]}
        getCapsuleParam:
          ItemType: Item013
          AfterSprite: pot-stirred.svg
          GetButton: Inputs/Capsule
          AnimeParam: {AnimeSprites: [capsule-take.svg]}
        useFrascoParam:
          ItemType: Item026
          BeforeSprite: pot-fire.svg
          UseButton: Inputs/Frasco
          ItemGotAfterUsed: Item030
          AnimeParam: {AnimeSprites: [flask-fill.svg]}
        inputUI: Inputs
    children:
      - name: Inputs
        children:
          - name: Shell
            rect: [-300, 0, 80, 80]
            components:
              - {type: ImageView}
              - {type: EventButton, clickSound: splash}
              - {type: Button, onClick: [{script: EventButton, method: OnClicked}]}
          - name: Flower
            rect: [-150, 0, 80, 80]
            components:
              - {type: ImageView}
              - {type: EventButton, clickSound: splash}
              - {type: Button, onClick: [{script: EventButton, method: OnClicked}]}
          - name: Water
            rect: [0, 0, 80, 80]
            components:
              - {type: ImageView}
              - {type: EventButton, clickSound: splash}
              - {type: Button, onClick: [{script: EventButton, method: OnClicked}]}
          - name: Capsule
            rect: [150, 0, 80, 80]
            components:
              - {type: ImageView}
              - {type: EventButton, clickSound: pick}
              - {type: Button, onClick: [{script: EventButton, method: OnClicked}]}
          - name: Frasco
            rect: [300, 0, 80, 80]
            components:
              - {type: ImageView}
              - {type: EventButton, clickSound: clink}
              - {type: Button, onClick: [{script: EventButton, method: OnClicked}]}

  - name: Room04
    active: false
    components:
      - {type: Room}
      - {type: ImageView}
      - type: Tamsel_04_Manager
        beforeSprite: bear.svg
        afterOffSprite: bear-gave.svg
        afterOnSprite: bear-lute.svg

  - name: Room04_01
    active: false
    components:
      - {type: Room}
      - {type: ImageView}
      - type: Tamsel_04_01_Manager
        getParam:
          ItemType: Item017
          BeforeSprite: bear-near.svg
          AfterSprite: bear-near-gave.svg
          GetButton: Inputs/Talk
          AfterInputUI: Inputs/Paw
          AnimeParam: {AnimeSprites: [bear-talk.svg]}
        useParam:
          ItemType: Item018
          AfterSprite: bear-near-lute.svg
          UseButton: Inputs/Hand
          ItemGotAfterUsed: Item019
          AnimeParam: {AnimeSprites: [bear-play.svg]}
        inputUI: Inputs
    children:
      - name: Inputs
        children:
          - name: Talk
            rect: [-200, 0, 80, 80]
            components:
              - {type: ImageView}
              - {type: EventButton, clickSound: growl}
              - {type: Button, onClick: [{script: EventButton, method: OnClicked}]}
          - name: Hand
            rect: [0, 0, 80, 80]
            components:
              - {type: ImageView}
              - {type: EventButton, clickSound: strum}
              - {type: Button, onClick: [{script: EventButton, method: OnClicked}]}
          - name: Paw

  - name: Room05_03
    active: false
    components:
      - {type: Room}
      - {type: ImageView}
      - type: Tamsel_05_03_Manager
        defaultSprite: box.svg
        logicFlag: LogicFlag030
        answers: [Item020, Item021]
        animeParam: {AnimeSprites: [box-open.svg]}
        sortParams:
          - {SortButton: Plate1, ItemImage: Plate1/Item, ItemSprites: [p1-a.svg, p1-b.svg], SortLogicFlag: LogicFlag031}
          - {SortButton: Plate2, ItemImage: Plate2/Item, ItemSprites: [p2-a.svg, p2-b.svg], SortLogicFlag: LogicFlag032}
        gotItemType: Item018
    children:
      - name: Plate1
        rect: [-100, 0, 80, 80]
        components:
          - {type: ImageView}
          - {type: EventButton, clickSound: clack}
          - {type: Button, onClick: [{script: EventButton, method: OnClicked}]}
        children:
          - {name: Item, components: [{type: ImageView, catchesTaps: false}]}
      - name: Plate2
        rect: [100, 0, 80, 80]
        components:
          - {type: ImageView}
          - {type: EventButton, clickSound: clack}
          - {type: Button, onClick: [{script: EventButton, method: OnClicked}]}
        children:
          - {name: Item, components: [{type: ImageView, catchesTaps: false}]}

  - name: TreeDigSpot
    active: false
    components:
      - {type: Room}
      - {type: ImageView}
      - type: Tamsel_UsedShovel_Manager
        getParam:
          ItemType: Item020
          BeforeSprite: tree-dug.svg
          AfterSprite: tree-empty.svg
          GetButton: Dug
          AnimeParam: {AnimeSprites: [tree-take.svg]}
        useParam:
          ItemType: Item015
          BeforeSprite: tree.svg
          AfterSprite: tree-dug.svg
          UseButton: Spot
          RemoveItem: false
          UsedFlag: LogicFlag009
          ItemGotAfterUsed: Item040
          AnimeParam: {AnimeSprites: [dig1.svg, dig2.svg]}
    children:
      - name: Spot
        rect: [0, 200, 80, 80]
        components:
          - {type: ImageView}
          - {type: EventButton, clickSound: dig}
          - {type: Button, onClick: [{script: EventButton, method: OnClicked}]}
      - name: Dug
        rect: [0, 0, 80, 80]
        components:
          - {type: ImageView}
          - {type: EventButton, clickSound: pick}
          - {type: Button, onClick: [{script: EventButton, method: OnClicked}]}

  - name: GrassDigSpot
    active: false
    components:
      - {type: Room}
      - {type: ImageView}
      - type: Tamsel_UsedShovel_Manager
        getParam:
          ItemType: Item021
          BeforeSprite: grass-dug.svg
          AfterSprite: grass-empty.svg
          GetButton: Dug
          AnimeParam: {AnimeSprites: [grass-take.svg]}
        useParam:
          ItemType: Item015
          BeforeSprite: grass.svg
          AfterSprite: grass-dug.svg
          UseButton: Spot
          RemoveItem: false
          UsedFlag: LogicFlag010
          ItemGotAfterUsed: Item041
          AnimeParam: {AnimeSprites: [dig1.svg, dig2.svg]}
    children:
      - name: Spot
        rect: [0, 200, 80, 80]
        components:
          - {type: ImageView}
          - {type: EventButton, clickSound: dig}
          - {type: Button, onClick: [{script: EventButton, method: OnClicked}]}
      - name: Dug
        rect: [0, 0, 80, 80]
        components:
          - {type: ImageView}
          - {type: EventButton, clickSound: pick}
          - {type: Button, onClick: [{script: EventButton, method: OnClicked}]}
)";

const std::vector<std::string> kPictures = {"desk.svg",
                                            "desk-ball.svg",
                                            "desk-place.svg",
                                            "vision1.svg",
                                            "vision2.svg",
                                            "page0.svg",
                                            "page1.svg",
                                            "page2.svg",
                                            "basement.svg",
                                            "basement-bare.svg",
                                            "basement-fire.svg",
                                            "basement-fire-noball.svg",
                                            "basement-open.svg",
                                            "basement-open-empty.svg",
                                            "cage.svg",
                                            "cage-bare.svg",
                                            "cage-take.svg",
                                            "cage-open.svg",
                                            "cage-open-empty.svg",
                                            "flask-take.svg",
                                            "capsules.svg",
                                            "blue-open.svg",
                                            "red-open.svg",
                                            "yellow-open.svg",
                                            "pot.svg",
                                            "pot-shell.svg",
                                            "pot-flower.svg",
                                            "pot-water.svg",
                                            "pot-stirred.svg",
                                            "pot-fire.svg",
                                            "pour-shell.svg",
                                            "pour-flower.svg",
                                            "pour-water.svg",
                                            "capsule-take.svg",
                                            "flask-fill.svg",
                                            "bear.svg",
                                            "bear-gave.svg",
                                            "bear-lute.svg",
                                            "bear-near.svg",
                                            "bear-near-gave.svg",
                                            "bear-near-lute.svg",
                                            "bear-talk.svg",
                                            "bear-play.svg",
                                            "box.svg",
                                            "box-open.svg",
                                            "p1-a.svg",
                                            "p1-b.svg",
                                            "p2-a.svg",
                                            "p2-b.svg",
                                            "tree.svg",
                                            "tree-dug.svg",
                                            "tree-empty.svg",
                                            "tree-take.svg",
                                            "grass.svg",
                                            "grass-dug.svg",
                                            "grass-empty.svg",
                                            "grass-take.svg",
                                            "dig1.svg",
                                            "dig2.svg"};

const std::vector<std::string> kSounds = {"place",  "chime", "paper", "pick",  "clink",   "pop",
                                          "splash", "growl", "strum", "clack", "correct", "dig"};

constexpr int kItemPictures = 50;

}  // namespace

StageRoomsFixture::StageRoomsFixture() {
  AddStageRooms();
}

void StageRoomsFixture::AddStageRooms() {
  for (auto id = static_cast<int>(Items().itemImages.size()); id < kItemPictures; ++id) {
    Items().itemImages.push_back(Picture("item" + std::to_string(id + 1) + ".svg"));
  }
  AddAuthoredRooms(kStageRooms, kPictures, kSounds);
}

void StageRoomsFixture::NewGame() {
  // Emptied first: the next scene's bar is rebuilt from the record before its pictures are
  // added.
  Data().ResetData();
  StartOver();
  AddStageRooms();
}

void StageRoomsFixture::LeaveAndReturn(const std::string& room) {
  Visit("Hall");
  Visit(room);
}

std::string StageRoomsFixture::PictureOf(const std::string& room) {
  return PictureName(At(room));
}

void StageRoomsFixture::Apply(const Progress& progress) {
  ApplyProgress(progress);
}

Names StageRoomsFixture::ShownOf(const std::string& room, const Names& nodes) {
  return ShownBelow(At(room), nodes);
}

void StageRoomsFixture::ExpectLooks(const std::string& room, const Names& nodes,
                                    const std::vector<LookCase>& cases) {
  for (const LookCase& c : cases) {
    SCOPED_TRACE(c.what);
    NewGame();
    Apply(c.progress);
    Visit(room);
    EXPECT_EQ(PictureOf(room), c.picture);
    EXPECT_EQ(ShownOf(room, nodes), c.shown);
  }
}

}  // namespace quindle::testing
