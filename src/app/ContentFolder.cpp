/*
 * Finds the game's content from the place of the running executable, so the working folder plays
 * no part. ExecutableFolder supplies the starting point, and ContentBeside tries the installed
 * layout before the build one, throwing NoContentError when neither is a folder.
 */
#include "app/ContentFolder.h"

#include "platform/BuildInfo.h"

namespace quindle {

std::filesystem::path ExecutableFolder() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : self.parent_path();
}

std::filesystem::path ContentBeside(const std::filesystem::path& executableFolder) {
  if (executableFolder.empty()) {
    throw NoContentError(
        "cannot tell where the executable lies to find the content beside it; --content DIR "
        "names it");
  }
  std::string lookedIn;
  for (const char* relative : {build_info::kInstalledContentDir, build_info::kBuildContentDir}) {
    std::filesystem::path folder = (executableFolder / relative).lexically_normal();
    std::error_code error;
    // With an error_code, a candidate that cannot be examined counts as no folder and the loop
    // moves on to the next.
    if (std::filesystem::is_directory(folder, error)) {
      return folder;
    }
    lookedIn += (lookedIn.empty() ? "" : ", ") + folder.string();
  }
  throw NoContentError("no content beside the executable (looked in " + lookedIn +
                       "); --content DIR names it");
}

}  // namespace quindle
