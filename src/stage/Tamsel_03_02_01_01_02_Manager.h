#pragma once

#include <vector>

#include "platform/Picture.h"
#include "platform/Ref.h"
#include "rooms/EventButton.h"
#include "rooms/RoomScriptBase.h"

namespace quindle {

template <class T>
class SceneType;

// Room03_02_01_01_02: a book whose page turns with every tap, back to the first after the last.
// It opens on the first page every time it is shown; nothing is saved.
class Tamsel_03_02_01_01_02_Manager : public RoomScriptBase {
 public:
  static void Reflect(SceneType<Tamsel_03_02_01_01_02_Manager>& t);

  Ref<EventButton> pageButton;
  // The pages in order; the book needs at least one.
  std::vector<PictureHandle> pages;
  // The page shown, from 0; not authored.
  int pageIndex = 0;

  virtual void PagingBook(EventButton& eventButton);
  // Shows the current page; a book without that page is an error passed to the caller.
  void UpdateScreen() override;

 protected:
  std::vector<HotSpot> HotSpots() override;
  // Opens on the first page.
  void OnRoomShown() override;
};

}  // namespace quindle
