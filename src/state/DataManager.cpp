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

// These counts are part of the stored format: ReadStandardList rejects a list of any other length,
// so changing one makes existing records count as damaged.
constexpr std::size_t kSlotCount = 6;
constexpr std::size_t kItemCount = static_cast<std::size_t>(ItemTypes::MAX);
constexpr std::size_t kFlagCount = static_cast<std::size_t>(LogicFlags::Max);
// A record with the standard counts: the item bar's slots, the items and the flags.
constexpr std::size_t kRecordBytes =
    ListBytes(kSlotCount) + ListBytes(kItemCount) + ListBytes(kFlagCount);

template <class E>
std::vector<std::int32_t> ToInts(const std::vector<E>& list) {
  std::vector<std::int32_t> values;
  values.reserve(list.size());
  for (E e : list) {
    values.push_back(static_cast<std::int32_t>(e));
  }
  return values;
}

// The casts check nothing. Each of these enumerations has a 32-bit base, so a value without a
// name, such as an item id kept in a flag's slot, survives loading and saving unchanged.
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
  // With 6 slots, index 5 is returned, while 6 and -1 throw.
  const std::size_t size = Loaded(list, name).size();
  if (index < 0 || static_cast<std::size_t>(index) >= size) {
    throw std::out_of_range("DataManager: index " + std::to_string(index) + " is outside " + name +
                            " (" + std::to_string(size) + " entries)");
  }
  return static_cast<std::size_t>(index);
}

// `None` becomes -1, which CheckedIndex refuses as a position.
std::int32_t Id(ItemTypes type) {
  return static_cast<std::int32_t>(type);
}

// The next list of the record, which must have the standard count; a list of another length
// would leave the game with missing slots, items or flags.
std::vector<std::int32_t> ReadStandardList(ListReader& reader, std::size_t count,
                                           const std::string& fileName, const char* name) {
  std::vector<std::int32_t> values = reader.ReadList();
  if (values.size() != count) {
    throw DamagedRecordError("progress record \"" + fileName + "\": the " + name + " list holds " +
                             std::to_string(values.size()) + " entries, not " +
                             std::to_string(count));
  }
  return values;
}

// The values a slot and a flag may hold: an item id (0 to 49) or the item `None` (-1). For a flag
// they are its states `None` (0) and `Clear` (1), or the item a sort plate carries (-1 reads as an
// empty plate). Both the loader and the setters hold to it, so that a value one of them refuses
// can never be written by the other.
bool InItemRange(std::int32_t value) {
  return value >= Id(ItemTypes::None) && value <= Id(ItemTypes::Item050);
}

// Why a value outside that range is refused, for a slot and for a flag.
constexpr const char* kNoSlotValue = "which is no item (0 to 49, or -1 for an empty slot)";
constexpr const char* kNoFlagValue =
    "which is neither a state (0, 1) nor an item on a plate (-1 to 49)";

// Every value of a stored list lies in the item range; `entry` names one ("slot", "flag").
void CheckStored(const std::vector<std::int32_t>& values, const std::string& fileName,
                 const char* entry, const char* why) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (!InItemRange(values[i])) {
      throw DamagedRecordError("progress record \"" + fileName + "\": " + entry + " " +
                               std::to_string(i) + " holds " + std::to_string(values[i]) + ", " +
                               why);
    }
  }
}

// A value a setter is asked to store lies in the item range.
void CheckToStore(std::int32_t value, const char* entry, std::int32_t index, const char* why) {
  if (!InItemRange(value)) {
    throw std::out_of_range("DataManager: " + std::string(entry) + " " + std::to_string(index) +
                            " cannot hold " + std::to_string(value) + ", " + why);
  }
}

std::int32_t Id(LogicFlags flag) {
  return static_cast<std::int32_t>(flag);
}

}  // namespace

void DataManager::OnCreated() {
  dontDestroyObject = false;
  SceneSingleton::OnCreated();
  if (GetNode().DestroyPending()) {
    return;  // a duplicate: the registered manager owns the record
  }
  frameCommit.emplace(GetEngine(), [this] { SaveOrReport(); });
  try {
    Load();
  } catch (const DamagedRecordError& damage) {
    RecoverDamagedRecord(damage);
  } catch (const SaveError& error) {
    PlayWithoutSaving("cannot be read (" + std::string(error.what()) + ")");
  }
  frameCommit->RunIfRequested();  // a fresh record is on disk before the first frame
  ResetInput();
}

void DataManager::OnDestroyed() {
  if (frameCommit) {
    frameCommit->RunIfRequested();
  }
}

SaveFolder& DataManager::Folder() const {
  return GetEngine().Services().Get<SaveFolder>();
}

void DataManager::RecoverDamagedRecord(const DamagedRecordError& damage) {
  std::string asideId;
  try {
    // The copy is made before ResetData runs, because ResetData saves over the entry under
    // `fileName`.
    asideId = KeepDamagedRecord(Folder(), fileName, std::chrono::system_clock::now());
  } catch (const SaveError& error) {
    // Without a copy the damaged record must not be replaced.
    PlayWithoutSaving("is damaged (" + std::string(damage.what()) +
                      ") and could not be kept aside (" + error.what() + ")");
    return;
  }
  GetEngine().Log().Error("progress record \"" + fileName + "\" is damaged (" + damage.what() +
                          "); kept it as \"" + asideId + "\" and started a fresh record");
  ResetData();
}

void DataManager::PlayWithoutSaving(const std::string& reason) {
  // Set before ResetData, whose save would otherwise replace the stored entry.
  heldInMemory = true;
  GetEngine().Log().Error("progress record \"" + fileName + "\" " + reason +
                          "; playing from a fresh record held in memory, which is not saved, so "
                          "the stored entry is left as it is");
  ResetData();
}

void DataManager::Save() {
  const auto& slots = Loaded(belongingItems, "belongingItems");
  const auto& items = Loaded(itemStatus, "itemStatus");
  const auto& flags = Loaded(flagStatus, "flagStatus");
  if (frameCommit) {
    frameCommit->Withdraw();  // this write takes every change so far
  }
  if (heldInMemory) {
    return;
  }
  ListWriter writer = Folder().OpenWriter(fileName);
  writer.WriteList(ToInts(slots));
  writer.WriteList(ToInts(items));
  writer.WriteList(ToInts(flags));
  writer.Commit();
}

// Catches storage failures only; the std::out_of_range for an absent list still reaches the
// caller.
void DataManager::SaveOrReport() {
  try {
    Save();
  } catch (const SaveError& error) {
    // A failure that repeats the last one (a folder that cannot be written) is logged once.
    if (lastSaveFailure != error.what()) {
      lastSaveFailure = error.what();
      GetEngine().Log().Error("progress not saved: " + *lastSaveFailure +
                              "; the game goes on, and the next change that can be saved "
                              "writes the whole record");
    }
    return;
  }
  // The first save to succeed after a failure clears the remembered message, so the same failure
  // is logged again if it returns.
  if (lastSaveFailure) {
    lastSaveFailure.reset();
    GetEngine().Log().Info("progress record \"" + fileName + "\" saved again");
  }
}

void DataManager::SaveAtFrameEnd() {
  if (frameCommit) {
    frameCommit->Request();
  } else {
    SaveOrReport();  // not created: no frame will write it
  }
}

void DataManager::Load() {
  SaveFolder& folder = Folder();
  if (!folder.Has(fileName)) {
    ResetData();
    return;
  }
  ListReader reader = folder.OpenReader(fileName, kRecordBytes);
  try {
    auto slots = ReadStandardList(reader, kSlotCount, fileName, "item-bar slot");
    CheckStored(slots, fileName, "slot", kNoSlotValue);
    belongingItems = FromInts<ItemTypes>(slots);
    itemStatus = FromInts<ItemStatus>(ReadStandardList(reader, kItemCount, fileName, "item state"));
    auto flags = ReadStandardList(reader, kFlagCount, fileName, "flag state");
    CheckStored(flags, fileName, "flag", kNoFlagValue);
    flagStatus = FromInts<LogicStatus>(flags);
  } catch (const DamagedRecordError&) {
    throw;
  } catch (const SaveError& error) {
    throw DamagedRecordError(error.what());
  }
}

void DataManager::ResetData() {
  belongingItems.emplace(kSlotCount, ItemTypes::None);
  itemStatus.emplace(kItemCount, ItemStatus::None);
  flagStatus.emplace(kFlagCount, LogicStatus::None);
  SaveAtFrameEnd();
}

void DataManager::SaveBelongingItem(int index, ItemTypes type) {
  const std::size_t at = CheckedIndex(belongingItems, index, "belongingItems");
  CheckToStore(Id(type), "slot", index, kNoSlotValue);
  (*belongingItems)[at] = type;
  SaveAtFrameEnd();
}

void DataManager::SaveItemStatus(ItemTypes type, ItemStatus status) {
  (*itemStatus)[CheckedIndex(itemStatus, Id(type), "itemStatus")] = status;
  SaveAtFrameEnd();
}

void DataManager::SaveFlagStatus(LogicFlags flagType, LogicStatus status) {
  const std::size_t at = CheckedIndex(flagStatus, Id(flagType), "flagStatus");
  CheckToStore(static_cast<std::int32_t>(status), "flag", Id(flagType), kNoFlagValue);
  (*flagStatus)[at] = status;
  SaveAtFrameEnd();
}

ItemTypes DataManager::GetBelongingItem(int index) const {
  return (*belongingItems)[CheckedIndex(belongingItems, index, "belongingItems")];
}

// An id past the end is answered, but a negative one is not: 100 gives `None`, while
// ItemTypes::None (-1) reaches CheckedIndex and throws.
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

// True for every state but `None`, including a stored number that ItemStatus does not name.
bool DataManager::GotItem(ItemTypes type) const {
  return getItemStatus(type) != ItemStatus::None;
}

bool DataManager::BelongItem(ItemTypes type) const {
  return getItemStatus(type) == ItemStatus::Belonging;
}

bool DataManager::UsedItem(ItemTypes type) const {
  return getItemStatus(type) == ItemStatus::Used;
}

// Also creates the list, so it has to run before SaveInput or NeedReset; OnCreated calls it
// however the load ended.
void DataManager::ResetInput() {
  resetList.emplace(static_cast<std::size_t>(LogicFlags::Max), true);
}

void DataManager::SaveInput(LogicFlags flagType) {
  (*resetList)[CheckedIndex(resetList, Id(flagType), "resetList")] = false;
}

// True from ResetInput until SaveInput is called for the same flag.
bool DataManager::NeedReset(LogicFlags flagType) const {
  return (*resetList)[CheckedIndex(resetList, Id(flagType), "resetList")];
}

QUINDLE_SCRIPT(DataManager, Script);

}  // namespace quindle
