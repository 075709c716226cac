/*
 * Runs the pot as a chain of item uses whose progress is read back from item states and not kept
 * in the class. A tap goes through HotSpots to a handler and on to UseOn or PickUp, while
 * UpdateScreen derives the picture and the offered hot spots. OnAnimeStart hides inputUI and
 * UpdateScreen shows it again, so a screen update has to follow an animation before input returns.
 */
#include "stage/Tamsel_03_04_02_01_Manager.h"

#include "platform/scene/TypeRegistrar.h"
#include "stage/StageCatalogue.h"
#include "state/DataManager.h"

namespace quindle {

std::vector<RoomScriptBase::HotSpot> Tamsel_03_04_02_01_Manager::HotSpots() {
  using Self = Tamsel_03_04_02_01_Manager;
  return {On(useShellParam.UseButton, &Self::UseShell),
          On(useFlowerParam.UseButton, &Self::UseFlower),
          On(useWaterParam.UseButton, &Self::UseWater),
          On(getCapsuleParam.GetButton, &Self::GetCapsule),
          On(useFrascoParam.UseButton, &Self::UseFrasco)};
}

void Tamsel_03_04_02_01_Manager::UseShell(EventButton& eventButton) {
  UseOn(useShellParam, eventButton);
}

void Tamsel_03_04_02_01_Manager::UseFlower(EventButton& eventButton) {
  UseOn(useFlowerParam, eventButton);
}

void Tamsel_03_04_02_01_Manager::UseWater(EventButton& eventButton) {
  UseOn(useWaterParam, eventButton);
}

void Tamsel_03_04_02_01_Manager::UseFrasco(EventButton& eventButton) {
  UseOn(useFrascoParam, eventButton);
}

void Tamsel_03_04_02_01_Manager::GetCapsule(EventButton& eventButton) {
  PickUp(getCapsuleParam, eventButton);
}

void Tamsel_03_04_02_01_Manager::OnAnimeStart() {
  ShowWhen(inputUI, false);
}

void Tamsel_03_04_02_01_Manager::UpdateScreen() {
  const DataManager& data = DataManager::Instance();
  // UsedItem needs the Used state, so an ingredient merely carried does not count as in the pot;
  // GotItem below holds for carried and used alike.
  const bool shell = data.UsedItem(useShellParam.ItemType);
  const bool flower = data.UsedItem(useFlowerParam.ItemType);
  const bool water = data.UsedItem(useWaterParam.ItemType);
  const bool capsule = data.GotItem(getCapsuleParam.ItemType);
  const bool flask = data.GotItem(useFrascoParam.ItemType);

  PictureHandle chosen = useShellParam.BeforeSprite;
  // Tested from the latest step back, because earlier steps can still hold: with shell and flower
  // used but no water, the first three tests fail and the flower's AfterSprite is chosen.
  if (data.UsedItem(stage::BurningFeather)) {
    chosen = useFrascoParam.BeforeSprite;
  } else if (capsule) {
    chosen = getCapsuleParam.AfterSprite;
  } else if (water) {
    chosen = useWaterParam.AfterSprite;
  } else if (flower) {
    chosen = useFlowerParam.AfterSprite;
  } else if (shell) {
    chosen = useShellParam.AfterSprite;
  }
  SetRoomPicture(chosen);

  ShowWhen(inputUI, true);
  // These four conditions exclude one another, so at most one step is on offer: with shell and
  // flower used, only the water's.
  ShowWhen(useShellParam.UseButton, !shell);
  ShowWhen(useFlowerParam.UseButton, shell && !flower);
  ShowWhen(useWaterParam.UseButton, shell && flower && !water);
  ShowWhen(getCapsuleParam.GetButton, shell && flower && water && !capsule);
  // Independent of the chain above, and still true for a flask in the Used state, so using it up
  // does not withdraw this hot spot.
  ShowWhen(useFrascoParam.UseButton, flask);
}

void Tamsel_03_04_02_01_Manager::Reflect(SceneType<Tamsel_03_04_02_01_Manager>& t) {
  t.Field("useShellParam", &Tamsel_03_04_02_01_Manager::useShellParam);
  t.Field("useFlowerParam", &Tamsel_03_04_02_01_Manager::useFlowerParam);
  t.Field("useWaterParam", &Tamsel_03_04_02_01_Manager::useWaterParam);
  t.Field("getCapsuleParam", &Tamsel_03_04_02_01_Manager::getCapsuleParam);
  t.Field("useFrascoParam", &Tamsel_03_04_02_01_Manager::useFrascoParam);
  t.Field("inputUI", &Tamsel_03_04_02_01_Manager::inputUI);
}

QUINDLE_SCRIPT(Tamsel_03_04_02_01_Manager, RoomScriptBase);

}  // namespace quindle
