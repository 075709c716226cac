#pragma once

namespace quindle {

class TypeRegistry;

// Adds the engine's own types: the Script root, its one script (TextAnimation), the built-in
// components (ImageView, TextLabel, Button, FadeGroup) and the enums their fields use.
void RegisterBuiltinTypes(TypeRegistry& registry);

}  // namespace quindle
