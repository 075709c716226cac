#pragma once

#include <string>

#include "platform/save/SaveError.h"
#include "platform/sdl/Window.h"

namespace quindle {

// What the window says when the game cannot start because another game holds its save folder:
// in Japanese for "ja", in English (the log line's words) otherwise.
std::string FolderInUseText(const SaveFolderInUseError& error, const std::string& language);

// Shows `text` alone in the game's window until the player closes it; nothing of the game runs.
// Returns 1, the exit code of a game that could not start.
int ShowNoticeInWindow(const std::string& text, const WindowOptions& options);

}  // namespace quindle
