/*
 * Answers whether the pictures and sounds a scene names can be read, with a message for the author
 * when one cannot. Both checks share one caching step, and only a name that has no answer yet
 * reaches the file system. Picture handles come straight from the library, without a check of the
 * file.
 */
#include "platform/scene/AssetFiles.h"

#include "platform/PictureLibrary.h"
#include "platform/scene/Quoted.h"

namespace quindle {

namespace {

// Any kind but "sound" gets the picture limit.
std::size_t LimitOf(std::string_view kind) {
  return kind == "sound" ? kMaxSoundFileBytes : kMaxPictureFileBytes;
}

}  // namespace

std::optional<std::string> AssetFiles::PictureProblem(std::string_view name) {
  return Cached(pictureAnswers_, picturesFolder_, "picture", name, "");
}

PictureHandle AssetFiles::Picture(std::string_view name) {
  return pictures_.Intern(name);
}

std::optional<std::string> AssetFiles::SoundProblem(std::string_view name) {
  // The suffix is added to whatever name is given: "door" looks for door.wav, "door.wav" for
  // door.wav.wav.
  return Cached(soundAnswers_, soundsFolder_, "sound", name, ".wav");
}

std::optional<std::string> AssetFiles::Cached(Answers& answers, const std::filesystem::path& folder,
                                              std::string_view kind, std::string_view name,
                                              std::string_view suffix) {
  auto it = answers.find(std::string(name));
  if (it == answers.end()) {
    // A good file's empty answer is stored too, so it is not opened again; a file changed
    // afterwards keeps its first answer.
    it = answers.emplace(std::string(name), FileProblem(folder, kind, name, suffix)).first;
  }
  return it->second;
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
  // The rule holds only a pointer to these characters, so this string must outlive the check.
  const std::string kindName(kind);
  const auto why =
      ContentFileProblem(*file, {folder, LimitOf(kind), kindName.c_str(), &resolvedFolders_});
  if (!why) {
    return std::nullopt;
  }
  // Only a file that may not be read is looked for: most are fine, and each look costs a call.
  std::error_code error;
  if (!std::filesystem::exists(*file, error)) {
    return "no " + kindName + " " + quoted + ": there is no file " + file->string();
  }
  return "the " + kindName + " " + quoted + " cannot be read from " + file->string() + ": " + *why;
}

}  // namespace quindle
