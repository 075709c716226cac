#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>

namespace quindle {

// Every failure of the save facility: a missing or damaged entry, a failed write, a folder that
// cannot be made. The message names the identifier and the file, and says what went wrong.
class SaveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A single value whose stored text is not a value of the type asked for: garbage, or a value
// of another type. Distinct from an entry that cannot be read at all.
class DamagedValueError : public SaveError {
 public:
  using SaveError::SaveError;
};

// Another game holds the save folder: using it too would let the last writer wipe the other's
// progress.
class SaveFolderInUseError : public SaveError {
 public:
  SaveFolderInUseError(const std::string& message, std::filesystem::path folder)
      : SaveError(message), folder_(std::move(folder)) {}
  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
};

}  // namespace quindle
