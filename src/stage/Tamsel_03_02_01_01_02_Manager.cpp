/*
 * The state is pageIndex alone: showing the room resets it, a tap advances it, and UpdateScreen
 * draws the page it points to.
 */
#include "stage/Tamsel_03_02_01_01_02_Manager.h"

#include "platform/scene/TypeRegistrar.h"

namespace quindle {

std::vector<RoomScriptBase::HotSpot> Tamsel_03_02_01_01_02_Manager::HotSpots() {
  return {On(pageButton, &Tamsel_03_02_01_01_02_Manager::PagingBook)};
}

void Tamsel_03_02_01_01_02_Manager::OnRoomShown() {
  pageIndex = 0;
  UpdateScreen();
}

void Tamsel_03_02_01_01_02_Manager::PagingBook(EventButton& eventButton) {
  PlayClickSound(eventButton);
  ++pageIndex;
  // With three pages the index runs 0, 1, 2 and back to 0. An empty list also wraps to 0, a page
  // that does not exist, and at() then throws.
  if (pageIndex >= static_cast<int>(pages.size())) {
    pageIndex = 0;
  }
  UpdateScreen();
}

void Tamsel_03_02_01_01_02_Manager::UpdateScreen() {
  SetRoomPicture(pages.at(static_cast<std::size_t>(pageIndex)));
}

void Tamsel_03_02_01_01_02_Manager::Reflect(SceneType<Tamsel_03_02_01_01_02_Manager>& t) {
  t.Field("pageButton", &Tamsel_03_02_01_01_02_Manager::pageButton);
  t.Field("pages", &Tamsel_03_02_01_01_02_Manager::pages);
}

QUINDLE_SCRIPT(Tamsel_03_02_01_01_02_Manager, RoomScriptBase);

}  // namespace quindle
