#pragma once

#include <vector>

#include "inventory/ItemButton.h"
#include "platform/Picture.h"
#include "platform/Ref.h"
#include "state/ItemTypes.h"
#include "state/SceneSingleton.h"

namespace quindle {

template <class T>
class SceneType;

// The item bar: six slots, each change written to the progress store at once. An item goes
// into the lowest empty slot; a used item leaves a gap that the next pick-up fills. One tap on
// an item selects it, a second opens its close-up, a third closes it.
class ItemManager : public SceneSingleton<ItemManager> {
 public:
  static void Reflect(SceneType<ItemManager>& t);

  static constexpr int MAX_ITEM_NUM = 6;

  // The slots, slot 0 first.
  std::vector<Ref<ItemButton>> itemButtons;
  // Each item's picture, indexed by item id.
  std::vector<PictureHandle> itemImages;

  // Puts `type` into the lowest empty slot, unless it is carried already. With every slot
  // taken the progress store refuses the slot (an out-of-range error) and nothing is stored.
  void AddItem(ItemTypes type);
  // Empties the slot of `type` and records the item as used; nothing when it is not carried.
  void RemoveItem(ItemTypes type);
  // The tap logic of a slot.
  void SelectItem(ItemButton& selectedButton);
  // The item of the first selected slot; a zoomed slot does not count.
  ItemTypes GetSelectedItem() const;
  // Rebuilds every slot from the saved progress, nothing selected. A saved item this scene has no
  // picture for (a record from another stage, or damaged) is logged and its slot shown empty, so
  // the game screen still opens.
  void ResetItemButtons();
  // Makes every slot unselected.
  void ResetItemStatus();
  bool HaveItem(ItemTypes type) const;
  // The first slot holding `itemType` (for None: the first empty slot), or -1.
  int getItemIndex(ItemTypes itemType) const;
  // The first empty slot, or -1.
  int getNextItemIndex() const;
  // No picture for None. Throws std::out_of_range for an item without a picture.
  PictureHandle GetItemImage(ItemTypes type) const;
  // Whether the scene lists a picture for the item.
  bool HasItemImage(ItemTypes type) const;

 protected:
  void OnCreated() override;

 private:
  ItemButton& Slot(int index) const;
};

}  // namespace quindle
