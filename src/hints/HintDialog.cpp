/*
 * Switches the dialog between its confirmation and its hint panel, and fills the latter in the
 * device's language. ShowHint leaves the choice of texts to the subclass's showHintMessage, which
 * hands them to showText, and then swaps the panels; ShowError writes its own text and swaps them
 * itself.
 */
#include "hints/HintDialog.h"

#include <string>

#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Transform.h"
#include "platform/scene/TypeRegistrar.h"

namespace quindle {

namespace {

constexpr std::string_view kJapaneseError = "広告の取得に失敗しました。";
constexpr std::string_view kEnglishError = "Failed to show help.";
// Where the close button stands beside the answer button; alone, it is centred at 0.
constexpr float kCloseBesideAnswerX = 180;

}  // namespace

void HintDialog::OnShown() {
  confirmHintUI->SetActive(true);
  hintUI->SetActive(false);
  answerText->GetNode().SetActive(false);
}

void HintDialog::ShowHint() {
  showHintMessage();
  showHintUI();
}

void HintDialog::ShowError() {
  hintText->SetText(std::string(DeviceIsJapanese() ? kJapaneseError : kEnglishError));
  showHintUI();
  // An earlier hint may have left the answer button shown, so the layout is set here too.
  LayOutButtons(false);
}

void HintDialog::showHintUI() {
  confirmHintUI->SetActive(false);
  hintUI->SetActive(true);
}

void HintDialog::showText(std::string_view jHint, std::string_view eHint, std::string_view jAnswer,
                          std::string_view eAnswer) {
  const bool japanese = DeviceIsJapanese();
  hintText->SetText(std::string(japanese ? jHint : eHint));
  // Filled in while the label's node is still hidden; the answer button then only has to activate
  // the node.
  answerText->SetText(std::string(japanese ? jAnswer : eAnswer));
  LayOutButtons(!jAnswer.empty());
}

bool HintDialog::DeviceIsJapanese() const {
  return GetEngine().Services().Get<Device>().IsJapanese();
}

void HintDialog::LayOutButtons(bool hasAnswer) {
  answerButton->SetActive(hasAnswer);
  Transform& close = closeButton->GetTransform();
  const float x = hasAnswer ? kCloseBesideAnswerX : 0;
  // Only x depends on the answer: 180 with one, 0 without. The current y is carried over and z is
  // set to 0.
  close.SetLocalPosition({x, close.LocalPosition().y, 0});
}

void HintDialog::Reflect(SceneType<HintDialog>& t) {
  t.Field("confirmHintUI", &HintDialog::confirmHintUI).Required();
  t.Field("hintUI", &HintDialog::hintUI).Required();
  t.Field("hintText", &HintDialog::hintText).Required();
  t.Field("answerText", &HintDialog::answerText).Required();
  t.Field("answerButton", &HintDialog::answerButton).Required();
  t.Field("closeButton", &HintDialog::closeButton).Required();
  t.Method("ShowHint", &HintDialog::ShowHint);
}

QUINDLE_ABSTRACT_SCRIPT(HintDialog, Script);

}  // namespace quindle
