/*
 * Binds a plate's fields to their scene names; the flag, under which the plate's contents are
 * stored, is marked required.
 */
#include "puzzles/SortParameter.h"

#include "platform/scene/TypeRegistrar.h"

namespace quindle {

void SortParameter::Reflect(SceneType<SortParameter>& t) {
  t.Field("SortButton", &SortParameter::SortButton);
  t.Field("ItemImage", &SortParameter::ItemImage);
  t.Field("ItemSprites", &SortParameter::ItemSprites);
  t.Field("SortLogicFlag", &SortParameter::SortLogicFlag).Required();
}

QUINDLE_RECORD(SortParameter);

}  // namespace quindle
