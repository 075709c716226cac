/*
 * Formats a problem as text; a line number of zero or less counts as an unknown place and drops
 * the column too.
 */
#include "platform/scene/Problem.h"

namespace quindle {

std::string Problem::ToString() const {
  if (at.line <= 0) {
    return file + ": " + message;
  }
  return file + ":" + std::to_string(at.line) + ":" + std::to_string(at.column) + ": " + message;
}

}  // namespace quindle
