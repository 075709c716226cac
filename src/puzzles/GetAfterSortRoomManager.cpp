/*
 * Adds a pick-up to a sort puzzle. The screen follows two stored facts, the puzzle's flag and the
 * item's status: unsolved shows the plates, solved shows the pick-up with its hot spot, and solved
 * with the item got shows the after picture alone. Tapping the hot spot adds the item and starts
 * the animation.
 */
#include "puzzles/GetAfterSortRoomManager.h"

#include "inventory/ItemManager.h"
#include "platform/scene/TypeRegistrar.h"
#include "state/DataManager.h"

namespace quindle {

namespace {

// Adding and removing both build their handler here, so they name the same room and method.
EventButton::ClickHandler GetHandler(GetAfterSortRoomManager& room) {
  return EventButton::ClickHandler::Bind(room, &GetAfterSortRoomManager::GetItem);
}

}  // namespace

void GetAfterSortRoomManager::OnShown() {
  AddClickHandler(getParam.GetButton, GetHandler(*this));
  SortRoomManager::OnShown();
}

void GetAfterSortRoomManager::OnHidden() {
  SortRoomManager::OnHidden();
  RemoveClickHandler(getParam.GetButton, GetHandler(*this));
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
    // Any status other than None counts as got, so a later change between the other statuses does
    // not bring the pick-up back.
    const bool got = data.getItemStatus(getParam.ItemType) != ItemStatus::None;
    chosen = got ? getParam.AfterSprite : getParam.BeforeSprite;
    DisableSort();
  } else {
    ShowPlates(true);
  }
  SetRoomPicture(chosen);
  // The chosen picture decides the hot spot, so BeforeSprite has to differ from defaultSprite and
  // AfterSprite.
  ShowWhen(getParam.GetButton, chosen == getParam.BeforeSprite);
}

void GetAfterSortRoomManager::Reflect(SceneType<GetAfterSortRoomManager>& t) {
  t.Field("getParam", &GetAfterSortRoomManager::getParam);
}

QUINDLE_SCRIPT(GetAfterSortRoomManager, SortRoomManager);

}  // namespace quindle
