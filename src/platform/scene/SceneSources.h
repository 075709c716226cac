#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/ContentPaths.h"
#include "platform/scene/Problem.h"
#include "platform/scene/SceneValue.h"

namespace quindle {

// The files a scene is made of, read into one list of nodes. Wherever a list of nodes stands
// (the scene's `nodes`, a node's `children`), an entry `- include: stage/garden.yaml` is
// replaced by the nodes of that file (a map with a `nodes` list, as a scene file), in order,
// and so on in the included files. Include paths are relative to the including file's folder
// and must stay inside the content's scenes folder.
struct SceneSources {
  // By file number (SourceMark::file): the scene file, then every file it includes, in the
  // order they were first read.
  std::vector<std::string> files;
  // The scene's roots, includes replaced; nothing when the scene file has no list of nodes.
  SceneValue nodes;
};

// How many includes may stand inside each other below the scene file.
constexpr std::size_t kMaxIncludeDepth = 8;
// How many values (maps, lists, texts) all includes of one scene may copy into it together: over
// thirty times what the stage takes (about 7,500), and a bound (some tens of megabytes) on the
// memory a file included again and again inside includes can take. The include that would pass it
// is reported, and the includes after it are left out.
constexpr std::size_t kMaxExpandedValues = 250'000;

// Reads the scene file's text (standing at `file`, which also names it in problems) and every
// file it includes, adding each problem found on the way to `problems`.
SceneSources ReadSceneSources(std::string_view text, const std::string& file,
                              const ContentPaths& content, std::vector<Problem>& problems);

}  // namespace quindle
