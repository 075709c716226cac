#pragma once

#include <string>
#include <vector>

namespace quindle::testing {

// What the built game did when started as a user starts it.
struct BinaryRun {
  int exitCode = -1;  // -1 when it did not exit by itself
  std::string out;
  std::string err;
};

// How to start it: its arguments, what it reads on standard input, and the environment as the
// test's own with `unset` removed.
struct BinaryStart {
  std::vector<std::string> args;
  std::string input;
  std::vector<std::string> unset;
};

// Runs the game binary of this build (QUINDLE_BINARY) in the source folder and waits for it.
BinaryRun RunGameBinary(const BinaryStart& start);

// A word as the shell reads it, whatever characters it holds.
std::string ShellQuoted(const std::string& word);

}  // namespace quindle::testing
