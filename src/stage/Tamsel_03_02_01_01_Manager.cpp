/*
 * Extends a use room with one more tappable object by adding a subscription to the base's own
 * showing and hiding. A tap saves nothing and only starts an animation; the start and end hooks
 * are the inherited ones.
 */
#include "stage/Tamsel_03_02_01_01_Manager.h"

#include "platform/scene/TypeRegistrar.h"

namespace quindle {

namespace {

EventButton::ClickHandler TapBallHandler(Tamsel_03_02_01_01_Manager& room) {
  return EventButton::ClickHandler::Bind(room, &Tamsel_03_02_01_01_Manager::TapBall);
}

}  // namespace

void Tamsel_03_02_01_01_Manager::OnShown() {
  // The base must run too, in OnHidden as well, or its own handling of the use would be skipped.
  UseRoomManager::OnShown();
  AddClickHandler(tapBallButton, TapBallHandler(*this));
}

void Tamsel_03_02_01_01_Manager::OnHidden() {
  UseRoomManager::OnHidden();
  RemoveClickHandler(tapBallButton, TapBallHandler(*this));
}

void Tamsel_03_02_01_01_Manager::TapBall(EventButton& eventButton) {
  PlayClickSound(eventButton);
  StartAnimation(ballAnimeParam);
}

void Tamsel_03_02_01_01_Manager::Reflect(SceneType<Tamsel_03_02_01_01_Manager>& t) {
  t.Field("tapBallButton", &Tamsel_03_02_01_01_Manager::tapBallButton);
  t.Field("ballAnimeParam", &Tamsel_03_02_01_01_Manager::ballAnimeParam);
}

QUINDLE_SCRIPT(Tamsel_03_02_01_01_Manager, UseRoomManager);

}  // namespace quindle
