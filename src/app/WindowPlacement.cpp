/*
 * Keeps the window's geometry in the save folder as one encoded string and decodes it on the way
 * back. Both functions turn a SaveError into a logged warning, so a setting that cannot be read or
 * written does not stop the caller.
 */
#include "app/WindowPlacement.h"

#include <string>

#include "platform/DebugLog.h"
#include "platform/save/SaveError.h"
#include "platform/save/SaveFolder.h"

namespace quindle {

std::optional<WindowGeometry> LoadWindowGeometry(const SaveFolder& folder, DebugLog& log) {
  try {
    const auto text = folder.Load<std::string>(kWindowGeometryKey);
    if (!text) {
      // No setting kept yet is an ordinary case, so it returns without a warning.
      return std::nullopt;
    }
    auto geometry = DecodeWindowGeometry(*text);
    if (!geometry) {
      log.Warning(std::string("the window's place in ") + kWindowGeometryKey +
                  " is not understood; the window opens at its first place");
    }
    return geometry;
  } catch (const SaveError& e) {
    log.Warning(std::string("the window's place cannot be read: ") + e.what());
    return std::nullopt;
  }
}

void KeepWindowGeometry(SaveFolder& folder, const WindowGeometry& geometry, DebugLog& log) {
  try {
    folder.Store<std::string>(kWindowGeometryKey, EncodeWindowGeometry(geometry));
  } catch (const SaveError& e) {
    log.Warning(std::string("the window's place was not kept: ") + e.what());
  }
}

}  // namespace quindle
