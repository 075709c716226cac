#include "rooms/FlagRoomManager.h"

#include "state/DataManager.h"

namespace quindle {

void FlagRoomManager::OnShown() {
  UpdateScreen();
}

void FlagRoomManager::UpdateScreen() {
  const bool clear = DataManager::Instance().IsClearFlag(flagParam.LogicFlag);
  SetRoomPicture(clear ? flagParam.AfterSprite : flagParam.BeforeSprite);
  ShowWhen(flagParam.BeforeInputUI, !clear);
  ShowWhen(flagParam.AfterInputUI, clear);
}

}  // namespace quindle
