// The built game killed with SIGKILL while it plays the walkthrough (content/plays/walkthrough.txt,
// both of its runs), in two ways:
//
// - at random moments across the whole walkthrough: the record left must be one the game stood
//   at between two frames (each frame's changes are one write, so no mixture of two is allowed),
//   and the next start must take it as it is;
// - at each replacement of the progress record in turn, strace stopping the game with SIGKILL as
//   it enters that rename: from the record each kill leaves, the stage must be finished by the
//   hint rows' recipes (tools/explore.py --finish, which checks the game after every action), so
//   that no kill leaves half an action on disk.
//
// The short forms run in ./dev test (QUINDLE_CRASH_KILLS random kills, 8 unless set, and a
// spread sample of the replacements); `./dev test --long` asks for 500 random kills and every
// replacement (QUINDLE_CRASH_EVERY_REPLACEMENT=1). A SIGKILL leaves the kernel's page cache as it
// was; a power loss, which does not, is simulated in tests/state/PowerLossTest.cpp.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "state/RecordBytes.h"
#include "support/DriverAnswer.h"
#include "support/FileBytes.h"
#include "support/GameBinary.h"
#include "support/GameProcess.h"
#include "support/PlayFile.h"
#include "support/TempFolder.h"

namespace quindle {
namespace {

namespace fs = std::filesystem;
using testing::AnswerIsOk;
using testing::FileBytes;
using testing::GameProcess;
using testing::GameRun;
using testing::ShellQuoted;
using testing::TempFolder;

using Bytes = std::vector<std::byte>;
using Clock = std::chrono::steady_clock;

int EnvNumber(const char* name, int otherwise) {
  const char* text = std::getenv(name);
  return text != nullptr && std::atoi(text) > 0 ? std::atoi(text) : otherwise;
}

const std::vector<GameRun>& WalkthroughRuns() {
  static const std::vector<GameRun> runs =
      testing::ReadPlay(fs::path(QUINDLE_SOURCE_DIR) / "content" / "plays" / "walkthrough.txt")
          .runs;
  return runs;
}

// A folder's files copied into another (a save folder as a run starts from it).
void CopyFiles(const fs::path& from, const fs::path& to) {
  fs::create_directories(to);
  if (!fs::exists(from)) {
    return;
  }
  for (const auto& entry : fs::directory_iterator(from)) {
    fs::copy_file(entry.path(), to / entry.path().filename(), fs::copy_options::overwrite_existing);
  }
}

// The game started on its own with its commands from a file and its answers thrown away, so that
// nothing it writes can hold it up, optionally under a wrapper command (strace).
class ScriptedGame {
 public:
  ScriptedGame(const std::vector<std::string>& wrapper, const fs::path& save, const GameRun& run,
               const fs::path& work) {
    const fs::path script = work / "script.txt";
    std::ofstream out(script);
    for (const auto& command : run.commands) {
      out << command.text << '\n';
    }
    out.close();
    std::vector<std::string> argv = wrapper;
    for (const std::string& a : {std::string(QUINDLE_BINARY), std::string("--headless"),
                                 std::string("--save-dir"), save.string()}) {
      argv.push_back(a);
    }
    argv.insert(argv.end(), run.args.begin(), run.args.end());
    argv.push_back("--script");
    argv.push_back(script.string());
    const fs::path log = work / "log.txt";
    pid_ = ::fork();
    if (pid_ == 0) {
      if (!wrapper.empty()) {
        // LeakSanitizer cannot work under ptrace; the leak check is the other tests' business.
        const char* asan = std::getenv("ASAN_OPTIONS");
        const std::string options =
            (asan != nullptr ? std::string(asan) + ":" : "") + "detect_leaks=0";
        ::setenv("ASAN_OPTIONS", options.c_str(), 1);
      }
      const int none = ::open("/dev/null", O_RDWR);
      const int err = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      ::dup2(none, STDIN_FILENO);
      ::dup2(none, STDOUT_FILENO);
      ::dup2(err, STDERR_FILENO);
      std::vector<char*> raw;
      for (std::string& a : argv) {
        raw.push_back(a.data());
      }
      raw.push_back(nullptr);
      ::execvp(raw[0], raw.data());
      ::_exit(127);
    }
  }
  ~ScriptedGame() {
    if (pid_ > 0) {
      Kill();
    }
  }
  ScriptedGame(const ScriptedGame&) = delete;
  ScriptedGame& operator=(const ScriptedGame&) = delete;

  void Kill() {
    ::kill(pid_, SIGKILL);
    Wait();
  }
  // How the game ended: its exit code, or 128 plus the signal that ended it.
  int Wait() {
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

 private:
  pid_t pid_ = -1;
};

std::string Text(const fs::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), {}};
}

// f(i, folder) for every i below `count`, `jobs` at a time, each in an empty folder of its own
// under `work`; the results in the order of i.
template <class F>
auto SideBySide(std::size_t count, int jobs, const fs::path& work, const F& f) {
  std::vector<decltype(f(std::size_t{}, fs::path{}))> results;
  const auto step = static_cast<std::size_t>(std::max(jobs, 1));
  for (std::size_t from = 0; from < count; from += step) {
    std::vector<std::future<typename decltype(results)::value_type>> batch;
    for (std::size_t i = from; i < std::min(count, from + step); ++i) {
      const fs::path each = work / ("kill-" + std::to_string(i));
      fs::create_directories(each);
      batch.push_back(std::async(std::launch::async, [&f, i, each] { return f(i, each); }));
    }
    for (auto& result : batch) {
      results.push_back(result.get());
    }
  }
  return results;
}

const std::vector<std::string> kRenames = {"-e", "trace=rename,renameat,renameat2"};

bool HaveStrace() {
  return std::system("strace -V > /dev/null 2>&1") == 0;
}

// The walkthrough played once under strace: for each run, the save folder it starts from, and
// the ordinal, among every rename the run makes, of each rename onto the progress record.
struct Replacements {
  std::vector<fs::path> startOf;
  std::vector<std::vector<int>> ordinals;
};

Replacements ReplacementsOfTheWalkthrough(const fs::path& work) {
  static const std::regex rename(R"(^\d+\s+rename\w*\((.*)\) = )");
  Replacements found;
  const fs::path save = work / "reference";
  for (std::size_t r = 0; r < WalkthroughRuns().size(); ++r) {
    found.startOf.push_back(work / ("start-" + std::to_string(r)));
    CopyFiles(save, found.startOf.back());
    const fs::path trace = work / ("trace-" + std::to_string(r) + ".txt");
    std::vector<std::string> strace = {"strace", "-f", "-qq", "-o", trace.string()};
    strace.insert(strace.end(), kRenames.begin(), kRenames.end());
    EXPECT_EQ(ScriptedGame(strace, save, WalkthroughRuns()[r], work).Wait(), 0)
        << "the walkthrough's run " << r << " must pass: " << Text(work / "log.txt");
    std::vector<int> ordinals;
    std::ifstream in(trace);
    int count = 0;
    std::smatch m;
    for (std::string line; std::getline(in, line);) {
      if (std::regex_search(line, m, rename)) {
        ++count;
        if (m[1].str().ends_with("\"Quindle\"")) {
          ordinals.push_back(count);
        }
      }
    }
    found.ordinals.push_back(ordinals);
  }
  return found;
}

// One kill at a record replacement, and what finishing the stage from the record left met.
struct KillPoint {
  std::size_t run;
  int ordinal;      // among the run's renames
  int replacement;  // among the walkthrough's record replacements, from 1
};

std::string KillAndFinish(const KillPoint& at, const Replacements& all, const fs::path& work) {
  const std::string where = "killed at record replacement " + std::to_string(at.replacement) +
                            " (run " + std::to_string(at.run) + ", rename " +
                            std::to_string(at.ordinal) + ")";
  const fs::path save = work / "save";
  CopyFiles(all.startOf[at.run], save);
  std::vector<std::string> strace = {"strace", "-f", "-qq", "-o", "/dev/null"};
  strace.insert(strace.end(), kRenames.begin(), kRenames.end());
  strace.push_back("-e");
  strace.push_back("inject=rename,renameat,renameat2:signal=KILL:when=" +
                   std::to_string(at.ordinal));
  const int ended = ScriptedGame(strace, save, WalkthroughRuns()[at.run], work).Wait();
  if (ended != 128 + SIGKILL) {
    return where + ": the game was not killed there (it ended with " + std::to_string(ended) + ")";
  }
  const std::string command =
      "cd " + ShellQuoted(QUINDLE_SOURCE_DIR) + " && python3 tools/explore.py --finish " +
      ShellQuoted(save.string()) + " --binary " + ShellQuoted(QUINDLE_BINARY) + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  std::string said;
  char buffer[4096];
  while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) {
    said.append(buffer, n);
  }
  return ::pclose(pipe) == 0 ? "" : where + ": " + said;
}

TEST(SigkillCrash, FromTheRecordLeftByAKillAtAnyReplacementTheStageCanBeFinished) {
  if (!HaveStrace()) {
    GTEST_SKIP() << "strace is not installed (./dev test installs it)";
  }
  TempFolder work;
  const Replacements all = ReplacementsOfTheWalkthrough(work.path());
  std::vector<KillPoint> points;
  for (std::size_t r = 0; r < all.ordinals.size(); ++r) {
    for (int ordinal : all.ordinals[r]) {
      points.push_back({r, ordinal, static_cast<int>(points.size()) + 1});
    }
  }
  ASSERT_GT(points.size(), 20u) << "the walkthrough replaces the record throughout";
  std::vector<KillPoint> chosen = points;
  if (std::getenv("QUINDLE_CRASH_EVERY_REPLACEMENT") == nullptr) {
    // A spread sample, evenly from the first replacement after the fresh record to the last.
    chosen.clear();
    constexpr std::size_t kSample = 3;
    for (std::size_t i = 0; i < kSample; ++i) {
      chosen.push_back(points[1 + i * (points.size() - 2) / (kSample - 1)]);
    }
  }
  std::vector<std::string> failures;
  for (const std::string& failure :
       SideBySide(chosen.size(), EnvNumber("QUINDLE_CRASH_JOBS", 2), work.path(),
                  [&](std::size_t i, const fs::path&each) {
                    return KillAndFinish(chosen[i], all, each);
                  })) {
    if (!failure.empty()) {
      ADD_FAILURE() << failure;
      failures.push_back(failure);
    }
  }
  std::cout << "[ crash    ] " << chosen.size() << " of the walkthrough's " << points.size()
            << " record replacements killed with SIGKILL; the stage was finished from "
            << chosen.size() - failures.size() << " of the records left\n";
}

// The name the driver gives a stored slot value: "Item017", or "null" for an empty slot.
std::string ItemName(std::int32_t item) {
  char name[16];
  std::snprintf(name, sizeof name, "Item%03d", item + 1);
  return item < 0 ? "null" : name;
}

// The items the driver's `state` answer shows in the six slots, named as ItemName names them.
std::vector<std::string> SlotsShown(const std::string& state) {
  static const std::regex item(R"re("item":(null|"(Item\d{3})"))re");
  std::vector<std::string> shown;
  const auto from = state.find("\"slots\":[");
  if (from == std::string::npos) {
    return shown;
  }
  for (auto it = std::sregex_iterator(state.begin() + static_cast<std::ptrdiff_t>(from),
                                      state.end(), item);
       it != std::sregex_iterator() && shown.size() < testing::kSlots; ++it) {
    shown.push_back((*it)[2].matched ? (*it)[2].str() : "null");
  }
  return shown;
}

// Every record the walkthrough stands at between two frames, played command by command with each
// wait taken one frame at a time; and, for each run, the save folder it starts from and how long
// it takes when its commands come from a file.
struct Stood {
  std::set<Bytes> records;
  std::vector<fs::path> startOf;
  std::vector<double> seconds;
};

Stood RecordsOfTheWalkthrough(const fs::path& work) {
  Stood stood;
  const fs::path save = work / "reference";
  const fs::path record = save / "Quindle";
  const auto note = [&] {
    if (fs::exists(record)) {
      stood.records.insert(FileBytes(record));
    }
  };
  for (std::size_t r = 0; r < WalkthroughRuns().size(); ++r) {
    const GameRun& run = WalkthroughRuns()[r];
    stood.startOf.push_back(work / ("start-" + std::to_string(r)));
    CopyFiles(save, stood.startOf.back());
    {
      const fs::path timed = work / "timed";
      fs::remove_all(timed);
      CopyFiles(save, timed);
      const auto began = Clock::now();
      EXPECT_EQ(ScriptedGame({}, timed, run, work).Wait(), 0);
      stood.seconds.push_back(std::chrono::duration<double>(Clock::now() - began).count());
    }
    std::vector<std::string> args = {"--save-dir", save.string()};
    args.insert(args.end(), run.args.begin(), run.args.end());
    GameProcess game(args, work / "log.txt");
    note();
    // The game time a `wait` answers with (`wait 0` runs no frame).
    const auto timeAfter = [&game](const std::string& wait) {
      const std::string answer = game.Ask(wait);
      return std::stod(answer.substr(answer.find("\"time\":") + 7));
    };
    for (const auto& command : run.commands) {
      if (!command.text.starts_with("wait ")) {
        const std::string answer = game.Ask(command.text);
        EXPECT_TRUE(AnswerIsOk(answer)) << command.text << ": " << answer;
        note();
        continue;
      }
      // The frames the wait would run, one at a time (a wait of a microsecond runs one frame).
      const double until = timeAfter("wait 0") + std::stod(command.text.substr(5)) - 1e-7;
      while (timeAfter("wait 0.000001") < until) {
        note();
      }
      note();
    }
    EXPECT_EQ(game.Finish(), 0) << game.Log();
  }
  return stood;
}

// What one kill at a random moment left, and what the next start made of it.
struct RandomKill {
  enum class Outcome { Taken, NoRecordYet, NeverStoodAt, SetAside, NotStartedFrom, Leftover };
  Outcome outcome = Outcome::Taken;
  std::string message;
  Bytes record;
};

RandomKill KillAtRandom(const Stood& stood, double at, const fs::path& work) {
  using Outcome = RandomKill::Outcome;
  const std::size_t r = at < stood.seconds[0] ? 0 : 1;
  at -= r == 0 ? 0 : stood.seconds[0];
  const std::string where =
      "killed in run " + std::to_string(r) + " after " + std::to_string(at) + " s";
  const fs::path save = work / "save";
  CopyFiles(stood.startOf[r], save);
  {
    ScriptedGame game({}, save, WalkthroughRuns()[r], work);
    std::this_thread::sleep_for(std::chrono::duration<double>(at));
    game.Kill();
  }
  const fs::path record = save / "Quindle";
  if (!fs::exists(record)) {
    // Only a kill before the first record was written leaves none.
    return fs::exists(stood.startOf[r] / "Quindle")
               ? RandomKill{Outcome::NeverStoodAt, where + ": the record is missing", {}}
               : RandomKill{Outcome::NoRecordYet, "", {}};
  }
  RandomKill kill{Outcome::Taken, "", FileBytes(record)};
  if (!stood.records.contains(kill.record)) {
    return {Outcome::NeverStoodAt,
            where + ": a record of " + std::to_string(kill.record.size()) +
                " bytes that the game never stood at",
            kill.record};
  }
  // The next start takes it as it is: nothing set aside or left over, and the item bar shows the
  // stored slots.
  GameProcess next({"--save-dir", save.string(), "--ads", "nofill"}, work / "next.txt");
  const std::string entered = next.Ask("tap ContinueButton");
  const std::string state = next.Ask("state");
  const std::string log = next.Ask("log");
  next.Finish();
  if (log.find("damaged") != std::string::npos || log.find("cannot be read") != std::string::npos) {
    return {Outcome::SetAside, where + ": the next start set the record aside: " + log,
            kill.record};
  }
  for (const auto& entry : fs::directory_iterator(save)) {
    const std::string name = entry.path().filename().string();
    if (name.find(".damaged-") != std::string::npos || name.starts_with(".tmp-")) {
      return {Outcome::Leftover, where + ": " + name + " after the next start", kill.record};
    }
  }
  std::vector<std::string> stored;
  for (std::size_t slot = 0; slot < testing::kSlots; ++slot) {
    stored.push_back(ItemName(testing::StoredInt(kill.record, testing::SlotOffset(slot))));
  }
  if (!AnswerIsOk(entered) || SlotsShown(state) != stored) {
    return {Outcome::NotStartedFrom, where + ": started as " + state.substr(0, 240), kill.record};
  }
  return kill;
}

TEST(SigkillCrash, EveryKillAcrossTheWalkthroughLeavesARecordTheGameStoodAtAndTheNextStartTakes) {
  using Outcome = RandomKill::Outcome;
  TempFolder work;
  const Stood stood = RecordsOfTheWalkthrough(work.path());
  ASSERT_GT(stood.records.size(), 20u);

  std::mt19937 random(std::random_device{}());
  const int kills = EnvNumber("QUINDLE_CRASH_KILLS", 8);
  std::uniform_real_distribution<double> moment(0, stood.seconds[0] + stood.seconds[1]);
  std::vector<double> moments;
  for (int kill = 0; kill < kills; ++kill) {
    moments.push_back(moment(random));
  }
  std::map<Outcome, int> outcomes;
  std::set<Bytes> seen;
  for (const RandomKill& kill : SideBySide(moments.size(), EnvNumber("QUINDLE_CRASH_JOBS", 1),
                                           work.path(), [&](std::size_t i, const fs::path&each) {
                                             return KillAtRandom(stood, moments[i], each);
                                           })) {
    outcomes[kill.outcome] += 1;
    if (!kill.record.empty()) {
      seen.insert(kill.record);
    }
    if (!kill.message.empty()) {
      ADD_FAILURE() << kill.message;
    }
  }
  std::cout << "[ crash    ] " << kills
            << " SIGKILLs across the walkthrough: " << outcomes[Outcome::NeverStoodAt]
            << " records never stood at or missing, " << outcomes[Outcome::SetAside]
            << " set aside, " << outcomes[Outcome::NotStartedFrom] << " not started from, "
            << outcomes[Outcome::Leftover] << " with files left after the next start, "
            << outcomes[Outcome::NoRecordYet] << " before the first record; " << seen.size()
            << " distinct records of the " << stood.records.size()
            << " the walkthrough stands at\n";
}

}  // namespace
}  // namespace quindle
