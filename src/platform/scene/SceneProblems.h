#pragma once

#include <stdexcept>
#include <vector>

#include "platform/scene/Problem.h"

namespace quindle {

// Thrown when a scene cannot be started because its file has problems; carries all of them.
class SceneProblems : public std::runtime_error {
 public:
  explicit SceneProblems(std::vector<Problem> problems);

  const std::vector<Problem>& Problems() const { return problems_; }

 private:
  std::vector<Problem> problems_;
};

}  // namespace quindle
