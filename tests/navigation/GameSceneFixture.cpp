#include "navigation/GameSceneFixture.h"

#include <fstream>

#include "platform/Button.h"
#include "platform/ads/AdService.h"
#include "platform/scene/TypeRegistrar.h"
#include "platform/scene/YamlScene.h"
#include "state/DataManager.h"

namespace quindle::testing {

void TestOtherAppButton::Reflect(SceneType<TestOtherAppButton>&) {}

QUINDLE_SCRIPT(TestOtherAppButton, OtherAppButton);

namespace {

// Notes in the journal when its room is shown (with the previous room it sees then) and hidden.
class RoomProbe : public Script {
 public:
  explicit RoomProbe(std::vector<std::string>& journal) : journal_(journal) {}

 protected:
  void OnShown() override {
    journal_.push_back(GetNode().Name() + ".shown after " +
                       RoomManager::Instance().GetPreviousRoom().value_or("nothing"));
  }
  void OnHidden() override { journal_.push_back(GetNode().Name() + ".hidden"); }

 private:
  std::vector<std::string>& journal_;
};

void WriteFile(const std::filesystem::path& file, std::string_view text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// One button node: a picture that catches taps, the script, and a button calling its OnClicked.
std::string ButtonNode(const std::string& name, const std::string& script,
                       const std::string& fields = "", const std::string& children = "") {
  std::string node = "{name: " + name + ", components: [{type: ImageView}, {type: " + script +
                     (fields.empty() ? "" : ", " + fields) +
                     "}, {type: Button, onClick: [{script: " + script + ", method: OnClicked}]}]";
  if (!children.empty()) {
    node += ", children: [" + children + "]";
  }
  return node + "}";
}

std::string ItemSlots() {
  std::string slots;
  for (int i = 0; i < ItemManager::MAX_ITEM_NUM; ++i) {
    slots += "\n" + std::string(18, ' ') + "- " +
             ButtonNode("ItemSlot" + std::to_string(i), "ItemButton",
                        "itemImage: ItemImage, normalSprite: slot.svg, selectedSprite: "
                        "slot_selected.svg, clickSound: item",
                        "{name: ItemImage, components: [{type: ImageView}]}");
  }
  return slots;
}

std::string ListOf(const std::string& prefix, int count, const std::string& suffix, int from) {
  std::string list;
  for (int i = 0; i < count; ++i) {
    list += (i == 0 ? "" : ", ") + prefix + std::to_string(from + i) + suffix;
  }
  return "[" + list + "]";
}

std::string SceneText() {
  const std::string ui = "/Canvas/GameScreen/UI/";
  return R"(nodes:
  - name: Canvas
    children:
      - name: Managers
        children:
          - {name: DataManager, components: [{type: DataManager}]}
          - name: RoomManager
            components:
              - type: RoomManager
                leftArrowButton: )" +
         ui + R"(ArrowLeft
                downArrowButton: )" +
         ui + R"(ArrowDown
                rightArrowButton: )" +
         ui + R"(ArrowRight
                hintButton: )" +
         ui + R"(HintButton
                initRoom: /Canvas/GameScreen/Room01
          - name: ScreenManager
            components:
              - {type: ScreenManager, titleScreen: /Canvas/TitleScreen, gameScreen: /Canvas/GameScreen}
          - name: ItemManager
            components:
              - type: ItemManager
                itemButtons: )" +
         ListOf(ui + "ItemBar/ItemSlot", 6, "", 0) + R"(
                itemImages: )" +
         ListOf("item", 10, ".svg", 1) + R"(
          - name: GameManager
            components:
              - type: GameManager
                gameScreen: /Canvas/GameScreen
                uiScreen: /Canvas/GameScreen/UI
                itemDialog: /Canvas/GameScreen/ItemDialog
                hintDialog: /Canvas/GameScreen/HintDialog
                clearDialog: /Canvas/GameScreen/ClearDialog
                reviewDialog: /Canvas/GameScreen/ReviewDialog
      - name: TitleScreen
        components: [{type: TitleManager, resetDialog: ResetDialog, optionDialog: OptionDialog}]
        children:
          - name: TitleLabel
            components: [{type: TextLabel, text: Escape}, {type: LocalizeText, japaneseMessage: 脱出}]
          - )" +
         ButtonNode("StartButton", "StartButton", "titleManager: ..") + R"(
          - )" +
         ButtonNode("ContinueButton", "ContinueButton") + R"(
          - )" +
         ButtonNode("OptionsButton", "OptionsButton", "titleManager: ..") + R"(
          - name: ResetDialog
            children:
              - )" +
         ButtonNode("ResetYesButton", "ResetYesButton") + R"(
              - )" +
         ButtonNode("ResetNoButton", "ResetNoButton", "titleManager: ../..") + R"(
          - name: OptionDialog
            children:
              - )" +
         ButtonNode("SoundButton", "SoundButton",
                    "enableSprite: sound_on.svg, disableSprite: sound_off.svg") +
         R"(
              - )" +
         ButtonNode("PolicyButton", "PolicyButton",
                    "jaURL: 'https://ja.example/policy', enURL: 'https://en.example/policy'") +
         R"(
              - )" +
         ButtonNode("OtherAppButton", "TestOtherAppButton",
                    "androidURL: 'market://android.example', iosURL: 'https://ios.example'") +
         R"(
              - )" +
         ButtonNode("OptionsCloseButton", "OptionsCloseButton", "titleManager: ../..") + R"(
      - name: GameScreen
        children:
          - {name: Room01, active: false, components: [{type: Room, rightRoom: ../Room02}]}
          - name: Room02
            active: false
            components: [{type: Room, leftRoom: ../Room01, rightRoom: ../Room03, downRoom: ../Room02_01}]
          - {name: Room03, active: false, components: [{type: Room, leftRoom: ../Room02}]}
          - {name: Room02_01, active: false, components: [{type: Room, downRoom: ../Room02}]}
          - name: UI
            children:
              - )" +
         ButtonNode("ArrowLeft", "ArrowButton", "arrowDirection: Left") + R"(
              - )" +
         ButtonNode("ArrowRight", "ArrowButton", "arrowDirection: Right") + R"(
              - )" +
         ButtonNode("ArrowDown", "ArrowButton", "arrowDirection: Down") + R"(
              - )" +
         ButtonNode("HintButton", "HintButton", "hintImage: HintImage",
                    "{name: HintImage, components: [{type: ImageView}]}") +
         R"(
              - )" +
         ButtonNode("HomeButton", "HomeButton") + R"(
              - name: ItemBar
                children:)" +
         ItemSlots() + R"(
          - name: ItemDialog
            components: [{type: ItemDialog, itemImage: ItemImage}]
            children:
              - {name: ItemImage, components: [{type: ImageView}]}
              - )" +
         ButtonNode("ItemDialogCloseButton", "ItemDialogCloseButton") + R"(
          - {name: HintDialog}
          - {name: ClearDialog}
          - {name: ReviewDialog}
)";
}

// The scene read from its text, with a probe added to every room.
class ProbedScene : public ScenePlan {
 public:
  ProbedScene(std::unique_ptr<ScenePlan> plan, std::vector<std::string>& journal)
      : plan_(std::move(plan)), journal_(journal) {}

  std::vector<std::unique_ptr<Node>> Build(Engine& engine) override {
    auto roots = plan_->Build(engine);
    for (auto& root : roots) {
      World::Visit(*root, [this](Node& node) {
        if (node.Get<Room>() != nullptr) {
          node.Add<RoomProbe>(journal_);
        }
        return true;
      });
    }
    return roots;
  }

 private:
  std::unique_ptr<ScenePlan> plan_;
  std::vector<std::string>& journal_;
};

}  // namespace

GameSceneFixture::GameSceneFixture(AdMode adMode) : ads(AdService::Install(engine, adMode)) {
  for (const char* picture : {"slot.svg", "slot_selected.svg", "sound_on.svg", "sound_off.svg"}) {
    WriteFile(content.Pictures() / picture, "<svg/>");
  }
  for (int id = 0; id < 10; ++id) {
    WriteFile(content.Pictures() / ItemPicture(engine, static_cast<ItemTypes>(id))->Name(),
              "<svg/>");
  }
  WriteFile(content.Sounds() / "item.wav", "RIFF");
  engine.Services().Provide<Audio>(audio);
  engine.Services().Provide<Device>(device);
  engine.Scenes().Add({"main", [this] {
                         auto plan = PlanScene(
                             BuildScene(SceneText(), "game.yaml", content, engine.Pictures()));
                         return std::make_unique<ProbedScene>(std::move(plan), journal);
                       }});
}

void GameSceneFixture::LoadGame() {
  engine.LoadScene(0);
  Frame();
}

void GameSceneFixture::Restart() {
  LoadGame();
}

Node& GameSceneFixture::At(std::string_view suffix) {
  auto found = world().FindBySuffix(suffix);
  if (found.size() != 1) {
    throw std::logic_error("not exactly one node ends with " + std::string(suffix));
  }
  return *found.front();
}

bool GameSceneFixture::Pressable(std::string_view suffix) {
  const Button* button = At(suffix).Get<Button>();
  return button != nullptr && button->Pressable();
}

void GameSceneFixture::Press(std::string_view suffix) {
  ASSERT_TRUE(Pressable(suffix)) << suffix << " cannot be pressed";
  At(suffix).Get<Button>()->Click();
}

void GameSceneFixture::PressBackKey() {
  engine.QueueBackKey();
  Frame();
}

ItemButton& GameSceneFixture::Slot(int index) {
  return *At("ItemSlot" + std::to_string(index)).Get<ItemButton>();
}

std::vector<ItemTypes> GameSceneFixture::SlotItems() {
  std::vector<ItemTypes> items;
  for (int i = 0; i < ItemManager::MAX_ITEM_NUM; ++i) {
    items.push_back(Slot(i).GetItemType());
  }
  return items;
}

std::vector<ItemButton::ButtonStatus> GameSceneFixture::SlotStatuses() {
  std::vector<ItemButton::ButtonStatus> statuses;
  for (int i = 0; i < ItemManager::MAX_ITEM_NUM; ++i) {
    statuses.push_back(Slot(i).GetStatus());
  }
  return statuses;
}

std::vector<ItemTypes> GameSceneFixture::SavedSlots() {
  std::vector<ItemTypes> items;
  for (int i = 0; i < ItemManager::MAX_ITEM_NUM; ++i) {
    items.push_back(DataManager::Instance().GetBelongingItem(i));
  }
  return items;
}

PictureHandle GameSceneFixture::ItemPicture(Engine& engine, ItemTypes item) {
  return engine.Pictures().Intern("item" + std::to_string(static_cast<int>(item) + 1) + ".svg");
}

std::string GameSceneFixture::CurrentRoomName() {
  const Room* room = Rooms().currentRoom.TryGet();
  return room == nullptr ? "" : room->GetNode().Name();
}

}  // namespace quindle::testing
