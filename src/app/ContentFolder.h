#pragma once

#include <filesystem>
#include <stdexcept>

namespace quindle {

// Thrown when the game's content is nowhere beside its executable; the message names the
// folders looked in.
class NoContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The folder the running executable lies in, links resolved, or empty when the system does
// not say.
std::filesystem::path ExecutableFolder();

// The content folder for an executable in `executableFolder`: share/quindle/content beside its
// bin/ when the game is installed, else the source tree's content/ when it runs from its build
// folder. An installed copy therefore runs from any working folder and any prefix.
std::filesystem::path ContentBeside(const std::filesystem::path& executableFolder);

}  // namespace quindle
