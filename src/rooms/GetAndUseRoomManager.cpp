/*
 * Connects a pick-up and a use hot spot to their handlers while the room is shown, and leaves the
 * drawing to the subclass's UpdateScreen. A tap goes through GetItem or UseItem to PickUp or UseOn
 * with the matching record. The animation's start hides both buttons, and its end redraws, which
 * decides anew which of them is offered.
 */
#include "rooms/GetAndUseRoomManager.h"

#include "platform/scene/TypeRegistrar.h"

namespace quindle {

namespace {

// Used for both adding and removing, so the two steps name the same object and method. A pointer
// to a virtual member still reaches a subclass's override.
EventButton::ClickHandler GetHandler(GetAndUseRoomManager& room) {
  return EventButton::ClickHandler::Bind(room, &GetAndUseRoomManager::GetItem);
}

EventButton::ClickHandler UseHandler(GetAndUseRoomManager& room) {
  return EventButton::ClickHandler::Bind(room, &GetAndUseRoomManager::UseItem);
}

}  // namespace

void GetAndUseRoomManager::OnShown() {
  AddClickHandler(getParam.GetButton, GetHandler(*this));
  AddClickHandler(useParam.UseButton, UseHandler(*this));
  UpdateScreen();
}

void GetAndUseRoomManager::OnHidden() {
  RemoveClickHandler(getParam.GetButton, GetHandler(*this));
  RemoveClickHandler(useParam.UseButton, UseHandler(*this));
}

void GetAndUseRoomManager::GetItem(EventButton& eventButton) {
  PickUp(getParam, eventButton);
}

void GetAndUseRoomManager::UseItem(EventButton& eventButton) {
  UseOn(useParam, eventButton);
}

// Whichever of the two animations plays, neither hot spot may start another.
void GetAndUseRoomManager::OnAnimeStart() {
  ShowWhen(getParam.GetButton, false);
  ShowWhen(useParam.UseButton, false);
}

void GetAndUseRoomManager::OnAnimeEnd() {
  UpdateScreen();
}

void GetAndUseRoomManager::Reflect(SceneType<GetAndUseRoomManager>& t) {
  t.Field("getParam", &GetAndUseRoomManager::getParam);
  t.Field("useParam", &GetAndUseRoomManager::useParam);
}

// Registered as abstract because UpdateScreen is pure virtual, so no object of this class itself
// can be created.
QUINDLE_ABSTRACT_SCRIPT(GetAndUseRoomManager, BaseRoomManager);

}  // namespace quindle
