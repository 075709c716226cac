#include "state/SaveStoreManager.h"

#include <chrono>

#include "state/DamagedRecord.h"

namespace quindle {

void SaveStoreManager::KeepDamagedSetting(std::string_view identifier, const std::string& reason) {
  DebugLog& log = Engine::Current().Log();
  try {
    const std::string kept =
        KeepDamagedRecord(Folder(), identifier, std::chrono::system_clock::now());
    log.Error("damaged setting read as its default (" + reason + "); its bytes are kept as \"" +
              kept + "\"");
  } catch (const SaveError& copyFailure) {
    log.Error("damaged setting read as its default (" + reason +
              "); keeping its bytes aside failed: " + copyFailure.what());
  }
}

}  // namespace quindle
