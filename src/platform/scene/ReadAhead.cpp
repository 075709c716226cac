/*
 * Parses scene files ahead of need on threads of their own, at most workers_ at a time. A first
 * Request queues a file and Take hands over its result; both then fill free slots from the queue's
 * front. Only the parsing leaves the calling thread.
 */
#include "platform/scene/ReadAhead.h"

#include <algorithm>

#include "platform/scene/SceneText.h"
#include "platform/scene/YamlReader.h"

namespace quindle {

namespace {

// The file's text parsed, or its read error.
ParsedSceneFile Parse(const std::optional<std::string>& text, const std::string& error,
                      const std::string& file) {
  ParsedSceneFile parsed;
  if (!text) {
    parsed.readError = error;
    return parsed;
  }
  parsed.document = ReadYaml(*text, file, parsed.problems);
  return parsed;
}

}  // namespace

ParsedSceneFile ParseSceneFile(const std::string& file,
                               const std::optional<std::filesystem::path>& inside,
                               ResolvedFolders* folders) {
  std::string error;
  std::optional<std::string> text = ReadSceneText(file, error, inside, folders);
  return Parse(text, error, file);
}

void ReadAhead::Request(const std::string& file) {
  // Names stay in requested_ after Take, so a file requested again is not queued twice.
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
    // Still queued or never requested, the file is parsed here at once; dropping it from the queue
    // keeps a later slot from parsing it again.
    std::erase(queued_, file);
    parsed = ParseSceneFile(file, inside_, &folders_);
  }
  StartQueued();
  return parsed;
}

void ReadAhead::StartQueued() {
  while (!queued_.empty() && running_.size() < workers_) {
    std::string file = std::move(queued_.front());
    queued_.pop_front();
    std::string error;
    // Reading here keeps folders_, whose cache has no lock, off the parsing threads.
    std::optional<std::string> text = ReadSceneText(file, error, inside_, &folders_);
    running_.emplace(file,
                     JoinedTask<ParsedSceneFile>(Parse, std::move(text), std::move(error), file));
  }
}

}  // namespace quindle
