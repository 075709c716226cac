/*
 * Adds a tappable object to a use room: the item's use stays with the base, and a tap on the
 * object only sounds and starts ballAnimeParam, saving nothing.
 */
#include "stage/Tamsel_03_02_01_01_Manager.h"

#include "platform/scene/TypeRegistrar.h"

namespace quindle {

std::vector<RoomScriptBase::HotSpot> Tamsel_03_02_01_01_Manager::HotSpots() {
  std::vector<HotSpot> hotSpots = UseRoomManager::HotSpots();
  hotSpots.push_back(On(tapBallButton, &Tamsel_03_02_01_01_Manager::TapBall));
  return hotSpots;
}

// Written for the use, but the object's animation hides this hot spot too, until a redraw decides
// on it again.
void Tamsel_03_02_01_01_Manager::OnAnimeStart() {
  ShowWhen(useParam.UseButton, false);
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
