#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "inventory/ItemButton.h"
#include "inventory/ItemManager.h"
#include "navigation/GameManager.h"
#include "navigation/Room.h"
#include "navigation/RoomManager.h"
#include "platform/Node.h"
#include "platform/Picture.h"
#include "platform/RecordingAudio.h"
#include "platform/save/SaveFileOps.h"
#include "platform/save/SaveFolder.h"
#include "rooms/EventButton.h"
#include "rooms/GetParameter.h"
#include "rooms/UseParameter.h"
#include "state/DataManager.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace quindle::testing {

// Bar contents and the items the tests hand around, by the names the tests use.
namespace items {
using Slots = std::vector<ItemTypes>;
inline constexpr ItemTypes None = ItemTypes::None;
inline constexpr ItemTypes Key = ItemTypes::Item003;
inline constexpr ItemTypes Coin = ItemTypes::Item004;
inline constexpr ItemTypes Gem = ItemTypes::Item005;
inline constexpr ItemTypes Rope = ItemTypes::Item006;
}  // namespace items

// The managers the room kinds talk to, built in code on the virtual clock: the progress store on
// the fixture's save folder, the item bar with six slots, the game manager with its UI layer, the
// room manager with its arrows, and the recording audio. Rooms are added by each test under
// "Canvas/Rooms", hidden until entered.
class RoomSceneFixture : public EngineFixture {
 public:
  RoomSceneFixture();
  using EngineFixture::TakeErrors;

  // Throws the whole scene away and builds the managers again on the same save folder, as a
  // restart of the game would. Rooms must be added again.
  void Restart();
  // A new scene on a fresh record, for the next case of a table.
  void StartOver();

  // A hidden room node with a Room, an image view for the room's picture, and the room kind.
  template <class Kind>
  Kind& AddRoom(const std::string& name) {
    Node& node = RoomNode(name);
    return node.Add<Kind>();
  }
  Room& RoomOf(const Script& roomScript) { return *roomScript.GetNode().Get<Room>(); }
  // A plain room to move to.
  Room& AddPlainRoom(const std::string& name) { return *RoomNode(name).Get<Room>(); }
  // A tappable hot spot under `parent`, each at a place of its own.
  EventButton& AddHotSpot(Node& parent, const std::string& name,
                          const std::string& clickSound = "click");
  // A tappable node with a button calling `method` on a script of type T made on it.
  template <class T>
  T& AddButton(Node& parent, const std::string& name, void (T::*method)()) {
    Node& node = TappableNode(parent, name);
    T& script = node.Add<T>();
    node.Get<Button>()->Bind(script, "OnClicked", method);
    return script;
  }
  Node& AddNode(Node& parent, const std::string& name) { return parent.AddChild(name); }
  // The coin lying in the room: coin.svg until it is picked up from the hot spot "Coin",
  // empty.svg after. Its inputs and animation are each test's own.
  void DescribeCoinPickUp(Script& room, GetParameter& get, const std::string& clickSound = "click");
  // The lock the key opens: locked.svg until the key is used on the hot spot "Lock", open.svg
  // after. What the use records and shows after is each test's own.
  void DescribeKeyLock(Script& room, UseParameter& use, const std::string& clickSound = "click");
  // Rooms authored as a scene file kept with the tests (its path inside the tests' folder),
  // whose roots are hidden room nodes, placed beside the others. The pictures and sounds it names
  // are made in the content folder first. Fails the test with every problem of the file.
  Node& AddAuthoredRooms(const std::filesystem::path& sceneInTests,
                         const std::vector<std::string>& pictures,
                         const std::vector<std::string>& sounds = {});

  // Enters the room as the arrows and zoom spots do.
  void Enter(const Script& roomScript) { Rooms().MoveRoom(&RoomOf(roomScript)); }
  void Enter(Room& room) { Rooms().MoveRoom(&room); }
  std::string CurrentRoomName();

  // A finger on the node's centre, delivered in the next frame; fails the test when the node
  // could not be tapped there.
  void Tap(const Node& node);
  void Tap(const Script& script) { Tap(script.GetNode()); }

  // Puts the item into the bar and selects it.
  void Give(ItemTypes item) { Items().AddItem(item); }
  void Select(ItemTypes item);
  void GiveSelected(ItemTypes item) {
    Give(item);
    Select(item);
  }
  std::vector<ItemTypes> SlotItems();

  PictureHandle Picture(std::string_view name) { return engine.Pictures().Intern(name); }
  PictureHandle RoomPicture(const Script& roomScript);
  bool Shown(const Node& node) const { return node.ActiveInHierarchy(); }
  bool Shown(const Component& component) const { return Shown(component.GetNode()); }
  bool UIShown() { return Shown(Game().uiScreen.Get()); }

  // What the audio was asked since the last call.
  std::vector<RecordingAudio::Entry> Sounds() { return audio->TakeNew(); }
  // How many writes reached the save folder so far, counting those of the changes the test made
  // itself since the last frame.
  int Writes() {
    engine.CommitFrameChanges();
    return fileOps.write_calls();
  }
  // The sound convention: every playing instance stopped, then played once.
  static std::vector<RecordingAudio::Entry> PlayedOnce(const std::string& name) {
    return {{"stopped", name}, {"played", name}};
  }

  DataManager& Data() { return DataManager::Instance(); }
  ItemManager& Items() { return ItemManager::Instance(); }
  GameManager& Game() { return GameManager::Instance(); }
  RoomManager& Rooms() { return RoomManager::Instance(); }
  Node& RoomsNode() { return *rooms_; }

  std::shared_ptr<RecordingAudio> audio = std::make_shared<RecordingAudio>();

 private:
  void BuildManagers();
  Node& RoomNode(const std::string& name);
  Node& TappableNode(Node& parent, const std::string& name);

  TempFolder contentFolder_;  // the authored rooms' pictures and sounds
  Node* rooms_ = nullptr;
  int placed_ = 0;
};

}  // namespace quindle::testing
