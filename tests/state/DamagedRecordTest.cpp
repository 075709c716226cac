/*
 * Checks what happens at start-up when the stored record cannot be used. A record that can be read
 * but is refused is kept under a dated name and replaced by a fresh one; if it cannot be kept
 * aside or cannot be read, it stays untouched and the game plays from memory. The table of damages
 * feeds one parameterised test, while a second fixture covers the naming of copies and the cases
 * that write nothing. The bad entry is put in the folder before the manager is added, because
 * adding it loads the record at once.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <regex>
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
using testing::kFlagList;
using testing::kItemList;
using testing::RecordBytes;
using testing::SlotOffset;
using testing::TempFolder;

// Copies the characters as raw bytes with no terminating zero, so comparisons with stored bytes
// are exact.
std::vector<std::byte> Text(std::string_view text) {
  const auto bytes = std::as_bytes(std::span(text));
  return {bytes.begin(), bytes.end()};
}

// One way for a record to be bad. The name becomes part of the test's name, so it must be unique
// and made of letters, digits or underscores. The bytes come from a function, so they are built
// when a test asks for them and not while the static table is set up.
struct Damage {
  const char* name;
  std::function<std::vector<std::byte>()> bytes;
};

// Some progress, then a damage that the reader must refuse.
std::vector<std::byte> ProgressWith(const std::function<void(std::vector<std::byte>&)>& damage) {
  auto bytes = FreshRecordBytes();
  bytes[SlotOffset(0)] = std::byte{3};  // slot 0 holds Item004
  damage(bytes);
  return bytes;
}

// A list starts with a marker byte and a four-byte count, low byte first, followed by four bytes
// for each entry. The byte at kFlagList + 4 is therefore the count's highest, and 0x80 there makes
// it negative; 0x10 at kFlagList + 3 adds 0x100000, turning 200 into 1048776 entries, far more
// than the bytes that follow. Cutting at kFlagList leaves two whole lists and nothing where the
// third should start.
const Damage kDamages[] = {
    {"Empty", [] { return std::vector<std::byte>{}; }},
    {"TruncatedInTheItemList", [] { return ProgressWith([](auto& b) { b.resize(200); }); }},
    {"TruncatedBeforeTheFlagList",
     [] { return ProgressWith([](auto& b) { b.resize(kFlagList); }); }},
    {"WrongMarker", [] { return ProgressWith([](auto& b) { b[kItemList] = std::byte{7}; }); }},
    {"NegativeCount",
     [] { return ProgressWith([](auto& b) { b[kFlagList + 4] = std::byte{0x80}; }); }},
    {"CountBeyondTheEnd",
     [] { return ProgressWith([](auto& b) { b[kFlagList + 3] = std::byte{0x10}; }); }},
    {"ASettingsValue", [] { return Text("bool true\n"); }},
    // Well-formed lists that are not the record: the game would have no room to show.
    {"ThreeSlots",
     [] {
       // Three slots instead of six; the other two lists have their proper lengths, so this count
       // alone is at fault.
       return RecordBytes(
           {{-1, -1, -1}, std::vector<std::int32_t>(100, 0), std::vector<std::int32_t>(200, 0)});
     }},
    {"FiftyItemStates",
     [] {
       // The states are 2, a value an item may have, so only the length, 50 instead of 100, can be
       // refused.
       return RecordBytes({std::vector<std::int32_t>(6, -1), std::vector<std::int32_t>(50, 2),
                           std::vector<std::int32_t>(200, 0)});
     }},
    {"MoreFlagStates",
     [] {
       // One flag too many: a longer list is refused just as a shorter one is, rather than read up
       // to 200.
       return RecordBytes({std::vector<std::int32_t>(6, -1), std::vector<std::int32_t>(100, 0),
                           std::vector<std::int32_t>(201, 0)});
     }},
    {"TwoListsOnly",
     [] {
       return RecordBytes({std::vector<std::int32_t>(6, -1), std::vector<std::int32_t>(100, 0)});
     }},
    {"SlotHoldsIdFifty",
     [] { return ProgressWith([](auto& b) { b[SlotOffset(1)] = std::byte{50}; }); }},
    {"SlotHoldsMinusTwo",
     [] {
       // -1 marks an empty slot and is the lowest value a slot may hold.
       return RecordBytes({{-1, -2, -1, -1, -1, -1},
                           std::vector<std::int32_t>(100, 0),
                           std::vector<std::int32_t>(200, 0)});
     }},
    // A sort plate's flag keeps the id of the item on it; a value beyond the items would be given
    // back into a slot on the next tap, and a slot cannot hold it.
    {"PlateFlagHoldsABitFlippedItem",
     [] {
       // Low byte first, 20 in the first byte and 0x10 in the third make 0x100014, or 1048596,
       // while the highest id a flag may hold is 49.
       return ProgressWith([](auto& b) {
         b[FlagOffset(12)] = std::byte{20};
         b[FlagOffset(12) + 2] = std::byte{0x10};
       });
     }},
    {"FlagHoldsMinusTwo",
     [] {
       // The bytes fe ff ff ff are -2, low byte first. They sit in flag 199, the last one, so the
       // check has to reach the end of the list.
       return ProgressWith([](auto& b) {
         std::fill_n(b.begin() + static_cast<std::ptrdiff_t>(FlagOffset(199)), 4, std::byte{0xff});
         b[FlagOffset(199)] = std::byte{0xfe};
       });
     }},
};

class DamagedRecordTest : public testing::EngineFixture,
                          public ::testing::WithParamInterface<Damage> {
 protected:
  // The entries kept aside under the record's name.
  std::vector<std::string> Copies() const {
    // The record itself, named Quindle with no suffix, is not counted.
    std::vector<std::string> copies;
    for (const auto& name : SavedNames()) {
      if (name.starts_with("Quindle.damaged-")) {
        copies.push_back(name);
      }
    }
    return copies;
  }
};

TEST_P(DamagedRecordTest, IsKeptAsideAndTheGameStartsFresh) {
  const auto damaged = GetParam().bytes();
  saveFolder->WriteBytes("Quindle", damaged);

  // Loading, keeping aside and storing the fresh record all happen within this call, so the checks
  // below need no frame in between.
  DataManager& data = Root("DataManager").Add<DataManager>();

  const auto copies = Copies();
  ASSERT_EQ(copies.size(), 1u);
  // Date, T, time and Z, with no counter behind them, as this is the first copy.
  EXPECT_TRUE(std::regex_match(copies[0], std::regex(R"(Quindle\.damaged-\d{8}T\d{6}Z)")))
      << copies[0];
  EXPECT_EQ(Stored(copies[0]), damaged) << "the damaged bytes are kept whole";
  EXPECT_EQ(Stored(), FreshRecordBytes());
  EXPECT_EQ(data.GetBelongingItem(0), ItemTypes::None);
  EXPECT_TRUE(data.NeedReset(LogicFlags::LogicFlag001)) << "set-up went on after the recovery";

  ASSERT_EQ(engine.Log().Lines().size(), 1u);
  const auto log = TakeErrors();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_THAT(log[0], HasSubstr("[error]"));
  EXPECT_THAT(log[0], HasSubstr(copies[0]));
  // The damages fail at different checks, so one of four wordings will do: a place in the bytes, a
  // wrong number of entries, a slot's value or a flag's value.
  EXPECT_THAT(log[0], ::testing::AnyOf(HasSubstr("offset"), HasSubstr("entries, not"),
                                       HasSubstr("which is no item"), HasSubstr("neither a state")))
      << "the reason is named";
}

// Names each test after its Damage; without the generator they would only be numbered.
INSTANTIATE_TEST_SUITE_P(Damages, DamagedRecordTest, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

class DamagedRecordCopyTest : public testing::EngineFixture {};

TEST_F(DamagedRecordCopyTest, ACopyNeverOverwritesAnEarlierOne) {
  using namespace std::chrono;
  // A fixed time is passed in, so that the names can be written out in full below.
  const auto when = sys_days{year{2026} / 12 / 23} + hours{10} + minutes{15} + seconds{0};
  saveFolder->WriteBytes("Quindle", Text("first"));
  EXPECT_EQ(KeepDamagedRecord(*saveFolder, "Quindle", when), "Quindle.damaged-20261223T101500Z");
  saveFolder->WriteBytes("Quindle", Text("second"));
  // 300 milliseconds later is still the same second, the finest step in the name, so a counter has
  // to tell the copies apart; it starts at 2.
  EXPECT_EQ(KeepDamagedRecord(*saveFolder, "Quindle", when + milliseconds{300}),
            "Quindle.damaged-20261223T101500Z-2");
  saveFolder->WriteBytes("Quindle", Text("third"));
  EXPECT_EQ(KeepDamagedRecord(*saveFolder, "Quindle", when), "Quindle.damaged-20261223T101500Z-3");

  EXPECT_EQ(Stored("Quindle.damaged-20261223T101500Z"), Text("first"));
  EXPECT_EQ(Stored("Quindle.damaged-20261223T101500Z-2"), Text("second"));
  EXPECT_EQ(Stored("Quindle.damaged-20261223T101500Z-3"), Text("third"));
}

TEST_F(DamagedRecordCopyTest, ARecordThatCannotBeKeptAsideIsNeverWrittenOver) {
  const auto damaged = Text("not a record");
  saveFolder->WriteBytes("Quindle", damaged);
  // Set after the record is written and before the manager is added, so that the failure falls on
  // keeping the copy.
  fileOps.FailNextLink(ENOSPC);

  DataManager& data = Root("DataManager").Add<DataManager>();
  data.SaveBelongingItem(0, ItemTypes::Item002);

  EXPECT_EQ(SavedNames(), std::set<std::string>{"Quindle"});
  EXPECT_EQ(Stored(), damaged) << "never replaced without a copy";
  EXPECT_EQ(data.GetBelongingItem(0), ItemTypes::Item002) << "played from a record in memory";
  EXPECT_EQ(engine.Log().Count("could not be kept aside"), 1u);
  TakeErrors();
}

// An entry that cannot be read at all: the game plays from a fresh record held in memory and
// never writes over what it could not read. A folder and a FIFO stand in for it here, since the
// tests may run as root, whom permissions do not stop.
TEST_F(DamagedRecordCopyTest, AnUnreadableRecordIsNeverWrittenOver) {
  for (const char* kind : {"folder", "FIFO"}) {
    SCOPED_TRACE(kind);
    // Each pass gets its own folder, file operations and engine, so the write and log counts start
    // at zero. The engine is declared after the file operations and is therefore destroyed before
    // them.
    TempFolder place;
    FaultyFileOps placeOps;
    Engine engine2;
    auto folder2 = std::make_shared<SaveFolder>(place.path(), placeOps);
    engine2.Services().Provide<SaveFolder>(folder2);
    const auto record = place.path() / "Quindle";
    if (std::string(kind) == "folder") {
      std::filesystem::create_directory(record);
    } else {
      // Opening a FIFO for reading normally blocks until a writer appears, and none does here, so
      // a plain open would hang the test instead of failing it.
      ASSERT_EQ(::mkfifo(record.c_str(), 0600), 0);
    }

    DataManager& data = engine2.GetWorld().CreateRootNode("DataManager").Add<DataManager>();
    data.SaveBelongingItem(0, ItemTypes::Item002);
    data.SaveItemStatus(ItemTypes::Item002, ItemStatus::Belonging);

    EXPECT_EQ(data.GetBelongingItem(0), ItemTypes::Item002);
    EXPECT_TRUE(data.NeedReset(LogicFlags::LogicFlag001)) << "set-up went on";
    EXPECT_EQ(place.Names(), std::set<std::string>{"Quindle"});
    // A fresh record put in its place would keep the name but be a regular file, so the kind of
    // entry is compared too.
    EXPECT_EQ(std::filesystem::status(record).type(), std::string(kind) == "folder"
                                                          ? std::filesystem::file_type::directory
                                                          : std::filesystem::file_type::fifo);
    EXPECT_EQ(placeOps.write_calls(), 0) << "nothing was written";
    EXPECT_EQ(engine2.Log().Count("cannot be read"), 1u);
    EXPECT_EQ(engine2.Log().Lines().size(), 1u) << "logged once";
  }
}

}  // namespace
}  // namespace quindle
