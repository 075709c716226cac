#pragma once

#include <string>

#include "platform/scene/SourceMark.h"

namespace quindle {

// One thing wrong with a scene file, where it is and what to do about it.
struct Problem {
  std::string file;
  SourceMark at;  // the line and column in `file`; its file number is not used
  std::string message;

  // "file:line:column: message", or "file: message" when the place is unknown.
  std::string ToString() const;
};

}  // namespace quindle
