#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace quindle::testing {

// A fresh folder for one test, removed with everything in it afterwards.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // The names in the folder, hidden ones included.
  std::set<std::string> Names() const { return NamesIn(path_); }
  // The same for any folder.
  static std::set<std::string> NamesIn(const std::filesystem::path& folder);

 private:
  std::filesystem::path path_;
};

}  // namespace quindle::testing
