/*
 * Lists for the scene's type system the fields of an item use. Only the item is marked Required;
 * the rest start from the struct's defaults: the item removed, no flag set, nothing handed over.
 */
#include "rooms/UseParameter.h"

#include "platform/scene/TypeRegistrar.h"

namespace quindle {

void UseParameter::Reflect(SceneType<UseParameter>& t) {
  t.Field("ItemType", &UseParameter::ItemType).Required();
  t.Field("BeforeSprite", &UseParameter::BeforeSprite);
  t.Field("AfterSprite", &UseParameter::AfterSprite);
  t.Field("UseButton", &UseParameter::UseButton);
  t.Field("RemoveItem", &UseParameter::RemoveItem);
  t.Field("UsedFlag", &UseParameter::UsedFlag);
  t.Field("AnimeParam", &UseParameter::AnimeParam);
  t.Field("AfterInputUI", &UseParameter::AfterInputUI);
  t.Field("ItemGotAfterUsed", &UseParameter::ItemGotAfterUsed);
}

QUINDLE_RECORD(UseParameter);

}  // namespace quindle
