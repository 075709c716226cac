#pragma once

#include <typeindex>

#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/Script.h"
#include "platform/TypeName.h"
#include "platform/World.h"

namespace quindle {

// Base of every manager that is a scene script: one registered instance per type, found or
// created on demand. The first instance to be created registers itself; a later duplicate
// destroys its own node. A manager whose `dontDestroyObject` is set when it registers is kept
// across scene loads.
template <class T>
class SceneSingleton : public Script {
 public:
  // The registered instance, found or created on demand; never missing.
  static T& Instance() {
    World& world = Engine::Current().GetWorld();
    if (T* alive = Registered(world)) {
      return *alive;
    }
    Slot(world) = world.FindScript<T>();
    if (Registered(world) == nullptr) {
      Node& node = world.CreateRootNode(ReadableTypeName<T>());
      // Attaching runs the created hook at once, which registers the script already.
      Slot(world) = &node.Add<T>();
    }
    return static_cast<T&>(Slot(world).Get());
  }

  // The registered instance as it stands, without any search or creation; nullptr if none.
  static T* Registered() {
    Engine* engine = Engine::CurrentOrNull();
    return engine == nullptr ? nullptr : Registered(engine->GetWorld());
  }

  // Whether an instance is registered and its node is not destroyed. Finds and creates nothing.
  static bool Exists() {
    Engine* engine = Engine::CurrentOrNull();
    return engine != nullptr && Registered(engine->GetWorld()) != nullptr;
  }

 protected:
  SceneSingleton() = default;

  void OnCreated() override {
    World& world = *GetNode().GetWorld();
    if (Registered(world) != nullptr) {
      GetNode().Destroy();
      return;
    }
    Slot(world) = static_cast<T*>(this);
    if (dontDestroyObject) {
      world.Keep(GetNode());
    }
  }

  bool dontDestroyObject = true;

 private:
  static Ref<Script>& Slot(World& world) { return world.SingletonSlot(typeid(T)); }
  static T* Registered(World& world) {
    Script* s = Slot(world).TryGet();
    if (s == nullptr || s->GetNode().DestroyPending()) {
      return nullptr;
    }
    return static_cast<T*>(s);
  }
};

}  // namespace quindle
