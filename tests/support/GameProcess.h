#pragma once

#include <fcntl.h>
#include <grp.h>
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

#include "support/TempFolder.h"

namespace quindle::testing {

// The user a test running as root runs the game as, so that file permissions apply to it.
inline constexpr uid_t kNobody = 65534;

// A copy of the game's content that the user nobody can read wherever the checkout lies (a clone
// under /root, a folder made by mktemp -d): made once per test process.
inline const std::filesystem::path& ContentNobodyCanRead() {
  namespace fs = std::filesystem;
  static const TempFolder copy;
  static const fs::path content = [] {
    const fs::path to = copy.path() / "content";
    fs::copy(QUINDLE_SOURCE_DIR "/content", to, fs::copy_options::recursive);
    for (const auto& entry : fs::recursive_directory_iterator(to)) {
      fs::permissions(entry.path(),
                      entry.is_directory() ? fs::perms::others_read | fs::perms::others_exec
                                           : fs::perms::others_read,
                      fs::perm_options::add);
    }
    return to;
  }();
  return content;
}

// The built game started headless as a player's driver would start it, answering one command at
// a time, so that a test can look at the save folder between commands, or kill the game.
class GameProcess {
 public:
  // Runs `quindle --headless ARGS...` with its log going to `logFile`. With `unprivileged`, a
  // test running as root runs the game as the user nobody, so that file permissions apply to it;
  // the binary is started from a descriptor opened beforehand and the content given from a copy,
  // since nobody may be unable to reach the build folder by its path.
  GameProcess(const std::vector<std::string>& args, const std::filesystem::path& logFile,
              bool unprivileged = false, const std::filesystem::path& binaryFile = QUINDLE_BINARY)
      : logFile_(logFile) {
    ::signal(SIGPIPE, SIG_IGN);  // a game that has ended must not end the test that writes to it
    const bool asNobody = unprivileged && ::geteuid() == 0;
    std::vector<std::string> argv = {binaryFile.string(), "--headless"};
    if (asNobody) {
      argv.insert(argv.end(), {"--content", ContentNobodyCanRead().string()});
    }
    argv.insert(argv.end(), args.begin(), args.end());
    const int binary = ::open(binaryFile.c_str(), O_RDONLY | O_CLOEXEC);
    if (binary < 0) {
      throw std::runtime_error("cannot open the game binary " + binaryFile.string());
    }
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
      const gid_t nobody = kNobody;
      if (asNobody && (::setgroups(0, nullptr) != 0 || ::setresgid(nobody, nobody, nobody) != 0 ||
                       ::setresuid(kNobody, kNobody, kNobody) != 0)) {
        ::_exit(126);
      }
      ::fexecve(binary, raw.data(), environ);
      ::_exit(127);
    }
    ::close(binary);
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
