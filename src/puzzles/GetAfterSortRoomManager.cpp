/*
 * Extends the sort puzzle with an item to collect once it is solved. UpdateScreen derives the
 * picture and the pick-up button from the saved clear flag and item status, so the same call suits
 * an unsolved, a solved and an emptied room.
 */
#include "puzzles/GetAfterSortRoomManager.h"

#include "inventory/ItemManager.h"
#include "platform/scene/TypeRegistrar.h"
#include "state/DataManager.h"

namespace quindle {

std::vector<RoomScriptBase::HotSpot> GetAfterSortRoomManager::HotSpots() {
  std::vector<HotSpot> hotSpots = {On(getParam.GetButton, &GetAfterSortRoomManager::GetItem)};
  // Calls the base version by name for the plates; an unqualified call would recurse into this
  // override.
  for (HotSpot& plate : SortRoomManager::HotSpots()) {
    hotSpots.push_back(std::move(plate));
  }
  return hotSpots;
}

void GetAfterSortRoomManager::GetItem(EventButton& /*eventButton*/) {
  ItemManager::Instance().AddItem(getParam.ItemType);
  StartAnimation(getParam.AnimeParam);
}

void GetAfterSortRoomManager::OnAnimeStart() {
  DisableSort();
  ShowWhen(getParam.GetButton, false);
}

void GetAfterSortRoomManager::UpdateScreen() {
  const DataManager& data = DataManager::Instance();
  PictureHandle chosen = defaultSprite;
  if (data.IsClearFlag(logicFlag)) {
    // Any status but None counts as taken, so the pick-up does not return.
    const bool got = data.getItemStatus(getParam.ItemType) != ItemStatus::None;
    chosen = got ? getParam.AfterSprite : getParam.BeforeSprite;
    DisableSort();
  } else {
    ShowPlates(true);
  }
  SetRoomPicture(chosen);
  // The picture doubles as the state: the button shows only with BeforeSprite, which must
  // therefore differ from the other two pictures.
  ShowWhen(getParam.GetButton, chosen == getParam.BeforeSprite);
}

void GetAfterSortRoomManager::Reflect(SceneType<GetAfterSortRoomManager>& t) {
  t.Field("getParam", &GetAfterSortRoomManager::getParam);
}

QUINDLE_SCRIPT(GetAfterSortRoomManager, SortRoomManager);

}  // namespace quindle
