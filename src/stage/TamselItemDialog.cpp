/*
 * Turns the zoomed item into another one when the player taps its hot spot. ItemType drives it:
 * UpdateScreen shows the hot spots that match it, and the tapped method changes it to the result
 * and redraws. The capsule and the match change the item bar first and ItemType only after their
 * pictures, in PlayCombination; the feather and the flask change both at once, and the lever
 * changes ItemType alone. A method that sets ItemType must call UpdateScreen afterwards, or the
 * old item's hot spots would stay.
 */
#include "stage/TamselItemDialog.h"

#include "inventory/ItemManager.h"
#include "navigation/HiddenUILayer.h"
#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/ImageView.h"
#include "platform/scene/TypeRegistrar.h"
#include "stage/PassingCue.h"
#include "stage/StageCatalogue.h"
#include "state/DataManager.h"

namespace quindle {

void TamselItemDialog::UpdateScreen() {
  ItemDialog::UpdateScreen();
  // Worked out from ItemType alone, so the hot spots of the item shown before go away: for
  // FlaskAfterBlue, only frasco2Button of these seven is left on.
  ShowWhen(capsuleButton, ItemType == stage::Capsule);
  ShowWhen(matchButton, ItemType == stage::Match);
  ShowWhen(wingButton, ItemType == stage::Feather);
  ShowWhen(frasco1Button, ItemType == stage::FlaskWithLiquid);
  ShowWhen(frasco2Button, ItemType == stage::FlaskAfterBlue);
  ShowWhen(frasco3Button, ItemType == stage::FlaskAfterRed);
  ShowWhen(leverButton, ItemType == stage::LeverMoved || ItemType == stage::Lever);
}

void TamselItemDialog::OpenCapsule() {
  if (ItemType != stage::Capsule) {
    return;
  }
  PlaySound("switch");
  // The bar is changed before the pictures start, so closing the close-up half way still leaves
  // the player with the key.
  Exchange(stage::Capsule, stage::CupboardKey);
  StartSequence(animeOpenCapsule());
}

void TamselItemDialog::FireMatch() {
  if (ItemType != stage::Match) {
    return;
  }
  Exchange(stage::Match, stage::LitMatch);
  StartSequence(animeFireMatch());
}

void TamselItemDialog::FireWing() {
  // Two items are needed: the burning match selected in the bar and the feather zoomed. An unlit
  // match does nothing.
  if (ItemManager::Instance().GetSelectedItem() != stage::LitMatch || ItemType != stage::Feather) {
    return;
  }
  PlaySound("fire");
  ItemManager& items = ItemManager::Instance();
  items.RemoveItem(stage::Feather);
  items.RemoveItem(stage::LitMatch);
  // Into the first free slot, which may be one of the two just freed.
  items.AddItem(stage::BurningFeather);
  ItemType = stage::BurningFeather;
  UpdateScreen();
}

void TamselItemDialog::EnterFrasco1() {
  enterFrasco(stage::FlaskWithLiquid, stage::FlaskAfterBlue, stage::BlueCandy, stage::RedCandy,
              stage::YellowCandy);
}

void TamselItemDialog::EnterFrasco2() {
  enterFrasco(stage::FlaskAfterBlue, stage::FlaskAfterRed, stage::RedCandy, stage::BlueCandy,
              stage::YellowCandy);
}

void TamselItemDialog::EnterFrasco3() {
  enterFrasco(stage::FlaskAfterRed, stage::Potion, stage::YellowCandy, stage::BlueCandy,
              stage::RedCandy);
}

// The selected item decides between three outcomes. With FlaskWithLiquid zoomed, the blue candy
// gives FlaskAfterBlue, the red or yellow one gives the empty Flask, and anything else, such as
// the shell, takes nothing and only redraws.
void TamselItemDialog::enterFrasco(ItemTypes selectFrasco, ItemTypes nextFrasco,
                                   ItemTypes correctItem, ItemTypes incorrectItem1,
                                   ItemTypes incorrectItem2) {
  const ItemTypes candy = ItemManager::Instance().GetSelectedItem();
  if (ItemType != selectFrasco) {
    return;
  }
  if (candy == correctItem) {
    PlaySound("water");
    if (nextFrasco == ItemTypes::None) {
      UpdateScreen();
      return;
    }
  } else if (candy == incorrectItem1 || candy == incorrectItem2) {
    PlaySound("incorrect");
    nextFrasco = stage::Flask;
  } else {
    UpdateScreen();
    return;
  }
  ItemManager& items = ItemManager::Instance();
  items.RemoveItem(selectFrasco);
  items.RemoveItem(candy);
  items.AddItem(nextFrasco);
  ItemType = nextFrasco;
  // The candy can be taken again where it lay.
  DataManager::Instance().SaveItemStatus(candy, ItemStatus::None);
  if (nextFrasco == stage::Flask) {
    // Comes after RemoveItem, so that None is the last status written here for the flask just
    // taken out.
    ForgetFlaskFillings();
    StartSequence(PlayPassingCue(failedMixCue, failedMixAnimeParam));
  }
  UpdateScreen();
}

void TamselItemDialog::ForgetFlaskFillings() {
  // Every stage, not only the liquid: a later stage left Used would count as got, and the hints
  // would ask for a later candy while the player holds the empty flask.
  DataManager& data = DataManager::Instance();
  for (ItemTypes stageOfFlask :
       {stage::FlaskWithLiquid, stage::FlaskAfterBlue, stage::FlaskAfterRed}) {
    data.SaveItemStatus(stageOfFlask, ItemStatus::None);
  }
}

void TamselItemDialog::LeverUp() {
  PlaySound(clickSound);
  // Lever becomes LeverMoved, and LeverMoved becomes Lever. Any other zoomed item would become
  // LeverMoved too, so this relies on leverButton being shown for the lever's two positions only.
  ItemType = ItemType == stage::LeverMoved ? stage::Lever : stage::LeverMoved;
  UpdateScreen();
}

Sequence TamselItemDialog::animeOpenCapsule() {
  return PlayCombination(capsuleButton, capsuleAnimeParam, "", stage::CupboardKey);
}

Sequence TamselItemDialog::animeFireMatch() {
  return PlayCombination(matchButton, matchAnimeParam, "fire", stage::LitMatch);
}

Sequence TamselItemDialog::PlayCombination(Ref<Node> button, AnimeParameter anime,
                                           std::string endSound, ItemTypes result) {
  // ItemType keeps the old item until the pictures are done, so the test in OpenCapsule or
  // FireMatch would still pass; hiding the button keeps a second tap from exchanging the items
  // again.
  ShowWhen(button, false);
  HiddenUILayer hiddenUI(true);
  for (PictureHandle picture : anime.AnimeSprites) {
    itemImage->SetPicture(picture);
    co_await WaitSeconds{anime.AnimeSecond};
  }
  if (!endSound.empty()) {
    PlaySound(endSound);
  }
  ItemType = result;
  hiddenUI.Restore();
  UpdateScreen();
}

void TamselItemDialog::Exchange(ItemTypes from, ItemTypes to) {
  ItemManager& items = ItemManager::Instance();
  items.RemoveItem(from);
  items.AddItem(to);
}

void TamselItemDialog::PlaySound(std::string_view name) {
  Audio& audio = GetEngine().Services().Get<Audio>();
  // Stopping has to come first: LeverUp passes clickSound itself as the name, and the other order
  // would silence it as soon as it started.
  audio.StopAll(clickSound);
  audio.Play(name);
}

void TamselItemDialog::ShowWhen(const Ref<Node>& node, bool shown) {
  if (Node* n = node.TryGet()) {
    n->SetActive(shown);
  }
}

void TamselItemDialog::Reflect(SceneType<TamselItemDialog>& t) {
  t.Sound("clickSound", &TamselItemDialog::clickSound);
  t.Field("capsuleButton", &TamselItemDialog::capsuleButton).Required();
  t.Field("capsuleAnimeParam", &TamselItemDialog::capsuleAnimeParam);
  t.Field("matchButton", &TamselItemDialog::matchButton).Required();
  t.Field("matchAnimeParam", &TamselItemDialog::matchAnimeParam);
  t.Field("wingButton", &TamselItemDialog::wingButton).Required();
  t.Field("frasco1Button", &TamselItemDialog::frasco1Button).Required();
  t.Field("frasco2Button", &TamselItemDialog::frasco2Button).Required();
  t.Field("frasco3Button", &TamselItemDialog::frasco3Button).Required();
  t.Field("leverButton", &TamselItemDialog::leverButton).Required();
  // Not Required, unlike the buttons: without a cue PlayPassingCue ends at once, and the spoiled
  // mix is handled just the same.
  t.Field("failedMixCue", &TamselItemDialog::failedMixCue);
  t.Field("failedMixAnimeParam", &TamselItemDialog::failedMixAnimeParam);
  t.Method("OpenCapsule", &TamselItemDialog::OpenCapsule);
  t.Method("FireMatch", &TamselItemDialog::FireMatch);
  t.Method("FireWing", &TamselItemDialog::FireWing);
  t.Method("EnterFrasco1", &TamselItemDialog::EnterFrasco1);
  t.Method("EnterFrasco2", &TamselItemDialog::EnterFrasco2);
  t.Method("EnterFrasco3", &TamselItemDialog::EnterFrasco3);
  t.Method("LeverUp", &TamselItemDialog::LeverUp);
}

QUINDLE_SCRIPT(TamselItemDialog, ItemDialog);

}  // namespace quindle
