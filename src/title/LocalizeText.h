#pragma once

#include <string>

#include "platform/Script.h"

namespace quindle {

template <class T>
class SceneType;

// Shows a Japanese text instead of the authored one on the text label of its node, on devices
// whose system language is Japanese. The choice is made once, when the script first runs: as soon
// as its node is first active, so a label that appears with a dialog is never drawn in English
// for a frame before it turns Japanese.
class LocalizeText : public Script {
 public:
  static void Reflect(SceneType<LocalizeText>& t);

  std::string japaneseMessage;

 protected:
  void OnCreated() override;
};

}  // namespace quindle
