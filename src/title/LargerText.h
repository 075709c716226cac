#pragma once

#include <optional>

#include "platform/Script.h"

namespace quindle {

class World;

template <class T>
class SceneType;

// On a text label of a dialog or a hint: with the larger-text option on, the label is set at
// `largeFontSize` instead of its authored size. The scene gives each label a size and a rectangle
// at which its longest text still stays inside its panel.
class LargerText : public Script {
 public:
  static void Reflect(SceneType<LargerText>& t);

  float largeFontSize = 0;

  // Sets every such label of the world, shown or not, at its large or its authored size.
  static void ApplyEverywhere(World& world, bool large);

 protected:
  void OnCreated() override;

 private:
  void Apply(bool large);

  std::optional<float> authored_;
};

}  // namespace quindle
