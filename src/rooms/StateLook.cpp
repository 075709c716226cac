#include "rooms/StateLook.h"

#include <algorithm>

#include "platform/scene/TypeRegistrar.h"
#include "state/DataManager.h"

namespace quindle {

bool StateLook::Holds() const {
  const DataManager& data = DataManager::Instance();
  return std::ranges::all_of(GotItems, [&](ItemTypes item) { return data.GotItem(item); }) &&
         std::ranges::all_of(UsedItems, [&](ItemTypes item) { return data.UsedItem(item); }) &&
         std::ranges::all_of(ClearFlags, [&](LogicFlags flag) { return data.IsClearFlag(flag); });
}

void StateLook::Reflect(SceneType<StateLook>& t) {
  t.Field("Picture", &StateLook::Picture);
  t.Field("GotItems", &StateLook::GotItems);
  t.Field("UsedItems", &StateLook::UsedItems);
  t.Field("ClearFlags", &StateLook::ClearFlags);
}

QUINDLE_RECORD(StateLook);

}  // namespace quindle
