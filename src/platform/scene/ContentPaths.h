#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace quindle {

// The game's content folder: scenes (YAML), pictures and sounds, each in its own folder.
class ContentPaths {
 public:
  explicit ContentPaths(std::filesystem::path root) : root_(std::move(root)) {}

  const std::filesystem::path& Root() const { return root_; }
  std::filesystem::path Scenes() const { return root_ / "scenes"; }
  std::filesystem::path Pictures() const { return root_ / "pictures"; }
  std::filesystem::path Sounds() const { return root_ / "sounds"; }

  // The file a content name ("Room01_01.svg", "items/key.svg") stands for inside `folder`, or
  // nothing when the name is empty, absolute, holds a NUL byte or climbs out with "..".
  static std::optional<std::filesystem::path> Inside(const std::filesystem::path& folder,
                                                     std::string_view name);

 private:
  std::filesystem::path root_;
};

}  // namespace quindle
