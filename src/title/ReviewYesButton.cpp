/*
 * Forwards the tap to the shared ReviewManager, which chooses the store by platform; nothing here
 * hides the prompt.
 */
#include "title/ReviewYesButton.h"

#include "platform/scene/TypeRegistrar.h"
#include "title/ReviewManager.h"

namespace quindle {

void ReviewYesButton::Clicked() {
  ReviewManager::Instance().Request();
}

void ReviewYesButton::Reflect(SceneType<ReviewYesButton>& t) {
  t.Method("Clicked", &ReviewYesButton::Clicked);
}

QUINDLE_SCRIPT(ReviewYesButton, Script);

}  // namespace quindle
