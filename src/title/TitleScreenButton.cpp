/*
 * Registers the shared titleManager field and OnClicked in one place for the derived buttons,
 * which supply only the action.
 */
#include "title/TitleScreenButton.h"

#include "platform/scene/TypeRegistrar.h"

namespace quindle {

void TitleScreenButton::Reflect(SceneType<TitleScreenButton>& t) {
  t.Field("titleManager", &TitleScreenButton::titleManager);
  t.Method("OnClicked", &TitleScreenButton::OnClicked);
}

QUINDLE_ABSTRACT_SCRIPT(TitleScreenButton, Script);

}  // namespace quindle
