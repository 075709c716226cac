#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/FrameCommit.h"
#include "platform/scene/SceneType.h"
#include "state/ItemStatus.h"
#include "state/ItemTypes.h"
#include "state/LogicFlags.h"
#include "state/LogicStatus.h"
#include "state/SceneSingleton.h"

namespace quindle {

class DamagedRecordError;
class SaveFolder;

// The player's progress: the item in each item-bar slot, the state of every item id and of every
// puzzle flag. Loaded when the manager is created. Every change is written whole, durably and
// synchronously at the end of the frame that made it, together with every other change of that
// frame: one tap that moves an item and sets a flag is one write, so the record on disk always
// stands between two of the player's actions, never in the middle of one. Beside it, a list that
// is never saved marks the puzzles whose input dials still have to be set back since the game
// screen was last entered.
//
// Before the first load every list is absent. An index outside a list, any use of an absent list
// other than the two status queries, and a value the loader would refuse (a slot that holds no
// item, a flag that holds neither a state nor an item) throw std::out_of_range and change and
// save nothing.
//
// A change that cannot be written (a full disk, a folder that cannot be written) stays in
// memory, the stored record is left as it was, and the game goes on: the failure is logged (once
// while the same failure repeats) and the next change that can be saved writes the whole record.
// A stored record that cannot be read at all, or a damaged one that cannot be kept aside, is
// never written over: the game plays from a fresh record held in memory only.
class DataManager : public SceneSingleton<DataManager> {
 public:
  // Identifier of the stored record, and prefix of the settings identifiers.
  std::string fileName = "Quindle";

  // Writes the three saved lists as one whole entry under `fileName` now, with every change not
  // yet written; throws SaveError when it cannot. Writes nothing while the record is held in
  // memory only.
  void Save();
  // Reads the record under `fileName`, or starts a fresh one when there is none. A damaged record
  // throws DamagedRecordError, leaving the lists read before the damage in place: anything but
  // three lists of 6, 100 and 200 entries whose slots each hold an item id or `None` and whose
  // flags each hold a state or the item a sort plate carries (-1 to 49). An entry that cannot be
  // read at all throws SaveError.
  void Load();
  // Fresh lists (6 empty slots, 100 and 200 `None` states), written at the end of the frame. The
  // reset list stays.
  void ResetData();

  void SaveBelongingItem(int index, ItemTypes type);
  void SaveItemStatus(ItemTypes type, ItemStatus status);
  void SaveFlagStatus(LogicFlags flagType, LogicStatus status);

  ItemTypes GetBelongingItem(int index) const;
  // `None` when the list is absent or the id lies at or beyond its end.
  ItemStatus getItemStatus(ItemTypes type) const;
  // `None` when the list is absent; an id beyond its end throws.
  LogicStatus GetFlagStatus(LogicFlags flagType) const;
  bool IsClearFlag(LogicFlags flagType) const;
  // Picked up at some time: carried or already used.
  bool GotItem(ItemTypes type) const;
  bool BelongItem(ItemTypes type) const;
  bool UsedItem(ItemTypes type) const;

  // Marks every puzzle's input for a reset. Not saved.
  void ResetInput();
  // Notes that this flag's puzzle input has been reset. Not saved.
  void SaveInput(LogicFlags flagType);
  bool NeedReset(LogicFlags flagType) const;

  const std::string& GetFileName() const { return fileName; }

  static void Reflect(SceneType<DataManager>& t) { t.Field("fileName", &DataManager::fileName); }

 protected:
  void OnCreated() override;
  // A change not yet written goes out before the manager ends with its scene.
  void OnDestroyed() override;

 private:
  SaveFolder& Folder() const;
  // Keeps an unreadable record aside under a new identifier and starts a fresh one.
  void RecoverDamagedRecord(const DamagedRecordError& damage);
  // Starts a fresh record that is never written, leaving the stored entry alone; logs why.
  void PlayWithoutSaving(const std::string& reason);
  // Save, with a storage failure logged instead of thrown.
  void SaveOrReport();
  // Asks for the record to be written at the end of this frame.
  void SaveAtFrameEnd();

  std::optional<std::vector<ItemTypes>> belongingItems;
  std::optional<std::vector<ItemStatus>> itemStatus;
  std::optional<std::vector<LogicStatus>> flagStatus;
  std::optional<std::vector<bool>> resetList;
  bool heldInMemory = false;
  std::optional<std::string> lastSaveFailure;
  // The end-of-frame write; made when the manager is created.
  std::optional<FrameCommit> frameCommit;
};

}  // namespace quindle
