/*
 * Replaces the pick-up room's redraw with a choice among three pictures. The flag is the gate: the
 * item's status counts only once the flag is Clear. The inherited showing and animation-end steps
 * call this redraw.
 */
#include "rooms/GetAfterFlagRoomManager.h"

#include "platform/scene/TypeRegistrar.h"
#include "state/DataManager.h"

namespace quindle {

void GetAfterFlagRoomManager::UpdateScreen() {
  const DataManager& data = DataManager::Instance();
  PictureHandle chosen = flagParam.BeforeSprite;
  if (data.IsClearFlag(flagParam.LogicFlag)) {
    const bool got = data.getItemStatus(getParam.ItemType) != ItemStatus::None;
    chosen = got ? getParam.AfterSprite : getParam.BeforeSprite;
  }
  SetRoomPicture(chosen);
  ShowWhen(flagParam.BeforeInputUI, chosen == flagParam.BeforeSprite);
  // Both pick-up looks lie beyond the flag, so this is shown for either. A pick-up picture equal
  // to the flag's before picture would count as the look before the flag.
  ShowWhen(flagParam.AfterInputUI, chosen != flagParam.BeforeSprite);
  ShowWhen(getParam.GetButton, chosen == getParam.BeforeSprite);
  ShowWhen(getParam.AfterInputUI, chosen == getParam.AfterSprite);
}

void GetAfterFlagRoomManager::Reflect(SceneType<GetAfterFlagRoomManager>& t) {
  t.Field("flagParam", &GetAfterFlagRoomManager::flagParam);
}

QUINDLE_SCRIPT(GetAfterFlagRoomManager, GetRoomManager);

}  // namespace quindle
