/*
 * Tests authored looks against the saved progress: a look holds when its three lists are all
 * satisfied, and AnyHolds asks for at least one such look.
 */
#include "rooms/StateLook.h"

#include <algorithm>

#include "platform/scene/TypeRegistrar.h"
#include "state/DataManager.h"

namespace quindle {

bool StateLook::Holds() const {
  const DataManager& data = DataManager::Instance();
  // Classic algorithms: the web build's C++ library has no std::ranges ones.
  const auto all = [](const auto& list, auto holds) {
    return std::all_of(list.begin(), list.end(), holds);
  };
  // An empty list passes: a look that names only LogicFlag001 in ClearFlags is decided by that
  // flag alone, and one with three empty lists holds from the start.
  return all(GotItems, [&](ItemTypes item) { return data.GotItem(item); }) &&
         all(UsedItems, [&](ItemTypes item) { return data.UsedItem(item); }) &&
         all(ClearFlags, [&](LogicFlags flag) { return data.IsClearFlag(flag); });
}

bool AnyHolds(const std::vector<StateLook>& looks) {
  // False for an empty vector, unlike a look with empty lists.
  return std::any_of(looks.begin(), looks.end(),
                     [](const StateLook& look) { return look.Holds(); });
}

void StateLook::Reflect(SceneType<StateLook>& t) {
  t.Field("Picture", &StateLook::Picture);
  t.Field("GotItems", &StateLook::GotItems);
  t.Field("UsedItems", &StateLook::UsedItems);
  t.Field("ClearFlags", &StateLook::ClearFlags);
}

QUINDLE_RECORD(StateLook);

}  // namespace quindle
