#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/Script.h"

namespace quindle {

template <class T>
class SceneType;

// One dial of a dial puzzle: each tap steps it to the next value of its own list, back to the
// first after the last, and shows that value. Its position is working memory, never saved.
class LogicBaseButton : public Script {
 public:
  static void Reflect(SceneType<LogicBaseButton>& t);

  std::string clickSound = "input";

  int CurrentIndex() const { return currentIndex; }

 protected:
  void OnFirstRun() override;

 public:
  // Bound to the dial's button. Steps the dial whatever the puzzle's state.
  virtual void OnClicked();
  // The number of values.
  virtual int GetMaxIndex() = 0;
  // Makes the dial look like its current value.
  virtual void Show() = 0;

  // Back to the first value, shown.
  void ResetInput();

 protected:
  // The value at the dial's position; a position outside the list is an error.
  template <class T>
  const T& CurrentValue(const std::vector<T>& values) const {
    return values.at(static_cast<std::size_t>(currentIndex));
  }
  template <class T>
  static int CountOf(const std::vector<T>& values) {
    return static_cast<int>(values.size());
  }

  int currentIndex = 0;
};

}  // namespace quindle
