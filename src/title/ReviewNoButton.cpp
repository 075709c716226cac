/*
 * Hides the review prompt through GameManager, the same object ReviewButton asks to show it; no
 * answer is stored here.
 */
#include "title/ReviewNoButton.h"

#include "navigation/GameManager.h"
#include "platform/scene/TypeRegistrar.h"

namespace quindle {

void ReviewNoButton::Clicked() {
  GameManager::Instance().HideReviewDialog();
}

void ReviewNoButton::Reflect(SceneType<ReviewNoButton>& t) {
  t.Method("Clicked", &ReviewNoButton::Clicked);
}

QUINDLE_SCRIPT(ReviewNoButton, Script);

}  // namespace quindle
