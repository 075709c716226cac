/*
 * Prepares the content files, test services and probed main scene shared by the navigation tests,
 * and provides helpers that press buttons and read state by node name suffix. The constructor
 * registers the scene without loading it, so LoadGame has to run before a helper looks up a node.
 * When the scene is built, each room gets a probe that writes its shown and hidden events to the
 * fixture's journal, which tests compare or clear between steps.
 */
#include "navigation/GameSceneFixture.h"

#include <fstream>

#include "platform/Button.h"
#include "platform/ads/AdService.h"
#include "platform/scene/TypeRegistrar.h"
#include "platform/scene/YamlScene.h"
#include "state/DataManager.h"
#include "support/TestScenes.h"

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
    // The previous room is read at the moment of showing. With no earlier room the entry reads
    // "Room01.shown after nothing".
    journal_.push_back(GetNode().Name() + ".shown after " +
                       RoomManager::Instance().GetPreviousRoom().value_or("nothing"));
  }
  void OnHidden() override { journal_.push_back(GetNode().Name() + ".hidden"); }

 private:
  std::vector<std::string>& journal_;
};

void WriteFile(const std::filesystem::path& file, std::string_view text) {
  // Opening an output stream does not create missing folders, so they are made first.
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// The scene read from its file, with a probe added to every room.
class ProbedScene : public ScenePlan {
 public:
  ProbedScene(std::unique_ptr<ScenePlan> plan, std::vector<std::string>& journal)
      : plan_(std::move(plan)), journal_(journal) {}

  std::vector<std::unique_ptr<Node>> Build(Engine& engine) override {
    // The wrapped plan has to build its nodes first, because a room is recognised by the Room
    // component it already carries.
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

// The ad service is installed in the initialiser list because ads is a reference and has to be
// bound there.
GameSceneFixture::GameSceneFixture(AdMode adMode) : ads(AdService::Install(engine, adMode)) {
  for (const char* picture : {"slot.svg", "slot_selected.svg", "sound_on.svg", "sound_off.svg"}) {
    WriteFile(content.Pictures() / picture, "<svg/>");
  }
  // Ids 0 to 9 produce item1.svg to item10.svg, since ItemPicture adds one to the id.
  for (int id = 0; id < 10; ++id) {
    WriteFile(content.Pictures() / ItemPicture(engine, static_cast<ItemTypes>(id))->Name(),
              "<svg/>");
  }
  WriteFile(content.Sounds() / "item.wav", "RIFF");
  engine.Services().Provide<Audio>(audio);
  engine.Services().Provide<Device>(device);
  engine.Scenes().Add({"main", [this] {
                         auto plan = PlanScene(BuildSceneFile(
                             TestScene("navigation/game-scene.yaml"), content, engine.Pictures()));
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

// Hidden nodes are found too, which lets tests ask whether a room is shown. No match and several
// matches both throw, so a suffix must be long enough to be unique, such as "Room01/ZoomSpot".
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
  // A failed fatal assertion returns from this helper only: the click is skipped, but the calling
  // test carries on with its next statement.
  ASSERT_TRUE(Pressable(suffix)) << suffix << " cannot be pressed";
  At(suffix).Get<Button>()->Click();
}

void GameSceneFixture::PressBackKey() {
  // The key is only queued here; the frame that follows is what delivers it.
  engine.QueueBackKey();
  Frame();
}

// The index runs from 0 to one below MAX_ITEM_NUM, and the node must carry an ItemButton because
// the result is dereferenced directly.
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
    // Read from the data manager and not from the buttons, so a test can compare what is saved
    // with what SlotItems shows.
    items.push_back(DataManager::Instance().GetBelongingItem(i));
  }
  return items;
}

PictureHandle GameSceneFixture::ItemPicture(Engine& engine, ItemTypes item) {
  return engine.Pictures().Intern("item" + std::to_string(static_cast<int>(item) + 1) + ".svg");
}

std::string GameSceneFixture::CurrentRoomName() {
  const Room* room = Rooms().currentRoom.TryGet();
  // An empty name stands for no current room, as on the title screen.
  return room == nullptr ? "" : room->GetNode().Name();
}

}  // namespace quindle::testing
