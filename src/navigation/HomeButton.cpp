#include "navigation/HomeButton.h"

#include "hints/AdmobManager.h"
#include "navigation/ScreenManager.h"
#include "platform/Delegate.h"

namespace quindle {

void HomeButton::OnClicked() {
  AdmobManager::Instance().ShowInterstitial(Delegate<>::Bind(*this, &HomeButton::onComplete));
}

void HomeButton::onComplete() {
  ScreenManager::Instance().ShowTitle();
}

}  // namespace quindle
