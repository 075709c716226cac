#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "platform/save/SaveError.h"

namespace quindle {

class SaveFolder;

// A stored progress record whose bytes are not a valid record (truncated, a wrong marker, a bad
// count). Distinct from an entry that cannot be read at all, which is never treated as damage.
class DamagedRecordError : public SaveError {
 public:
  using SaveError::SaveError;
};

// Copies the entry `fileName` to "<fileName>.damaged-<UTC time>" (for example
// "Quindle.damaged-20261223T101500Z"), adding "-2", "-3", ... when that name is taken, so that
// no earlier copy is overwritten. Returns the new identifier; throws SaveError when the copy
// cannot be made, leaving every entry as it was.
std::string KeepDamagedRecord(SaveFolder& folder, std::string_view fileName,
                              std::chrono::system_clock::time_point now);

}  // namespace quindle
