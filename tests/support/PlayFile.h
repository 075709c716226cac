#pragma once

// The kept plays of content/plays/*.txt read as the game runs them (docs/content.md gives the
// format): one or more runs of the binary on one save folder, each with its options, perhaps a
// progress record to start from, its commands and what their answers and the saved files must
// hold. Used by the plays' test and by the benchmarks that play the walkthrough.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quindle::testing {

// What one answer must (or must not) hold.
struct Expectation {
  enum class Kind { Contains, Equals, Lacks };
  Kind kind;
  std::string text;
  int line;
};

struct Command {
  std::string text;
  int line;
  std::vector<Expectation> expectations;
};

// A file in the save folder after a run: its exact contents, or that there is none.
struct SavedFile {
  std::string name;
  std::optional<std::string> contents;
  int line;
};

// One start of the binary; later runs of a play reuse the save folder of the first.
struct GameRun {
  std::vector<std::string> args;
  // When set, the run starts from a progress record made by tools/make_record.py with these
  // arguments, written into the save folder before the game starts.
  std::optional<std::vector<std::string>> record;
  std::vector<Command> commands;
  int exitCode = 0;
  // The game quits at the command with this index; nothing after it is answered.
  std::optional<std::size_t> quitsAfter;
  std::vector<SavedFile> files;
};

struct Play {
  std::vector<GameRun> runs;
  std::vector<std::string> problems;  // mistakes in the play itself
};

// The play in `file`; mistakes in it are listed in `problems`, not thrown.
Play ReadPlay(const std::filesystem::path& file);

}  // namespace quindle::testing
