#pragma once

#include <stdexcept>
#include <string>

namespace quindle {

// A call into SDL or one of its libraries failed; the message names what was being done and
// carries SDL's own reason.
class SdlError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws an SdlError for `what` ("cannot create the window"), with SDL_GetError() appended.
[[noreturn]] void ThrowSdlError(const std::string& what);

}  // namespace quindle
