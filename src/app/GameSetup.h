#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/HeadlessDriver.h"
#include "app/Options.h"
#include "platform/Engine.h"

namespace quindle {

class DesktopDevice;
class FaultyFileOps;
class OffscreenRenderer;
class RecordingAudio;
class SaveFileOps;
class SdlAudio;
class WindowProbe;

// How a run is shown: in a window on the real clock, or headless under the driver.
enum class Presentation { Window, Headless };

// Everything the game runs on, put together for one run: the engine with its facilities and the
// scene list. The window and the headless driver start the same way.
class GameSetup {
 public:
  // The save folder commits through `saveOps` (the web build's copy to the browser's storage)
  // when given, through the system's file operations otherwise.
  GameSetup(const Options& options, Presentation presentation, SaveFileOps* saveOps = nullptr);
  ~GameSetup();

  Engine& GetEngine() { return *engine_; }
  const std::filesystem::path& ContentDir() const { return contentDir_; }
  // Hooks for the headless driver.
  DriverHooks MakeDriverHooks();
  // Opens the window and plays until it is closed or the game quits; `afterFrame` drives it from
  // a test (WindowOptions::afterFrame).
  int RunInWindow(std::function<void(WindowProbe&)> afterFrame = {});

  // Places the loader scene; it loads the main scene by itself.
  void Start();

 private:
  void ProvideFacilities(const Options& options, SaveFileOps* saveOps);
  void TakeScreenshot(const std::string& file);
  void ListScenes();

  Presentation presentation_;
  // Declared before the engine, whose save folder uses it.
  std::unique_ptr<FaultyFileOps> saveFaults_;
  std::filesystem::path contentDir_;
  std::string mainScene_;
  bool android_ = false;
  std::unique_ptr<Engine> engine_;
  std::shared_ptr<RecordingAudio> recordingAudio_;
  std::shared_ptr<SdlAudio> sdlAudio_;  // the window's
  std::shared_ptr<DesktopDevice> device_;
  std::unique_ptr<OffscreenRenderer> screenshots_;  // made on the first screenshot
};

}  // namespace quindle
