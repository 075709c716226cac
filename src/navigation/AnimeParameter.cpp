/*
 * Registers the animation settings as a record, not a script, so that scripts such as
 * TamselItemDialog can hold them as fields.
 */
#include "navigation/AnimeParameter.h"

#include "platform/scene/TypeRegistrar.h"

namespace quindle {

void AnimeParameter::Reflect(SceneType<AnimeParameter>& t) {
  t.Field("AnimeSecond", &AnimeParameter::AnimeSecond);
  t.Field("AnimeSprites", &AnimeParameter::AnimeSprites);
  t.Field("HideUIDuringAnime", &AnimeParameter::HideUIDuringAnime);
}

QUINDLE_RECORD(AnimeParameter);

}  // namespace quindle
