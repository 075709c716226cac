/*
 * Turns the ContentFileError that ReadContentFile throws into an empty optional with its message
 * in `error`, which stays untouched on success; other exceptions pass through to the caller.
 */
#include "platform/scene/SceneText.h"

#include "platform/scene/ContentFile.h"

namespace quindle {

std::optional<std::string> ReadSceneText(const std::filesystem::path& file, std::string& error,
                                         const std::optional<std::filesystem::path>& inside,
                                         ResolvedFolders* folders) {
  try {
    return ReadContentFile(file, {inside, kMaxSceneFileBytes, "scene file", folders});
  } catch (const ContentFileError& e) {
    error = e.what();
    return std::nullopt;
  }
}

}  // namespace quindle
