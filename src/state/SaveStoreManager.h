#pragma once

#include <string_view>

#include "platform/Engine.h"
#include "platform/save/SaveError.h"
#include "platform/save/SaveFolder.h"

namespace quindle {

// Loads and saves single settings values (the title screen's two booleans) in the running
// engine's save folder. Stateless; never instantiated.
class SaveStoreManager {
 public:
  SaveStoreManager() = delete;

  // The value stored under `identifier`, or T's default (false, 0, "") when there is none. A
  // damaged value (garbage, or a value of another type) also reads as the default, so that a
  // broken settings file cannot keep the title screen's buttons from working for good; its
  // bytes are kept beside it under "<identifier>.damaged-<UTC time>" and the log says so. An
  // entry that cannot be read at all throws SaveError.
  template <SaveValue T>
  static T Load(std::string_view identifier) {
    try {
      return Folder().Load<T>(identifier).value_or(T{});
    } catch (const DamagedValueError& e) {
      KeepDamagedSetting(identifier, e.what());
      return T{};
    }
  }

  // Stores `param` under `identifier`, replacing any earlier value; throws SaveError on failure.
  template <SaveValue T>
  static void Save(const T& param, std::string_view identifier) {
    Folder().Store<T>(identifier, param);
  }

 private:
  static SaveFolder& Folder() { return Engine::Current().Services().Get<SaveFolder>(); }
  static void KeepDamagedSetting(std::string_view identifier, const std::string& reason);
};

}  // namespace quindle
