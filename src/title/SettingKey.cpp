/*
 * Builds setting keys from the progress file's name, so settings under different file names stay
 * apart.
 */
#include "title/SettingKey.h"

#include "state/DataManager.h"

namespace quindle {

std::string SettingKey(std::string_view identifier) {
  return DataManager::Instance().GetFileName() + "." + std::string(identifier);
}

}  // namespace quindle
