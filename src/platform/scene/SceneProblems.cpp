/*
 * Packs a list of problems into one exception whose text counts them and gives each its own line.
 */
#include "platform/scene/SceneProblems.h"

namespace quindle {

namespace {
std::string Summary(const std::vector<Problem>& problems) {
  std::string text = std::to_string(problems.size());
  text += problems.size() == 1 ? " problem in the scene:" : " problems in the scene:";
  for (const Problem& p : problems) {
    text += '\n';
    text += p.ToString();
  }
  return text;
}
}  // namespace

// The base is initialised before the member, so the summary is made before the list is moved.
SceneProblems::SceneProblems(std::vector<Problem> problems)
    : std::runtime_error(Summary(problems)), problems_(std::move(problems)) {}

}  // namespace quindle
