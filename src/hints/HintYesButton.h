#pragma once

#include "hints/HintDialog.h"
#include "platform/Ref.h"
#include "platform/Script.h"

namespace quindle {

template <class T>
class SceneType;

// Yes in the hint dialog's confirmation: plays a rewarded video, and fills the dialog when the
// video has ended.
class HintYesButton : public Script {
 public:
  static void Reflect(SceneType<HintYesButton>& t);

  // The dialog to fill.
  Ref<HintDialog> hintDialog;

  // Bound to the button. The confirmation stays as it is while the video plays.
  void OnClicked();
  // The video's outcome: the hint for the progress at this moment when the reward was earned,
  // the error text when no video could be shown.
  void onComplete(bool rewarded);
};

}  // namespace quindle
