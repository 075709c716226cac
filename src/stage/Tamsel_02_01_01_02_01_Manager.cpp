/*
 * Two uses run in turn on two hot spots: the first redraws the room at once, while the end of the
 * second one's animation moves the player to destinationRoom instead of redrawing. UpdateScreen
 * lets the picture picked by LookAfterTwoUses decide which hot spot is offered.
 */
#include "stage/Tamsel_02_01_01_02_01_Manager.h"

#include "navigation/RoomManager.h"
#include "platform/scene/TypeRegistrar.h"

namespace quindle {

std::vector<RoomScriptBase::HotSpot> Tamsel_02_01_01_02_01_Manager::HotSpots() {
  return {On(useParam1.UseButton, &Tamsel_02_01_01_02_01_Manager::UseItem1),
          On(useParam2.UseButton, &Tamsel_02_01_01_02_01_Manager::UseItem2)};
}

void Tamsel_02_01_01_02_01_Manager::UseItem1(EventButton& eventButton) {
  if (RunUse(useParam1, eventButton)) {
    UpdateScreen();
  }
}

void Tamsel_02_01_01_02_01_Manager::UseItem2(EventButton& eventButton) {
  UseOn(useParam2, eventButton);
}

void Tamsel_02_01_01_02_01_Manager::OnAnimeEnd() {
  RoomManager::Instance().MoveRoom(destinationRoom);
}

// The hot spots follow the chosen picture, not the saved uses. A picture that is neither
// BeforeSprite hides both, and if the two BeforeSprite fields held the same picture, both would be
// offered together.
void Tamsel_02_01_01_02_01_Manager::UpdateScreen() {
  const PictureHandle chosen = LookAfterTwoUses(useParam1, useParam2);
  SetRoomPicture(chosen);
  ShowWhen(useParam1.UseButton, chosen == useParam1.BeforeSprite);
  ShowWhen(useParam2.UseButton, chosen == useParam2.BeforeSprite);
}

void Tamsel_02_01_01_02_01_Manager::Reflect(SceneType<Tamsel_02_01_01_02_01_Manager>& t) {
  t.Field("useParam1", &Tamsel_02_01_01_02_01_Manager::useParam1);
  t.Field("useParam2", &Tamsel_02_01_01_02_01_Manager::useParam2);
  t.Field("destinationRoom", &Tamsel_02_01_01_02_01_Manager::destinationRoom);
}

QUINDLE_SCRIPT(Tamsel_02_01_01_02_01_Manager, RoomScriptBase);

}  // namespace quindle
