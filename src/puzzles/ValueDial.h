#pragma once

#include <vector>

#include "platform/Ref.h"
#include "platform/scene/SceneType.h"
#include "puzzles/LogicBaseButton.h"

namespace quindle {

// Which of a dial's fields hold what it shows on and its values, by the names scenes write.
template <class Dial, class Target, class Value>
struct DialFields {
  const char* targetName;
  Ref<Target> Dial::*target;
  const char* valuesName;
  std::vector<Value> Dial::*values;
};

// What every dial with a list of values does: a tap steps to the next value (LogicBaseButton),
// and the value at the dial's position is shown on the dial's target. A kind of dial is its two
// fields, named in `static constexpr DialFields<...> kFields`, and how it shows one value,
// `static void ShowOn(Target&, const Value&)`.
template <class Dial>
class ValueDial : public LogicBaseButton {
 public:
  static void Reflect(SceneType<Dial>& t) {
    t.Field(Dial::kFields.targetName, Dial::kFields.target);
    t.Field(Dial::kFields.valuesName, Dial::kFields.values);
  }

  int GetMaxIndex() final { return CountOf(Values()); }
  void Show() override { Dial::ShowOn(*(Self().*Dial::kFields.target), CurrentValue(Values())); }

 protected:
  const auto& Values() { return Self().*Dial::kFields.values; }

 private:
  Dial& Self() { return static_cast<Dial&>(*this); }
};

}  // namespace quindle
