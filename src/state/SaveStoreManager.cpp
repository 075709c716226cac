/*
 * Does the logging behind the settings templates and copies damaged entries aside, so that a
 * storage failure ends as a log line and not as an exception.
 */
#include "state/SaveStoreManager.h"

#include <chrono>

#include "state/DamagedRecord.h"

namespace quindle {

// The result tells Load whether it may store the default: true only once the copy exists, since
// storing replaces the damaged bytes.
bool SaveStoreManager::KeepDamagedSetting(std::string_view identifier, const std::string& reason) {
  DebugLog& log = Engine::Current().Log();
  try {
    const std::string kept =
        KeepDamagedRecord(Folder(), identifier, std::chrono::system_clock::now());
    log.Error("damaged setting read as its default (" + reason + "); its bytes are kept as \"" +
              kept + "\" and the default is stored in its place");
    return true;
  } catch (const SaveError& copyFailure) {
    log.Error("damaged setting read as its default (" + reason +
              "); keeping its bytes aside failed, so it is left as it is: " + copyFailure.what());
    return false;
  }
}

void SaveStoreManager::ReportUnreadable(const std::string& reason) {
  Engine::Current().Log().Error("setting read as its default: " + reason);
}

void SaveStoreManager::ReportNotSaved(const std::string& reason) {
  Engine::Current().Log().Error("setting not saved: " + reason);
}

}  // namespace quindle
