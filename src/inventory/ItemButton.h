#pragma once

#include <string>

#include "platform/Button.h"
#include "platform/ImageView.h"
#include "platform/Picture.h"
#include "platform/Ref.h"
#include "platform/Script.h"
#include "state/ItemTypes.h"

namespace quindle {

template <class T>
class SceneType;

// One slot of the item bar. It holds what it shows in memory only; the saved slot contents
// belong to the progress store, and a selection is never saved.
class ItemButton : public Script {
 public:
  static void Reflect(SceneType<ItemButton>& t);

  enum class ButtonStatus { None = 0, Selected = 1, Zoomed = 2 };

  // The carried item's picture; switched off for an empty slot.
  Ref<ImageView> itemImage;
  // The slot's background while selected or zoomed, and while not.
  PictureHandle selectedSprite = nullptr;
  PictureHandle normalSprite = nullptr;
  std::string clickSound = "item";
  // The slot's own background and button, taken when the script is created.
  Ref<ImageView> buttonImage;
  Ref<Button> button;

  // Bound to the slot's button.
  void OnClicked();
  // Shows `pType` (or nothing, for None) and makes the slot unselected; an empty slot cannot
  // be pressed.
  void SetItem(ItemTypes pType);
  void SetStatus(ButtonStatus pStatus);
  ButtonStatus GetStatus() const { return status; }
  ItemTypes GetItemType() const { return type; }

 protected:
  void OnCreated() override;

 private:
  ItemTypes type = ItemTypes::None;
  ButtonStatus status = ButtonStatus::None;
};

}  // namespace quindle
