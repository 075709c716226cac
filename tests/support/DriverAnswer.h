#pragma once

#include <string>

namespace quindle::testing {

// Whether the headless driver's answer line reports a command that succeeded.
inline bool AnswerIsOk(const std::string& answer) {
  return answer.rfind("{\"ok\":true", 0) == 0;
}

}  // namespace quindle::testing
