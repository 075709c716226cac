// Plays the driver scripts kept with the content (content/plays/*.txt) on the built game, as a
// player would from a fresh install: each play gets a new save folder, runs the headless binary
// once per run it describes, and every answer is checked against the expectations written under
// its command. docs/content.md describes the format.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/DriverAnswer.h"
#include "support/GameBinary.h"
#include "support/PlayFile.h"
#include "support/TempFolder.h"

namespace quindle {
namespace {

namespace fs = std::filesystem;
using testing::Command;
using testing::Expectation;
using testing::GameRun;
using testing::Play;
using testing::ReadPlay;
using testing::SavedFile;

const fs::path kPlaysFolder = fs::path(QUINDLE_SOURCE_DIR) / "content" / "plays";

// Writes the run's progress record into the save folder; answers whether the tool succeeded.
bool WriteRecord(const std::vector<std::string>& args, const fs::path& saveDir) {
  using testing::ShellQuoted;
  std::string command =
      "python3 " +
      ShellQuoted((fs::path(QUINDLE_SOURCE_DIR) / "tools" / "make_record.py").string()) + " " +
      ShellQuoted(saveDir.string());
  for (const std::string& arg : args) {
    command += " " + ShellQuoted(arg);
  }
  return std::system((command + " > /dev/null").c_str()) == 0;
}

struct RunOutput {
  int exitCode = -1;
  std::vector<std::string> answers;
  std::string log;
};

// Starts the game headless on the save folder with the commands on its standard input.
RunOutput RunGame(const GameRun& run, const fs::path& saveDir) {
  testing::BinaryStart start;
  start.args = {"--headless", "--save-dir", saveDir.string()};
  start.args.insert(start.args.end(), run.args.begin(), run.args.end());
  for (const Command& c : run.commands) {
    start.input += c.text + "\n";
  }
  const testing::BinaryRun game = testing::RunGameBinary(start);
  RunOutput result;
  result.exitCode = game.exitCode;
  std::istringstream lines(game.out);
  for (std::string l; std::getline(lines, l);) {
    result.answers.push_back(l);
  }
  result.log = game.err;
  return result;
}

bool Holds(const Expectation& e, const std::string& answer) {
  switch (e.kind) {
    case Expectation::Kind::Contains:
      return answer.find(e.text) != std::string::npos;
    case Expectation::Kind::Equals:
      return answer == e.text;
    case Expectation::Kind::Lacks:
      return answer.find(e.text) == std::string::npos;
  }
  return false;
}

const char* Verb(Expectation::Kind kind) {
  switch (kind) {
    case Expectation::Kind::Contains:
      return "to contain";
    case Expectation::Kind::Equals:
      return "to be";
    case Expectation::Kind::Lacks:
      return "not to contain";
  }
  return "";
}

// A command is expected to succeed unless the play says it fails.
bool ExpectsFailure(const Command& c) {
  return std::any_of(c.expectations.begin(), c.expectations.end(), [](const Expectation& e) {
    return e.kind != Expectation::Kind::Lacks && e.text.find("\"ok\":false") != std::string::npos;
  });
}

// Where a check stands: the play's file, and which of its runs.
struct Place {
  std::string file;
  std::string run;  // empty for a play of one run
  std::string At(int line) const { return file + ":" + std::to_string(line) + run; }
};

void CheckRun(const Place& place, const GameRun& run, const RunOutput& output) {
  const std::size_t answered = run.quitsAfter ? *run.quitsAfter + 1 : run.commands.size();
  EXPECT_EQ(output.exitCode, run.exitCode) << place.file << place.run << ": the game's exit code";
  EXPECT_EQ(output.answers.size(), answered)
      << place.file << place.run << ": " << answered << " answers expected"
      << (run.quitsAfter ? ", the game quitting after the last of them" : "");
  for (std::size_t i = 0; i < std::min(answered, output.answers.size()); ++i) {
    const Command& c = run.commands[i];
    const std::string& answer = output.answers[i];
    const std::string at = place.At(c.line) + ": `" + c.text + "` answered\n  " + answer + "\n";
    if (!ExpectsFailure(c)) {
      EXPECT_TRUE(testing::AnswerIsOk(answer)) << at << "  expected it to succeed";
    }
    for (const Expectation& e : c.expectations) {
      EXPECT_TRUE(Holds(e, answer)) << at << "  expected it " << Verb(e.kind) << "\n  " << e.text
                                    << "\n  (" << place.At(e.line) << ")";
    }
  }
}

void CheckFiles(const Place& place, const GameRun& run, const fs::path& saveDir) {
  for (const SavedFile& f : run.files) {
    const fs::path path = saveDir / f.name;
    const std::string at = place.At(f.line) + ": saved file " + f.name;
    if (!f.contents) {
      EXPECT_FALSE(fs::exists(path)) << at << " exists";
      continue;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << at << " is missing";
    const std::string contents(std::istreambuf_iterator<char>(in), {});
    EXPECT_EQ(contents, *f.contents + "\n") << at;
  }
}

std::vector<std::string> PlayNames() {
  std::vector<std::string> names;
  if (fs::is_directory(kPlaysFolder)) {
    for (const auto& entry : fs::directory_iterator(kPlaysFolder)) {
      if (entry.path().extension() == ".txt") {
        names.push_back(entry.path().stem().string());
      }
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

class PlayTest : public ::testing::TestWithParam<std::string> {};

TEST_P(PlayTest, EveryAnswerIsAsThePlayExpects) {
  const fs::path file = kPlaysFolder / (GetParam() + ".txt");
  const std::string where = "content/plays/" + file.filename().string();
  const Play play = ReadPlay(file);
  ASSERT_TRUE(play.problems.empty()) << where << ": " << ::testing::PrintToString(play.problems);

  testing::TempFolder save;
  const fs::path& saveDir = save.path();
  for (std::size_t r = 0; r < play.runs.size(); ++r) {
    const GameRun& run = play.runs[r];
    const Place place{where, play.runs.size() == 1 ? "" : " (run " + std::to_string(r + 1) + ")"};
    if (run.record) {
      ASSERT_TRUE(WriteRecord(*run.record, saveDir)) << place.file << place.run << ": the record";
    }
    const RunOutput output = RunGame(run, saveDir);
    SCOPED_TRACE("the game's log:\n" + output.log);
    CheckRun(place, run, output);
    CheckFiles(place, run, saveDir);
  }
}

std::string TestName(const ::testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  std::replace_if(
      name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
      '_');
  return name;
}

// No plays at all leaves the suite uninstantiated, which GoogleTest reports as a failure.
INSTANTIATE_TEST_SUITE_P(Shipped, PlayTest, ::testing::ValuesIn(PlayNames()), TestName);

}  // namespace
}  // namespace quindle
