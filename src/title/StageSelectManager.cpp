/*
 * Fades the screen in on its first run, the counterpart of StageSelectButton's fade-out.
 */
#include "title/StageSelectManager.h"

#include "navigation/ScreenFader.h"
#include "platform/scene/TypeRegistrar.h"

namespace quindle {

void StageSelectManager::OnFirstRun() {
  ScreenFader::Instance().FadeIn({});
}

QUINDLE_SCRIPT(StageSelectManager, Script);

}  // namespace quindle
