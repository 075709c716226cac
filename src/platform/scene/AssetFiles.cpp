#include "platform/scene/AssetFiles.h"

#include "platform/PictureLibrary.h"
#include "platform/scene/Quoted.h"

namespace quindle {

std::optional<std::string> AssetFiles::PictureProblem(std::string_view name) {
  return FileProblem(content_.Pictures(), "picture", name, "");
}

PictureHandle AssetFiles::Picture(std::string_view name) {
  return pictures_.Intern(name);
}

std::optional<std::string> AssetFiles::SoundProblem(std::string_view name) {
  return FileProblem(content_.Sounds(), "sound", name, ".wav");
}

std::optional<std::string> AssetFiles::FileProblem(const std::filesystem::path& folder,
                                                   std::string_view kind, std::string_view name,
                                                   std::string_view suffix) {
  std::string fileName = std::string(name) + std::string(suffix);
  auto file = ContentPaths::Inside(folder, fileName);
  std::string quoted = Quoted(name);
  if (!file) {
    return "the " + std::string(kind) + " name " + quoted + " must name a file inside " +
           folder.string() + " (a relative name without '..')";
  }
  if (!Exists(*file)) {
    return "no " + std::string(kind) + " " + quoted + ": there is no file " + file->string();
  }
  return std::nullopt;
}

bool AssetFiles::Exists(const std::filesystem::path& file) {
  auto [it, added] = exists_.try_emplace(file.string(), false);
  if (added) {
    std::error_code error;
    it->second = std::filesystem::is_regular_file(file, error);
  }
  return it->second;
}

}  // namespace quindle
