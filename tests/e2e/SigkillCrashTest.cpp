// The built game, making progress changes in a loop (a reset from the title screen and the
// workshop played again), killed with SIGKILL at random moments. After each kill the record must
// be whole and one that was written, and the next start must take it as it is.
//
// The number of kills comes from QUINDLE_CRASH_KILLS (a short run by default; `./dev test --long`
// asks for 500). A SIGKILL leaves the kernel's page cache as it was; a power loss, which does
// not, is simulated in tests/state/PowerLossTest.cpp.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "state/RecordBytes.h"
#include "support/DriverAnswer.h"
#include "support/FileBytes.h"
#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace quindle {
namespace {

namespace fs = std::filesystem;
using testing::AnswerIsOk;
using testing::FileBytes;
using testing::FreshRecordBytes;
using testing::GameProcess;
using testing::kFlagList;
using testing::kItemList;
using testing::kSlotList;
using testing::TempFolder;

using Bytes = std::vector<std::byte>;

constexpr int kDefaultKills = 12;

int Kills() {
  const char* text = std::getenv("QUINDLE_CRASH_KILLS");
  return text != nullptr && std::atoi(text) > 0 ? std::atoi(text) : kDefaultKills;
}

// One round of progress, from the title screen back to it: the reset, the key picked up, the
// chest opened with it (which gives the coin), and home.
const std::vector<std::string> kRound = {"tap StartButton", "tap ResetYesButton", "tap ArrowLeft",
                                         "tap ArrowLeft",   "tap DoorSpot",       "tap ToGet",
                                         "tap KeySpot",     "tap ArrowDown",      "tap ToUse",
                                         "tap ItemSlot0",   "tap ChestLock",      "wait 3",
                                         "tap HomeButton"};

// Whether `record` can stand between two records stored one after the other by one command:
// the same layout, and each value that of the one before or of the one after. A command writes
// the record once for each change, so the records it stores on the way are such mixtures.
bool Between(const Bytes& record, const Bytes& before, const Bytes& after) {
  if (record.size() != before.size() || record.size() != after.size()) {
    return false;
  }
  for (std::size_t i = 0; i < record.size(); i += 1) {
    // Compare whole 32-bit values, each with the byte run it belongs to.
    const bool marker = i == kSlotList || i == kItemList || i == kFlagList;
    const std::size_t width = marker ? 1 : 4;
    const auto same = [&](const Bytes& other) {
      return std::equal(record.begin() + static_cast<std::ptrdiff_t>(i),
                        record.begin() + static_cast<std::ptrdiff_t>(i + width),
                        other.begin() + static_cast<std::ptrdiff_t>(i));
    };
    if (!same(before) && !same(after)) {
      return false;
    }
    i += width - 1;
  }
  return true;
}

class SigkillCrash : public ::testing::Test {
 protected:
  std::unique_ptr<GameProcess> Start() {
    return std::make_unique<GameProcess>(
        std::vector<std::string>{"--save-dir", save.string(), "--ads", "nofill", "--main-scene",
                                 "workshop"},
        work.path() / "log.txt");
  }

  // The records a round stores after each of its commands, from a fresh install: the game once
  // started, so that the start button asks for the reset from then on.
  std::vector<Bytes> RecordsOfARound() {
    auto game = Start();
    EXPECT_TRUE(AnswerIsOk(game->Ask("tap StartButton")));
    EXPECT_TRUE(AnswerIsOk(game->Ask("tap HomeButton")));
    std::vector<Bytes> records = {FileBytes(record)};
    for (const std::string& command : kRound) {
      const std::string answer = game->Ask(command);
      EXPECT_TRUE(AnswerIsOk(answer)) << command << ": " << answer;
      records.push_back(FileBytes(record));
    }
    EXPECT_EQ(game->Finish(), 0) << game->Log();
    return records;
  }

  bool Written(const Bytes& r, const Bytes& before, const std::vector<Bytes>& round) const {
    if (r == before) {
      return true;
    }
    for (std::size_t i = 0; i + 1 < round.size(); ++i) {
      if (Between(r, round[i], round[i + 1])) {
        return true;
      }
    }
    return Between(r, round.back(), round.front());  // the next round's reset
  }

  TempFolder work;
  fs::path save = work.path() / "save";
  fs::path record = save / "Quindle";
};

TEST_F(SigkillCrash, EveryKillLeavesAWholeWrittenRecordThatTheNextStartTakes) {
  const std::vector<Bytes> round = RecordsOfARound();
  ASSERT_EQ(round.front(), FreshRecordBytes());

  std::mt19937 random(std::random_device{}());
  const int kills = Kills();
  int torn = 0;
  int missing = 0;
  int setAside = 0;
  int notStartedFrom = 0;
  int leftoverAfterStart = 0;
  int removedAtStart = 0;  // temporary files a kill left, removed by the next start
  std::set<Bytes> seen;
  for (int kill = 0; kill < kills; ++kill) {
    const Bytes before = FileBytes(record);
    auto game = Start();
    // The start takes the record as it is: nothing set aside, nothing left over, and the game
    // continues from it.
    const std::string entered = game->Ask("tap ContinueButton");
    const std::string state = game->Ask("state");
    const std::string log = game->Ask("log");
    if (log.find("damaged") != std::string::npos ||
        log.find("cannot be read") != std::string::npos) {
      ++setAside;
    }
    if (const auto at = log.find("removed "); at != std::string::npos) {
      removedAtStart += std::atoi(log.c_str() + at + 8);
    }
    for (const auto& entry : fs::directory_iterator(save)) {
      const std::string name = entry.path().filename().string();
      setAside += name.find(".damaged-") != std::string::npos;
      leftoverAfterStart += name.starts_with(".tmp-");
    }
    const bool carriesKey = state.find(R"("slots":[{"item":"Item035")") != std::string::npos;
    const bool carriesCoin = state.find(R"("slots":[{"item":"Item036")") != std::string::npos;
    const std::int32_t slot0 = testing::StoredInt(before, testing::SlotOffset(0));
    if (!AnswerIsOk(entered) || carriesKey != (slot0 == 34) || carriesCoin != (slot0 == 35)) {
      ++notStartedFrom;
      ADD_FAILURE() << "kill " << kill << ": started as " << state.substr(0, 160);
    }
    game->Send("tap HomeButton");
    for (int r = 0; r < 40; ++r) {
      for (const std::string& command : kRound) {
        game->Send(command);
      }
    }
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::uniform_int_distribution<int>(20'000, 600'000)(random)));
    game->Kill();

    if (!fs::exists(record)) {
      ++missing;
      ADD_FAILURE() << "kill " << kill << ": the record is missing";
      continue;
    }
    const Bytes after = FileBytes(record);
    if (!Written(after, before, round)) {
      ++torn;
      ADD_FAILURE() << "kill " << kill << ": a record of " << after.size()
                    << " bytes that was never written";
    }
    seen.insert(after);
  }
  // The folder after a last start: no temporary file is left.
  auto last = Start();
  EXPECT_TRUE(AnswerIsOk(last->Ask("state")));
  EXPECT_EQ(last->Finish(), 0);
  for (const auto& entry : fs::directory_iterator(save)) {
    leftoverAfterStart += entry.path().filename().string().starts_with(".tmp-");
  }

  EXPECT_EQ(torn + missing + setAside + notStartedFrom + leftoverAfterStart, 0);
  std::cout << "[ crash    ] " << kills << " SIGKILLs: " << torn << " torn, " << missing
            << " missing, " << setAside << " set aside, " << notStartedFrom << " not started from, "
            << leftoverAfterStart << " temporary files left after a start (" << removedAtStart
            << " left by kills, removed at the next start); " << seen.size()
            << " distinct records seen\n";
}

}  // namespace
}  // namespace quindle
