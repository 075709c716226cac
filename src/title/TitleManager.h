#pragma once

#include "platform/Node.h"
#include "platform/Ref.h"
#include "platform/Script.h"

namespace quindle {

template <class T>
class SceneType;

// The title screen's dialogs: the reset confirmation and the options. Both are closed each time
// the title screen is shown.
class TitleManager : public Script {
 public:
  static void Reflect(SceneType<TitleManager>& t);

  Ref<Node> resetDialog;
  Ref<Node> optionDialog;

  void ShowDialog();
  void HideDialog();
  void ShowOptionDialog();
  void HideOptionDialog();

 protected:
  // Hands the stored language choice to the device before any label below is localised, and
  // the hot-spot aid its stored setting.
  void OnCreated() override;
  void OnShown() override;
  // Uncovers the screen when a fader exists; never makes one.
  void OnFirstRun() override;
};

}  // namespace quindle
