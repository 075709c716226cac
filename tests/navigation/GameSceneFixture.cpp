#include "navigation/GameSceneFixture.h"

#include <atomic>
#include <random>

#include "navigation/ArrowButton.h"
#include "navigation/HomeButton.h"
#include "navigation/ItemDialogCloseButton.h"
#include "platform/Button.h"
#include "platform/ImageView.h"
#include "platform/TextLabel.h"
#include "platform/ads/AdService.h"
#include "state/DataManager.h"
#include "title/ContinueButton.h"
#include "title/LocalizeText.h"
#include "title/OptionsButton.h"
#include "title/OptionsCloseButton.h"
#include "title/OtherAppButton.h"
#include "title/PolicyButton.h"
#include "title/ResetNoButton.h"
#include "title/ResetYesButton.h"
#include "title/StartButton.h"

namespace quindle::testing {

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

std::filesystem::path FreshSaveDir() {
  static std::atomic<int> counter{0};
  return std::filesystem::temp_directory_path() /
         ("quindle-game-" + std::to_string(std::random_device{}()) + "-" +
          std::to_string(counter++));
}

// Builds the scene; every reference is set before the scene is placed.
class GameSceneBuilder {
 public:
  GameSceneBuilder(Engine& engine, std::vector<std::string>& journal)
      : engine_(engine), journal_(journal) {}

  std::unique_ptr<Node> Build() {
    auto canvas = std::make_unique<Node>("Canvas");
    Node& managers = canvas->AddChild("Managers");
    managers.AddChild("DataManager").Add<DataManager>();
    rooms_ = &managers.AddChild("RoomManager").Add<RoomManager>();
    screens_ = &managers.AddChild("ScreenManager").Add<ScreenManager>();
    items_ = &managers.AddChild("ItemManager").Add<ItemManager>();
    game_ = &managers.AddChild("GameManager").Add<GameManager>();
    BuildTitle(*canvas);
    BuildGame(*canvas);
    return canvas;
  }

 private:
  static Node& ButtonNode(Node& parent, const std::string& name) {
    Node& node = parent.AddChild(name);
    node.Add<ImageView>();
    node.Add<Button>();
    return node;
  }

  // `Declaring` is the class that declares OnClicked.
  template <class T, class Declaring = T>
  static T& ScriptButton(Node& parent, const std::string& name) {
    Node& node = ButtonNode(parent, name);
    T& script = node.Add<T>();
    node.Get<Button>()->Bind<Declaring>(script, "OnClicked", &Declaring::OnClicked);
    return script;
  }

  void BuildTitle(Node& canvas) {
    Node& title = canvas.AddChild("TitleScreen");
    TitleManager& manager = title.Add<TitleManager>();
    screens_->titleScreen = &title;
    Node& label = title.AddChild("TitleLabel");
    label.Add<TextLabel>().SetText("Escape");
    label.Add<LocalizeText>().japaneseMessage = "脱出";

    ScriptButton<StartButton>(title, "StartButton").titleManager = &manager;
    ScriptButton<ContinueButton>(title, "ContinueButton");
    ScriptButton<OptionsButton>(title, "OptionsButton").titleManager = &manager;

    Node& reset = title.AddChild("ResetDialog");
    manager.resetDialog = &reset;
    ScriptButton<ResetYesButton>(reset, "ResetYesButton");
    ScriptButton<ResetNoButton>(reset, "ResetNoButton").titleManager = &manager;

    Node& options = title.AddChild("OptionDialog");
    manager.optionDialog = &options;
    SoundButton& sound = ScriptButton<SoundButton>(options, "SoundButton");
    sound.enableSprite = engine_.Pictures().Intern("sound_on.svg");
    sound.disableSprite = engine_.Pictures().Intern("sound_off.svg");
    ScriptButton<PolicyButton, LinkButton>(options, "PolicyButton");
    ScriptButton<TestOtherAppButton, LinkButton>(options, "OtherAppButton");
    ScriptButton<OptionsCloseButton>(options, "OptionsCloseButton").titleManager = &manager;
  }

  void BuildGame(Node& canvas) {
    Node& screen = canvas.AddChild("GameScreen");
    screens_->gameScreen = &screen;
    game_->gameScreen = &screen;
    BuildRooms(screen);
    BuildUI(screen);
    BuildDialogs(screen);
  }

  Room& RoomNode(Node& screen, const std::string& name) {
    Node& node = screen.AddChild(name);
    node.SetActive(false);
    node.Add<RoomProbe>(journal_);
    return node.Add<Room>();
  }

  void BuildRooms(Node& screen) {
    Room& r1 = RoomNode(screen, "Room01");
    Room& r2 = RoomNode(screen, "Room02");
    Room& r3 = RoomNode(screen, "Room03");
    Room& r21 = RoomNode(screen, "Room02_01");
    r1.rightRoom = &r2;
    r2.leftRoom = &r1;
    r2.rightRoom = &r3;
    r2.downRoom = &r21;
    r3.leftRoom = &r2;
    r21.downRoom = &r2;
    rooms_->initRoom = &r1;
  }

  ArrowButton& Arrow(Node& ui, const std::string& name, ArrowButton::Directions direction) {
    ArrowButton& arrow = ScriptButton<ArrowButton>(ui, name);
    arrow.arrowDirection = direction;
    return arrow;
  }

  void BuildUI(Node& screen) {
    Node& ui = screen.AddChild("UI");
    game_->uiScreen = &ui;
    rooms_->leftArrowButton = &Arrow(ui, "ArrowLeft", ArrowButton::Directions::Left);
    rooms_->rightArrowButton = &Arrow(ui, "ArrowRight", ArrowButton::Directions::Right);
    rooms_->downArrowButton = &Arrow(ui, "ArrowDown", ArrowButton::Directions::Down);
    HintButton& hint = ScriptButton<HintButton>(ui, "HintButton");
    Node& hintImage = hint.GetNode().AddChild("HintImage");
    hint.hintImage = &hintImage.Add<ImageView>();
    rooms_->hintButton = &hint;
    ScriptButton<HomeButton>(ui, "HomeButton");

    Node& bar = ui.AddChild("ItemBar");
    for (int i = 0; i < ItemManager::MAX_ITEM_NUM; ++i) {
      ItemButton& slot = ScriptButton<ItemButton>(bar, "ItemSlot" + std::to_string(i));
      slot.itemImage = &slot.GetNode().AddChild("ItemImage").Add<ImageView>();
      slot.normalSprite = engine_.Pictures().Intern("slot.svg");
      slot.selectedSprite = engine_.Pictures().Intern("slot_selected.svg");
      items_->itemButtons.push_back(&slot);
    }
    for (int id = 0; id < 10; ++id) {
      items_->itemImages.push_back(
          GameSceneFixture::ItemPicture(engine_, static_cast<ItemTypes>(id)));
    }
  }

  void BuildDialogs(Node& screen) {
    Node& itemDialog = screen.AddChild("ItemDialog");
    ItemDialog& dialog = itemDialog.Add<ItemDialog>();
    dialog.itemImage = &itemDialog.AddChild("ItemImage").Add<ImageView>();
    ScriptButton<ItemDialogCloseButton>(itemDialog, "ItemDialogCloseButton");
    game_->itemDialog = &itemDialog;
    game_->hintDialog = &screen.AddChild("HintDialog");
    game_->clearDialog = &screen.AddChild("ClearDialog");
    game_->reviewDialog = &screen.AddChild("ReviewDialog");
  }

  Engine& engine_;
  std::vector<std::string>& journal_;
  RoomManager* rooms_ = nullptr;
  ScreenManager* screens_ = nullptr;
  ItemManager* items_ = nullptr;
  GameManager* game_ = nullptr;
};

}  // namespace

GameSceneFixture::GameSceneFixture(AdMode adMode)
    : saveDir(FreshSaveDir()), ads(AdService::Install(engine, adMode)) {
  saveFolder = std::make_shared<SaveFolder>(saveDir, fileOps);
  engine.Services().Provide<Audio>(audio);
  engine.Services().Provide<Device>(device);
  engine.Services().Provide(saveFolder);
  engine.Scenes().Add({"main", [this] {
                         return std::make_unique<CodeScenePlan>([this](auto& roots) {
                           roots.push_back(GameSceneBuilder(engine, journal).Build());
                         });
                       }});
}

GameSceneFixture::~GameSceneFixture() {
  std::error_code ignored;
  std::filesystem::remove_all(saveDir, ignored);
}

std::vector<std::string> GameSceneFixture::TakeErrors() {
  const auto lines = engine.Log().Lines();
  std::vector<std::string> errors;
  for (std::size_t i = expectedLogLines_; i < lines.size(); ++i) {
    if (lines[i].starts_with("[error]")) {
      errors.push_back(lines[i]);
    }
  }
  expectedLogLines_ = lines.size();
  return errors;
}

void GameSceneFixture::TearDown() {
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{});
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
