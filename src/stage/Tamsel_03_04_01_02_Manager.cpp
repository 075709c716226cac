/*
 * Wires three hot spots to handlers that all end in TakeCapsule, which either ignores the tap or
 * passes it to PickUp. The screen looks the same whatever was taken, so the choice is made at tap
 * time and not by hiding a hot spot.
 */
#include "stage/Tamsel_03_04_01_02_Manager.h"

#include "platform/scene/TypeRegistrar.h"
#include "state/DataManager.h"

namespace quindle {

std::vector<RoomScriptBase::HotSpot> Tamsel_03_04_01_02_Manager::HotSpots() {
  using Self = Tamsel_03_04_01_02_Manager;
  return {On(GetCapsule1Param.GetButton, &Self::GetCapsule1),
          On(GetCapsule2Param.GetButton, &Self::GetCapsule2),
          On(GetCapsule3Param.GetButton, &Self::GetCapsule3)};
}

void Tamsel_03_04_01_02_Manager::GetCapsule1(EventButton& eventButton) {
  TakeCapsule(GetCapsule1Param, eventButton);
}

void Tamsel_03_04_01_02_Manager::GetCapsule2(EventButton& eventButton) {
  TakeCapsule(GetCapsule2Param, eventButton);
}

void Tamsel_03_04_01_02_Manager::GetCapsule3(EventButton& eventButton) {
  TakeCapsule(GetCapsule3Param, eventButton);
}

void Tamsel_03_04_01_02_Manager::TakeCapsule(const GetParameter& capsule,
                                             EventButton& eventButton) {
  // GotItem holds for every state but None, so a candy that is Belonging or Used ends the tap here
  // without a pick-up.
  if (DataManager::Instance().GotItem(capsule.ItemType)) {
    return;
  }
  PickUp(capsule, eventButton);
}

void Tamsel_03_04_01_02_Manager::UpdateScreen() {
  SetRoomPicture(defaultSprite);
  // The list holds pointers, so the loop reads the members themselves and copies no parameter.
  for (const GetParameter* capsule : {&GetCapsule1Param, &GetCapsule2Param, &GetCapsule3Param}) {
    capsule->GetButton->GetNode().SetActive(true);
  }
}

void Tamsel_03_04_01_02_Manager::Reflect(SceneType<Tamsel_03_04_01_02_Manager>& t) {
  t.Field("defaultSprite", &Tamsel_03_04_01_02_Manager::defaultSprite);
  t.Field("GetCapsule1Param", &Tamsel_03_04_01_02_Manager::GetCapsule1Param);
  t.Field("GetCapsule2Param", &Tamsel_03_04_01_02_Manager::GetCapsule2Param);
  t.Field("GetCapsule3Param", &Tamsel_03_04_01_02_Manager::GetCapsule3Param);
}

QUINDLE_SCRIPT(Tamsel_03_04_01_02_Manager, RoomScriptBase);

}  // namespace quindle
