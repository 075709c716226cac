/*
 * Chooses among three looks by testing the latest step first: picked up, then used, then
 * untouched. Buttons and inputs follow the picture chosen.
 */
#include "rooms/GetAfterUseRoomManager.h"

#include "platform/scene/TypeRegistrar.h"
#include "state/DataManager.h"

namespace quindle {

void GetAfterUseRoomManager::UpdateScreen() {
  PictureHandle chosen = useParam.BeforeSprite;
  // Every status but None counts as picked up, so an item that has since been used up keeps the
  // picked-up look.
  if (DataManager::Instance().getItemStatus(getParam.ItemType) != ItemStatus::None) {
    chosen = getParam.AfterSprite;
  } else if (WasItemUsed(useParam.ItemType, useParam.UsedFlag)) {
    chosen = useParam.AfterSprite;
  }
  SetRoomPicture(chosen);
  ShowWhen(getParam.GetButton, chosen == getParam.BeforeSprite);
  ShowWhen(useParam.UseButton, chosen == useParam.BeforeSprite);
  ShowWhen(useParam.AfterInputUI, chosen == useParam.AfterSprite);
  ShowWhen(getParam.AfterInputUI, chosen == getParam.AfterSprite);
}

QUINDLE_SCRIPT(GetAfterUseRoomManager, GetAndUseRoomManager);

}  // namespace quindle
