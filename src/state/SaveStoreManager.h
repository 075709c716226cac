#pragma once

#include <string_view>

#include "platform/Engine.h"
#include "platform/save/SaveFolder.h"

namespace quindle {

// Loads and saves single settings values (the title screen's two booleans) in the running
// engine's save folder. Stateless; never instantiated.
class SaveStoreManager {
 public:
  SaveStoreManager() = delete;

  // The value stored under `identifier`, or T's default (false, 0, "") when there is none. A
  // stored value of another type or a damaged one throws SaveError.
  template <SaveValue T>
  static T Load(std::string_view identifier) {
    return Folder().Load<T>(identifier).value_or(T{});
  }

  // Stores `param` under `identifier`, replacing any earlier value; throws SaveError on failure.
  template <SaveValue T>
  static void Save(const T& param, std::string_view identifier) {
    Folder().Store<T>(identifier, param);
  }

 private:
  static SaveFolder& Folder() { return Engine::Current().Services().Get<SaveFolder>(); }
};

}  // namespace quindle
