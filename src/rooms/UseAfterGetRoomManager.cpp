/*
 * Chooses among three looks by testing the latest step first: used, then picked up, then
 * untouched.
 */
#include "rooms/UseAfterGetRoomManager.h"

#include "platform/scene/TypeRegistrar.h"
#include "state/DataManager.h"

namespace quindle {

void UseAfterGetRoomManager::UpdateScreen() {
  PictureHandle chosen = getParam.BeforeSprite;
  // Tested before the pick-up so that a recorded use wins whatever the status of the picked-up
  // item; in the other order the used look could be masked.
  if (WasItemUsed(useParam.ItemType, useParam.UsedFlag)) {
    chosen = useParam.AfterSprite;
  } else if (DataManager::Instance().GotItem(getParam.ItemType)) {
    chosen = getParam.AfterSprite;
  }
  SetRoomPicture(chosen);
  ShowWhen(getParam.GetButton, chosen == getParam.BeforeSprite);
  ShowWhen(useParam.UseButton, chosen == useParam.BeforeSprite);
  ShowWhen(useParam.AfterInputUI, chosen == useParam.AfterSprite);
}

QUINDLE_SCRIPT(UseAfterGetRoomManager, GetAndUseRoomManager);

}  // namespace quindle
