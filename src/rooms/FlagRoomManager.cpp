/*
 * Draws a room's picture and its before and after inputs from one flag of the saved progress.
 */
#include "rooms/FlagRoomManager.h"

#include "platform/scene/TypeRegistrar.h"
#include "state/DataManager.h"

namespace quindle {

void FlagRoomManager::UpdateScreen() {
  // Read once per redraw, so that the picture and the inputs cannot disagree.
  const bool clear = DataManager::Instance().IsClearFlag(flagParam.LogicFlag);
  SetRoomPicture(clear ? flagParam.AfterSprite : flagParam.BeforeSprite);
  ShowWhen(flagParam.BeforeInputUI, !clear);
  ShowWhen(flagParam.AfterInputUI, clear);
}

void FlagRoomManager::Reflect(SceneType<FlagRoomManager>& t) {
  t.Field("flagParam", &FlagRoomManager::flagParam);
}

QUINDLE_SCRIPT(FlagRoomManager, RoomScriptBase);

}  // namespace quindle
