#pragma once

#include <filesystem>
#include <memory>

#include "app/HeadlessDriver.h"
#include "app/Options.h"
#include "platform/Engine.h"

namespace quindle {

class DesktopDevice;
class RecordingAudio;

// Everything the game runs on, put together for one run: the engine with its facilities and the
// scene list. The window and the headless driver start the same way.
class GameSetup {
 public:
  GameSetup(const Options& options, LoadTiming timing);
  ~GameSetup();

  Engine& GetEngine() { return *engine_; }
  const std::filesystem::path& ContentDir() const { return contentDir_; }
  // Hooks for the headless driver.
  DriverHooks MakeDriverHooks();

  // Places the loader scene; it loads the main scene by itself.
  void Start();

 private:
  void ProvideFacilities(const Options& options, LoadTiming timing);
  void ListScenes();

  std::filesystem::path contentDir_;
  std::unique_ptr<Engine> engine_;
  std::shared_ptr<RecordingAudio> recordingAudio_;
  std::shared_ptr<DesktopDevice> device_;
};

}  // namespace quindle
