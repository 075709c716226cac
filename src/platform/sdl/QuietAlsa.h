#pragma once

namespace quindle {

// While it lives, ALSA's library keeps its error messages to itself. Opening the sound device
// where there is none makes ALSA print a dozen lines about its configuration to the terminal;
// the game says it in one line of its own. Where ALSA is not installed this does nothing.
class QuietAlsa {
 public:
  QuietAlsa();
  ~QuietAlsa();
  QuietAlsa(const QuietAlsa&) = delete;
  QuietAlsa& operator=(const QuietAlsa&) = delete;

 private:
  using SetHandler = int (*)(void (*)(const char*, int, const char*, int, const char*, ...));

  void* library_ = nullptr;
  SetHandler setHandler_ = nullptr;
};

}  // namespace quindle
