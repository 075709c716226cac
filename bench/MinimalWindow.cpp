// The least an SDL2 window costs, the floor the game's window is measured against
// (tools/bench_table.py): a window of the game's first size, its renderer made as the game makes
// it (accelerated and waiting for the display where there is one, else SDL's software one),
// cleared and shown every frame, at most 60 frames a second where showing does not wait for the
// display. "first frame shown" goes to standard error after the first.
//
//   quindle_minimal_window [--first-frame]
//
// With --first-frame it ends after the first frame; otherwise it runs until its window is
// closed or it is stopped by a signal.

#include <SDL.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  const bool firstFrameOnly = argc > 1 && std::strcmp(argv[1], "--first-frame") == 0;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "quindle_minimal_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        450, 800, SDL_WINDOW_RESIZABLE);
  SDL_Renderer* renderer =
      window == nullptr
          ? nullptr
          : SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (window != nullptr && renderer == nullptr) {
    renderer = SDL_CreateRenderer(window, -1, 0);
  }
  if (renderer == nullptr) {
    std::fprintf(stderr, "quindle_minimal_window: %s\n", SDL_GetError());
    SDL_Quit();
    return 1;
  }
  bool running = true;
  Uint64 due = SDL_GetTicks64();
  for (long frame = 0; running; ++frame) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
      running = running && event.type != SDL_QUIT;
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    if (frame == 0) {
      std::fputs("first frame shown\n", stderr);
      std::fflush(stderr);
      running = !firstFrameOnly;
    }
    due += 1000 / 60;
    const Uint64 now = SDL_GetTicks64();
    if (due > now) {
      SDL_Delay(static_cast<Uint32>(due - now));
    } else {
      due = now;
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
