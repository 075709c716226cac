#include "platform/sdl/QuietAlsa.h"

#include <dlfcn.h>

namespace quindle {

namespace {

void DropMessage(const char*, int, const char*, int, const char*, ...) {}

void* OpenAlsa() {
#ifdef __EMSCRIPTEN__
  return nullptr;  // a page loads no shared libraries, and its sound is the browser's
#else
  return dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
#endif
}

}  // namespace

// SDL loads ALSA's library itself when it starts its sound; loading it here first gives the
// same, single copy, whose error handler then stays set while SDL opens the device.
QuietAlsa::QuietAlsa() : library_(OpenAlsa()) {
  if (library_ == nullptr) {
    return;
  }
  setHandler_ = reinterpret_cast<SetHandler>(dlsym(library_, "snd_lib_error_set_handler"));
  if (setHandler_ != nullptr) {
    setHandler_(&DropMessage);
  }
}

QuietAlsa::~QuietAlsa() {
  if (setHandler_ != nullptr) {
    setHandler_(nullptr);  // ALSA's own handler again, for what goes wrong while playing
  }
  if (library_ != nullptr) {
    dlclose(library_);
  }
}

}  // namespace quindle
