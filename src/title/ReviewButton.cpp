/*
 * Passes the tap on to the shared GameManager, the same object through which ReviewNoButton hides
 * the prompt again.
 */
#include "title/ReviewButton.h"

#include "navigation/GameManager.h"
#include "platform/scene/TypeRegistrar.h"

namespace quindle {

void ReviewButton::Clicked() {
  GameManager::Instance().ShowReviewDialog();
}

void ReviewButton::Reflect(SceneType<ReviewButton>& t) {
  t.Method("Clicked", &ReviewButton::Clicked);
}

QUINDLE_SCRIPT(ReviewButton, Script);

}  // namespace quindle
