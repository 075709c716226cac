#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace quindle {

// `quindle --check [SCENE...]`: checks the given scene files, or every shipped scene
// (<content>/scenes/*.yaml) when none is given, and prints each problem as
// "file:line:column: message" and then a summary. Mistakes in the game's type registrations are
// printed first. Returns 0 when there is neither, else 1.
int RunSceneCheck(const std::vector<std::string>& scenes, const std::filesystem::path& contentDir,
                  std::ostream& out);

}  // namespace quindle
