#include "stage/Area01And02Fixture.h"

#include <vector>

namespace quindle::testing {

namespace {

constexpr const char* kRooms = R"(
nodes:
  - name: Room01_01
    active: false
    components:
      - {type: Room}
      - {type: ImageView}
      - type: Tamsel_01_01_Manager
        defaultSprite: cat.svg
        animeOpeningParam:
          AnimeSecond: 0.5
          AnimeSprites: [op01.svg, op02.svg, op03.svg, op04.svg, op05.svg, op06.svg, op07.svg,
                         op08.svg, op09.svg, op10.svg, op11.svg, op12.svg, op13.svg, op14.svg,
                         op15.svg, op16.svg]
          HideUIDuringAnime: true
        animeEndingParam: {AnimeSecond: 0.5, AnimeSprites: [end1.svg, end2.svg], HideUIDuringAnime: true}
        inputUI: Inputs
        usedButton: Inputs/Cat
        clearDialog: /ClearDialog
    children:
      - name: Inputs
        children:
          - name: Cat
            rect: [0, 0, 120, 120]
            components:
              - {type: ImageView}
              - {type: EventButton, clickSound: meow}
              - {type: Button, onClick: [{script: EventButton, method: OnClicked}]}
  - name: Room02_01_01_01
    active: false
    components:
      - {type: Room}
      - {type: ImageView}
      - type: Tamsel_02_01_01_01_Manager
        flagParam:
          LogicFlag: LogicFlag041
          BeforeSprite: shelf-dark.svg
          AfterSprite: shelf-lit.svg
          BeforeInputUI: Dark
          AfterInputUI: Lit
        getParam:
          ItemType: Item010
          BeforeSprite: shelf-full.svg
          AfterSprite: shelf-empty.svg
          GetButton: Jar
          AfterInputUI: Emptied
          AnimeParam: {AnimeSprites: [shelf-take.svg]}
        useParam: {ItemType: Item011, AfterSprite: shelf-third.svg}
    children:
      - {name: Dark}
      - {name: Lit}
      - {name: Emptied}
      - name: Jar
        rect: [0, 0, 120, 120]
        components:
          - {type: ImageView}
          - {type: EventButton, clickSound: pick}
          - {type: Button, onClick: [{script: EventButton, method: OnClicked}]}
  - name: Room02_01_01_02_01
    active: false
    components:
      - {type: Room}
      - {type: ImageView}
      - type: Tamsel_02_01_01_02_01_Manager
        useParam1: {ItemType: Item002, BeforeSprite: wire.svg, AfterSprite: wire-cut.svg, UseButton: Wire}
        useParam2:
          ItemType: Item003
          BeforeSprite: wire-cut.svg
          AfterSprite: door-open.svg
          UseButton: Lock
          AnimeParam: {AnimeSprites: [door1.svg, door2.svg], HideUIDuringAnime: true}
        destinationRoom: /Hall
    children:
      - name: Wire
        rect: [-150, 0, 120, 120]
        components:
          - {type: ImageView}
          - {type: EventButton, clickSound: snip}
          - {type: Button, onClick: [{script: EventButton, method: OnClicked}]}
      - name: Lock
        rect: [150, 0, 120, 120]
        components:
          - {type: ImageView}
          - {type: EventButton, clickSound: unlock}
          - {type: Button, onClick: [{script: EventButton, method: OnClicked}]}
  - name: Room02_01_01_03
    active: false
    components:
      - {type: Room}
      - {type: ImageView}
      - type: Tamsel_02_01_01_03_Manager
        beforeSprite: flower-bee.svg
        afterSprite: flower.svg
        beeButton: Bee
        afterUI: Colours
        animeBee: {AnimeSprites: [bee1.svg, bee2.svg, bee3.svg], HideUIDuringAnime: true}
    children:
      - {name: Colours}
      - name: Bee
        rect: [0, 0, 120, 120]
        components:
          - {type: ImageView}
          - {type: EventButton, clickSound: buzz}
          - {type: Button, onClick: [{script: EventButton, method: OnClicked}]}
  - name: Room02_03_01_01
    active: false
    components:
      - {type: Room}
      - {type: ImageView}
      - type: Tamsel_02_03_01_01_Manager
        useParam:
          ItemType: Item001
          BeforeSprite: gate-key.svg
          AfterSprite: gate.svg
          UseButton: Key
          RemoveItem: false
          AfterInputUI: Lake
          ItemGotAfterUsed: Item003
          AnimeParam: {AnimeSprites: [reach1.svg, reach2.svg]}
        animeParam: {AnimeSprites: [miss1.svg, miss2.svg], HideUIDuringAnime: true}
    children:
      - {name: Lake}
      - name: Key
        rect: [0, 0, 120, 120]
        components:
          - {type: ImageView}
          - {type: EventButton, clickSound: rustle}
          - {type: Button, onClick: [{script: EventButton, method: OnClicked}]}
  - name: Room02_03_01_02_01_01
    active: false
    components:
      - {type: Room}
      - {type: ImageView}
      - type: Tamsel_02_03_01_02_01_01_Manager
        useParam:
          ItemType: Item009
          BeforeSprite: seal.svg
          AfterSprite: seal-happy.svg
          UseButton: Inputs/Give
          AfterInputUI: Inputs/Happy
          AnimeParam: {AnimeSprites: [eat1.svg]}
        inputUI: Inputs
        balloon: Inputs/Balloon
        talkButton: Inputs/Talk
        talkLogic: LogicFlag042
        talkAnimeParam: {AnimeSprites: [talk1.svg, talk2.svg]}
        moveButton: Inputs/Follow
        moveAnimeParam: {AnimeSprites: [swim1.svg, swim2.svg], HideUIDuringAnime: true}
        destinationRoom: /Island
    children:
      - name: Inputs
        children:
          - {name: Balloon}
          - {name: Happy}
          - name: Talk
            rect: [-200, 0, 120, 120]
            components:
              - {type: ImageView}
              - {type: EventButton, clickSound: hello}
              - {type: Button, onClick: [{script: EventButton, method: OnClicked}]}
          - name: Give
            rect: [0, 0, 120, 120]
            components:
              - {type: ImageView}
              - {type: EventButton, clickSound: munch}
              - {type: Button, onClick: [{script: EventButton, method: OnClicked}]}
          - name: Follow
            rect: [200, 0, 120, 120]
            components:
              - {type: ImageView}
              - {type: EventButton, clickSound: splash}
              - {type: Button, onClick: [{script: EventButton, method: OnClicked}]}
  - name: Room02_03_01_02_01_02
    active: false
    components:
      - {type: Room}
      - {type: ImageView}
      - type: Tamsel_02_03_01_02_01_02_Manager
        useParam1:
          ItemType: Item005
          BeforeSprite: pond.svg
          UseButton: Pond
          RemoveItem: false
          UsedFlag: LogicFlag043
          ItemGotAfterUsed: Item006
          AnimeParam: {AnimeSprites: [scoop.svg]}
        useParam2:
          ItemType: Item007
          BeforeSprite: pond.svg
          UseButton: Pond
          RemoveItem: false
          UsedFlag: LogicFlag044
          ItemGotAfterUsed: Item008
          AnimeParam: {AnimeSprites: [net.svg]}
        bubble: Bubbles
    children:
      - {name: Bubbles}
      - name: Pond
        rect: [0, 0, 120, 120]
        components:
          - {type: ImageView}
          - {type: EventButton, clickSound: plop}
          - {type: Button, onClick: [{script: EventButton, method: OnClicked}]}
  - name: Hall
    active: false
    components: [{type: Room}, {type: ImageView}]
  - name: Island
    active: false
    components: [{type: Room}, {type: ImageView}]
  - name: Elsewhere
    active: false
    components: [{type: Room}, {type: ImageView}]
  - name: ClearDialog
    active: false
    components:
      - {type: ClearDialog, clearText: ClearText}
    children:
      - name: ClearText
        components:
          - {type: TextLabel, text: "You escaped!"}
          - {type: TextAnimation, charactersPerSecond: 10}
)";

std::vector<std::string> Pictures() {
  std::vector<std::string> pictures = {
      "cat.svg",        "end1.svg",        "end2.svg",       "shelf-dark.svg",  "shelf-lit.svg",
      "shelf-full.svg", "shelf-empty.svg", "shelf-take.svg", "shelf-third.svg", "wire.svg",
      "wire-cut.svg",   "door-open.svg",   "door1.svg",      "door2.svg",       "flower-bee.svg",
      "flower.svg",     "bee1.svg",        "bee2.svg",       "bee3.svg",        "gate-key.svg",
      "gate.svg",       "reach1.svg",      "reach2.svg",     "miss1.svg",       "miss2.svg",
      "seal.svg",       "seal-happy.svg",  "eat1.svg",       "talk1.svg",       "talk2.svg",
      "swim1.svg",      "swim2.svg",       "pond.svg",       "scoop.svg",       "net.svg"};
  for (int frame = 1; frame <= 16; ++frame) {
    pictures.push_back((frame < 10 ? "op0" : "op") + std::to_string(frame) + ".svg");
  }
  return pictures;
}

}  // namespace

void Area01And02Fixture::Load() {
  // The bar shows every item of the stage, the potion included.
  for (int id = static_cast<int>(Items().itemImages.size());
       id <= static_cast<int>(ItemTypes::Item034); ++id) {
    Items().itemImages.push_back(Picture("item" + std::to_string(id + 1) + ".svg"));
  }
  AddAuthoredRooms(
      kRooms, Pictures(),
      {"meow", "pick", "snip", "unlock", "buzz", "rustle", "hello", "munch", "splash", "plop"});
}

}  // namespace quindle::testing
