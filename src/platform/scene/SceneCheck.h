#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace quindle {

// `quindle --check [SCENE...]`: checks the given scene files, or every shipped scene when none is
// given: each <content>/scenes/*.yaml that no other one includes. Every file a scene includes is
// checked with it, in place. Prints each problem as "file:line:column: message" and then a
// summary. Mistakes in the game's type registrations are
// printed first. Returns 0 when there is neither, else 1.
int RunSceneCheck(const std::vector<std::string>& scenes, const std::filesystem::path& contentDir,
                  std::ostream& out);

}  // namespace quindle
