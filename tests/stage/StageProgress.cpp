#include "stage/StageProgress.h"

#include <stdexcept>

#include "platform/ImageView.h"
#include "state/DataManager.h"

namespace quindle::testing {

void ApplyProgress(const Progress& progress) {
  DataManager& data = DataManager::Instance();
  for (const auto& [item, status] : progress.items) {
    data.SaveItemStatus(item, status);
  }
  for (LogicFlags flag : progress.clear) {
    data.SaveFlagStatus(flag, LogicStatus::Clear);
  }
}

std::string PictureName(const Node& room) {
  const PictureHandle picture = room.Get<ImageView>()->GetPicture();
  return picture == nullptr ? "~" : picture->Name();
}

Names ShownBelow(const Node& room, const Names& nodes) {
  Names shown;
  for (const std::string& path : nodes) {
    const Node* node = room.Find(path);
    if (node == nullptr) {
      throw std::logic_error(room.Name() + " has no node " + path);
    }
    if (node->ActiveInHierarchy()) {
      shown.push_back(path);
    }
  }
  return shown;
}

}  // namespace quindle::testing
