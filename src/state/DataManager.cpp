#include "state/DataManager.h"

#include <chrono>
#include <cstdint>
#include <stdexcept>

#include "platform/Engine.h"
#include "platform/save/SaveFolder.h"
#include "platform/scene/TypeRegistrar.h"
#include "state/DamagedRecord.h"

namespace quindle {

namespace {

constexpr std::size_t kSlotCount = 6;

template <class E>
std::vector<std::int32_t> ToInts(const std::vector<E>& list) {
  std::vector<std::int32_t> values;
  values.reserve(list.size());
  for (E e : list) {
    values.push_back(static_cast<std::int32_t>(e));
  }
  return values;
}

template <class E>
std::vector<E> FromInts(const std::vector<std::int32_t>& values) {
  std::vector<E> list;
  list.reserve(values.size());
  for (std::int32_t v : values) {
    list.push_back(static_cast<E>(v));
  }
  return list;
}

template <class T>
const std::vector<T>& Loaded(const std::optional<std::vector<T>>& list, const char* name) {
  if (!list) {
    throw std::out_of_range(std::string("DataManager: ") + name + " is not loaded");
  }
  return *list;
}

// The position of `index` in the list; throws when the list is absent or has no such entry.
template <class T>
std::size_t CheckedIndex(const std::optional<std::vector<T>>& list, std::int32_t index,
                         const char* name) {
  const std::size_t size = Loaded(list, name).size();
  if (index < 0 || static_cast<std::size_t>(index) >= size) {
    throw std::out_of_range("DataManager: index " + std::to_string(index) + " is outside " + name +
                            " (" + std::to_string(size) + " entries)");
  }
  return static_cast<std::size_t>(index);
}

std::int32_t Id(ItemTypes type) {
  return static_cast<std::int32_t>(type);
}

std::int32_t Id(LogicFlags flag) {
  return static_cast<std::int32_t>(flag);
}

}  // namespace

void DataManager::OnCreated() {
  dontDestroyObject = false;
  SceneSingleton::OnCreated();
  try {
    Load();
  } catch (const DamagedRecordError& damage) {
    RecoverDamagedRecord(damage);
  }
  ResetInput();
}

SaveFolder& DataManager::Folder() const {
  return GetEngine().Services().Get<SaveFolder>();
}

void DataManager::RecoverDamagedRecord(const DamagedRecordError& damage) {
  std::string asideId;
  try {
    asideId = KeepDamagedRecord(Folder(), fileName, std::chrono::system_clock::now());
  } catch (const SaveError& error) {
    // Without a copy the damaged record must not be replaced: leave it and report both faults.
    throw SaveError("progress record \"" + fileName + "\" is damaged (" + damage.what() +
                    ") and could not be kept aside (" + error.what() +
                    "); it is left as it was and no fresh record is made");
  }
  GetEngine().Log().Error("progress record \"" + fileName + "\" is damaged (" + damage.what() +
                          "); kept it as \"" + asideId + "\" and started a fresh record");
  ResetData();
}

void DataManager::Save() {
  const auto& slots = Loaded(belongingItems, "belongingItems");
  const auto& items = Loaded(itemStatus, "itemStatus");
  const auto& flags = Loaded(flagStatus, "flagStatus");
  ListWriter writer = Folder().OpenWriter(fileName);
  writer.WriteList(ToInts(slots));
  writer.WriteList(ToInts(items));
  writer.WriteList(ToInts(flags));
  writer.Commit();
}

void DataManager::Load() {
  SaveFolder& folder = Folder();
  if (!folder.Has(fileName)) {
    ResetData();
    return;
  }
  ListReader reader = folder.OpenReader(fileName);
  try {
    belongingItems = FromInts<ItemTypes>(reader.ReadList());
    itemStatus = FromInts<ItemStatus>(reader.ReadList());
    flagStatus = FromInts<LogicStatus>(reader.ReadList());
  } catch (const SaveError& error) {
    throw DamagedRecordError(error.what());
  }
}

void DataManager::ResetData() {
  belongingItems.emplace(kSlotCount, ItemTypes::None);
  itemStatus.emplace(static_cast<std::size_t>(ItemTypes::MAX), ItemStatus::None);
  flagStatus.emplace(static_cast<std::size_t>(LogicFlags::Max), LogicStatus::None);
  Save();
}

void DataManager::SaveBelongingItem(int index, ItemTypes type) {
  (*belongingItems)[CheckedIndex(belongingItems, index, "belongingItems")] = type;
  Save();
}

void DataManager::SaveItemStatus(ItemTypes type, ItemStatus status) {
  (*itemStatus)[CheckedIndex(itemStatus, Id(type), "itemStatus")] = status;
  Save();
}

void DataManager::SaveFlagStatus(LogicFlags flagType, LogicStatus status) {
  (*flagStatus)[CheckedIndex(flagStatus, Id(flagType), "flagStatus")] = status;
  Save();
}

ItemTypes DataManager::GetBelongingItem(int index) const {
  return (*belongingItems)[CheckedIndex(belongingItems, index, "belongingItems")];
}

ItemStatus DataManager::getItemStatus(ItemTypes type) const {
  if (!itemStatus || (Id(type) >= 0 && static_cast<std::size_t>(Id(type)) >= itemStatus->size())) {
    return ItemStatus::None;
  }
  return (*itemStatus)[CheckedIndex(itemStatus, Id(type), "itemStatus")];
}

LogicStatus DataManager::GetFlagStatus(LogicFlags flagType) const {
  if (!flagStatus) {
    return LogicStatus::None;
  }
  return (*flagStatus)[CheckedIndex(flagStatus, Id(flagType), "flagStatus")];
}

bool DataManager::IsClearFlag(LogicFlags flagType) const {
  return GetFlagStatus(flagType) == LogicStatus::Clear;
}

bool DataManager::GotItem(ItemTypes type) const {
  return getItemStatus(type) != ItemStatus::None;
}

bool DataManager::BelongItem(ItemTypes type) const {
  return getItemStatus(type) == ItemStatus::Belonging;
}

bool DataManager::UsedItem(ItemTypes type) const {
  return getItemStatus(type) == ItemStatus::Used;
}

void DataManager::ResetInput() {
  resetList.emplace(static_cast<std::size_t>(LogicFlags::Max), true);
}

void DataManager::SaveInput(LogicFlags flagType) {
  (*resetList)[CheckedIndex(resetList, Id(flagType), "resetList")] = false;
}

bool DataManager::NeedReset(LogicFlags flagType) const {
  return (*resetList)[CheckedIndex(resetList, Id(flagType), "resetList")];
}

QUINDLE_SCRIPT(DataManager, Script);

}  // namespace quindle
