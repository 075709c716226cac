/*
 * Registers the scale dial for scenes; its behaviour comes from ValueDial.
 */
#include "puzzles/ScaleLogicButton.h"

#include "platform/scene/TypeRegistrar.h"

namespace quindle {

QUINDLE_SCRIPT(ScaleLogicButton, LogicBaseButton);

}  // namespace quindle
