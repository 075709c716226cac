/*
 * Names the item ids for scenes, from "Item001" (0) to "Item050" (49).
 */
#include "state/ItemTypes.h"

#include "platform/scene/TypeRegistrar.h"
#include "state/NumberedNames.h"

namespace quindle {

QUINDLE_ENUM(ItemTypes, NumberedNames("Item", 50, ItemTypes::None));

}  // namespace quindle
