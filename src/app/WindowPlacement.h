#pragma once

#include <optional>

#include "platform/sdl/WindowGeometry.h"

namespace quindle {

class DebugLog;
class SaveFolder;

// The window's place between runs, kept as a setting beside the title screen's two: the string
// setting "Quindle.Window.Geometry" in the save folder, holding EncodeWindowGeometry's line.
inline constexpr const char* kWindowGeometryKey = "Quindle.Window.Geometry";

// The place last kept; nullopt when none was, or when the setting cannot be read or is damaged
// (logged; the window then opens at its first place and the next close writes a good one).
std::optional<WindowGeometry> LoadWindowGeometry(const SaveFolder& folder, DebugLog& log);
// Keeps the place; a failure to write is logged, as losing it costs nothing more.
void KeepWindowGeometry(SaveFolder& folder, const WindowGeometry& geometry, DebugLog& log);

}  // namespace quindle
