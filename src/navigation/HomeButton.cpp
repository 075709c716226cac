/*
 * Leaves for the title in two steps: the click requests an interstitial and passes it onComplete,
 * and the title is shown only when that callback runs.
 */
#include "navigation/HomeButton.h"

#include "hints/AdmobManager.h"
#include "navigation/ScreenManager.h"
#include "platform/Delegate.h"
#include "platform/scene/TypeRegistrar.h"

namespace quindle {

void HomeButton::OnClicked() {
  AdmobManager::Instance().ShowInterstitial(Delegate<>::Bind(*this, &HomeButton::onComplete));
}

void HomeButton::onComplete() {
  ScreenManager::Instance().ShowTitle();
}

void HomeButton::Reflect(SceneType<HomeButton>& t) {
  t.Method("OnClicked", &HomeButton::OnClicked);
}

QUINDLE_SCRIPT(HomeButton, Script);

}  // namespace quindle
