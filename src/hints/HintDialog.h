#pragma once

#include <string_view>

#include "platform/Node.h"
#include "platform/Ref.h"
#include "platform/Script.h"
#include "platform/TextLabel.h"

namespace quindle {

template <class T>
class SceneType;

// The hint dialog: first a confirmation; once a rewarded video has been watched, a panel with
// the hint for the progress at that moment and, when the hint has one, an answer button that
// reveals the answer. When no video can be shown, the panel shows the hint service's error
// text. Which hint fits the progress is the stage's business.
class HintDialog : public Script {
 public:
  static void Reflect(SceneType<HintDialog>& t);

  // The question with its yes and no buttons.
  Ref<Node> confirmHintUI;
  // The panel with the hint or the error text.
  Ref<Node> hintUI;
  Ref<TextLabel> hintText;
  // Its node stays hidden until the answer button is tapped.
  Ref<TextLabel> answerText;
  // Shown only when the hint has an answer.
  Ref<Node> answerButton;
  // Stands beside the answer button, or centred when there is none.
  Ref<Node> closeButton;

  // Chooses the hint and shows the hint panel. For the scene to bind.
  void ShowHint();
  // Shows the error text in the hint panel, without an answer button and with the close button
  // centred.
  void ShowError();
  // Replaces the confirmation with the hint panel.
  void showHintUI();
  // Fills the hint panel in the device's language. Whether there is an answer is decided by
  // the Japanese answer alone; the stage gives both answers or neither.
  void showText(std::string_view jHint, std::string_view eHint, std::string_view jAnswer,
                std::string_view eAnswer);
  // Chooses the hint for the current progress and passes it to showText.
  virtual void showHintMessage() = 0;

 protected:
  // Every showing starts at the confirmation with the answer hidden. The answer button and the
  // close button keep their last layout behind the hidden hint panel.
  void OnShown() override;

 private:
  bool DeviceIsJapanese() const;
  // Shows the answer button or not, and places the close button beside it or centred.
  void LayOutButtons(bool hasAnswer);
};

}  // namespace quindle
