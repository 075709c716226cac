/*
 * Switches the game screen's layers and dialogs by activating their nodes. The item close-up is
 * the one dialog with side effects: opening it also disables the room buttons, and closing it
 * resets the item selection and enables them again, so both should go through the methods here.
 */
#include "navigation/GameManager.h"

#include "inventory/ItemManager.h"
#include "navigation/ItemDialog.h"
#include "navigation/RoomManager.h"
#include "platform/Engine.h"
#include "platform/scene/TypeRegistrar.h"

namespace quindle {

void GameManager::OnCreated() {
  // Cleared before the base hook runs, so that the hook already finds it false.
  dontDestroyObject = false;
  SceneSingleton::OnCreated();
}

void GameManager::OnShown() {
  gameScreen->SetActive(true);
  uiScreen->SetActive(true);
  itemDialog->SetActive(false);
  hintDialog->SetActive(false);
  clearDialog->SetActive(false);
  reviewDialog->SetActive(false);
  // The dialogs the game screen opens most: their pictures are made ready before they show.
  GetEngine().Next().Expect("dialogs", {itemDialog, hintDialog});
}

void GameManager::ShowItemDialog(ItemTypes itemType) {
  // Written before the node is shown, because ItemDialog draws from ItemType in its shown hook.
  Ref<ItemDialog>(itemDialog->Get<ItemDialog>())->ItemType = itemType;
  // Hiding first makes the dialog's shown hook run again, so an open dialog redraws too.
  itemDialog->SetActive(false);
  itemDialog->SetActive(true);
  RoomManager::Instance().DisableUIButton();
}

void GameManager::HideItemDialog() {
  itemDialog->SetActive(false);
  ItemManager::Instance().ResetItemStatus();
  RoomManager::Instance().EnableUIButton();
}

void GameManager::ShowHintDialog() {
  hintDialog->SetActive(true);
}

void GameManager::HideHintDialog() {
  hintDialog->SetActive(false);
}

void GameManager::ShowReviewDialog() {
  reviewDialog->SetActive(true);
}

void GameManager::HideReviewDialog() {
  reviewDialog->SetActive(false);
}

void GameManager::ShowUI() {
  uiScreen->SetActive(true);
}

// Calls are not counted: one ShowUI brings the layer back however many times it was hidden.
void GameManager::HideUI() {
  uiScreen->SetActive(false);
}

void GameManager::Reflect(SceneType<GameManager>& t) {
  t.Field("gameScreen", &GameManager::gameScreen);
  t.Field("uiScreen", &GameManager::uiScreen);
  t.Field("itemDialog", &GameManager::itemDialog);
  t.Field("hintDialog", &GameManager::hintDialog);
  t.Field("clearDialog", &GameManager::clearDialog);
  t.Field("reviewDialog", &GameManager::reviewDialog);
}

QUINDLE_SCRIPT(GameManager, Script);

}  // namespace quindle
