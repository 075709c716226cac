#pragma once

#include <stdexcept>

namespace quindle {

// Every failure of the save facility: a missing or damaged entry, a failed write, a folder that
// cannot be made. The message names the identifier and the file, and says what went wrong.
class SaveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A single value whose stored text is not a value of the type asked for: garbage, or a value
// of another type. Distinct from an entry that cannot be read at all.
class DamagedValueError : public SaveError {
 public:
  using SaveError::SaveError;
};

}  // namespace quindle
