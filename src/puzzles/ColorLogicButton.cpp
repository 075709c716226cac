/*
 * Registers the colour dial as a scene script with LogicBaseButton as its base.
 */
#include "puzzles/ColorLogicButton.h"

#include "platform/scene/TypeRegistrar.h"

namespace quindle {

QUINDLE_SCRIPT(ColorLogicButton, LogicBaseButton);

}  // namespace quindle
