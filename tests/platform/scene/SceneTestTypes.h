#pragma once

#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Math.h"
#include "platform/Picture.h"
#include "platform/Ref.h"
#include "platform/Script.h"
#include "platform/TextLabel.h"
#include "platform/scene/SceneType.h"

// Script types registered for the scene tests, shaped like the game's: an enum of items,
// records nested in records, an abstract room base with a virtual click handler and a derived
// room that overrides it.
namespace quindle::testing {

enum class TestItem { None = -1, Item001 = 0, Item002 = 1 };

struct TestAnime {
  float AnimeSecond = 0.5f;
  std::vector<PictureHandle> AnimeSprites;
  bool HideUIDuringAnime = false;

  static void Reflect(SceneType<TestAnime>& t);
};

class TestHotSpot : public Script {
 public:
  std::string clickSound = "click";
  int clicks = 0;

  virtual void OnClicked() { ++clicks; }

  static void Reflect(SceneType<TestHotSpot>& t);
};

struct TestUse {
  TestItem ItemType = TestItem::Item001;
  PictureHandle BeforeSprite = nullptr;
  Ref<TestHotSpot> UseButton;
  Ref<Node> AfterInputUI;
  TestAnime AnimeParam;

  static void Reflect(SceneType<TestUse>& t);
};

class TestRoomBase : public Script {
 public:
  int level = 0;
  std::vector<std::string> calls;

  virtual void OnClicked() { calls.push_back("base"); }

  static void Reflect(SceneType<TestRoomBase>& t);
};

class TestRoom : public TestRoomBase {
 public:
  float speed = 1;
  bool flag = false;
  std::string title;
  TestUse useParam;
  std::vector<TestUse> uses;
  std::vector<TestItem> items;
  std::vector<Color> colors;
  std::vector<Vec3> positions;
  Vec2 offset;
  Ref<TextLabel> label;
  std::vector<Ref<TestHotSpot>> spots;

  void OnClicked() override { calls.push_back("room"); }
  void Reset() { calls.push_back("reset"); }

  static void Reflect(SceneType<TestRoom>& t);
};

// A gate that cannot work without the node it opens, and one that also needs the key that opens
// it and the gifts it hands out, each gift naming its item.
struct TestGift {
  TestItem ItemType = TestItem::None;
  int count = 1;

  static void Reflect(SceneType<TestGift>& t);
};

class TestGate : public Script {
 public:
  Ref<Node> gate;

  static void Reflect(SceneType<TestGate>& t);
};

class TestKeyGate : public TestGate {
 public:
  TestItem key = TestItem::None;
  std::vector<TestGift> gifts;

  static void Reflect(SceneType<TestKeyGate>& t);
};

// A box holding one gift: the gift may not be left out, since its item must be written.
class TestGiftBox : public Script {
 public:
  TestGift gift;

  static void Reflect(SceneType<TestGiftBox>& t);
};

// Where TestHookScript writes its hooks, provided to the engine as a facility.
struct HookJournal {
  std::vector<std::string> lines;
};

class TestHookScript : public Script {
 public:
  std::string tag;

  static void Reflect(SceneType<TestHookScript>& t);

 protected:
  void OnCreated() override { Note("created"); }
  void OnShown() override { Note("shown"); }
  void OnFirstRun() override { Note("firstRun"); }

 private:
  void Note(const char* hook);
};

}  // namespace quindle::testing
