/*
 * Names the flag ids for scenes, from "LogicFlag001" (0) to "LogicFlag050" (49).
 */
#include "state/LogicFlags.h"

#include "platform/scene/TypeRegistrar.h"
#include "state/NumberedNames.h"

namespace quindle {

QUINDLE_ENUM(LogicFlags, NumberedNames("LogicFlag", 50, LogicFlags::None));

}  // namespace quindle
