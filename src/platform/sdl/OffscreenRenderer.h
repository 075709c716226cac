#pragma once

#include <filesystem>
#include <memory>

#include "platform/sdl/PixelImage.h"
#include "platform/sdl/RenderSettings.h"

namespace quindle {

class DebugLog;
class Engine;
class World;

// Draws the canvas (720 x 1280) with the window's renderer into memory, with no display and no
// video subsystem: screenshots for the headless driver and the window's F12, and tests. Keep
// one for a whole run: what one drawing needed is reused by the next (screenshots of one view
// make its pictures once), and what it did not need is let go, so many screenshots of many
// views hold no more than one.
class OffscreenRenderer {
 public:
  // Throws SdlError when drawing cannot be set up (no memory, no font).
  OffscreenRenderer(const RenderSettings& settings, DebugLog& log);
  ~OffscreenRenderer();
  OffscreenRenderer(const OffscreenRenderer&) = delete;
  OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

  void Draw(const World& world);
  // The canvas as last drawn.
  PixelImage Pixels() const;
  // Writes the canvas as last drawn as a PNG file; throws SdlError when it cannot.
  void SavePng(const std::filesystem::path& file) const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

// Draws the engine's world as it is now and writes it as a PNG file (one renderer for one
// picture; keep an OffscreenRenderer to take many). Throws SdlError when it cannot.
void SaveScreenshot(Engine& engine, const RenderSettings& settings,
                    const std::filesystem::path& file);

}  // namespace quindle
