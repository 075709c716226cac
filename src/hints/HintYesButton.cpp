#include "hints/HintYesButton.h"

#include "hints/AdmobManager.h"
#include "platform/scene/TypeRegistrar.h"

namespace quindle {

void HintYesButton::OnClicked() {
  // The ad service outlives scenes, so the outcome may arrive after this button is gone; it
  // then has no dialog left to fill.
  Ref<HintYesButton> self(this);
  AdmobManager::Instance().ShowRewardBasedVideo([self](bool rewarded) {
    if (HintYesButton* button = self.TryGet()) {
      button->onComplete(rewarded);
    }
  });
}

void HintYesButton::onComplete(bool rewarded) {
  if (rewarded) {
    hintDialog->ShowHint();
  } else {
    hintDialog->ShowError();
  }
}

void HintYesButton::Reflect(SceneType<HintYesButton>& t) {
  t.Field("hintDialog", &HintYesButton::hintDialog).Required();
  t.Method("OnClicked", &HintYesButton::OnClicked);
}

QUINDLE_SCRIPT(HintYesButton, Script);

}  // namespace quindle
