/*
 * Pairs each item state with the name that scenes use for it.
 */
#include "state/ItemStatus.h"

#include "platform/scene/TypeRegistrar.h"

namespace quindle {

QUINDLE_ENUM(ItemStatus, {{"None", ItemStatus::None},
                          {"Belonging", ItemStatus::Belonging},
                          {"Used", ItemStatus::Used}});

}  // namespace quindle
