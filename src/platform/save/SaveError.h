#pragma once

#include <stdexcept>

namespace quindle {

// Every failure of the save facility: a missing or damaged entry, a failed write, a folder that
// cannot be made. The message names the identifier and the file, and says what went wrong.
class SaveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace quindle
