#pragma once

#include "app/Json.h"

namespace quindle {

// Adds the game's own fields to the driver's `state` answer: the current and previous room,
// the six item slots with their status, and the selected item.
void AddGameState(Json& state);

}  // namespace quindle
