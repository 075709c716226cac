/*
 * Lists for the scene's type system the fields of a flag-dependent look; of these only the flag is
 * marked Required.
 */
#include "rooms/FlagParameter.h"

#include "platform/scene/TypeRegistrar.h"

namespace quindle {

void FlagParameter::Reflect(SceneType<FlagParameter>& t) {
  t.Field("LogicFlag", &FlagParameter::LogicFlag).Required();
  t.Field("BeforeSprite", &FlagParameter::BeforeSprite);
  t.Field("AfterSprite", &FlagParameter::AfterSprite);
  t.Field("BeforeInputUI", &FlagParameter::BeforeInputUI);
  t.Field("AfterInputUI", &FlagParameter::AfterInputUI);
}

QUINDLE_RECORD(FlagParameter);

}  // namespace quindle
