/*
 * Builds the store address for the running platform and hands it to the device to open.
 * ReviewYesButton reaches it through Instance().
 */
#include "title/ReviewManager.h"

#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/scene/TypeRegistrar.h"

namespace quindle {

void ReviewManager::OnCreated() {
  // Set before the base class runs its own creation step, so the flag is already in place there.
  dontDestroyObject = false;
  SceneSingleton::OnCreated();
}

void ReviewManager::Request() {
  Device& device = GetEngine().Services().Get<Device>();
  if (device.Platform() != RuntimePlatform::IPhonePlayer) {
    // The Android store's link to an app's page, by package name.
    device.OpenUrl("market://details?id=" + device.ApplicationId());
  } else if (!appleId.empty()) {
    // The query asks the store for its write-a-review form, not just the app's page.
    device.OpenUrl("https://apps.apple.com/app/id" + appleId + "?action=write-review");
  }
}

void ReviewManager::Reflect(SceneType<ReviewManager>& t) {
  t.Field("appleId", &ReviewManager::appleId);
}

QUINDLE_SCRIPT(ReviewManager, Script);

}  // namespace quindle
