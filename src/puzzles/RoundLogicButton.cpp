/*
 * Registers the rotation dial for scenes; its behaviour comes from ValueDial.
 */
#include "puzzles/RoundLogicButton.h"

#include "platform/scene/TypeRegistrar.h"

namespace quindle {

QUINDLE_SCRIPT(RoundLogicButton, LogicBaseButton);

}  // namespace quindle
