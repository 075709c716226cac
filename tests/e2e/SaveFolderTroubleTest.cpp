// The built game started on damaged and unusual save folders, as a player meets them: each must
// leave a game that can be played, with what was stored kept or left alone.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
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
using testing::ItemOffset;
using testing::RecordBytes;
using testing::SlotOffset;
using testing::StoredInt;
using testing::TempFolder;
using testing::WriteFileBytes;

// The first ids of the workshop scene's items: the key on the rack, the coin in the chest.
constexpr std::int32_t kKey = 34;

std::vector<std::string> NamesStartingWith(const fs::path& folder, const std::string& prefix) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(prefix)) {
      names.push_back(name);
    }
  }
  return names;
}

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

class SaveFolderTrouble : public ::testing::Test {
 protected:
  SaveFolderTrouble() {
    fs::create_directories(save);
    fs::permissions(save, fs::perms::all);  // the unprivileged game must be able to write it
  }

  // The game on the save folder, on the workshop scene: no opening, a pick-up three rooms away.
  std::unique_ptr<GameProcess> Start(std::vector<std::string> extra = {},
                                     bool unprivileged = false) {
    std::vector<std::string> args = {"--save-dir", save.string(),  "--ads",
                                     "nofill",     "--main-scene", "workshop"};
    args.insert(args.end(), extra.begin(), extra.end());
    return std::make_unique<GameProcess>(args, work.path() / "log.txt", unprivileged);
  }

  // Into the game, through the cabin's door to the rack, and the key into the bar: two saves.
  static void PickUpTheKey(GameProcess& game) {
    for (const char* tap : {"tap ContinueButton", "tap ArrowLeft", "tap ArrowLeft", "tap DoorSpot",
                            "tap ToGet", "tap KeySpot"}) {
      const std::string answer = game.Ask(tap);
      ASSERT_TRUE(AnswerIsOk(answer)) << tap << ": " << answer << "\n" << game.Log();
    }
    const std::string state = game.Ask("state");
    EXPECT_NE(state.find(R"("slots":[{"item":"Item035")"), std::string::npos) << state;
  }

  TempFolder work;
  fs::path save = work.path() / "save";
  fs::path record = save / "Quindle";
};

// Well-formed lists that are not the record would leave a game screen with no room and dead
// arrows; such a record is kept aside once and the game starts fresh.
TEST_F(SaveFolderTrouble, ARecordOfOtherCountsOrWithANonItemIsKeptAsideOnceAndPlayStartsFresh) {
  const std::vector<std::pair<const char*, std::vector<std::byte>>> records = {
      {"three slots",
       RecordBytes(
           {{-1, -1, -1}, std::vector<std::int32_t>(100, 0), std::vector<std::int32_t>(200, 0)})},
      {"a slot holding 70", RecordBytes({{70, -1, -1, -1, -1, -1},
                                         std::vector<std::int32_t>(100, 1),
                                         std::vector<std::int32_t>(200, 0)})},
  };
  for (const auto& [what, bytes] : records) {
    SCOPED_TRACE(what);
    fs::remove_all(save);
    fs::create_directories(save);
    WriteFileBytes(record, bytes);
    {
      auto game = Start();
      PickUpTheKey(*game);
      EXPECT_EQ(game->Finish(), 0) << game->Log();
      EXPECT_EQ(Count(game->Log(), "is damaged"), 1u) << game->Log();
    }
    auto again = Start();
    EXPECT_TRUE(AnswerIsOk(again->Ask("tap ContinueButton")));
    const std::string state = again->Ask("state");
    EXPECT_NE(state.find(R"("slots":[{"item":"Item035")"), std::string::npos) << state;
    EXPECT_EQ(again->Finish(), 0) << again->Log();
    EXPECT_EQ(Count(again->Log(), "is damaged"), 0u) << again->Log();
    const auto kept = NamesStartingWith(save, "Quindle.damaged-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(FileBytes(save / kept[0]), bytes) << "kept whole";
    EXPECT_EQ(FileBytes(record).size(), 1239u);
    EXPECT_EQ(StoredInt(FileBytes(record), SlotOffset(0)), kKey)
        << "the fresh record is played and saved";
  }
}

// A record that cannot be read: the game plays from a fresh record in memory, says once what is
// wrong, and never writes over the entry.
TEST_F(SaveFolderTrouble, AnUnreadableRecordIsPlayedAroundAndNeverWrittenOver) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
  };
  const std::vector<Case> cases = {
      {"a folder", [](const fs::path& p) { fs::create_directory(p); }},
      {"a FIFO, which would hold the start", [](const fs::path& p) { ::mkfifo(p.c_str(), 0666); }},
      {"no permission to read it",
       [](const fs::path& p) {
         WriteFileBytes(p, FreshRecordBytes());
         fs::permissions(p, fs::perms::none);
       }},
      {"a link to nothing (a drive that is not mounted)",
       [](const fs::path& p) { fs::create_symlink(p.parent_path() / "unmounted" / "Quindle", p); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(record);
    c.make(record);
    const auto before = fs::status(record);
    const auto link = fs::symlink_status(record).type();
    {
      auto game = Start({}, /*unprivileged=*/true);
      PickUpTheKey(*game);
      EXPECT_EQ(game->Finish(), 0) << game->Log();
      EXPECT_EQ(Count(game->Log(), "cannot be read"), 1u) << game->Log();
    }
    EXPECT_EQ(fs::status(record).type(), before.type());
    EXPECT_EQ(fs::symlink_status(record).type(), link);
    EXPECT_EQ(fs::status(record).permissions(), before.permissions());
    if (fs::is_regular_file(record)) {
      EXPECT_EQ(FileBytes(record), FreshRecordBytes());
    }
    EXPECT_TRUE(NamesStartingWith(save, ".tmp-").empty());
  }
}

// A setting that cannot be read reads as not set, and Start, which then enters the game and
// stores the marker, leaves the entry as it is.
TEST_F(SaveFolderTrouble, AnUnreadableSettingIsLeftAsItIsByStart) {
  const fs::path setting = save / "Quindle.StartButton.IsAlreadyStarted";
  const std::vector<std::pair<const char*, std::function<void()>>> cases = {
      {"a link to nothing",
       [&] { fs::create_symlink(work.path() / "unmounted" / "setting", setting); }},
      {"a FIFO", [&] { ASSERT_EQ(::mkfifo(setting.c_str(), 0666), 0); }},
  };
  for (const auto& [what, make] : cases) {
    SCOPED_TRACE(what);
    fs::remove_all(setting);
    make();
    const auto kind = fs::symlink_status(setting).type();
    auto game = Start();
    EXPECT_TRUE(AnswerIsOk(game->Ask("tap StartButton")));
    EXPECT_NE(game->Ask("state").find(R"("screen":"game")"), std::string::npos);
    EXPECT_EQ(game->Finish(), 0) << game->Log();
    EXPECT_NE(game->Log().find("left as it is"), std::string::npos) << game->Log();
    EXPECT_EQ(fs::symlink_status(setting).type(), kind);
    EXPECT_TRUE(NamesStartingWith(save, ".tmp-").empty());
  }
}

// Two games on one save folder: the second says so in one line and ends at once, before it has
// read or written anything, so the first one's progress is safe; once the first has ended, the
// folder can be used again.
TEST_F(SaveFolderTrouble, ASecondGameOnTheFolderSaysSoInOneLineAndTouchesNothing) {
  auto first = Start();
  PickUpTheKey(*first);
  const auto record = FileBytes(save / "Quindle");
  std::vector<std::string> names = NamesStartingWith(save, "");
  const auto changed = fs::last_write_time(save);

  auto second = Start();
  EXPECT_EQ(second->Ask("state"), "") << "the second game answered";
  EXPECT_EQ(second->Finish(), 1);
  const std::string said = second->Log();
  EXPECT_EQ(Count(said, "\n"), 1u) << said;
  EXPECT_NE(said.find("is in use by another game (process " + std::to_string(first->pid()) + ")"),
            std::string::npos)
      << said;
  EXPECT_EQ(FileBytes(save / "Quindle"), record);
  EXPECT_EQ(NamesStartingWith(save, ""), names);
  EXPECT_EQ(fs::last_write_time(save), changed);

  EXPECT_TRUE(AnswerIsOk(first->Ask("tap ArrowDown"))) << "the first game plays on";
  EXPECT_EQ(first->Finish(), 0) << first->Log();
  auto later = Start();
  EXPECT_TRUE(AnswerIsOk(later->Ask("tap ContinueButton")));
  EXPECT_EQ(later->Finish(), 0) << later->Log();
}

// The save folder removed and made again while the game runs (a player clearing data, a sync
// tool): the next change is saved into the folder the path names now, whole.
TEST_F(SaveFolderTrouble, AFolderRemovedAndMadeAgainDuringPlayIsSavedIntoAgain) {
  auto game = Start();
  PickUpTheKey(*game);
  fs::remove_all(save);
  fs::create_directories(save);
  EXPECT_TRUE(AnswerIsOk(game->Ask("tap ArrowDown")));
  for (const char* tap : {"tap ToUse", "tap ItemSlot0", "tap ChestLock"}) {
    EXPECT_TRUE(AnswerIsOk(game->Ask(tap))) << tap;
  }
  EXPECT_TRUE(AnswerIsOk(game->Ask("wait 3")));
  ASSERT_TRUE(fs::exists(record)) << game->Ask("log");
  const auto whole = FileBytes(record);
  EXPECT_EQ(whole.size(), 1239u);
  EXPECT_EQ(StoredInt(whole, SlotOffset(0)), kKey + 1) << "the coin in the first slot";
  EXPECT_EQ(StoredInt(whole, ItemOffset(kKey)), 2) << "the key used";
  EXPECT_EQ(game->Finish(), 0) << game->Log();
}

// The game played as nobody from a build that nobody cannot reach by its path (a checkout under
// /root or in a mktemp -d folder): the tests that play as nobody must not depend on where the
// checkout lies.
TEST_F(SaveFolderTrouble, AGamePlayedAsNobodyStartsWhereverTheBuildLies) {
  if (::geteuid() != 0) {
    GTEST_SKIP() << "only root can play as nobody";
  }
  // A folder only root may enter, on the build's own file system so that the binary can be
  // linked into it rather than copied.
  const fs::path closed =
      fs::path(QUINDLE_BINARY).parent_path() / ("closed-" + work.path().filename().string());
  fs::create_directory(closed);
  fs::permissions(closed, fs::perms::owner_all);
  std::error_code linked;
  fs::create_hard_link(QUINDLE_BINARY, closed / "quindle", linked);
  if (linked) {
    fs::remove_all(closed);
    GTEST_SKIP() << "cannot link the binary: " << linked.message();
  }
  {
    GameProcess game({"--save-dir", save.string(), "--ads", "nofill", "--main-scene", "workshop"},
                     work.path() / "log.txt", /*unprivileged=*/true, closed / "quindle");
    EXPECT_TRUE(AnswerIsOk(game.Ask("tap ContinueButton"))) << game.Log();
    EXPECT_EQ(game.Finish(), 0) << game.Log();
  }
  fs::remove_all(closed);
  EXPECT_EQ(fs::status(record).type(), fs::file_type::regular);
}

// A save folder that cannot be written: the game is played from memory and says so once.
TEST_F(SaveFolderTrouble, AFolderThatCannotBeWrittenIsPlayedFromMemoryAndLoggedOnce) {
  {
    auto first = Start();
    ASSERT_EQ(first->Finish(), 0);
  }
  const auto stored = FileBytes(record);
  fs::permissions(record, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::permissions(save, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                            fs::perms::group_exec | fs::perms::others_read |
                            fs::perms::others_exec);
  auto game = Start({}, /*unprivileged=*/true);
  PickUpTheKey(*game);
  EXPECT_TRUE(AnswerIsOk(game->Ask("tap ArrowDown")));
  EXPECT_EQ(game->Finish(), 0) << game->Log();
  EXPECT_EQ(Count(game->Log(), "progress not saved"), 1u) << game->Log();
  EXPECT_EQ(FileBytes(record), stored);
  fs::permissions(save, fs::perms::all);
}

// Entries that are no regular file, or are endless, are never read past what a valid value
// takes: the start neither hangs nor reads gigabytes.
TEST_F(SaveFolderTrouble, ALinkToAnEndlessFileOrADeviceIsReadNoFurtherThanAValidValue) {
  std::ofstream{work.path() / "huge"};
  fs::resize_file(work.path() / "huge", std::uintmax_t{16} << 30);  // 16 GiB of zeros, sparse
  fs::create_symlink(work.path() / "huge", record);
  fs::create_symlink("/dev/zero", save / "Quindle.SoundButton.IsSoundOff");
  fs::create_symlink("/dev/urandom", save / "Quindle.StartButton.IsAlreadyStarted");
  auto game = Start();
  PickUpTheKey(*game);
  EXPECT_EQ(game->Finish(), 0) << game->Log();
  EXPECT_EQ(fs::file_size(work.path() / "huge"), std::uintmax_t{16} << 30) << "left as it was";
  EXPECT_EQ(FileBytes(record).size(), 1239u);
}

// A damaged setting is kept aside once and then stored as its default; later starts and
// openings of the options keep no further copies.
TEST_F(SaveFolderTrouble, ADamagedSettingIsKeptAsideOnceAndStoredAsItsDefault) {
  const fs::path setting = save / "Quindle.SoundButton.IsSoundOff";
  const std::string damaged = "bool perhaps\n";
  WriteFileBytes(setting, {reinterpret_cast<const std::byte*>(damaged.data()),
                           reinterpret_cast<const std::byte*>(damaged.data() + damaged.size())});
  for (int run = 0; run < 3; ++run) {
    auto game = Start();
    for (const char* command :
         {"tap OptionsButton", "tap OptionsCloseButton", "tap OptionsButton"}) {
      EXPECT_TRUE(AnswerIsOk(game->Ask(command))) << command;
    }
    EXPECT_EQ(game->Finish(), 0) << game->Log();
  }
  const auto kept = NamesStartingWith(save, "Quindle.SoundButton.IsSoundOff.damaged-");
  ASSERT_EQ(kept.size(), 1u);
  const auto keptBytes = FileBytes(save / kept[0]);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(keptBytes.data()), keptBytes.size()),
            damaged);
  const auto now = FileBytes(setting);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(now.data()), now.size()), "bool false\n");
}

// The id of a process that has ended: no process runs under it for now.
pid_t EndedProcess() {
  const pid_t child = ::fork();
  if (child == 0) {
    ::_exit(0);
  }
  ::waitpid(child, nullptr, 0);
  return child;
}

// Temporary files that a killed save left behind are removed at the next start; those of a
// game still running (which may be in the middle of a save) are left to it.
TEST_F(SaveFolderTrouble, TemporaryFilesOfEndedGamesAreRemovedAtTheNextStart) {
  const std::string ended = ".tmp-" + std::to_string(EndedProcess());
  const std::string running = ".tmp-" + std::to_string(::getpid()) + "-0";
  for (const std::string& name : {ended + "-0", ended + "-17", running, std::string(".tmp-x-1")}) {
    WriteFileBytes(save / name, FreshRecordBytes());
  }
  auto game = Start();
  EXPECT_TRUE(AnswerIsOk(game->Ask("state")));
  EXPECT_EQ(game->Finish(), 0) << game->Log();
  EXPECT_NE(game->Log().find("removed 2 temporary file(s)"), std::string::npos) << game->Log();
  const auto left = NamesStartingWith(save, ".tmp-");
  EXPECT_EQ(std::set<std::string>(left.begin(), left.end()),
            (std::set<std::string>{running, ".tmp-x-1"}));
}

// Each fault of the save facility, injected through the command line: the game goes on and logs
// it, the stored record keeps its previous contents, and the next change that can be saved
// writes the whole current record.
TEST_F(SaveFolderTrouble, EachInjectedSaveFaultLeavesTheRecordAndTheNextChangeWritesItWhole) {
  struct Case {
    const char* fault;
    const char* logged;
    bool replaced;  // the entry already holds the new record (only the folder flush failed)
  };
  const Case cases[] = {
      {"create", "creating a temporary file failed: Input/output error", false},
      {"write", "write failed: Input/output error", false},
      {"flush", "fsync failed: Input/output error", false},
      {"rename", "rename failed: Input/output error", false},
      {"full", "write failed: No space left on device", false},
      {"folder-flush", "fsync of the folder failed", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    fs::remove_all(save);
    fs::create_directories(save);
    {
      auto first = Start();
      ASSERT_EQ(first->Finish(), 0);
    }
    const auto fresh = FileBytes(record);
    // The pick-up is one save (the slot and the key's state together), and it meets the fault.
    auto game = Start({"--save-faults", c.fault});
    PickUpTheKey(*game);
    const auto afterFault = FileBytes(record);
    EXPECT_EQ(afterFault.size(), 1239u);
    if (c.replaced) {
      EXPECT_EQ(StoredInt(afterFault, SlotOffset(0)), kKey)
          << "the entry was replaced before the folder flush failed";
      EXPECT_EQ(StoredInt(afterFault, ItemOffset(kKey)), 1);
    } else {
      EXPECT_EQ(afterFault, fresh) << "the stored record keeps its previous contents";
    }
    EXPECT_TRUE(NamesStartingWith(save, ".tmp-").empty()) << "no temporary file is left";
    const std::string log = game->Ask("log");
    EXPECT_EQ(Count(log, "progress not saved"), 1u) << log;
    EXPECT_NE(log.find(c.logged), std::string::npos) << log;

    // The next change: the key selected and used on the chest, which gives the coin.
    for (const char* tap : {"tap ArrowDown", "tap ToUse", "tap ItemSlot0", "tap ChestLock"}) {
      EXPECT_TRUE(AnswerIsOk(game->Ask(tap))) << tap;
    }
    EXPECT_TRUE(AnswerIsOk(game->Ask("wait 3")));
    const auto whole = FileBytes(record);
    EXPECT_EQ(whole.size(), 1239u);
    EXPECT_EQ(StoredInt(whole, SlotOffset(0)), kKey + 1) << "the coin in the first slot";
    EXPECT_EQ(StoredInt(whole, ItemOffset(kKey)), 2) << "the key used";
    EXPECT_EQ(StoredInt(whole, ItemOffset(kKey + 1)), 1) << "the coin carried";
    EXPECT_NE(game->Ask("log").find("saved again"), std::string::npos);
    EXPECT_EQ(game->Finish(), 0) << game->Log();
  }
}

}  // namespace
}  // namespace quindle
