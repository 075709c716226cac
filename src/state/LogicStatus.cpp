/*
 * Pairs the named flag states with their scene names; other stored numbers have none.
 */
#include "state/LogicStatus.h"

#include "platform/scene/TypeRegistrar.h"

namespace quindle {

QUINDLE_ENUM(LogicStatus, {{"None", LogicStatus::None},
                           {"Clear", LogicStatus::Clear},
                           {"OriginalStatus", LogicStatus::OriginalStatus}});

}  // namespace quindle
