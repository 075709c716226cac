#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace quindle::testing {

// The built game started headless as a player's driver would start it, answering one command at
// a time, so that a test can look at the save folder between commands, or kill the game.
class GameProcess {
 public:
  // Runs `quindle --headless ARGS...` with its log going to `logFile`. With `unprivileged`, a
  // test running as root runs the game as the user nobody, so that file permissions apply to it.
  GameProcess(const std::vector<std::string>& args, const std::filesystem::path& logFile,
              bool unprivileged = false)
      : logFile_(logFile) {
    ::signal(SIGPIPE, SIG_IGN);  // a game that has ended must not end the test that writes to it
    std::vector<std::string> argv;
    if (unprivileged && ::geteuid() == 0) {
      argv = {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
    }
    argv.push_back(QUINDLE_BINARY);
    argv.push_back("--headless");
    argv.insert(argv.end(), args.begin(), args.end());
    int toGame[2];
    int fromGame[2];
    if (::pipe2(toGame, O_CLOEXEC) != 0 || ::pipe2(fromGame, O_CLOEXEC) != 0) {
      throw std::runtime_error("cannot make pipes for the game");
    }
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(toGame[0], STDIN_FILENO);
      ::dup2(fromGame[1], STDOUT_FILENO);
      const int log = ::open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      ::dup2(log, STDERR_FILENO);
      std::vector<char*> raw;
      for (std::string& a : argv) {
        raw.push_back(a.data());
      }
      raw.push_back(nullptr);
      ::execv(raw[0], raw.data());
      ::_exit(127);
    }
    ::close(toGame[0]);
    ::close(fromGame[1]);
    in_ = ::fdopen(toGame[1], "w");
    out_ = ::fdopen(fromGame[0], "r");
  }

  ~GameProcess() {
    if (pid_ > 0) {
      Finish();
    }
    if (out_ != nullptr) {
      std::fclose(out_);
    }
  }

  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  pid_t pid() const { return pid_; }

  // Sends one command and waits for its answer line; "" when the game ended instead.
  std::string Ask(const std::string& command) {
    Send(command);
    return ReadAnswer();
  }

  // Sends one command without waiting for the answer.
  void Send(const std::string& command) {
    std::fputs((command + "\n").c_str(), in_);
    std::fflush(in_);
  }

  std::string ReadAnswer() {
    std::string line;
    for (int c; (c = std::fgetc(out_)) != EOF && c != '\n';) {
      line += static_cast<char>(c);
    }
    return line;
  }

  // Ends the input and waits for the game; its exit code, or -1 when a signal ended it.
  int Finish() {
    CloseInput();
    return Wait();
  }

  // Ends the game at once, as a phone's system does to an app it reclaims.
  void Kill() {
    ::kill(pid_, SIGKILL);
    CloseInput();
    Wait();
  }

  std::string Log() const {
    std::ifstream in(logFile_);
    return {std::istreambuf_iterator<char>(in), {}};
  }

 private:
  void CloseInput() {
    if (in_ != nullptr) {
      std::fclose(in_);
      in_ = nullptr;
    }
  }

  int Wait() {
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::filesystem::path logFile_;
  pid_t pid_ = -1;
  FILE* in_ = nullptr;
  FILE* out_ = nullptr;
};

}  // namespace quindle::testing
