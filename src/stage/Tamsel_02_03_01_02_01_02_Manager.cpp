/*
 * One hot spot serves two uses: UseItem tries useParam1 first and passes the tap on to useParam2
 * only if that is refused. The room's picture stays useParam1.BeforeSprite throughout; progress
 * shows only in the hot spot and the bubbles.
 */
#include "stage/Tamsel_02_03_01_02_01_02_Manager.h"

#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/scene/TypeRegistrar.h"

namespace quindle {

namespace {

// The first use's sound, heard instead of the hot spot's own.
constexpr const char* kFirstUseSound = "water";

}  // namespace

std::vector<RoomScriptBase::HotSpot> Tamsel_02_03_01_02_01_02_Manager::HotSpots() {
  return {On(useParam1.UseButton, &Tamsel_02_03_01_02_01_02_Manager::UseItem)};
}

void Tamsel_02_03_01_02_01_02_Manager::UseItem(EventButton& eventButton) {
  if (UsedItem(useParam1.ItemType, useParam1.RemoveItem, useParam1.UsedFlag)) {
    GetEngine().Services().Get<Audio>().StopAll(eventButton.ClickSound());
    PlaySound(kFirstUseSound);
    GiveUnlessNone(useParam1.ItemGotAfterUsed);
    StartAnimation(useParam1.AnimeParam);
    // Without this return, one tap could make both uses.
    return;
  }
  UseOn(useParam2, eventButton);
}

void Tamsel_02_03_01_02_01_02_Manager::OnAnimeStart() {
  ShowWhen(useParam1.UseButton, false);
  ShowWhen(bubble, false);
}

void Tamsel_02_03_01_02_01_02_Manager::UpdateScreen() {
  const bool firstDone = WasItemUsed(useParam1.ItemType, useParam1.UsedFlag);
  const bool secondDone = WasItemUsed(useParam2.ItemType, useParam2.UsedFlag);
  SetRoomPicture(useParam1.BeforeSprite);
  // The two conditions differ on purpose of order: with only the second use done, the bubbles are
  // gone but the hot spot stays, so the first use can still be made. With only the first done,
  // both stay.
  ShowWhen(useParam1.UseButton, !(firstDone && secondDone));
  ShowWhen(bubble, !secondDone);
}

void Tamsel_02_03_01_02_01_02_Manager::Reflect(SceneType<Tamsel_02_03_01_02_01_02_Manager>& t) {
  t.Field("useParam1", &Tamsel_02_03_01_02_01_02_Manager::useParam1);
  t.Field("useParam2", &Tamsel_02_03_01_02_01_02_Manager::useParam2);
  t.Field("bubble", &Tamsel_02_03_01_02_01_02_Manager::bubble);
}

QUINDLE_SCRIPT(Tamsel_02_03_01_02_01_02_Manager, RoomScriptBase);

}  // namespace quindle
