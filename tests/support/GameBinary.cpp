/*
 * Starts the game through a shell command line, feeding it input from a temporary file and
 * gathering its output, error text and exit code.
 */
#include "support/GameBinary.h"

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "support/TempFolder.h"

namespace quindle::testing {

std::string ShellQuoted(const std::string& word) {
  std::string out = "'";
  for (char c : word) {
    // A single quote cannot stand inside single quotes, so the quoting closes, adds an escaped
    // quote and opens again: it's becomes 'it'\''s'.
    out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  }
  return out + "'";
}

BinaryRun RunGameBinary(const BinaryStart& start) {
  TempFolder work;
  const std::filesystem::path input = work.path() / "input.txt";
  const std::filesystem::path err = work.path() / "err.txt";
  std::ofstream(input) << start.input;
  std::string command = "cd " + ShellQuoted(QUINDLE_SOURCE_DIR) + " && env";
  for (const std::string& name : start.unset) {
    command += " -u " + ShellQuoted(name);
  }
  command += " " + ShellQuoted(QUINDLE_BINARY);
  for (const std::string& arg : start.args) {
    command += " " + ShellQuoted(arg);
  }
  // Errors go to a file, so only one pipe needs draining and the game cannot block on a second
  // one.
  command += " < " + ShellQuoted(input.string()) + " 2> " + ShellQuoted(err.string());
  BinaryRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    return run;
  }
  char buffer[4096];
  while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) {
    run.out.append(buffer, n);
  }
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream errIn(err);
  run.err.assign(std::istreambuf_iterator<char>(errIn), {});
  return run;
}

}  // namespace quindle::testing
