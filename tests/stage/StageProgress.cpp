/*
 * Turns a short description of progress into a full save record and reads back what a room
 * displays. ApplyProgress copies the data manager's state into three lists, overlays the given
 * entries, commits the lists to the save file and reloads the manager. PictureName and ShownBelow
 * just read the node tree.
 */
#include "stage/StageProgress.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "inventory/ItemManager.h"
#include "platform/Engine.h"
#include "platform/ImageView.h"
#include "platform/save/SaveFolder.h"
#include "state/DataManager.h"

namespace quindle::testing {

void ApplyProgress(const Progress& progress) {
  DataManager& data = DataManager::Instance();
  std::vector<std::int32_t> slots;
  for (int i = 0; i < ItemManager::MAX_ITEM_NUM; ++i) {
    slots.push_back(static_cast<std::int32_t>(data.GetBelongingItem(i)));
  }
  std::vector<std::int32_t> items;
  for (int i = 0; i < static_cast<int>(ItemTypes::MAX); ++i) {
    items.push_back(static_cast<std::int32_t>(data.getItemStatus(static_cast<ItemTypes>(i))));
  }
  std::vector<std::int32_t> flags;
  for (int i = 0; i < static_cast<int>(LogicFlags::Max); ++i) {
    flags.push_back(static_cast<std::int32_t>(data.GetFlagStatus(static_cast<LogicFlags>(i))));
  }
  // The slots list is written back as it was read, so an item set to Belonging here gets its state
  // but no slot. An id past the end makes at() throw before the file is opened.
  for (const auto& [item, status] : progress.items) {
    items.at(static_cast<std::size_t>(item)) = static_cast<std::int32_t>(status);
  }
  for (LogicFlags flag : progress.clear) {
    flags.at(static_cast<std::size_t>(flag)) = static_cast<std::int32_t>(LogicStatus::Clear);
  }
  // One write of the whole record, as the game would have left it, and the manager reads it.
  ListWriter writer = data.GetEngine().Services().Get<SaveFolder>().OpenWriter(data.GetFileName());
  writer.WriteList(slots);
  writer.WriteList(items);
  writer.WriteList(flags);
  writer.Commit();
  data.Load();
}

std::string PictureName(const Node& room) {
  const PictureHandle picture = room.Get<ImageView>()->GetPicture();
  return picture == nullptr ? "~" : picture->Name();
}

Names ShownBelow(const Node& room, const Names& nodes) {
  Names shown;
  for (const std::string& path : nodes) {
    const Node* node = room.Find(path);
    // A misspelt path throws, since skipping it would look the same as a hidden node.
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
