/*
 * Starts the fade-out and then the scene load within one tap, taking the scene's index from a
 * registered field that defaults to 0.
 */
#include "title/StageSelectButton.h"

#include "navigation/ScreenFader.h"
#include "platform/Engine.h"
#include "platform/scene/TypeRegistrar.h"

namespace quindle {

void StageSelectButton::OnClicked() {
  ScreenFader::Instance().FadeOut({});
  GetEngine().LoadSceneAsync(sceneIndex);
}

void StageSelectButton::Reflect(SceneType<StageSelectButton>& t) {
  t.Field("sceneIndex", &StageSelectButton::sceneIndex);
  t.Method("OnClicked", &StageSelectButton::OnClicked);
}

QUINDLE_SCRIPT(StageSelectButton, Script);

}  // namespace quindle
