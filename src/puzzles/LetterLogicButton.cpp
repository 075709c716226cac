/*
 * Registers the text dial as a scene script with LogicBaseButton as its base.
 */
#include "puzzles/LetterLogicButton.h"

#include "platform/scene/TypeRegistrar.h"

namespace quindle {

QUINDLE_SCRIPT(LetterLogicButton, LogicBaseButton);

}  // namespace quindle
