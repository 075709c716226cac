#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/scene/ContentFile.h"
#include "platform/scene/JoinedTask.h"
#include "platform/scene/Problem.h"
#include "platform/scene/SceneValue.h"

namespace quindle {

// A file of a scene read and parsed as YAML, with the problems found in it, named by the file
// as it was asked for.
struct ParsedSceneFile {
  std::optional<std::string> readError;  // why the file could not be read; then nothing else
  std::optional<SceneValue> document;    // nothing when it could not be read as YAML
  std::vector<Problem> problems;
};

// Reads and parses a scene file; with `inside`, only one inside that folder (see ReadSceneText),
// its folders resolved through `folders` when given.
ParsedSceneFile ParseSceneFile(const std::string& file,
                               const std::optional<std::filesystem::path>& inside = {},
                               ResolvedFolders* folders = nullptr);

// The files a scene includes, parsed on worker threads while the including file is still being
// read, at most `workers` at a time; a file taken before its turn is parsed on the taking
// thread. Files are independent, so a file parses the same whichever thread parses it, and the
// reader takes them in its own order: the result does not depend on the timing. Each file is
// read on the reader's thread as its parse starts, and only parsed on a worker: where the files
// live on one thread (the web build's), a worker's every file call would wait for that one.
class ReadAhead {
 public:
  // With `inside`, every file must lie inside that folder once its links are resolved.
  explicit ReadAhead(std::size_t workers, std::optional<std::filesystem::path> inside = {})
      : workers_(workers), inside_(std::move(inside)) {}
  ReadAhead(const ReadAhead&) = delete;
  ReadAhead& operator=(const ReadAhead&) = delete;
  // Waits for the files still being parsed.
  ~ReadAhead() = default;

  // Parses `file` ahead, once; a file asked for again is not parsed again.
  void Request(const std::string& file);
  // The file parsed: waited for when it is being parsed, parsed here otherwise.
  ParsedSceneFile Take(const std::string& file);

 private:
  void StartQueued();

  std::size_t workers_;
  std::optional<std::filesystem::path> inside_;
  ResolvedFolders folders_;  // used on the reader's thread only
  std::set<std::string> requested_;
  std::deque<std::string> queued_;
  std::map<std::string, JoinedTask<ParsedSceneFile>> running_;
};

}  // namespace quindle
