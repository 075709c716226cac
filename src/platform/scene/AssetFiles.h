#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/Picture.h"
#include "platform/scene/ContentFile.h"
#include "platform/scene/ContentPaths.h"

namespace quindle {

class PictureLibrary;

// The pictures and sounds a scene names: whether their files are there and, for pictures, the
// one interned picture of each name.
class AssetFiles {
 public:
  AssetFiles(ContentPaths content, PictureLibrary& pictures)
      : content_(std::move(content)), pictures_(pictures) {}

  // Nothing when the picture file exists, else what an author should fix.
  std::optional<std::string> PictureProblem(std::string_view name);
  PictureHandle Picture(std::string_view name);
  // Nothing when content/sounds/<name>.wav exists, else what an author should fix.
  std::optional<std::string> SoundProblem(std::string_view name);

 private:
  using Answers = std::unordered_map<std::string, std::optional<std::string>>;
  // Each name is looked at once per load: a stage names few files many times.
  std::optional<std::string> Cached(Answers& answers, const std::filesystem::path& folder,
                                    std::string_view kind, std::string_view name,
                                    std::string_view suffix);
  std::optional<std::string> FileProblem(const std::filesystem::path& folder, std::string_view kind,
                                         std::string_view name, std::string_view suffix);

  ContentPaths content_;
  PictureLibrary& pictures_;
  std::filesystem::path picturesFolder_ = content_.Pictures();
  std::filesystem::path soundsFolder_ = content_.Sounds();
  Answers pictureAnswers_;
  Answers soundAnswers_;
  // Resolved once per load: a stage keeps its many files in few folders.
  ResolvedFolders resolvedFolders_;
};

}  // namespace quindle
