// The web build's entry: the same game as the window's, on the canvas of a page. The saves are
// read in from the browser's storage first; then the game starts and the browser runs its frames.

#include <emscripten.h>

#include <cstdlib>
#include <exception>
#include <memory>

#include "app/GameSetup.h"
#include "app/Options.h"
#include "app/PageQueries.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/World.h"
#include "platform/web/BrowserLoop.h"
#include "platform/web/BrowserStorage.h"
#include "platform/web/WebDevice.h"

namespace quindle {
namespace {

// Where the page's file system holds what the build packed: the content, and the saves over
// the browser's storage.
constexpr const char* kContentFolder = "/content";
constexpr const char* kStorageFolder = "/saves";
constexpr const char* kSaveFolder = "/saves/quindle";

// src/platform/web/page-library.js
extern "C" void quindle_tell_event(const char* event);
extern "C" void quindle_tell_failure(const char* message);
extern "C" void quindle_offer_queries(void* queries);

// Everything the running game is made of. It lives as long as the page.
class WebGame {
 public:
  WebGame() {
    Options options;
    options.mode = RunMode::Window;
    options.contentDir = kContentFolder;
    options.saveDir = kSaveFolder;
    setup_ = std::make_unique<GameSetup>(options, Presentation::Window, &saveOps_);
    Engine& engine = setup_->GetEngine();
    engine.Services().Provide<Device>(std::make_shared<WebDevice>(engine.Log()));
    window_.render.contentDir = setup_->ContentDir();
    window_.afterFrame = [this](WindowProbe&) { TellTitleShown(); };
    // The main scene is read on the page's main thread, where the page's files are: from a
    // loader thread each of its many file calls waits for that thread's next turn.
    engine.SetLoadTiming(LoadTiming::InFrame);
    setup_->Start();
    loop_ = std::make_unique<BrowserLoop>(engine, window_);
    queries_ = std::make_unique<Queries>(engine, setup_->MakeDriverHooks());
    quindle_offer_queries(queries_.get());
  }

  // The page's questions and the last answer, kept until the next question.
  struct Queries {
    Queries(Engine& engine, DriverHooks hooks) : queries(engine, std::move(hooks)) {}
    PageQueries queries;
    std::string answer;
  };

  void Start() { loop_->Start(); }

 private:
  // The page is told once, when the first frame with the title screen has been drawn.
  void TellTitleShown() {
    if (titleShown_) {
      return;
    }
    const auto found = setup_->GetEngine().GetWorld().FindBySuffix("TitleScreen");
    if (found.size() == 1 && found.front()->ActiveInHierarchy()) {
      titleShown_ = true;
      quindle_tell_event("title");
    }
  }

  SyncingFileOps saveOps_;  // before the setup, whose save folder uses it
  std::unique_ptr<GameSetup> setup_;
  WindowOptions window_;
  std::unique_ptr<BrowserLoop> loop_;
  std::unique_ptr<Queries> queries_;
  bool titleShown_ = false;
};

}  // namespace
}  // namespace quindle

extern "C" EMSCRIPTEN_KEEPALIVE const char* quindle_web_ask(void* queries, const char* line) {
  auto& asked = *static_cast<quindle::WebGame::Queries*>(queries);
  asked.answer = asked.queries.Answer(line);
  return asked.answer.c_str();
}

int main() {
  // The canvas is the display; the window's start looks for one by this variable.
  setenv("SDL_VIDEODRIVER", "emscripten", 0);
  // ICU's line-breaking data, packed at this path by the build.
  setenv("ICU_DATA", "/icu", 0);
  quindle::BrowserStorage::Open(quindle::kStorageFolder, [](bool) {
    try {
      // Never deleted: the game runs until the page goes away.
      auto* game = new quindle::WebGame();
      game->Start();
    } catch (const std::exception& e) {
      quindle::quindle_tell_failure(e.what());
    }
  });
  return 0;
}
