/*
 * Makes uniquely named folders under the system's temp directory, deletes them on destruction, and
 * lists a folder's direct entries.
 */
#include "support/TempFolder.h"

#include <unistd.h>

#include <atomic>
#include <random>

namespace quindle::testing {

TempFolder::TempFolder() {
  static std::atomic<unsigned> counter{0};
  // The process id separates parallel runs, the counter separates folders within one run;
  // create_directories would silently accept an existing folder.
  path_ = std::filesystem::temp_directory_path() /
          ("quindle-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
           std::to_string(std::random_device{}()));
  std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
  // Destructors are noexcept, so a throwing remove_all would terminate the test program.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::set<std::string> TempFolder::NamesIn(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

}  // namespace quindle::testing
