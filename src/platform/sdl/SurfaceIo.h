#pragma once

#include <SDL.h>

#include <filesystem>

#include "platform/sdl/PixelImage.h"
#include "platform/sdl/SdlPointers.h"

namespace quindle {

// An RGBA surface of the size of the renderer's output, filled with what it has drawn.
// Throws SdlError when the pixels cannot be read.
SurfacePtr ReadRendererPixels(SDL_Renderer* renderer);

// Writes the surface as a PNG file; throws SdlError when it cannot, a full disk included, and
// then leaves no partly written file.
void SavePng(SDL_Surface* surface, const std::filesystem::path& file);

// The surface's pixels, converted to RGBA.
PixelImage ToPixelImage(SDL_Surface* surface);

}  // namespace quindle
