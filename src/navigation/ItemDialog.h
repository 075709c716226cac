#pragma once

#include "platform/ImageView.h"
#include "platform/Ref.h"
#include "platform/Script.h"
#include "state/ItemTypes.h"

namespace quindle {

template <class T>
class SceneType;

// The item close-up: draws one item's picture large. The stage's close-up with item
// combinations derives from it.
class ItemDialog : public Script {
 public:
  static void Reflect(SceneType<ItemDialog>& t);

  Ref<ImageView> itemImage;
  // The item shown; written before the dialog's node is shown.
  ItemTypes ItemType = ItemTypes::None;

  // Redraws from ItemType; with no item the picture stays as it was.
  virtual void UpdateScreen();

 protected:
  void OnShown() override;
};

}  // namespace quindle
