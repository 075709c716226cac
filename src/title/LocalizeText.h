#pragma once

#include <optional>
#include <string>

#include "platform/Script.h"

namespace quindle {

template <class T>
class SceneType;

// Shows a Japanese text instead of the authored one on the text label of its node, when the
// device's language is Japanese. The choice is made when the script is first created: as soon as
// its node is first active, so a label that appears with a dialog is never drawn in English for
// a frame before it turns Japanese; and again whenever the player chooses another language.
class LocalizeText : public Script {
 public:
  static void Reflect(SceneType<LocalizeText>& t);

  std::string japaneseMessage;

  // Sets the label's text for the device's language now: `japaneseMessage`, or the authored
  // text the label had before it was first localised.
  void Localize();

 protected:
  void OnCreated() override;

 private:
  std::optional<std::string> authored_;
};

}  // namespace quindle
