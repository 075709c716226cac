/*
 * Activates the node of the answer label, which HintDialog::OnShown deactivates again at the next
 * showing if both refer to the same label.
 */
#include "hints/HintAnswerButton.h"

#include "platform/Node.h"
#include "platform/scene/TypeRegistrar.h"

namespace quindle {

void HintAnswerButton::OnClicked() {
  answerText->GetNode().SetActive(true);
}

void HintAnswerButton::Reflect(SceneType<HintAnswerButton>& t) {
  t.Field("answerText", &HintAnswerButton::answerText).Required();
  t.Method("OnClicked", &HintAnswerButton::OnClicked);
}

QUINDLE_SCRIPT(HintAnswerButton, Script);

}  // namespace quindle
