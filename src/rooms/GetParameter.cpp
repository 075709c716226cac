/*
 * Lists for the scene's type system the fields of a pick-up; only the item is marked Required,
 * while the rest start from the struct's defaults.
 */
#include "rooms/GetParameter.h"

#include "platform/scene/TypeRegistrar.h"

namespace quindle {

void GetParameter::Reflect(SceneType<GetParameter>& t) {
  t.Field("ItemType", &GetParameter::ItemType).Required();
  t.Field("BeforeSprite", &GetParameter::BeforeSprite);
  t.Field("AfterSprite", &GetParameter::AfterSprite);
  t.Field("GetButton", &GetParameter::GetButton);
  t.Field("BeforeInputUI", &GetParameter::BeforeInputUI);
  t.Field("AfterInputUI", &GetParameter::AfterInputUI);
  t.Field("AnimeParam", &GetParameter::AnimeParam);
}

QUINDLE_RECORD(GetParameter);

}  // namespace quindle
