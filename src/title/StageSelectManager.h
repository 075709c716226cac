#pragma once

#include "platform/Script.h"

namespace quindle {

// The stage-select screen: uncovers the screen when the scene starts.
class StageSelectManager : public Script {
 protected:
  void OnFirstRun() override;
};

}  // namespace quindle
