/*
 * Switches the game between its title and game nodes, keeping one active while the other is not,
 * and moves RoomManager along with them. The first run shows the title, and each frame polls the
 * back key. On the game screen a back press changes nothing by itself: it asks for an
 * interstitial, whose completion calls onComplete and so ShowTitle.
 */
#include "navigation/ScreenManager.h"

#include <stdexcept>
#include <string>

#include "hints/AdmobManager.h"
#include "inventory/ItemManager.h"
#include "navigation/RoomManager.h"
#include "platform/Delegate.h"
#include "platform/Engine.h"
#include "platform/TypeName.h"
#include "platform/scene/TypeRegistrar.h"
#include "state/DataManager.h"

namespace quindle {

namespace {

// A manager that must already be in the scene; asking must not create one.
template <class T>
T& RegisteredManager() {
  if (T* manager = T::Registered()) {
    return *manager;
  }
  throw std::logic_error("ScreenManager::ShowGame: no " + ReadableTypeName<T>() +
                         " is registered in the scene");
}

}  // namespace

void ScreenManager::OnCreated() {
  // Set before the base class runs its own OnCreated, so that the base already sees the value.
  dontDestroyObject = false;
  SceneSingleton::OnCreated();
}

void ScreenManager::OnFirstRun() {
  ShowTitle();
}

void ScreenManager::OnEveryFrame() {
  if (GetEngine().BackKeyDown()) {
    HandleBackKey();
  }
}

bool ScreenManager::HasBackKey(RuntimePlatform platform) {
  return platform == RuntimePlatform::Android || platform == RuntimePlatform::WindowsEditor;
}

void ScreenManager::HandleBackKey() {
  Device& device = GetEngine().Services().Get<Device>();
  // Android and WindowsEditor pass; on IPhonePlayer and LinuxPlayer the press is ignored.
  // DesktopDevice reports Android, so it passes too.
  if (!HasBackKey(device.Platform())) {
    return;
  }
  if (titleScreen->ActiveInHierarchy()) {
    device.Quit();
  } else if (gameScreen->ActiveInHierarchy()) {
    // Open dialogs stay as they are; the title screen replaces the whole game screen.
    AdmobManager::Instance().ShowInterstitial(Delegate<>::Bind(*this, &ScreenManager::onComplete));
  }
}

void ScreenManager::ShowTitle() {
  titleScreen->SetActive(true);
  gameScreen->SetActive(false);
  RoomManager::Instance().MoveTitle();
  GetEngine().Next().Expect("screens", {gameScreen});
}

void ScreenManager::ShowGame() {
  // Both managers are looked up before anything is switched, so a throw leaves the current screen
  // as it was.
  DataManager& data = RegisteredManager<DataManager>();
  RoomManager& rooms = RegisteredManager<RoomManager>();
  titleScreen->SetActive(false);
  gameScreen->SetActive(true);
  data.ResetInput();
  ItemManager::Instance().ResetItemButtons();
  rooms.MoveRoom(rooms.initRoom);
  rooms.EnableUIButton();
  // Home is always one tap away.
  GetEngine().Next().Expect("screens", {titleScreen});
}

void ScreenManager::onComplete() {
  ShowTitle();
}

void ScreenManager::Reflect(SceneType<ScreenManager>& t) {
  t.Field("titleScreen", &ScreenManager::titleScreen);
  t.Field("gameScreen", &ScreenManager::gameScreen);
}

QUINDLE_SCRIPT(ScreenManager, Script);

}  // namespace quindle
