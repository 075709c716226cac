/*
 * Runs a close-up with three pick-ups that share one path: each handler passes its own parameters
 * to TakeCapsule, which tests the saved item state before picking up. The picture is the same in
 * every state. Hot spots go away only for the length of an animation, and the redraw at its end
 * brings them back.
 */
#include "stage/Tamsel_03_04_01_02_Manager.h"

#include "platform/scene/TypeRegistrar.h"
#include "state/DataManager.h"

namespace quindle {

std::vector<HotSpotHandler> Tamsel_03_04_01_02_Manager::HotSpots() {
  using Self = Tamsel_03_04_01_02_Manager;
  using Handler = EventButton::ClickHandler;
  // Built anew for both subscribing and unsubscribing, so the buttons in the three parameters must
  // stay the same while the room is shown, or OnHidden would work on other buttons than OnShown
  // did.
  return {{GetCapsule1Param.GetButton, Handler::Bind(*this, &Self::GetCapsule1)},
          {GetCapsule2Param.GetButton, Handler::Bind(*this, &Self::GetCapsule2)},
          {GetCapsule3Param.GetButton, Handler::Bind(*this, &Self::GetCapsule3)}};
}

void Tamsel_03_04_01_02_Manager::OnShown() {
  AddClickHandlers(*this, HotSpots());
  UpdateScreen();
}

void Tamsel_03_04_01_02_Manager::OnHidden() {
  RemoveClickHandlers(*this, HotSpots());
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
  // The hot spot stays offered after a pick-up, so this test, not the button's visibility, is what
  // stops a second tap from picking up the same candy again.
  if (DataManager::Instance().GotItem(capsule.ItemType)) {
    return;
  }
  PickUp(capsule, eventButton);
}

void Tamsel_03_04_01_02_Manager::OnAnimeStart() {
  ShowCapsules(false);
}

void Tamsel_03_04_01_02_Manager::OnAnimeEnd() {
  UpdateScreen();
}

void Tamsel_03_04_01_02_Manager::UpdateScreen() {
  SetRoomPicture(defaultSprite);
  ShowCapsules(true);
}

void Tamsel_03_04_01_02_Manager::ShowCapsules(bool shown) {
  for (const GetParameter* capsule : {&GetCapsule1Param, &GetCapsule2Param, &GetCapsule3Param}) {
    // GetButton is dereferenced without a test, on each redraw and at each animation start, which
    // is why all three must be set.
    capsule->GetButton->GetNode().SetActive(shown);
  }
}

void Tamsel_03_04_01_02_Manager::Reflect(SceneType<Tamsel_03_04_01_02_Manager>& t) {
  t.Field("defaultSprite", &Tamsel_03_04_01_02_Manager::defaultSprite);
  t.Field("GetCapsule1Param", &Tamsel_03_04_01_02_Manager::GetCapsule1Param);
  t.Field("GetCapsule2Param", &Tamsel_03_04_01_02_Manager::GetCapsule2Param);
  t.Field("GetCapsule3Param", &Tamsel_03_04_01_02_Manager::GetCapsule3Param);
}

QUINDLE_SCRIPT(Tamsel_03_04_01_02_Manager, BaseRoomManager);

}  // namespace quindle
