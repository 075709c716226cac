/*
 * Builds the scene that room tests run in and gives them ways to fill and drive it. The
 * constructor provides the audio service first, then BuildManagers lays down the managers, item
 * bar, arrows and dialogs and sets rooms_, the parent of every room added later. Each rebuild
 * replaces that parent, so node and script references taken before Restart or StartOver must not
 * be used afterwards. Tap goes through hit testing and one engine frame, while Select and
 * SlotItems ask the current manager instances.
 */
#include "rooms/RoomSceneFixture.h"

#include <fstream>
#include <stdexcept>

#include "navigation/ArrowButton.h"
#include "platform/Button.h"
#include "platform/HitTest.h"
#include "platform/ImageView.h"
#include "platform/Transform.h"
#include "platform/scene/ContentPaths.h"
#include "platform/scene/YamlScene.h"
#include "support/TestScenes.h"

namespace quindle::testing {

RoomSceneFixture::RoomSceneFixture() {
  engine.Services().Provide<Audio>(audio);
  BuildManagers();
}

void RoomSceneFixture::BuildManagers() {
  // Places are counted per scene. The three arrows below take places 0 to 2, so the first hot spot
  // of a test gets place 3.
  placed_ = 0;
  Node& canvas = Root("Canvas");
  Node& managers = canvas.AddChild("Managers");
  managers.AddChild("DataManager").Add<DataManager>();

  Node& screen = canvas.AddChild("GameScreen");
  rooms_ = &screen.AddChild("Rooms");
  Node& ui = screen.AddChild("UI");

  Node& roomManagerNode = managers.AddChild("RoomManager");
  // Kept inactive until the three arrows are assigned, so the manager first becomes active with
  // its references in place.
  roomManagerNode.SetActive(false);
  RoomManager& roomManager = roomManagerNode.Add<RoomManager>();
  roomManager.leftArrowButton = &AddButton<ArrowButton>(ui, "ArrowLeft", &ArrowButton::OnClicked);
  roomManager.rightArrowButton = &AddButton<ArrowButton>(ui, "ArrowRight", &ArrowButton::OnClicked);
  roomManager.downArrowButton = &AddButton<ArrowButton>(ui, "ArrowDown", &ArrowButton::OnClicked);
  roomManagerNode.SetActive(true);

  Node& itemManagerNode = managers.AddChild("ItemManager");
  ItemManager& items = itemManagerNode.Add<ItemManager>();
  Node& bar = ui.AddChild("ItemBar");
  for (int i = 0; i < ItemManager::MAX_ITEM_NUM; ++i) {
    Node& slotNode = bar.AddChild("ItemSlot" + std::to_string(i));
    slotNode.GetTransform().SetLocalPosition({-300.0f + 110.0f * static_cast<float>(i), 550, 0});
    slotNode.Add<ImageView>();
    slotNode.Add<Button>();
    Node& image = slotNode.AddChild("ItemImage");
    // The picture lies over its slot, so it lets taps through to the slot that carries the button.
    image.Add<ImageView>().SetCatchesTaps(false);
    ItemButton& slot = slotNode.Add<ItemButton>();
    slot.itemImage = image.Get<ImageView>();
    slotNode.Get<Button>()->Bind(slot, "OnClicked", &ItemButton::OnClicked);
    items.itemButtons.push_back(&slot);
  }
  // The list is indexed from 0 but the file names count from 1: index 0 is item1.svg and index 19
  // is item20.svg.
  for (int id = 0; id < 20; ++id) {
    items.itemImages.push_back(Picture("item" + std::to_string(id + 1) + ".svg"));
  }
  // Runs only once the slots and pictures exist, since it fills the former from the latter.
  items.ResetItemButtons();

  Node& gameNode = managers.AddChild("GameManager");
  // Inactive while being wired, for the same reason as the room manager.
  gameNode.SetActive(false);
  GameManager& game = gameNode.Add<GameManager>();
  game.gameScreen = &screen;
  game.uiScreen = &ui;
  game.itemDialog = &screen.AddChild("ItemDialog");
  game.hintDialog = &screen.AddChild("HintDialog");
  game.clearDialog = &screen.AddChild("ClearDialog");
  game.reviewDialog = &screen.AddChild("ReviewDialog");
  gameNode.SetActive(true);
}

void RoomSceneFixture::Restart() {
  world().ClearScene();
  BuildManagers();
}

void RoomSceneFixture::StartOver() {
  Restart();
  // Data() is the manager made by Restart, so the record is emptied after the rebuild.
  // BuildManagers has already filled the bar from the old record, hence the second bar reset.
  Data().ResetData();
  Items().ResetItemButtons();
}

Node& RoomSceneFixture::RoomNode(const std::string& name) {
  Node& node = rooms_->AddChild(name);
  // Hidden before any component is added, so nothing on the room becomes active until it is
  // entered.
  node.SetActive(false);
  node.Add<Room>();
  node.Add<ImageView>();
  return node;
}

Node& RoomSceneFixture::TappableNode(Node& parent, const std::string& name) {
  Node& node = parent.AddChild(name);
  // Six places to a row, 110 apart, so that no node covers another's centre. Place 7 is column 1
  // of row 1: x = -300 + 110 = -190 and y = -500 + 110 = -390.
  const int k = placed_++;
  node.GetTransform().SetLocalPosition({-300.0f + 110.0f * static_cast<float>(k % 6),
                                        -500.0f + 110.0f * static_cast<float>(k / 6), 0});
  node.Add<ImageView>();
  node.Add<Button>();
  return node;
}

EventButton& RoomSceneFixture::AddHotSpot(Node& parent, const std::string& name,
                                          const std::string& clickSound) {
  EventButton& spot = AddButton<EventButton>(parent, name, &EventButton::OnClicked);
  spot.clickSound = clickSound;
  return spot;
}

void RoomSceneFixture::DescribeCoinPickUp(Script& room, GetParameter& get,
                                          const std::string& clickSound) {
  get.ItemType = items::Coin;
  get.BeforeSprite = Picture("coin.svg");
  get.AfterSprite = Picture("empty.svg");
  get.GetButton = &AddHotSpot(room.GetNode(), "Coin", clickSound);
}

void RoomSceneFixture::DescribeKeyLock(Script& room, UseParameter& use,
                                       const std::string& clickSound) {
  use.ItemType = items::Key;
  use.BeforeSprite = Picture("locked.svg");
  use.AfterSprite = Picture("open.svg");
  use.UseButton = &AddHotSpot(room.GetNode(), "Lock", clickSound);
}

Node& RoomSceneFixture::AddAuthoredRooms(const std::filesystem::path& sceneInTests,
                                         const std::vector<std::string>& pictures,
                                         const std::vector<std::string>& sounds) {
  const ContentPaths content(contentFolder_.path());
  const auto touch = [](const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    // One byte is enough: the files have to exist, not to hold a real picture or sound.
    std::ofstream(file) << "x";
  };
  for (const std::string& name : pictures) {
    touch(content.Pictures() / name);
  }
  for (const std::string& name : sounds) {
    // Sounds are named without their extension, pictures with it.
    touch(content.Sounds() / (name + ".wav"));
  }
  SceneBuild build = BuildSceneFile(TestScene(sceneInTests), content, engine.Pictures());
  std::string problems;
  for (const Problem& problem : build.problems) {
    problems += problem.ToString() + "\n";
  }
  if (!problems.empty() || build.roots.empty()) {
    ADD_FAILURE() << "the authored rooms do not load:\n" << problems;
    // The function returns a reference, so a fatal assertion cannot leave it; the exception stops
    // the caller instead.
    throw std::logic_error("the authored rooms do not load");
  }
  // Taken before the loop, which moves the owning pointers out of build.roots. The node itself
  // stays where it is, now owned by the rooms' parent.
  Node* first = build.roots.front().get();
  for (auto& root : build.roots) {
    rooms_->Adopt(std::move(root));
  }
  return *first;
}

std::string RoomSceneFixture::CurrentRoomName() {
  const Room* room = Rooms().currentRoom.TryGet();
  return room == nullptr ? "" : room->GetNode().Name();
}

void RoomSceneFixture::Tap(const Node& node) {
  const Vec2 centre = node.GetTransform().CanvasCentre();
  Node* hit = HitTest(world(), centre);
  Button* button = ButtonReachedFrom(hit);
  // The button reached must be the node's own, so a node that is covered, or that only passes the
  // tap to a parent's button, fails here. The assertion leaves Tap alone; the test carries on
  // without the tap.
  ASSERT_TRUE(button != nullptr && button == node.Get<Button>() && button->Pressable())
      << node.Path() << " cannot be tapped";
  engine.QueueTap(centre);
  Frame();
}

void RoomSceneFixture::Select(ItemTypes item) {
  const int slot = Items().getItemIndex(item);
  if (slot == -1) {
    throw std::logic_error("the item to select is not in the bar");
  }
  Items().SelectItem(*Items().itemButtons.at(static_cast<std::size_t>(slot)));
}

// Empty slots are reported as None, so the list has one entry per slot and positions can be
// compared.
std::vector<ItemTypes> RoomSceneFixture::SlotItems() {
  std::vector<ItemTypes> items;
  for (const auto& slot : Items().itemButtons) {
    items.push_back(slot->GetItemType());
  }
  return items;
}

PictureHandle RoomSceneFixture::RoomPicture(const Script& roomScript) {
  return roomScript.GetNode().Get<ImageView>()->GetPicture();
}

}  // namespace quindle::testing
