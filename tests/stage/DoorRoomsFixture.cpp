#include "stage/DoorRoomsFixture.h"

#include "platform/ImageView.h"
#include "rooms/BaseRoomManager.h"

namespace quindle::testing {

namespace {

constexpr const char* kDoorRooms = R"(
nodes:
  - {name: Hall, active: false, components: [{type: Room}, {type: ImageView}]}
  - {name: Room02_02, active: false, components: [{type: Room}, {type: ImageView}]}
  - {name: Room03_01_01_01, active: false, components: [{type: Room}, {type: ImageView}]}
  - {name: Room03_02_01, active: false, components: [{type: Room}, {type: ImageView}]}
  - {name: Room03_03_02, active: false, components: [{type: Room}, {type: ImageView}]}
  - {name: Room03_04_01_03, active: false, components: [{type: Room}, {type: ImageView}]}

  - name: Room02_01_01_02
    active: false
    components:
      - {type: Room}
      - {type: ImageView}
      - type: Tamsel_02_01_01_02_Manager
        useParam1: {ItemType: Item002, BeforeSprite: house-wired.svg, AfterSprite: house-cut.svg}
        useParam2: {ItemType: Item003, BeforeSprite: house-cut.svg, AfterSprite: house-unlocked.svg}
        zoomButton: Inputs/Zoom
        openButton: Inputs/Door
        animeParam: {AnimeSprites: [house-open1.svg, house-open2.svg], HideUIDuringAnime: true}
        inputUI: Inputs
        destinationRoom: /Room02_02
    children:
      - name: Inputs
        children:
          - {name: Zoom, rect: [-200, 0, 80, 80]}
          - name: Door
            rect: [0, 0, 120, 200]
            components:
              - {type: ImageView}
              - {type: EventButton, clickSound: creak}
              - {type: Button, onClick: [{script: EventButton, method: OnClicked}]}

  - name: Room03_01_01
    active: false
    components:
      - {type: Room}
      - {type: ImageView}
      - type: Tamsel_03_01_01_Manager
        flagParam: {LogicFlag: LogicFlag046, BeforeSprite: den-door.svg, AfterSprite: den-door-never.svg}
        zoomButton: Inputs/Zoom
        openButton: Inputs/Door
        animeParam: {AnimeSprites: [den-open1.svg, den-open2.svg]}
        inputUI: Inputs
        destinationRoom: /Room03_01_01_01
    children:
      - name: Inputs
        children:
          - {name: Zoom, rect: [-200, 0, 80, 80]}
          - name: Door
            rect: [0, 0, 120, 200]
            components:
              - {type: ImageView}
              - {type: EventButton, clickSound: squeak}
              - {type: Button, onClick: [{script: EventButton, method: OnClicked}]}

  - name: Room03_02
    active: false
    components:
      - {type: Room}
      - {type: ImageView}
      - type: Tamsel_03_02_Manager
        defaultSprite: hall-door.svg
        openAnime: {AnimeSecond: 0.25, AnimeSprites: [hall-open1.svg, hall-open2.svg, hall-open3.svg]}
        openButton: Door
        destinationRoom: /Room03_02_01
    children:
      - name: Door
        rect: [0, 0, 120, 200]
        components:
          - {type: ImageView}
          - {type: EventButton, clickSound: thud}
          - {type: Button, onClick: [{script: EventButton, method: OnClicked}]}

  - name: Room03_03
    active: false
    components:
      - {type: Room}
      - {type: ImageView}
      - type: Tamsel_03_03_Manager
        useParam: {ItemType: Item004, UsedFlag: LogicFlag045, BeforeSprite: kitchen-door.svg, AfterSprite: kitchen-door-never.svg}
        zoomButton: Inputs/Zoom
        openButton: Inputs/Door
        animeParam: {AnimeSprites: [kitchen-open1.svg, kitchen-open2.svg]}
        inputUI: Inputs
        destinationRoom: /Room03_03_02
    children:
      - name: Inputs
        children:
          - {name: Zoom, rect: [-200, 0, 80, 80]}
          - name: Door
            rect: [0, 0, 120, 200]
            components:
              - {type: ImageView}
              - {type: EventButton, clickSound: clack}
              - {type: Button, onClick: [{script: EventButton, method: OnClicked}]}

  - name: Room03_03_01
    active: false
    components:
      - {type: Room, downRoom: /Room03_03}
      - {type: ImageView}
      - type: UseRoomManager
        useParam:
          ItemType: Item004
          BeforeSprite: lock.svg
          AfterSprite: lock-open.svg
          UseButton: Lock
          UsedFlag: LogicFlag045
          AnimeParam: {AnimeSprites: [lock-turn.svg]}
    children:
      - name: Lock
        rect: [0, 0, 80, 80]
        components:
          - {type: ImageView}
          - {type: EventButton, clickSound: turn}
          - {type: Button, onClick: [{script: EventButton, method: OnClicked}]}

  - name: Room03_04_01_01
    active: false
    components:
      - {type: Room}
      - {type: ImageView}
      - type: Tamsel_03_04_01_01_Manager
        defaultSprite: mechanism.svg
        openButton: Door
        animeOpen: {AnimeSprites: [mechanism-turn1.svg, mechanism-turn2.svg]}
        destinationRoom: /Room03_04_01_03
    children:
      - name: Door
        rect: [0, 0, 120, 120]
        components:
          - {type: ImageView}
          - {type: EventButton, clickSound: grind}
          - {type: Button, onClick: [{script: EventButton, method: OnClicked}]}

  - name: Room03_01_02
    active: false
    components:
      - {type: Room}
      - {type: ImageView}
      - type: Tamsel_03_01_02_Manager
        sweepLogic: LogicFlag047
        closeSprite: closet-shut.svg
        openBeforeSprite: closet-dusty.svg
        openAfterSprite: closet-clean.svg
        openButton: Door
        zoomButton: Zoom
    children:
      - name: Door
        rect: [0, 0, 120, 200]
        components:
          - {type: ImageView}
          - {type: EventButton, clickSound: knock}
          - {type: Button, onClick: [{script: EventButton, method: OnClicked}]}
      - {name: Zoom, rect: [0, 0, 120, 200]}

  - name: Room03_03_01_01_02
    active: false
    components:
      - {type: Room}
      - {type: ImageView}
      - type: Tamsel_03_03_01_01_02_Manager
        closeSprite: cupboard-shut.svg
        openOnSprite: cupboard-full.svg
        openOffSprite: cupboard-empty.svg
        keyArea: KeyArea
        drawerArea: Drawer
        openButton: Door
    children:
      - {name: KeyArea, rect: [200, 0, 80, 80]}
      - {name: Drawer, rect: [0, 200, 200, 80]}
      - name: Door
        rect: [0, 0, 120, 200]
        components:
          - {type: ImageView}
          - {type: EventButton, clickSound: latch}
          - {type: Button, onClick: [{script: EventButton, method: OnClicked}]}

  - name: Room05_03_01
    active: false
    components:
      - {type: Room}
      - {type: ImageView}
      - type: Tamsel_05_03_01_Manager
        beforeSprite: chest-shut.svg
        afterSprite: chest-open.svg
        openButton: Door
        zoomButton: Zoom
    children:
      - name: Door
        rect: [0, 0, 120, 120]
        components:
          - {type: ImageView}
          - {type: EventButton, clickSound: pop}
          - {type: Button, onClick: [{script: EventButton, method: OnClicked}]}
      - {name: Zoom, rect: [0, 0, 120, 120]}
)";

const std::vector<std::string> kPictures = {
    "house-wired.svg",     "house-cut.svg",       "house-unlocked.svg",
    "house-open1.svg",     "house-open2.svg",     "den-door.svg",
    "den-door-never.svg",  "den-open1.svg",       "den-open2.svg",
    "hall-door.svg",       "hall-open1.svg",      "hall-open2.svg",
    "hall-open3.svg",      "kitchen-door.svg",    "kitchen-door-never.svg",
    "kitchen-open1.svg",   "kitchen-open2.svg",   "lock.svg",
    "lock-open.svg",       "lock-turn.svg",       "mechanism.svg",
    "mechanism-turn1.svg", "mechanism-turn2.svg", "closet-shut.svg",
    "closet-dusty.svg",    "closet-clean.svg",    "cupboard-shut.svg",
    "cupboard-full.svg",   "cupboard-empty.svg",  "chest-shut.svg",
    "chest-open.svg"};

const std::vector<std::string> kSounds = {"creak", "squeak", "thud",  "clack", "turn",
                                          "grind", "knock",  "latch", "pop"};

}  // namespace

void DoorRoomsFixture::Load() {
  AddAuthoredRooms(kDoorRooms, kPictures, kSounds);
  cameFrom_ = &AddNode(RoomsNode(), "CameFrom");
}

void DoorRoomsFixture::NewGame() {
  // Emptied first: the rebuilt bar knows only the fixture's own item pictures.
  Data().ResetData();
  StartOver();
  Load();
}

void DoorRoomsFixture::ArriveFrom(const std::string& previous, const std::string& room) {
  // Kept apart from the door rooms, as the name may be a door room's own.
  Node& node = AddNode(*cameFrom_, previous);
  node.SetActive(false);
  node.Add<Room>();
  node.Add<ImageView>();
  Enter(*node.Get<Room>());
  Visit(room);
}

std::size_t DoorRoomsFixture::Animations(const std::string& room) {
  return engine.Sequences().RunningCount(*At(room).Get<BaseRoomManager>());
}

}  // namespace quindle::testing
