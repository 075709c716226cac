/*
 * Checks the manager that holds the progress in memory as three stored lists, slots, item states
 * and flags, plus a reset list that is not saved. Setters change memory at once and reach the save
 * folder as one write when the frame ends, when Save() is called or when the manager goes away.
 * Typically a test calls a setter, runs a frame and compares the stored bytes with a record built
 * by hand. Adding the component to an active node already loads or creates the record, so an
 * earlier state or a fault must be in place first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/save/SaveFolder.h"
#include "state/DamagedRecord.h"
#include "state/DataManager.h"
#include "state/RecordBytes.h"
#include "support/EngineFixture.h"

namespace quindle {
namespace {

using testing::FlagOffset;
using testing::FreshRecordBytes;
using ::testing::HasSubstr;
using testing::ItemOffset;
using testing::RecordBytes;
using testing::SlotOffset;
using testing::StoredInt;

// Ids count from 0 while the names count from 1, so ItemId(99) is the hundredth item and Item050
// has id 49. The cast also makes values that are refused, such as 50 in a slot.
ItemTypes ItemId(int id) {
  return static_cast<ItemTypes>(id);
}
// The same counting from 0: LogicFlag003 is id 2, and the last flag is 199.
LogicFlags FlagId(int id) {
  return static_cast<LogicFlags>(id);
}

// Everything a standard record answers, for checking that a refused call changed nothing.
struct Answers {
  std::vector<ItemTypes> slots;
  std::vector<ItemStatus> items;
  std::vector<LogicStatus> flags;
  std::vector<bool> resets;
  // Compares the four lists in full, so a single changed entry makes two snapshots differ.
  friend bool operator==(const Answers&, const Answers&) = default;
};

// Asks through the public queries over the full ranges of 6 slots, 100 items and 200 flags. The
// record must have been loaded, since GetBelongingItem() throws while the lists are absent.
Answers AnswersOf(const DataManager& data) {
  Answers a;
  for (int i = 0; i < 6; ++i) {
    a.slots.push_back(data.GetBelongingItem(i));
  }
  for (int i = 0; i < 100; ++i) {
    a.items.push_back(data.getItemStatus(ItemId(i)));
  }
  for (int i = 0; i < 200; ++i) {
    a.flags.push_back(data.GetFlagStatus(FlagId(i)));
    a.resets.push_back(data.NeedReset(FlagId(i)));
  }
  return a;
}

// The manager is added by the tests and not in a set-up step, because several of them first
// prepare the folder, a fault or an inactive node.
class DataManagerTest : public testing::EngineFixture {
 protected:
  // A manager on its own node; its created hook runs at once.
  DataManager& Create() { return Root("DataManager").Add<DataManager>(); }
};

TEST_F(DataManagerTest, AFirstStartStoresTheFreshRecordAndAnswersNothingDone) {
  DataManager& data = Create();
  const auto stored = Stored();
  // Three lists, each with 5 bytes ahead of its entries, and 4 bytes per entry: 15 + 24 + 400 +
  // 800 = 1239.
  EXPECT_EQ(stored.size(), 1239u);
  EXPECT_EQ(stored, FreshRecordBytes());
  EXPECT_EQ(SavedNames(), std::set<std::string>{"Quindle"});
  Answers expected{std::vector<ItemTypes>(6, ItemTypes::None),
                   std::vector<ItemStatus>(100, ItemStatus::None),
                   std::vector<LogicStatus>(200, LogicStatus::None), std::vector<bool>(200, true)};
  EXPECT_EQ(AnswersOf(data), expected);
  EXPECT_EQ(data.GetFileName(), "Quindle");
}

TEST_F(DataManagerTest, EachSetterWritesItsOneEntryAtTheEndOfTheFrame) {
  struct Case {
    const char* what;
    std::function<void(DataManager&)> call;
    std::size_t offset;
    std::int32_t value;
  };
  // The last entry of each list, so that an off-by-one in the layout shows.
  const std::vector<Case> cases = {
      {"slot 5", [](DataManager& d) { d.SaveBelongingItem(5, ItemTypes::Item050); }, SlotOffset(5),
       49},
      {"item 99", [](DataManager& d) { d.SaveItemStatus(ItemId(99), ItemStatus::Used); },
       ItemOffset(99), 2},
      {"flag 199", [](DataManager& d) { d.SaveFlagStatus(FlagId(199), LogicStatus::Clear); },
       FlagOffset(199), 1},
  };
  DataManager& data = Create();
  // Carries the entries of earlier cases along, because the cases share one manager and a write
  // stores the whole record.
  auto expected = FreshRecordBytes();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto before = Stored();
    c.call(data);
    EXPECT_EQ(Stored(), before) << "not before the frame ends";
    Frame();
    const auto stored = Stored();
    EXPECT_EQ(StoredInt(stored, c.offset), c.value);
    // The entry's value has just been checked, so its four bytes are copied over and the
    // comparison that follows covers all the others.
    std::copy_n(stored.begin() + static_cast<std::ptrdiff_t>(c.offset), 4,
                expected.begin() + static_cast<std::ptrdiff_t>(c.offset));
    EXPECT_EQ(stored, expected) << "nothing else changes";
  }
}

// One action's changes (a candy into the flask: both leave their slots, the next flask takes the
// first, three item states change) reach the record as one replacement, so that a kill can never
// leave half of them on disk. Save() still writes at once for a caller that asks for it.
TEST_F(DataManagerTest, TheChangesOfOneFrameAreOneWriteAndSaveWritesAtOnce) {
  DataManager& data = Create();
  data.SaveBelongingItem(0, ItemTypes::Item030);
  data.SaveBelongingItem(1, ItemTypes::Item027);
  Frame();
  // Taken after the first frame has written the two filled slots, so the later counts are relative
  // to it.
  const int atStart = fileOps.write_calls();
  Frame();
  EXPECT_EQ(fileOps.write_calls(), atStart) << "nothing changed, nothing written";

  data.SaveBelongingItem(0, ItemTypes::None);
  data.SaveBelongingItem(1, ItemTypes::None);
  data.SaveItemStatus(ItemTypes::Item030, ItemStatus::Used);
  data.SaveItemStatus(ItemTypes::Item027, ItemStatus::Used);
  data.SaveBelongingItem(0, ItemTypes::Item031);
  data.SaveItemStatus(ItemTypes::Item031, ItemStatus::Belonging);
  EXPECT_EQ(fileOps.write_calls(), atStart);
  Frame();
  EXPECT_EQ(fileOps.write_calls(), atStart + 1);
  const auto stored = Stored();
  // Item031 is id 30, the new flask in the first slot; an emptied slot is stored as -1. Among the
  // item states, id 26 is Item027, used up (2), and id 30 is carried (1).
  EXPECT_EQ(StoredInt(stored, SlotOffset(0)), 30);
  EXPECT_EQ(StoredInt(stored, SlotOffset(1)), -1);
  EXPECT_EQ(StoredInt(stored, ItemOffset(26)), 2);
  EXPECT_EQ(StoredInt(stored, ItemOffset(30)), 1);

  data.SaveFlagStatus(LogicFlags::LogicFlag003, LogicStatus::Clear);
  // This also settles the write that was due: the total is one for the frame above and one here,
  // and the next frame adds none.
  data.Save();
  EXPECT_EQ(StoredInt(Stored(), FlagOffset(2)), 1) << "Save writes at once";
  Frame();
  EXPECT_EQ(fileOps.write_calls(), atStart + 2) << "and the frame has nothing left to write";
}

// A manager that ends with its scene before the frame does (the scene replaced) writes what it
// holds first.
TEST_F(DataManagerTest, AChangeNotYetWrittenGoesOutWhenTheManagerEnds) {
  DataManager& data = Create();
  data.SaveFlagStatus(LogicFlags::LogicFlag007, LogicStatus::Clear);
  // No frame runs before this, so the write can only come from the manager's own ending.
  world().ClearScene();
  EXPECT_EQ(StoredInt(Stored(), FlagOffset(6)), 1);
}

TEST_F(DataManagerTest, AStoredRecordIsLoadedAndTheItemQueriesTellCarriedFromUsed) {
  std::vector<std::int32_t> slots(6, -1);
  // Positions and slot values are ids counted from 0: slot 0 holds 1, which is Item002, items[3]
  // is Item004 with state 2, used, and flags[7] is LogicFlag008.
  slots[0] = 1;
  std::vector<std::int32_t> items(100, 0);
  items[1] = 1;
  items[3] = 2;
  std::vector<std::int32_t> flags(200, 0);
  flags[7] = 1;
  saveFolder->WriteBytes("Quindle", RecordBytes({slots, items, flags}));

  DataManager& data = Create();
  EXPECT_EQ(data.GetBelongingItem(0), ItemTypes::Item002);
  EXPECT_EQ(data.GetBelongingItem(1), ItemTypes::None);
  EXPECT_TRUE(data.IsClearFlag(LogicFlags::LogicFlag008));
  EXPECT_FALSE(data.IsClearFlag(LogicFlags::LogicFlag007));

  struct Case {
    ItemTypes item;
    bool got, belong, used;
  };
  for (const Case& c :
       {Case{ItemTypes::Item001, false, false, false}, Case{ItemTypes::Item002, true, true, false},
        Case{ItemTypes::Item004, true, false, true}}) {
    SCOPED_TRACE(static_cast<int>(c.item));
    // Got covers both carried and used: Item002 with state 1 is got and belongs, Item004 with
    // state 2 is got and used, and state 0 is none of the three.
    EXPECT_EQ(data.GotItem(c.item), c.got);
    EXPECT_EQ(data.BelongItem(c.item), c.belong);
    EXPECT_EQ(data.UsedItem(c.item), c.used);
  }
  EXPECT_EQ(Stored(), RecordBytes({slots, items, flags})) << "loading writes nothing";
}

TEST_F(DataManagerTest, ResetDataAfterProgressStoresAFreshRecordAndKeepsTheResetList) {
  DataManager& data = Create();
  data.SaveBelongingItem(0, ItemTypes::Item003);
  data.SaveItemStatus(ItemTypes::Item003, ItemStatus::Belonging);
  data.SaveItemStatus(ItemTypes::Item007, ItemStatus::Used);
  data.SaveFlagStatus(LogicFlags::LogicFlag002, LogicStatus::Clear);
  // Takes LogicFlag004 off the reset list, which ResetData() has to leave as it is; ResetInput()
  // is the call that marks it again.
  data.SaveInput(LogicFlags::LogicFlag004);
  Frame();
  // Makes sure the progress really was stored; otherwise the comparison after the reset would hold
  // even if nothing had been reset.
  ASSERT_NE(Stored(), FreshRecordBytes());

  data.ResetData();
  Frame();
  EXPECT_EQ(Stored(), FreshRecordBytes());
  EXPECT_EQ(data.GetBelongingItem(0), ItemTypes::None);
  EXPECT_FALSE(data.GotItem(ItemTypes::Item003));
  EXPECT_FALSE(data.GotItem(ItemTypes::Item007));
  EXPECT_FALSE(data.IsClearFlag(LogicFlags::LogicFlag002));
  EXPECT_FALSE(data.NeedReset(LogicFlags::LogicFlag004)) << "the reset list is not touched";
}

TEST_F(DataManagerTest, AFlagHoldingAnItemIdReadsAsItsValue) {
  struct Case {
    int itemId;
    LogicStatus reads;
    bool clear;
  };
  DataManager& data = Create();
  // A flag may hold the id of an item, so ids and states share one set of numbers. Id 1 equals
  // Clear and therefore reads as a clear flag, while 2 and 49 do not: IsClearFlag() compares with
  // Clear and does not merely test for non-zero.
  for (const Case& c : {Case{0, LogicStatus::None, false}, Case{1, LogicStatus::Clear, true},
                        Case{2, static_cast<LogicStatus>(2), false},
                        Case{49, static_cast<LogicStatus>(49), false}}) {
    SCOPED_TRACE(c.itemId);
    data.SaveFlagStatus(LogicFlags::LogicFlag010, static_cast<LogicStatus>(c.itemId));
    Frame();
    EXPECT_EQ(StoredInt(Stored(), FlagOffset(9)), c.itemId) << "stored as the id itself";
    // Reads the value back from the folder, which is why the frame has to write it first.
    data.Load();
    EXPECT_EQ(data.GetFlagStatus(LogicFlags::LogicFlag010), c.reads);
    EXPECT_EQ(data.IsClearFlag(LogicFlags::LogicFlag010), c.clear);
  }
}

TEST_F(DataManagerTest, LoadingADamagedRecordReplacesTheListsReadBeforeTheDamageAndThrows) {
  DataManager& data = Create();
  // Not yet written when the stored record is replaced below, so only memory holds it.
  data.SaveFlagStatus(LogicFlags::LogicFlag003, LogicStatus::Clear);
  // Two well-formed lists: slot 0 holds 2, which is Item003, and all 100 item states are 1,
  // carried.
  auto damaged = RecordBytes({{2, -1, -1, -1, -1, -1}, std::vector<std::int32_t>(100, 1)});
  damaged.push_back(std::byte{9});  // a wrong marker where the flag list starts
  saveFolder->WriteBytes("Quindle", damaged);

  // Load() fills the lists one after another and does not put them back when a later one is bad.
  // After the throw the manager holds new slots and items beside old flags, so a caller that
  // catches the error must not take its contents for either record.
  EXPECT_THROW(data.Load(), DamagedRecordError);
  EXPECT_EQ(data.GetBelongingItem(0), ItemTypes::Item003);
  EXPECT_TRUE(data.BelongItem(ItemTypes::Item050));
  EXPECT_TRUE(data.IsClearFlag(LogicFlags::LogicFlag003)) << "the flag list keeps its value";
  EXPECT_EQ(Stored(), damaged) << "Load itself makes no fresh record";
}

TEST_F(DataManagerTest, AnIndexOutsideAListIsRefusedWithNothingChangedOrSaved) {
  using Call = std::function<void(DataManager&)>;
  // Slots run from 0 to 5, items from 0 to 99 and flags from 0 to 199; the cases lie just outside
  // these ranges. Reads are refused as well as writes, and so are the calls on the reset list.
  const std::vector<std::pair<const char*, Call>> calls = {
      {"slot -1", [](DataManager& d) { d.SaveBelongingItem(-1, ItemTypes::Item001); }},
      {"slot 6", [](DataManager& d) { d.SaveBelongingItem(6, ItemTypes::Item001); }},
      {"item None", [](DataManager& d) { d.SaveItemStatus(ItemTypes::None, ItemStatus::Used); }},
      {"item 100", [](DataManager& d) { d.SaveItemStatus(ItemTypes::MAX, ItemStatus::Used); }},
      {"flag None", [](DataManager& d) { d.SaveFlagStatus(LogicFlags::None, LogicStatus::Clear); }},
      {"flag 200", [](DataManager& d) { d.SaveFlagStatus(LogicFlags::Max, LogicStatus::Clear); }},
      // Values the loader refuses: a slot that holds no item, a flag that holds neither a state
      // nor the item on a sort plate (the status declared and never set, an id beyond the items).
      {"slot holding 50", [](DataManager& d) { d.SaveBelongingItem(0, ItemId(50)); }},
      {"slot holding -2", [](DataManager& d) { d.SaveBelongingItem(0, ItemId(-2)); }},
      {"flag holding 50",
       [](DataManager& d) { d.SaveFlagStatus(LogicFlags::LogicFlag013, LogicStatus{50}); }},
      {"flag holding -2",
       [](DataManager& d) { d.SaveFlagStatus(LogicFlags::LogicFlag013, LogicStatus{-2}); }},
      {"flag holding OriginalStatus",
       [](DataManager& d) {
         d.SaveFlagStatus(LogicFlags::LogicFlag013, LogicStatus::OriginalStatus);
       }},
      {"read slot 6", [](DataManager& d) { d.GetBelongingItem(6); }},
      {"read slot -1", [](DataManager& d) { d.GetBelongingItem(-1); }},
      {"read item None", [](DataManager& d) { d.getItemStatus(ItemTypes::None); }},
      {"read flag None", [](DataManager& d) { d.GetFlagStatus(LogicFlags::None); }},
      {"read flag 200", [](DataManager& d) { d.IsClearFlag(LogicFlags::Max); }},
      {"input None", [](DataManager& d) { d.SaveInput(LogicFlags::None); }},
      {"input 200", [](DataManager& d) { d.SaveInput(LogicFlags::Max); }},
      {"reset 200", [](DataManager& d) { d.NeedReset(LogicFlags::Max); }},
  };
  DataManager& data = Create();
  // One flag is set so that the snapshot differs from a fresh record and an unwanted reset would
  // show as well.
  data.SaveFlagStatus(LogicFlags::LogicFlag001, LogicStatus::Clear);
  Frame();
  const auto before = AnswersOf(data);
  const auto stored = Stored();
  const int writes = fileOps.write_calls();
  for (const auto& [what, call] : calls) {
    SCOPED_TRACE(what);
    EXPECT_THROW(call(data), std::out_of_range);
    // Compared after each call, so a setter that stored its value before checking it is caught in
    // its own case.
    EXPECT_EQ(AnswersOf(data), before);
  }
  // A refused call must not leave a write due either; it would go out at the end of this frame.
  Frame();
  EXPECT_EQ(fileOps.write_calls(), writes) << "nothing was saved";
  EXPECT_EQ(Stored(), stored);
}

TEST_F(DataManagerTest, BeforeLoadingOnlyTheStatusQueriesAnswer) {
  Node& node = Root("DataManager");
  // An inactive node puts off the created hook, so the manager exists without having loaded.
  node.SetActive(false);
  DataManager& data = node.Add<DataManager>();  // not created yet: every list is absent
  // The four status queries take absent lists as nothing done. The other calls throw, the slot
  // query included, and so does Save(), so no empty record is stored.
  EXPECT_EQ(data.getItemStatus(ItemTypes::Item001), ItemStatus::None);
  EXPECT_EQ(data.GetFlagStatus(LogicFlags::LogicFlag001), LogicStatus::None);
  EXPECT_FALSE(data.GotItem(ItemTypes::Item001));
  EXPECT_FALSE(data.IsClearFlag(LogicFlags::LogicFlag001));
  EXPECT_THROW(data.GetBelongingItem(0), std::out_of_range);
  EXPECT_THROW(data.SaveBelongingItem(0, ItemTypes::Item001), std::out_of_range);
  EXPECT_THROW(data.SaveItemStatus(ItemTypes::Item001, ItemStatus::Used), std::out_of_range);
  EXPECT_THROW(data.SaveFlagStatus(LogicFlags::LogicFlag001, LogicStatus::Clear),
               std::out_of_range);
  EXPECT_THROW(data.SaveInput(LogicFlags::LogicFlag001), std::out_of_range);
  EXPECT_THROW(data.NeedReset(LogicFlags::LogicFlag001), std::out_of_range);
  EXPECT_THROW(data.Save(), std::out_of_range);
  EXPECT_TRUE(SavedNames().empty()) << "nothing was saved";
}

TEST_F(DataManagerTest, AFailedWriteIsLoggedAndTheGameGoesOnWithTheChangeInMemory) {
  struct Case {
    const char* what;
    std::function<void(FaultyFileOps&)> fault;
  };
  // Faults along the way to replacing the record: creating a temporary file, writing it, flushing
  // it and renaming it over the old one, with a full disk as a second way to fail. The old record
  // stays in place until the rename succeeds, so a failure at one of these steps leaves it whole.
  const std::vector<Case> cases = {
      {"create", [](FaultyFileOps& o) { o.FailNextCreate(); }},
      {"write", [](FaultyFileOps& o) { o.FailNextWrite(); }},
      {"disk full", [](FaultyFileOps& o) { o.SetDiskFull(true); }},
      {"fsync", [](FaultyFileOps& o) { o.FailNextFlush(); }},
      {"rename", [](FaultyFileOps& o) { o.FailNextRename(); }},
  };
  DataManager& data = Create();
  int flag = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto before = Stored();
    c.fault(fileOps);
    data.SaveFlagStatus(FlagId(flag), LogicStatus::Clear);
    EXPECT_NO_THROW(Frame());
    // The other faults hit the next operation only, whereas a full disk lasts until it is switched
    // off and would spoil the cases that follow.
    fileOps.SetDiskFull(false);
    EXPECT_EQ(Stored(), before) << "the stored record is byte for byte as it was";
    EXPECT_EQ(SavedNames(), std::set<std::string>{"Quindle"}) << "no temporary file is left";
    EXPECT_TRUE(data.IsClearFlag(FlagId(flag))) << "the change stays in memory";
    ++flag;
  }
  // Five different failures in a row give five lines; a disk that simply stays full is reported
  // once, as the next test expects.
  EXPECT_EQ(engine.Log().Count("progress not saved"), cases.size()) << "each failure is logged";
  TakeErrors();
  Frame();
  EXPECT_EQ(Stored(), FreshRecordBytes()) << "a failed write is not retried on every frame";
  // A failed write leaves none due, so it takes a new change to start one. The record is stored
  // whole, and this write therefore carries flags 0 to 4 as well.
  data.SaveItemStatus(ItemTypes::Item001, ItemStatus::Belonging);
  Frame();
  for (int f = 0; f < flag; ++f) {
    EXPECT_EQ(StoredInt(Stored(), FlagOffset(f)), 1)
        << "the next save writes the kept change of flag " << f;
  }
  EXPECT_EQ(engine.Log().Count("saved again"), 1u);
}

TEST_F(DataManagerTest, AFolderThatCannotBeWrittenIsLoggedOnceAndPlayGoesOn) {
  // Set before the manager exists, so that even the first fresh record cannot be stored.
  fileOps.SetDiskFull(true);
  DataManager& data = Create();
  data.SaveBelongingItem(0, ItemTypes::Item003);
  Frame();
  data.SaveItemStatus(ItemTypes::Item003, ItemStatus::Belonging);
  Frame();
  EXPECT_TRUE(data.BelongItem(ItemTypes::Item003));
  EXPECT_TRUE(SavedNames().empty());
  // The fresh record and the changes of two frames all fail on the same full disk, yet only one
  // line is logged.
  EXPECT_EQ(engine.Log().Count("progress not saved"), 1u) << engine.Log().Lines().front();
  TakeErrors();
  fileOps.SetDiskFull(false);
  data.SaveFlagStatus(LogicFlags::LogicFlag002, LogicStatus::Clear);
  Frame();
  // Item003 is id 2. Its slot was changed two failed writes earlier, and the flag saved last
  // brings it along.
  EXPECT_EQ(StoredInt(Stored(), SlotOffset(0)), 2)
      << "the whole record, with every change, once it can be";
}

TEST_F(DataManagerTest, AFailedFolderFlushIsLoggedWithTheEntryAlreadyReplaced) {
  DataManager& data = Create();
  // The folder is flushed after the rename, so the new record is already in place when this fails.
  // Only its survival of a power loss is in doubt, hence a message of its own.
  fileOps.FailNextFolderFlush();
  data.SaveItemStatus(ItemTypes::Item001, ItemStatus::Belonging);
  Frame();
  EXPECT_EQ(engine.Log().Count("may not survive a power loss"), 1u);
  TakeErrors();
  EXPECT_EQ(StoredInt(Stored(), ItemOffset(0)), 1);
}

// A second manager destroys its node and must leave the record to the first: it neither reads
// (and so keeps aside) nor writes anything.
TEST_F(DataManagerTest, ADuplicateLeavesTheStoredRecordAlone) {
  DataManager& data = Create();
  // A single list of three is no valid record, so a second manager that loaded it would give
  // itself away in the names, the write count or the log.
  const auto damaged = RecordBytes({{1, 2, 3}});
  saveFolder->WriteBytes("Quindle", damaged);
  const int writes = fileOps.write_calls();

  Node& second = Root("SecondDataManager");
  second.Add<DataManager>();

  // The node is only marked for destruction at this point, so it can still be asked.
  EXPECT_TRUE(second.DestroyPending());
  EXPECT_EQ(&DataManager::Instance(), &data);
  EXPECT_EQ(fileOps.write_calls(), writes);
  EXPECT_EQ(SavedNames(), std::set<std::string>{"Quindle"}) << "nothing was kept aside";
  EXPECT_EQ(Stored(), damaged);
  EXPECT_TRUE(engine.Log().Lines().empty());
}

TEST_F(DataManagerTest, TheResetListIsMarkedAgainByResetInput) {
  DataManager& data = Create();
  // SaveInput() takes off the mark of one flag and leaves its neighbours alone; 199, the last id,
  // shows that the list reaches all 200.
  data.SaveInput(LogicFlags::LogicFlag005);
  data.SaveInput(FlagId(199));
  EXPECT_FALSE(data.NeedReset(LogicFlags::LogicFlag005));
  EXPECT_FALSE(data.NeedReset(FlagId(199)));
  EXPECT_TRUE(data.NeedReset(LogicFlags::LogicFlag006));
  data.ResetInput();
  EXPECT_TRUE(data.NeedReset(LogicFlags::LogicFlag005));
  EXPECT_TRUE(data.NeedReset(FlagId(199)));
  EXPECT_EQ(Stored(), FreshRecordBytes()) << "the reset list is never saved";
}

TEST_F(DataManagerTest, TheAuthoredFileNameNamesTheRecord) {
  Node& node = Root("DataManager");
  // The name is used when the created hook runs. On an active node that happens inside Add(),
  // before fileName could be set, so the node is switched on only afterwards.
  node.SetActive(false);
  DataManager& data = node.Add<DataManager>();
  data.fileName = "Other";
  node.SetActive(true);
  EXPECT_EQ(data.GetFileName(), "Other");
  // A single entry, so nothing was stored under the default name Quindle as well.
  EXPECT_EQ(SavedNames(), std::set<std::string>{"Other"});
}

}  // namespace
}  // namespace quindle
