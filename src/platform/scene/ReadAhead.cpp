#include "platform/scene/ReadAhead.h"

#include <algorithm>

#include "platform/scene/SceneText.h"
#include "platform/scene/YamlReader.h"

namespace quindle {

ParsedSceneFile ParseSceneFile(const std::string& file,
                               const std::optional<std::filesystem::path>& inside) {
  ParsedSceneFile parsed;
  std::string error;
  std::optional<std::string> text = ReadSceneText(file, error, inside);
  if (!text) {
    parsed.readError = error;
    return parsed;
  }
  parsed.document = ReadYaml(*text, file, parsed.problems);
  return parsed;
}

void ReadAhead::Request(const std::string& file) {
  if (requested_.insert(file).second) {
    queued_.push_back(file);
    StartQueued();
  }
}

ParsedSceneFile ReadAhead::Take(const std::string& file) {
  ParsedSceneFile parsed;
  if (auto running = running_.find(file); running != running_.end()) {
    parsed = running->second.Get();
    running_.erase(running);
  } else {
    std::erase(queued_, file);
    parsed = ParseSceneFile(file, inside_);
  }
  StartQueued();
  return parsed;
}

void ReadAhead::StartQueued() {
  while (!queued_.empty() && running_.size() < workers_) {
    std::string file = std::move(queued_.front());
    queued_.pop_front();
    running_.emplace(file, JoinedTask<ParsedSceneFile>(ParseSceneFile, file, inside_));
  }
}

}  // namespace quindle
