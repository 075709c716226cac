/*
 * Keeps the use hot spot subscribed while the room is shown and hands each tap to UseOn. Drawing
 * asks WasItemUsed afresh, so the look comes from recorded progress and not from the tap itself.
 */
#include "rooms/UseRoomManager.h"

#include "platform/scene/TypeRegistrar.h"

namespace quindle {

void UseRoomManager::OnShown() {
  AddClickHandler(useParam.UseButton,
                  EventButton::ClickHandler::Bind(*this, &UseRoomManager::UseItem));
  UpdateScreen();
}

void UseRoomManager::OnHidden() {
  // Names the same object and method as OnShown, so that the handler added there is the one taken
  // off.
  RemoveClickHandler(useParam.UseButton,
                     EventButton::ClickHandler::Bind(*this, &UseRoomManager::UseItem));
}

void UseRoomManager::UseItem(EventButton& eventButton) {
  UseOn(useParam, eventButton);
}

void UseRoomManager::OnAnimeStart() {
  ShowWhen(useParam.UseButton, false);
}

void UseRoomManager::OnAnimeEnd() {
  UpdateScreen();
}

void UseRoomManager::UpdateScreen() {
  ShowUseLook(useParam, WasItemUsed(useParam.ItemType, useParam.UsedFlag));
}

void UseRoomManager::Reflect(SceneType<UseRoomManager>& t) {
  t.Field("useParam", &UseRoomManager::useParam);
}

QUINDLE_SCRIPT(UseRoomManager, BaseRoomManager);

}  // namespace quindle
