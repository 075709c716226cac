#pragma once

#include <ostream>

namespace quindle {

// `quindle --hint-rows`: the stage's walkthrough, one JSON object a line, for the tools that
// follow it (the explorer finishes the stage row by row). Each line holds the row's number,
// its test ("test": "GotItem", "UsedItem" or "ClearFlag", with "id", the item's or flag's name
// as scenes write it; null on the final row) and its four texts.
void PrintHintRows(std::ostream& out);

}  // namespace quindle
