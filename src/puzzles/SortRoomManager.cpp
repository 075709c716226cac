/*
 * Runs a sort puzzle whose state lives in flag slots: each plate's slot holds the id of the item
 * on it, and logicFlag records the solution. A tap goes from OnSortClicked to OnPlateClicked,
 * which empties the plate, lays the selected item and then tests all plates. Items move between
 * the slots and ItemManager, and drawing reads the slots back, so the room's own fields hold
 * nothing of what lies where.
 */
#include "puzzles/SortRoomManager.h"

#include <algorithm>

#include "inventory/ItemManager.h"
#include "platform/scene/TypeRegistrar.h"
#include "state/DataManager.h"

namespace quindle {

namespace {

// What a plate's flag slot holds for an empty plate, and for a plate written wrongly.
constexpr int kEmptyPlate = 0;
constexpr int kBrokenPlate = -1;

// Plate slots reuse the status type as plain integer storage, so the casts here and in Store carry
// item ids, not real statuses.
int StoredValue(LogicFlags flag) {
  return static_cast<int>(DataManager::Instance().GetFlagStatus(flag));
}

void Store(LogicFlags flag, int value) {
  DataManager::Instance().SaveFlagStatus(flag, static_cast<LogicStatus>(value));
}

}  // namespace

std::vector<RoomScriptBase::HotSpot> SortRoomManager::HotSpots() {
  std::vector<HotSpot> hotSpots;
  for (const SortParameter& plate : sortParams) {
    hotSpots.push_back(On(plate.SortButton, &SortRoomManager::OnSortClicked));
  }
  return hotSpots;
}

void SortRoomManager::OnSortClicked(EventButton& eventButton) {
  // By index: a plate's handler may redraw, but it never changes the plates themselves.
  for (std::size_t i = 0; i < sortParams.size(); ++i) {
    if (sortParams[i].SortButton == &eventButton) {
      OnPlateClicked(sortParams[i].SortLogicFlag, eventButton);
    }
  }
}

void SortRoomManager::OnPlateClicked(LogicFlags flag, EventButton& eventButton) {
  // Taking back must come first, since Put overwrites the slot and would lose the item in it. With
  // item 3 on the plate and answer item 5 selected when Put runs, the slot goes 3, 0, 5.
  const bool tookBack = TakeBack(flag);
  const bool put = Put(flag);
  if (Solved()) {
    PlaySound(correctSound);
    // Saved before Correct and the animation, so a redraw from either already finds the puzzle
    // solved and keeps the hot spots hidden.
    DataManager::Instance().SaveFlagStatus(logicFlag, LogicStatus::Clear);
    Correct();
    StartAnimation(animeParam);
  } else if (tookBack || put) {
    PlayClickSound(eventButton);
    UpdateScreen();
  }
}

bool SortRoomManager::TakeBack(LogicFlags flag) {
  const int value = StoredValue(flag);
  if (value == kEmptyPlate) {
    return false;
  }
  // A broken slot has no item to give back, but it is still emptied and counts as a change, so the
  // tap redraws.
  if (value != kBrokenPlate) {
    ItemManager::Instance().AddItem(static_cast<ItemTypes>(value));
  }
  Store(flag, kEmptyPlate);
  return true;
}

bool SortRoomManager::Put(LogicFlags flag) {
  const ItemTypes selected = ItemManager::Instance().GetSelectedItem();
  const int value = static_cast<int>(selected);
  // Refusing items outside the answers matters for drawing too: ShowItem has no picture for them.
  if (value == kEmptyPlate || AnswerIndex(value) == -1) {
    return false;
  }
  // The plate first, then the bar: an item is never lost between the two.
  Store(flag, value);
  ItemManager::Instance().RemoveItem(selected);
  return true;
}

bool SortRoomManager::Solved() const {
  // Sized by the answers, so having more plates than answers makes at() throw, while missing
  // plates count as empty. Answers 4, 7 with slots 4, 0 are not yet solved.
  std::vector<int> laid(answers.size(), kEmptyPlate);
  for (std::size_t i = 0; i < sortParams.size(); ++i) {
    laid.at(i) = StoredValue(sortParams[i].SortLogicFlag);
  }
  return std::equal(laid.begin(), laid.end(), answers.begin(), answers.end(),
                    [](int value, ItemTypes answer) { return value == static_cast<int>(answer); });
}

int SortRoomManager::AnswerIndex(int value) const {
  const auto it = std::find_if(answers.begin(), answers.end(), [value](ItemTypes answer) {
    return static_cast<int>(answer) == value;
  });
  return it == answers.end() ? -1 : static_cast<int>(it - answers.begin());
}

void SortRoomManager::UpdateScreen() {
  SetRoomPicture(defaultSprite);
  ShowPlates(!DataManager::Instance().IsClearFlag(logicFlag));
}

void SortRoomManager::ShowPlates(bool open) {
  for (const SortParameter& plate : sortParams) {
    ShowItem(static_cast<LogicStatus>(StoredValue(plate.SortLogicFlag)), plate.ItemImage,
             plate.ItemSprites);
    ShowWhen(plate.SortButton, open);
  }
}

void SortRoomManager::ShowItem(LogicStatus status, const Ref<ImageView>& image,
                               const std::vector<PictureHandle>& sprites) {
  // Empty and broken plates both give -1 here as long as neither value is among the answers, and
  // so hide the image.
  const int j = AnswerIndex(static_cast<int>(status));
  ShowWhen(image, j != -1);
  ImageView* view = image.TryGet();
  if (view != nullptr && j != -1) {
    // The position in the answers picks the picture, so each plate needs as many pictures as there
    // are answers.
    view->SetPicture(sprites.at(static_cast<std::size_t>(j)));
  }
}

// Changes visibility alone; the slots keep their items, and the next UpdateScreen shows the images
// again.
void SortRoomManager::DisableSort() {
  for (const SortParameter& plate : sortParams) {
    ShowWhen(plate.SortButton, false);
    ShowWhen(plate.ItemImage, false);
  }
}

void SortRoomManager::OnAnimeStart() {
  DisableSort();
}

void SortRoomManager::Reflect(SceneType<SortRoomManager>& t) {
  t.Field("defaultSprite", &SortRoomManager::defaultSprite);
  t.Field("sortParams", &SortRoomManager::sortParams);
  t.Field("logicFlag", &SortRoomManager::logicFlag).Required();
  t.Field("answers", &SortRoomManager::answers);
  t.Field("animeParam", &SortRoomManager::animeParam);
  t.Sound("correctSound", &SortRoomManager::correctSound);
}

QUINDLE_SCRIPT(SortRoomManager, RoomScriptBase);

}  // namespace quindle
