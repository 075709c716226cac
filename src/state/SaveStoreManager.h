#pragma once

#include <string_view>

#include "platform/Engine.h"
#include "platform/save/SaveError.h"
#include "platform/save/SaveFolder.h"

namespace quindle {

// Loads and saves single settings values (the title screen's two booleans) in the running
// engine's save folder. Stateless; never instantiated.
//
// A broken setting must never keep the title screen's buttons from working, so neither
// operation throws for storage: failures are logged and the game goes on.
class SaveStoreManager {
 public:
  SaveStoreManager() = delete;

  // The value stored under `identifier`, or T's default (false, 0, "") when there is none. A
  // damaged value (garbage, or a value of another type) reads as the default as well: its file
  // is kept beside it under "<identifier>.damaged-<UTC time>" and the default is stored in its
  // place, so it is kept aside once. An entry that cannot be read at all (a folder or a FIFO in
  // its place, an I/O error) reads as the default and is left as it is. Each is logged.
  template <SaveValue T>
  static T Load(std::string_view identifier) {
    try {
      return Folder().Load<T>(identifier).value_or(T{});
    } catch (const DamagedValueError& e) {
      if (KeepDamagedSetting(identifier, e.what())) {
        Save<T>(T{}, identifier);
      }
    } catch (const SaveError& e) {
      ReportUnreadable(e.what());
    }
    return T{};
  }

  // Stores `param` under `identifier`, replacing any earlier value; a failure is logged.
  template <SaveValue T>
  static void Save(const T& param, std::string_view identifier) {
    try {
      Folder().Store<T>(identifier, param);
    } catch (const SaveError& e) {
      ReportNotSaved(e.what());
    }
  }

 private:
  static SaveFolder& Folder() { return Engine::Current().Services().Get<SaveFolder>(); }
  // Keeps the damaged entry aside and logs it; false when the copy could not be made.
  static bool KeepDamagedSetting(std::string_view identifier, const std::string& reason);
  static void ReportUnreadable(const std::string& reason);
  static void ReportNotSaved(const std::string& reason);
};

}  // namespace quindle
