/*
 * Describes the test types to the scene loader. Each Reflect ties the names a scene may write to
 * members of its type, and the macros at the end register the types themselves, scripts together
 * with their base. A name changed here must change in the test scenes and expected messages too.
 */
#include "platform/scene/SceneTestTypes.h"

#include "platform/Engine.h"
#include "platform/scene/TypeRegistrar.h"

namespace quindle::testing {

void TestAnime::Reflect(SceneType<TestAnime>& t) {
  t.Field("AnimeSecond", &TestAnime::AnimeSecond);
  t.Field("AnimeSprites", &TestAnime::AnimeSprites);
  t.Field("HideUIDuringAnime", &TestAnime::HideUIDuringAnime);
}

void TestHotSpot::Reflect(SceneType<TestHotSpot>& t) {
  // Declared as a sound, not a plain text field, so the loader checks the name against the sound
  // files: 'clack' is looked for as sounds/clack.wav.
  t.Sound("clickSound", &TestHotSpot::clickSound);
  t.Method("OnClicked", &TestHotSpot::OnClicked);
}

void TestUse::Reflect(SceneType<TestUse>& t) {
  t.Field("ItemType", &TestUse::ItemType);
  t.Field("BeforeSprite", &TestUse::BeforeSprite);
  t.Field("UseButton", &TestUse::UseButton);
  t.Field("AfterInputUI", &TestUse::AfterInputUI);
  t.Field("AnimeParam", &TestUse::AnimeParam);
}

void TestRoomBase::Reflect(SceneType<TestRoomBase>& t) {
  t.Field("level", &TestRoomBase::level);
  // TestRoom does not list OnClicked again; it inherits this entry, and the virtual call reaches
  // its override.
  t.Method("OnClicked", &TestRoomBase::OnClicked);
}

void TestRoom::Reflect(SceneType<TestRoom>& t) {
  t.Field("speed", &TestRoom::speed)
      .Field("flag", &TestRoom::flag)
      .Field("title", &TestRoom::title)
      .Field("useParam", &TestRoom::useParam)
      .Field("uses", &TestRoom::uses)
      .Field("items", &TestRoom::items)
      .Field("colors", &TestRoom::colors)
      .Field("positions", &TestRoom::positions)
      .Field("offset", &TestRoom::offset)
      .Field("label", &TestRoom::label)
      .Field("spots", &TestRoom::spots)
      .Method("Reset", &TestRoom::Reset);
}

void TestGift::Reflect(SceneType<TestGift>& t) {
  t.Field("ItemType", &TestGift::ItemType).Required();
  t.Field("count", &TestGift::count);
}

void TestGate::Reflect(SceneType<TestGate>& t) {
  t.Field("gate", &TestGate::gate).Required();
}

void TestKeyGate::Reflect(SceneType<TestKeyGate>& t) {
  // Required applies to the field just before it in the chain, so key must be written while gifts
  // may be left out.
  t.Field("key", &TestKeyGate::key).Required().Field("gifts", &TestKeyGate::gifts);
}

void TestGiftBox::Reflect(SceneType<TestGiftBox>& t) {
  // Not marked as required itself, yet it cannot be left out, because TestGift requires its
  // ItemType.
  t.Field("gift", &TestGiftBox::gift);
}

void TestHookScript::Reflect(SceneType<TestHookScript>& t) {
  t.Field("tag", &TestHookScript::tag);
}

void TestHookScript::Note(const char* hook) {
  // A script tagged 'a' writes 'a.created'. The engine must have been given a HookJournal before
  // the first hook runs.
  GetEngine().Services().Get<HookJournal>().lines.push_back(tag + "." + hook);
}

// Messages list the names in this order: None, Item001, Item002.
QUINDLE_ENUM(TestItem, {{"None", TestItem::None},
                        {"Item001", TestItem::Item001},
                        {"Item002", TestItem::Item002}});
QUINDLE_RECORD(TestAnime);
QUINDLE_RECORD(TestUse);
QUINDLE_SCRIPT(TestHotSpot, Script);
QUINDLE_ABSTRACT_SCRIPT(TestRoomBase, Script);
QUINDLE_SCRIPT(TestRoom, TestRoomBase);
QUINDLE_SCRIPT(TestHookScript, Script);
QUINDLE_RECORD(TestGift);
QUINDLE_SCRIPT(TestGate, Script);
QUINDLE_SCRIPT(TestKeyGate, TestGate);
QUINDLE_SCRIPT(TestGiftBox, Script);

}  // namespace quindle::testing
