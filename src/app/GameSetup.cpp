#include "app/GameSetup.h"

#include <iostream>

#include "app/GameStateReport.h"
#include "platform/BuildInfo.h"
#include "platform/DesktopDevice.h"
#include "platform/RecordingAudio.h"
#include "platform/ads/AdMode.h"
#include "platform/ads/AdOverlay.h"
#include "platform/ads/AdService.h"
#include "platform/save/SaveDirectory.h"
#include "platform/save/SaveFolder.h"
#include "platform/scene/ContentPaths.h"
#include "platform/scene/YamlScene.h"

namespace quindle {

GameSetup::GameSetup(const Options& options, LoadTiming timing)
    : contentDir_(options.ContentDir()), engine_(std::make_unique<Engine>(timing)) {
  engine_->Log().SetEcho(&std::cerr);
  ProvideFacilities(options, timing);
  ListScenes();
}

GameSetup::~GameSetup() = default;

void GameSetup::ProvideFacilities(const Options& options, LoadTiming timing) {
  std::filesystem::path saveDir =
      options.saveDir ? std::filesystem::path(*options.saveDir) : DefaultSaveDirectory();
  engine_->Services().Provide(std::make_shared<SaveFolder>(saveDir));
  recordingAudio_ = std::make_shared<RecordingAudio>();
  engine_->Services().Provide<Audio>(recordingAudio_);
  DesktopDevice::Options deviceOptions;
  deviceOptions.language = options.language;
  deviceOptions.network = options.network;
  // Only the window hands links to the system's opener; headless runs list them.
  deviceOptions.openLinks = timing == LoadTiming::WhenReady;
  device_ = std::make_shared<DesktopDevice>(*engine_, deviceOptions);
  engine_->Services().Provide<Device>(device_);
  AdService::Install(*engine_, ParseAdMode(options.ads));
  AdOverlay::Install(*engine_);
}

void GameSetup::ListScenes() {
  ContentPaths content(contentDir_);
  Engine& engine = *engine_;
  for (const char* name : {"loader", "main"}) {
    engine.Scenes().Add(YamlScene(name, content.Scenes() / (std::string(name) + ".yaml"), content,
                                  engine.Pictures()));
  }
}

void GameSetup::Start() {
  engine_->LoadScene(0);
}

DriverHooks GameSetup::MakeDriverHooks() {
  DriverHooks hooks;
  hooks.audio = recordingAudio_.get();
  hooks.addGameState = AddGameState;
  hooks.takeOpenedLinks = [device = device_] { return device->TakeOpenedLinks(); };
  hooks.showingAd = [engine = engine_.get()]() -> std::optional<std::string> {
    auto name = AdService::ShowingAdName(*engine);
    return name ? std::optional<std::string>(std::string(*name)) : std::nullopt;
  };
  return hooks;
}

}  // namespace quindle
