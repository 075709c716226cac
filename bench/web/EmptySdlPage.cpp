// The reference for the web page's start-up: an SDL2 page with nothing of the game, built as the
// game's page is (the same toolchain, libraries, threads and page), that opens the game's window
// on the canvas and tells the page when its first frame has been drawn.
#include <SDL.h>
#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <optional>

#include "platform/sdl/GameWindow.h"

extern "C" void quindle_tell_event(const char* event);

namespace {

struct EmptyPage {
  quindle::WindowPtr window = quindle::OpenGameWindow("Empty", std::nullopt);
  quindle::RendererPtr renderer = quindle::OpenGameRenderer(window.get());
  bool told = false;
};

void Frame(void* page) {
  auto& empty = *static_cast<EmptyPage*>(page);
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
  }
  SDL_SetRenderDrawColor(empty.renderer.get(), 0, 0, 0, 255);
  SDL_RenderClear(empty.renderer.get());
  SDL_RenderPresent(empty.renderer.get());
  if (!empty.told) {
    empty.told = true;
    quindle_tell_event("title");
  }
}

}  // namespace

int main() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    return 1;
  }
  // Never deleted: it lives as long as the page.
  auto* page = new EmptyPage();
  emscripten_set_main_loop_arg(&Frame, page, 0, 0);
  return 0;
}
