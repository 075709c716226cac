// The scene loader and checker: whatever text a scene file holds, reading, checking and building
// it gives nodes or problems with a place and a message, and never crashes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/ContentFolder.h"
#include "platform/PictureLibrary.h"
#include "platform/scene/ContentPaths.h"
#include "platform/scene/YamlScene.h"

using namespace quindle;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The shipped content, found as the game finds it from its build folder.
  static const ContentPaths content{ContentBeside(ExecutableFolder())};
  static PictureLibrary pictures;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // Standing among the shipped scenes, so that includes of the shipped parts resolve.
  const SceneBuild build =
      BuildScene(text, (content.Scenes() / "fuzzed.yaml").string(), content, pictures);
  for (const Problem& problem : build.problems) {
    if (problem.ToString().empty()) {
      __builtin_trap();
    }
  }
  return 0;
}
