#include "platform/web/BrowserLoop.h"

#include <emscripten.h>

#include "platform/sdl/WindowLoop.h"

namespace quindle {

// page-library.js
extern "C" void quindle_tell_frame(double milliseconds);

BrowserLoop::BrowserLoop(Engine& engine, const WindowOptions& options)
    : loop_(std::make_unique<WindowLoop>(engine, options)) {}

BrowserLoop::~BrowserLoop() = default;

void BrowserLoop::Start() {
  // 0 frames a second: the browser's animation frames set the pace. The call returns; the page's
  // runtime stays alive for the loop.
  emscripten_set_main_loop_arg(&BrowserLoop::RunFrame, this, 0, 0);
}

void BrowserLoop::RunFrame(void* self) {
  auto& loop = *static_cast<BrowserLoop*>(self);
  const double start = emscripten_get_now();
  if (!loop.loop_->RunOneFrame()) {
    // A page cannot close itself: the last frame stays on the canvas.
    emscripten_cancel_main_loop();
  }
  quindle_tell_frame(emscripten_get_now() - start);
}

}  // namespace quindle
