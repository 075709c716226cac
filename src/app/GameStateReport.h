#pragma once

#include <optional>
#include <string>

#include "app/Json.h"

namespace quindle {

// Adds the game's own fields to the driver's `state` answer: the current and previous room,
// the six item slots with their status, and the selected item.
void AddGameState(Json& state);

// The path of the item slot holding the item named as scenes name it ("Item005"), for the
// driver's `tapitem`; nothing when no slot holds it.
std::optional<std::string> ItemSlotPath(const std::string& item);

}  // namespace quindle
