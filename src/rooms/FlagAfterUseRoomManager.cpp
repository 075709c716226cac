/*
 * Picks one of three pictures from an item's status and a flag, then derives the button and inputs
 * to show from the picture picked.
 */
#include "rooms/FlagAfterUseRoomManager.h"

#include "platform/scene/TypeRegistrar.h"
#include "state/DataManager.h"

namespace quindle {

void FlagAfterUseRoomManager::UpdateScreen() {
  const DataManager& data = DataManager::Instance();
  PictureHandle chosen = useParam.BeforeSprite;
  if (data.getItemStatus(useParam.ItemType) == ItemStatus::Used) {
    const bool clear = data.IsClearFlag(flagParam.LogicFlag);
    chosen = clear ? flagParam.AfterSprite : useParam.AfterSprite;
  }
  SetRoomPicture(chosen);
  // Visibility follows the picture handle, so looks that share a picture also share their inputs:
  // if the two after pictures are equal, both AfterInputUI nodes are shown.
  ShowWhen(useParam.UseButton, chosen == useParam.BeforeSprite);
  ShowWhen(useParam.AfterInputUI, chosen == useParam.AfterSprite);
  ShowWhen(flagParam.AfterInputUI, chosen == flagParam.AfterSprite);
}

void FlagAfterUseRoomManager::Reflect(SceneType<FlagAfterUseRoomManager>& t) {
  t.Field("flagParam", &FlagAfterUseRoomManager::flagParam);
}

QUINDLE_SCRIPT(FlagAfterUseRoomManager, UseRoomManager);

}  // namespace quindle
