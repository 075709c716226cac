// The progress record reader: whatever bytes stand in the record's place, the game starts with
// a record it can play (the stored one, or a fresh one when it is damaged), and never crashes.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "FuzzFolder.h"
#include "platform/Engine.h"
#include "platform/save/SaveFolder.h"
#include "state/DataManager.h"

using namespace quindle;

namespace {

struct Setup {
  Setup() {
    engine.Services().Provide(std::make_shared<SaveFolder>(folder, ops));
    engine.Log().SetEcho(nullptr);
  }
  fuzz::UnflushedFileOps ops;
  std::filesystem::path folder = fuzz::ScratchFolder("record");
  Engine engine;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Never destroyed: the process ends without tearing the engine down after the statics it uses.
  static Setup& setup = *new Setup;
  fuzz::ReplaceFolderContents(setup.folder, "Quindle", data, size);
  Node& node = setup.engine.GetWorld().CreateRootNode("DataManager");
  DataManager& manager = node.Add<DataManager>();
  // Playable: every slot, item and flag the game asks about answers.
  for (int slot = 0; slot < 6; ++slot) {
    const ItemTypes item = manager.GetBelongingItem(slot);
    if (item != ItemTypes::None &&
        (static_cast<int>(item) < 0 ||
         static_cast<int>(item) > static_cast<int>(ItemTypes::Item050))) {
      __builtin_trap();
    }
  }
  for (int id = 0; id < 100; ++id) {
    manager.getItemStatus(static_cast<ItemTypes>(id));
  }
  for (int id = 0; id < 200; ++id) {
    // A state, or the item a sort plate carries (-1 reading as an empty plate).
    const int value = static_cast<int>(manager.GetFlagStatus(static_cast<LogicFlags>(id)));
    if (value < -1 || value > static_cast<int>(ItemTypes::Item050)) {
      __builtin_trap();
    }
  }
  manager.SaveFlagStatus(LogicFlags::LogicFlag001, LogicStatus::Clear);
  node.Destroy();
  setup.engine.GetWorld().FlushDestruction();
  setup.engine.Log().TakeNew();
  return 0;
}
