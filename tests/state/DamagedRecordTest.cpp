#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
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

using testing::FreshRecordBytes;
using ::testing::HasSubstr;

std::vector<std::byte> Text(std::string_view text) {
  const auto bytes = std::as_bytes(std::span(text));
  return {bytes.begin(), bytes.end()};
}

struct Damage {
  const char* name;
  std::function<std::vector<std::byte>()> bytes;
};

// Some progress, then a damage that the reader must refuse.
std::vector<std::byte> ProgressWith(const std::function<void(std::vector<std::byte>&)>& damage) {
  auto bytes = FreshRecordBytes();
  bytes[5] = std::byte{3};  // slot 0 holds Item004
  damage(bytes);
  return bytes;
}

const Damage kDamages[] = {
    {"Empty", [] { return std::vector<std::byte>{}; }},
    {"TruncatedInTheItemList", [] { return ProgressWith([](auto& b) { b.resize(200); }); }},
    {"TruncatedBeforeTheFlagList", [] { return ProgressWith([](auto& b) { b.resize(434); }); }},
    {"WrongMarker", [] { return ProgressWith([](auto& b) { b[29] = std::byte{7}; }); }},
    {"NegativeCount", [] { return ProgressWith([](auto& b) { b[438] = std::byte{0x80}; }); }},
    {"CountBeyondTheEnd", [] { return ProgressWith([](auto& b) { b[437] = std::byte{0x10}; }); }},
    {"ASettingsValue", [] { return Text("bool true\n"); }},
};

class DamagedRecordTest : public testing::EngineFixture,
                          public ::testing::WithParamInterface<Damage> {
 protected:
  // The entries kept aside under the record's name.
  std::vector<std::string> Copies() const {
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

  DataManager& data = Root("DataManager").Add<DataManager>();

  const auto copies = Copies();
  ASSERT_EQ(copies.size(), 1u);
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
  EXPECT_THAT(log[0], HasSubstr("offset")) << "the reader's reason is named";
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedRecordTest, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

class DamagedRecordCopyTest : public testing::EngineFixture {};

TEST_F(DamagedRecordCopyTest, ACopyNeverOverwritesAnEarlierOne) {
  using namespace std::chrono;
  const auto when = sys_days{year{2026} / 12 / 23} + hours{10} + minutes{15} + seconds{0};
  saveFolder->WriteBytes("Quindle", Text("first"));
  EXPECT_EQ(KeepDamagedRecord(*saveFolder, "Quindle", when), "Quindle.damaged-20261223T101500Z");
  saveFolder->WriteBytes("Quindle", Text("second"));
  EXPECT_EQ(KeepDamagedRecord(*saveFolder, "Quindle", when + milliseconds{300}),
            "Quindle.damaged-20261223T101500Z-2");
  saveFolder->WriteBytes("Quindle", Text("third"));
  EXPECT_EQ(KeepDamagedRecord(*saveFolder, "Quindle", when), "Quindle.damaged-20261223T101500Z-3");

  EXPECT_EQ(Stored("Quindle.damaged-20261223T101500Z"), Text("first"));
  EXPECT_EQ(Stored("Quindle.damaged-20261223T101500Z-2"), Text("second"));
  EXPECT_EQ(Stored("Quindle.damaged-20261223T101500Z-3"), Text("third"));
}

TEST_F(DamagedRecordCopyTest, ARecordThatCannotBeKeptAsideIsLeftAsItWas) {
  const auto damaged = Text("not a record");
  saveFolder->WriteBytes("Quindle", damaged);
  fileOps.FailNextCreate(ENOSPC);

  DataManager& data = Root("DataManager").Add<DataManager>();

  EXPECT_EQ(SavedNames(), std::set<std::string>{"Quindle"});
  EXPECT_EQ(Stored(), damaged) << "never replaced without a copy";
  EXPECT_THROW(data.GetBelongingItem(0), std::out_of_range) << "no fresh record was made";
  const auto errors = TakeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], HasSubstr("could not be kept aside"));
}

}  // namespace
}  // namespace quindle
