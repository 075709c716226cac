/*
 * Registers the names under which scenes can write the order button identities.
 */
#include "puzzles/OrderButtonTypes.h"

#include "platform/scene/TypeRegistrar.h"

namespace quindle {

// A new enumerator needs its own pair here, since the list is written by hand and not derived from
// the enum.
QUINDLE_ENUM(OrderButtonTypes, {{"None", OrderButtonTypes::None},
                                {"OrderButton1", OrderButtonTypes::OrderButton1},
                                {"OrderButton2", OrderButtonTypes::OrderButton2},
                                {"OrderButton3", OrderButtonTypes::OrderButton3},
                                {"OrderButton4", OrderButtonTypes::OrderButton4},
                                {"OrderButton5", OrderButtonTypes::OrderButton5}});

}  // namespace quindle
