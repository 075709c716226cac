#pragma once

#include <SDL.h>

#include <functional>

#include "platform/sdl/WindowProbe.h"

namespace quindle {

// The probe of a real SDL window: input becomes SDL events pushed onto the queue, so it takes
// the same path as a person's.
class SdlWindowProbe final : public WindowProbe {
 public:
  // `draw` draws this turn's frame if it has not been drawn; `presented` counts shown frames.
  SdlWindowProbe(SDL_Window* window, SDL_Renderer* renderer, std::function<void()> draw,
                 std::function<int()> presented)
      : window_(window),
        renderer_(renderer),
        draw_(std::move(draw)),
        presented_(std::move(presented)) {}

  Vec2 Size() const override;
  void Resize(int width, int height) override;
  void Click(Vec2 windowPoint, MouseButton button) override;
  void Touch(Vec2 windowPoint) override;
  void Press(WindowKey key) override;
  void Close() override;
  void Hide() override;
  void Show() override;
  bool FullScreen() const override;
  int Presented() const override { return presented_(); }
  PixelImage Pixels() override;
  void SavePicture(const std::filesystem::path& file) override;

 private:
  void PushMouse(Vec2 windowPoint, Uint8 button, Uint32 which);
  void PushFinger(Vec2 windowPoint);

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  std::function<void()> draw_;
  std::function<int()> presented_;
};

}  // namespace quindle
