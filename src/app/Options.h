#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/save/SaveFileOps.h"

namespace quindle {

// Thrown for a command line that cannot be understood; the message says why.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class RunMode { Window, Headless, Check, HintRows, Version, Help };

// The command line of `quindle`.
struct Options {
  RunMode mode = RunMode::Window;
  std::optional<std::string> saveDir;
  // The saves that fail, in order (--save-faults): the game's answer to a failing disk, tried.
  std::vector<SaveFault> saveFaults;
  std::optional<std::string> language;  // "en" or "ja"
  std::optional<bool> network;
  std::string ads = "fill";
  // "desktop", or "android": the device has a back key, and Escape in the window is that key.
  std::string platform = "desktop";
  std::optional<std::string> script;
  std::optional<std::string> contentDir;
  // The scene loaded at build index 1, by its file name under the content's scenes folder
  // without ".yaml": the shipped game's "main", or a test scene.
  std::string mainScene = "main";
  std::vector<std::string> scenesToCheck;

  // The content folder: --content, else the one beside the executable (see ContentBeside).
  std::filesystem::path ContentDir() const;

  static Options Parse(const std::vector<std::string>& args);
  static std::string Usage();
};

}  // namespace quindle
