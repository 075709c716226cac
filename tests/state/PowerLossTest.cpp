// A power loss in the middle of saving progress, simulated on a file layer that models the page
// cache (tests/support/PowerLossDisk.h): after the machine "reboots", the record must be the one
// before the save or the one after it, whole, and the game must start from it.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "platform/Engine.h"
#include "platform/save/SaveFolder.h"
#include "state/DataManager.h"
#include "state/RecordBytes.h"
#include "support/PowerLossDisk.h"
#include "support/TempFolder.h"

namespace quindle {
namespace {

using testing::PowerLoss;
using testing::PowerLossDisk;
using testing::RecordBytes;
using testing::TempFolder;
using Bytes = std::vector<std::byte>;

// The record the manager holds, in its stored layout.
Bytes RecordOf(const DataManager& data) {
  std::vector<std::int32_t> slots, items, flags;
  for (int i = 0; i < 6; ++i) {
    slots.push_back(static_cast<std::int32_t>(data.GetBelongingItem(i)));
  }
  for (int i = 0; i < 100; ++i) {
    items.push_back(static_cast<std::int32_t>(data.getItemStatus(static_cast<ItemTypes>(i))));
  }
  for (int i = 0; i < 200; ++i) {
    flags.push_back(static_cast<std::int32_t>(data.GetFlagStatus(static_cast<LogicFlags>(i))));
  }
  return RecordBytes({slots, items, flags});
}

// One game on a folder: the engine, its save folder on the given file layer, and the manager.
struct Game {
  explicit Game(const std::filesystem::path& folder, SaveFileOps& ops = PosixFileOps()) {
    auto saveFolder = std::make_shared<SaveFolder>(folder, ops);
    removed = saveFolder->RemoveLeftoverTemporaries();
    engine.Services().Provide<SaveFolder>(saveFolder);
    data = &engine.GetWorld().CreateRootNode("DataManager").Add<DataManager>();
  }
  Engine engine;
  DataManager* data = nullptr;
  int removed = 0;
};

// A change of any kind the game makes, chosen at random.
void RandomChange(DataManager& data, std::mt19937& random) {
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  switch (pick(8)) {
    case 0:
      data.SaveBelongingItem(pick(6), static_cast<ItemTypes>(pick(51) - 1));
      break;
    case 1:
    case 2:
      data.SaveItemStatus(static_cast<ItemTypes>(pick(100)), static_cast<ItemStatus>(pick(3)));
      break;
    case 7:
      if (pick(4) == 0) {
        data.ResetData();
        break;
      }
      [[fallthrough]];
    default:
      data.SaveFlagStatus(static_cast<LogicFlags>(pick(200)), static_cast<LogicStatus>(pick(3)));
  }
}

class PowerLossTest : public ::testing::Test {
 protected:
  // After the reboot: the stored record is one of `allowed`, whole, and a new start takes it as
  // it is, with no temporary file left behind.
  void ExpectRecoveredTo(const std::vector<Bytes>& allowed, const std::string& where) {
    Game next(folder.path());
    const Bytes stored = next.engine.Services().Get<SaveFolder>().ReadBytes("Quindle");
    EXPECT_TRUE(std::find(allowed.begin(), allowed.end(), stored) != allowed.end())
        << where << ": a record of " << stored.size() << " bytes that is neither";
    EXPECT_EQ(RecordOf(*next.data), stored) << where << ": the game starts from it";
    EXPECT_TRUE(next.engine.Log().Lines().empty())
        << where << ": " << next.engine.Log().Lines().front();
    for (const std::string& name : folder.Names()) {
      EXPECT_EQ(name, "Quindle") << where << ": left after the start";
    }
    recovered += stored == allowed.back() ? 1 : 0;
  }

  TempFolder folder;
  int recovered = 0;  // how often the newer record survived
};

// A crash at each operation of one save in turn: the create, the write, the flush, the close,
// the rename and the flush of the folder; each with many ways the cache may have landed.
TEST_F(PowerLossTest, ACrashAtEveryStepOfASaveLeavesTheOldRecordOrTheNew) {
  Bytes before;
  Bytes after;
  int steps = 0;
  {
    Game game(folder.path());
    game.data->SaveBelongingItem(0, ItemTypes::Item004);
    game.data->SaveItemStatus(ItemTypes::Item004, ItemStatus::Belonging);
    game.data->Save();
    before = RecordOf(*game.data);
    PowerLossDisk disk(folder.path());
    Game counting(folder.path(), disk);
    counting.data->SaveFlagStatus(LogicFlags::LogicFlag007, LogicStatus::Clear);
    counting.data->Save();
    steps = disk.operations();
    after = RecordOf(*counting.data);
    counting.data->SaveFlagStatus(LogicFlags::LogicFlag007, LogicStatus::None);
    counting.data->Save();
  }
  ASSERT_EQ(steps, 6) << "create, write, flush, close, rename, flush of the folder";

  for (int step = 0; step <= steps; ++step) {
    for (unsigned seed = 0; seed < 24; ++seed) {
      const std::string where =
          "crash at step " + std::to_string(step) + ", landing " + std::to_string(seed);
      std::mt19937 random(seed);
      {
        PowerLossDisk disk(folder.path());
        {
          Game game(folder.path(), disk);
          ASSERT_EQ(RecordOf(*game.data), before);
          disk.CrashAt(step);
          try {
            game.data->SaveFlagStatus(LogicFlags::LogicFlag007, LogicStatus::Clear);
            game.data->Save();
          } catch (const PowerLoss&) {
          }
          EXPECT_EQ(disk.crashed(), step < steps) << where;
        }
        disk.Reboot(random);
      }
      ExpectRecoveredTo({before, after}, where);
      // Back to the record before, for the next case.
      Game reset(folder.path());
      reset.data->SaveFlagStatus(LogicFlags::LogicFlag007, LogicStatus::None);
      reset.data->Save();
    }
  }
  EXPECT_GT(recovered, 0);
  std::cout << "[ power    ] " << (steps + 1) * 24 << " crashes over the " << steps
            << " steps of a save: the new record survived " << recovered
            << " times, the old one the others\n";
}

// Crashes at random moments of a longer play of random actions, each a few changes written as one
// record (as a frame writes them).
TEST_F(PowerLossTest, ACrashAtARandomMomentOfPlayLeavesTheRecordBeforeOrAfterThatAction) {
  std::mt19937 random(20260101);
  constexpr int kCrashes = 60;
  constexpr int kChanges = 30;
  for (int crash = 0; crash < kCrashes; ++crash) {
    const int crashAt = std::uniform_int_distribution<int>(0, kChanges * 6)(random);
    const std::string where =
        "crash " + std::to_string(crash) + " at operation " + std::to_string(crashAt);
    Bytes before;
    Bytes after;
    {
      PowerLossDisk disk(folder.path());
      {
        Game game(folder.path(), disk);
        disk.CrashAt(crashAt);
        try {
          for (int change = 0; change < kChanges; ++change) {
            before = RecordOf(*game.data);
            for (int n = std::uniform_int_distribution<int>(1, 3)(random); n > 0; --n) {
              RandomChange(*game.data, random);
            }
            game.data->Save();
          }
        } catch (const PowerLoss&) {
        }
        after = RecordOf(*game.data);
      }
      disk.Reboot(random);
    }
    ExpectRecoveredTo({before, after}, where);
  }
}

}  // namespace
}  // namespace quindle
