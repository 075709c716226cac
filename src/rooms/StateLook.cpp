#include "rooms/StateLook.h"

#include <algorithm>

#include "platform/scene/TypeRegistrar.h"
#include "state/DataManager.h"

namespace quindle {

bool StateLook::Holds() const {
  const DataManager& data = DataManager::Instance();
  return std::all_of(GotItems.begin(), GotItems.end(),
                     [&](ItemTypes item) { return data.GotItem(item); }) &&
         std::all_of(UsedItems.begin(), UsedItems.end(),
                     [&](ItemTypes item) { return data.UsedItem(item); }) &&
         std::all_of(ClearFlags.begin(), ClearFlags.end(),
                     [&](LogicFlags flag) { return data.IsClearFlag(flag); });
}

void StateLook::Reflect(SceneType<StateLook>& t) {
  t.Field("Picture", &StateLook::Picture);
  t.Field("GotItems", &StateLook::GotItems);
  t.Field("UsedItems", &StateLook::UsedItems);
  t.Field("ClearFlags", &StateLook::ClearFlags);
}

QUINDLE_RECORD(StateLook);

}  // namespace quindle
