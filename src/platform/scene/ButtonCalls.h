#pragma once

namespace quindle {

class Button;
class ReadContext;
class SceneValue;

// Reads a button's `onClick` list, each entry naming a script on the button's node (or on the
// node given by `node`) and one of its registered methods:
//   onClick: [{script: ArrowButton, method: OnClicked}, {node: ../Room, script: Room, ...}]
// The calls are bound once the whole tree exists.
void ReadButtonCalls(Button& button, const SceneValue& calls, ReadContext& context);

}  // namespace quindle
