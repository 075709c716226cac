/*
 * Gives rooms their shared steps for animation, item use and drawing. StartAnimation hands
 * DoAnimation to the script as a sequence, which changes the room's picture frame by frame between
 * two hooks that rooms override. PickUp and UseOn change the inventory before they start it, so
 * progress does not depend on the animation reaching its end. WasItemUsed later reads the recorded
 * use back, and LookAfterTwoUses turns it into a picture.
 */
#include "rooms/BaseRoomManager.h"

#include <stdexcept>

#include "inventory/ItemManager.h"
#include "inventory/UseSelectedItem.h"
#include "navigation/HiddenUILayer.h"
#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/ImageView.h"
#include "platform/scene/TypeRegistrar.h"
#include "state/DataManager.h"

namespace quindle {

void BaseRoomManager::AddClickHandler(const Ref<EventButton>& button,
                                      const EventButton::ClickHandler& handler) {
  if (EventButton* b = button.TryGet()) {
    b->Clicked.Subscribe(handler);
  }
}

void BaseRoomManager::RemoveClickHandler(const Ref<EventButton>& button,
                                         const EventButton::ClickHandler& handler) {
  if (EventButton* b = button.TryGet()) {
    b->Clicked.Unsubscribe(handler);
  }
}

// The pictures are taken by value because the coroutine outlives the call that starts it; a
// reference could dangle while it waits.
Sequence BaseRoomManager::DoAnimation(float frameSeconds, std::vector<PictureHandle> sprites,
                                      bool hideUIDuringAnime) {
  OnAnimeStart();
  HiddenUILayer hiddenUI(hideUIDuringAnime);
  // The wait follows each picture, so the last one stays its full time too: three at 0.2 seconds
  // take about 0.6. With no pictures both hooks still run, without a wait between them.
  for (PictureHandle sprite : sprites) {
    SetRoomPicture(sprite);
    co_await WaitSeconds{frameSeconds};
  }
  // Called explicitly so that the UI layer is back before OnAnimeEnd, which may move to another
  // room; the local object itself lives until after that call.
  hiddenUI.Restore();
  OnAnimeEnd();
}

void BaseRoomManager::OnAnimeStart() {
  GetEngine().Log().Warning("OnAnimeStart is not override!");
}

void BaseRoomManager::OnAnimeEnd() {
  GetEngine().Log().Warning("OnAnimeEnd is not override!");
}

bool BaseRoomManager::UsedItem(ItemTypes itemType, bool removeItem, LogicFlags usedFlag) {
  return UseSelectedItem(itemType, removeItem, usedFlag);
}

bool BaseRoomManager::WasItemUsed(ItemTypes itemType, LogicFlags usedFlag) {
  DataManager& data = DataManager::Instance();
  // Without a flag the item's own status is the only record, so two uses of the same item can be
  // told apart only by flags.
  if (usedFlag == LogicFlags::None) {
    return data.getItemStatus(itemType) == ItemStatus::Used;
  }
  return data.GetFlagStatus(usedFlag) == LogicStatus::Clear;
}

void BaseRoomManager::StartAnimation(const AnimeParameter& anime) {
  StartSequence(DoAnimation(anime.AnimeSecond, anime.AnimeSprites, anime.HideUIDuringAnime));
}

void BaseRoomManager::PlaySound(std::string_view name) {
  GetEngine().Services().Get<Audio>().PlayOnce(name);
}

void BaseRoomManager::PickUp(const GetParameter& getParam, EventButton& eventButton) {
  PlayClickSound(eventButton);
  ItemManager::Instance().AddItem(getParam.ItemType);
  StartAnimation(getParam.AnimeParam);
}

void BaseRoomManager::UseOn(const UseParameter& useParam, EventButton& eventButton) {
  if (RunUse(useParam, eventButton)) {
    StartAnimation(useParam.AnimeParam);
  }
}

bool BaseRoomManager::RunUse(const UseParameter& useParam, EventButton& eventButton) {
  // This call both tests and records the use, so it must come before the sound and the follow-up
  // item.
  if (!UsedItem(useParam.ItemType, useParam.RemoveItem, useParam.UsedFlag)) {
    return false;
  }
  PlayClickSound(eventButton);
  GiveUnlessNone(useParam.ItemGotAfterUsed);
  return true;
}

void BaseRoomManager::ShowUseLook(const UseParameter& useParam, bool used) {
  const PictureHandle chosen = used ? useParam.AfterSprite : useParam.BeforeSprite;
  SetRoomPicture(chosen);
  // Visibility follows the chosen picture, not `used`: if both sprites are the same handle, the
  // hot spot and the after-use inputs are both shown.
  ShowWhen(useParam.UseButton, chosen == useParam.BeforeSprite);
  ShowWhen(useParam.AfterInputUI, chosen == useParam.AfterSprite);
}

PictureHandle BaseRoomManager::LookAfterTwoUses(const UseParameter& first,
                                                const UseParameter& second) {
  // The later use is tested first, so its picture wins whether or not the first use is recorded.
  if (WasItemUsed(second.ItemType, second.UsedFlag)) {
    return second.AfterSprite;
  }
  if (WasItemUsed(first.ItemType, first.UsedFlag)) {
    return first.AfterSprite;
  }
  return first.BeforeSprite;
}

void BaseRoomManager::GiveUnlessNone(ItemTypes item) {
  if (item != ItemTypes::None) {
    ItemManager::Instance().AddItem(item);
  }
}

void BaseRoomManager::SetRoomPicture(PictureHandle picture) {
  ImageView* image = GetNode().Get<ImageView>();
  // The room's picture is required, so its absence throws, whereas missing buttons and nodes are
  // skipped as optional.
  if (image == nullptr) {
    throw std::logic_error(Describe() + " has no image view on its node for the room's picture");
  }
  image->SetPicture(picture);
}

void BaseRoomManager::ShowWhen(const Ref<Node>& node, bool shown) {
  if (Node* n = node.TryGet()) {
    n->SetActive(shown);
  }
}

QUINDLE_ABSTRACT_SCRIPT(BaseRoomManager, Script);

}  // namespace quindle
