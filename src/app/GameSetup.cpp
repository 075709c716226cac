/*
 * Puts one run of the game together and hands it to the window or the headless driver. The
 * constructor gives the engine its save folder, audio, device and ads, then lists the scenes;
 * Start loads the first of them. After that either RunInWindow plays in real time or
 * MakeDriverHooks lets a driver look into the same engine. The presentation picked at construction
 * decides the load timing and which audio exists, so the later calls have to match it.
 */
#include "app/GameSetup.h"

#include <iostream>

#include "app/GameStateReport.h"
#include "app/WindowPlacement.h"
#include "platform/BuildInfo.h"
#include "platform/DesktopDevice.h"
#include "platform/HotSpotAid.h"
#include "platform/RecordingAudio.h"
#include "platform/ads/AdMode.h"
#include "platform/ads/AdOverlay.h"
#include "platform/ads/AdService.h"
#include "platform/save/SaveDirectory.h"
#include "platform/save/SaveFolder.h"
#include "platform/scene/ContentPaths.h"
#include "platform/scene/YamlScene.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/sdl/PicturesFolder.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/Window.h"

namespace quindle {

GameSetup::GameSetup(const Options& options, Presentation presentation, SaveFileOps* saveOps)
    : presentation_(presentation),
      contentDir_(options.ContentDir()),
      mainScene_(options.mainScene),
      android_(options.platform == "android"),
      engine_(std::make_unique<Engine>(presentation == Presentation::Window
                                           ? LoadTiming::WhenReady
                                           : LoadTiming::Deterministic)) {
  // Set first, so that the warning and the clean-up message logged by ProvideFacilities reach
  // stderr.
  engine_->Log().SetEcho(&std::cerr);
  ProvideFacilities(options, saveOps);
  ListScenes();
}

GameSetup::~GameSetup() = default;  // here, where OffscreenRenderer is complete

void GameSetup::ProvideFacilities(const Options& options, SaveFileOps* saveOps) {
  std::filesystem::path saveDir =
      options.saveDir ? std::filesystem::path(*options.saveDir) : DefaultSaveDirectory();
  SaveFileOps* ops = saveOps != nullptr ? saveOps : &PosixFileOps();
  // The failing operations wrap whichever set was picked above, so planned faults work over a
  // caller's saveOps as well. They are kept in a member because the save folder goes on using them
  // after this function returns.
  if (!options.saveFaults.empty()) {
    saveFaults_ = std::make_unique<FaultyFileOps>(*ops);
    saveFaults_->PlanFailingSaves(options.saveFaults);
    ops = saveFaults_.get();
  }
  auto folder = std::make_shared<SaveFolder>(saveDir, *ops);
  // Before anything is written: a second game on the folder stops here, having touched nothing.
  if (const auto unlocked = folder->Lock()) {
    // A returned text does not stop the run: it goes on, and the log tells the player of the risk.
    engine_->Log().Warning(*unlocked + "; a second game on it could overwrite this one's progress");
  }
  // Must follow the lock: before it, a temporary file here might belong to another game's save
  // still in progress.
  if (const int removed = folder->RemoveLeftoverTemporaries()) {
    engine_->Log().Info("removed " + std::to_string(removed) +
                        " temporary file(s) left in the save folder by an interrupted save");
  }
  engine_->Services().Provide(std::move(folder));
  if (presentation_ == Presentation::Window) {
    // The device opens on its own thread once the first frame is shown; a frame takes it over.
    sdlAudio_ = std::make_shared<SdlAudio>(contentDir_, engine_->Log(), false);
    // The hook borrows a plain pointer; sdlAudio_ keeps the object alive for as long as this setup
    // runs frames.
    engine_->AddBeforeScriptsHook([audio = sdlAudio_.get()] { audio->Poll(); });
    engine_->Services().Provide<Audio>(sdlAudio_);
  } else {
    recordingAudio_ = std::make_shared<RecordingAudio>();
    engine_->Services().Provide<Audio>(recordingAudio_);
  }
  DesktopDevice::Options deviceOptions;
  deviceOptions.language = options.language;
  deviceOptions.network = options.network;
  // Only the window hands links to the system's opener; headless runs list them.
  deviceOptions.openLinks = presentation_ == Presentation::Window;
  device_ = std::make_shared<DesktopDevice>(*engine_, deviceOptions);
  engine_->Services().Provide<Device>(device_);
  AdService::Install(*engine_, ParseAdMode(options.ads));
  // Under the ads' overlay, which covers it while an ad shows.
  HotSpotAid::Install(*engine_);
  AdOverlay::Install(*engine_);
}

// The order matters: Start loads scene 0, so the loader has to be added first and the main scene
// second. Each name becomes a file in the scenes folder, "loader" giving loader.yaml.
void GameSetup::ListScenes() {
  ContentPaths content(contentDir_);
  Engine& engine = *engine_;
  for (const std::string& name : {std::string("loader"), mainScene_}) {
    engine.Scenes().Add(
        YamlScene(name, content.Scenes() / (name + ".yaml"), content, engine.Pictures()));
  }
}

void GameSetup::Start() {
  engine_->LoadScene(0);
}

// The hooks hold plain pointers to this setup and its engine, so they must not be used once the
// setup is gone. In a window run the audio hook is null, since recordingAudio_ is made only for
// headless runs.
DriverHooks GameSetup::MakeDriverHooks() {
  DriverHooks hooks;
  hooks.audio = recordingAudio_.get();
  hooks.addGameState = AddGameState;
  hooks.itemSlot = ItemSlotPath;
  hooks.takeOpenedLinks = [device = device_] { return device->TakeOpenedLinks(); };
  hooks.showingAd = [engine = engine_.get()]() -> std::optional<std::string> {
    auto name = AdService::ShowingAdName(*engine);
    return name ? std::optional<std::string>(std::string(*name)) : std::nullopt;
  };
  hooks.screenshot = [this](const std::string& file) { TakeScreenshot(file); };
  hooks.hasBackKey = android_;
  return hooks;
}

// Draws the world as it stands, without running a frame, so a screenshot does not advance the
// game. The renderer is kept for the next one.
void GameSetup::TakeScreenshot(const std::string& file) {
  if (screenshots_ == nullptr) {
    screenshots_ = std::make_unique<OffscreenRenderer>(
        RenderSettings{contentDir_, kDefaultFontFile, {}}, engine_->Log());
  }
  screenshots_->Draw(engine_->GetWorld());
  screenshots_->SavePng(file);
}

// Needs a setup made for Presentation::Window, because the first-frame callback uses sdlAudio_,
// which is null otherwise. Start has to come first too, so that the frame run below has the loader
// scene to work on.
int GameSetup::RunInWindow(std::function<void(WindowProbe&)> afterFrame) {
  WindowOptions window;
  window.afterFrame = std::move(afterFrame);
  window.render.contentDir = contentDir_;
  window.icon = ContentPaths(contentDir_).Pictures() / "ui" / "icon.svg";
  window.screenshotFolder = ScreenshotFolder().value_or(std::filesystem::path());
  window.escapeIsBackKey = android_;
  window.firstFrameShown = [audio = sdlAudio_.get()] { audio->StartOpening(); };
  // The callback below keeps this reference; the engine's services own the folder and outlast the
  // RunWindow call.
  SaveFolder& folder = engine_->Services().Get<SaveFolder>();
  window.geometry = LoadWindowGeometry(folder, engine_->Log());
  window.keepGeometry = [this, &folder](const WindowGeometry& geometry) {
    KeepWindowGeometry(folder, geometry, engine_->Log());
  };
  // The loader's first frame runs before the window opens: the main scene then loads in the
  // background while the system makes the window, and the title comes that much sooner.
  engine_->RunFrame(0);
  return RunWindow(*engine_, window);
}

}  // namespace quindle
