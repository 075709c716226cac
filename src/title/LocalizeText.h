#pragma once

#include <string>

#include "platform/Script.h"

namespace quindle {

template <class T>
class SceneType;

// Shows a Japanese text instead of the authored one on the text label of its node, on devices
// whose system language is Japanese. The choice is made once, when the script first runs.
class LocalizeText : public Script {
 public:
  static void Reflect(SceneType<LocalizeText>& t);

  std::string japaneseMessage;

 protected:
  void OnFirstRun() override;
};

}  // namespace quindle
