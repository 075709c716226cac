/*
 * Parses a play's text line by line into runs, commands and expectations. ReadPlay starts with one
 * run and adds to the latest, passing setup lines to ReadDirective, which fills that run or opens
 * the next. A line belongs to the run or command read last, so the order in the file matters.
 * Mistakes are collected with their line numbers and reading goes on, so one pass can report
 * several.
 */
#include "support/PlayFile.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>

namespace quindle::testing {

namespace {

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;) {
    words.push_back(w);
  }
  return words;
}

std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) {
    return "";
  }
  // A character to keep was found above, so the backward search finds one too.
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// `#| ...` lines set up runs; `#>`, `#=` and `#!` lines check the answer of the command above;
// other `#` lines are comments, as they are to the driver.
void ReadDirective(Play& play, const std::string& body, int line) {
  GameRun& run = play.runs.back();
  const std::vector<std::string> words = Words(body);
  const std::string at = "line " + std::to_string(line) + ": ";
  if (words.empty()) {
    play.problems.push_back(at + "empty directive");
  } else if (words[0] == "quindle") {
    if (!run.commands.empty()) {
      play.problems.push_back(at + "the run's options come before its first command");
    }
    run.args.assign(words.begin() + 1, words.end());
  } else if (words[0] == "record") {
    if (!run.commands.empty()) {
      play.problems.push_back(at + "the run's record comes before its first command");
    }
    // Set even when no arguments follow, so a bare `record` still asks for a record, with an empty
    // list.
    run.record.emplace(words.begin() + 1, words.end());
  } else if (words[0] == "restart" && words.size() == 1) {
    GameRun next;
    // Only the options carry over; the record, exit code and files start afresh. The push below
    // may move the runs and leave `run` dangling, so nothing may use it afterwards.
    next.args = run.args;
    play.runs.push_back(next);
  } else if (words[0] == "exit" && words.size() == 2 &&
             words[1].find_first_not_of("0123456789") == std::string::npos) {
    run.exitCode = std::stoi(words[1]);
  } else if (words[0] == "quits" && words.size() == 1) {
    if (run.commands.empty()) {
      play.problems.push_back(at + "'quits' follows the command that quits");
    } else {
      // The index of the latest command: after three commands this is 2.
      run.quitsAfter = run.commands.size() - 1;
    }
  } else if (words[0] == "file" && words.size() >= 2 && words[1].back() == ':') {
    const auto colon = body.find(':');
    // The name loses its colon and the contents keep any later ones: `file a.txt: x: y` gives
    // a.txt and `x: y`. Nothing after the colon means an empty file, unlike `no-file`.
    run.files.push_back(
        {words[1].substr(0, words[1].size() - 1), Trim(body.substr(colon + 1)), line});
  } else if (words[0] == "no-file" && words.size() == 2) {
    run.files.push_back({words[1], std::nullopt, line});
  } else {
    play.problems.push_back(at + "unknown directive '" + body + "'");
  }
}

}  // namespace

Play ReadPlay(const std::filesystem::path& file) {
  Play play;
  play.runs.emplace_back();
  std::ifstream in(file);
  int line = 0;
  for (std::string raw; std::getline(in, raw);) {
    ++line;
    const std::string text = Trim(raw);
    if (text.empty()) {
      continue;
    }
    // Directives and checks begin with # as well, so they are matched before the test below that
    // drops the other # lines.
    if (text.rfind("#|", 0) == 0) {
      ReadDirective(play, Trim(text.substr(2)), line);
      continue;
    }
    static const std::pair<const char*, Expectation::Kind> kChecks[] = {
        {"#>", Expectation::Kind::Contains},
        {"#=", Expectation::Kind::Equals},
        {"#!", Expectation::Kind::Lacks}};
    const auto check = std::find_if(std::begin(kChecks), std::end(kChecks),
                                    [&](const auto& c) { return text.rfind(c.first, 0) == 0; });
    if (check != std::end(kChecks)) {
      std::vector<Command>& commands = play.runs.back().commands;
      if (commands.empty()) {
        play.problems.push_back("line " + std::to_string(line) +
                                ": an expectation before any command of its run");
      } else {
        commands.back().expectations.push_back({check->second, Trim(text.substr(2)), line});
      }
      continue;
    }
    if (text[0] != '#') {
      play.runs.back().commands.push_back({text, line, {}});
    }
  }
  return play;
}

}  // namespace quindle::testing
