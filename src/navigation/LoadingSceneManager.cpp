/*
 * Starts one sequence on the first run, which requests the main scene and waits.
 */
#include "navigation/LoadingSceneManager.h"

#include "platform/Engine.h"
#include "platform/scene/TypeRegistrar.h"

namespace quindle {

void LoadingSceneManager::OnFirstRun() {
  StartSequence(LoadMainScene());
}

Sequence LoadingSceneManager::LoadMainScene() {
  // Held in the coroutine so the load outlives the wait that refers to it.
  std::shared_ptr<SceneLoad> load = GetEngine().LoadSceneAsync(kMainSceneIndex);
  co_await WaitUntilDone<SceneLoad>{*load};
}

QUINDLE_SCRIPT(LoadingSceneManager, Script);

}  // namespace quindle
