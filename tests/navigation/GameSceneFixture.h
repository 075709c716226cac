#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "inventory/ItemButton.h"
#include "inventory/ItemManager.h"
#include "navigation/GameManager.h"
#include "navigation/HintButton.h"
#include "navigation/ItemDialog.h"
#include "navigation/Room.h"
#include "navigation/RoomManager.h"
#include "navigation/ScreenManager.h"
#include "platform/RecordingAudio.h"
#include "platform/ads/AdMode.h"
#include "platform/ads/AdsSdk.h"
#include "platform/save/SaveFileOps.h"
#include "platform/save/SaveFolder.h"
#include "platform/scene/ContentPaths.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"
#include "support/TestDevice.h"
#include "title/OtherAppButton.h"
#include "title/SoundButton.h"
#include "title/TitleManager.h"

namespace quindle::testing {

// The other-apps button with its addresses open to the test, as a scene would author them.
class TestOtherAppButton : public OtherAppButton {
 public:
  static void Reflect(SceneType<TestOtherAppButton>& t);
  using OtherAppButton::androidURL;
  using OtherAppButton::iosURL;
};

// A small main scene read from a scene file: the managers, a title screen with its dialogs, and a
// game screen with four rooms, the arrows, the hint and home buttons, six item slots and the
// dialogs. The save folder is the fixture's own; audio and device are test doubles.
//
// Rooms: Room01 (the initial room) <-> Room02 <-> Room03 by left and right; Room02 leads down
// into Room02_01 and back. Room01 and Room03 have no down neighbour, Room01 no left one.
class GameSceneFixture : public EngineFixture {
 public:
  // The picture the scene gives an item.
  static PictureHandle ItemPicture(Engine& engine, ItemTypes item);

 protected:
  // The sample ads behave as `adMode` says; an advertising manager made on demand has no ad
  // units, so an interstitial is never loaded for it.
  explicit GameSceneFixture(AdMode adMode = AdMode::NoFill);

  // Places the scene and runs its first frame (the title screen comes up).
  void LoadGame();
  // Places the same scene again, as after a restart with the same save folder.
  void Restart();

  Node& At(std::string_view suffix);
  bool Shown(std::string_view suffix) { return At(suffix).ActiveInHierarchy(); }
  // Whether a finger could press the button on that node now.
  bool Pressable(std::string_view suffix);
  // Presses the button on that node as a tap would; fails the test when it could not be
  // pressed.
  void Press(std::string_view suffix);
  void PressBackKey();

  ItemButton& Slot(int index);
  std::vector<ItemTypes> SlotItems();
  std::vector<ItemButton::ButtonStatus> SlotStatuses();
  // The slots as saved in the progress store.
  std::vector<ItemTypes> SavedSlots();
  PictureHandle Picture(std::string_view name) { return engine.Pictures().Intern(name); }
  PictureHandle ItemPicture(ItemTypes item) { return ItemPicture(engine, item); }
  std::string CurrentRoomName();

  RoomManager& Rooms() { return RoomManager::Instance(); }
  ScreenManager& Screens() { return ScreenManager::Instance(); }
  ItemManager& Items() { return ItemManager::Instance(); }
  GameManager& Game() { return GameManager::Instance(); }

  std::shared_ptr<RecordingAudio> audio = std::make_shared<RecordingAudio>();
  std::shared_ptr<TestDevice> device = std::make_shared<TestDevice>();

 private:
  TempFolder contentFolder_;

 protected:
  // The scene's pictures and sounds.
  ContentPaths content{contentFolder_.path()};
  AdsSdk& ads;
  // What the rooms' probes saw: "Room02.shown after Room01", "Room02.hidden".
  std::vector<std::string> journal;
};

}  // namespace quindle::testing
