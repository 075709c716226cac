#pragma once

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <vector>

#include "platform/DebugLog.h"
#include "platform/FrameCommit.h"
#include "platform/FrameTime.h"
#include "platform/Math.h"
#include "platform/PictureLibrary.h"
#include "platform/SceneList.h"
#include "platform/SequenceRunner.h"
#include "platform/ServiceRegistry.h"
#include "platform/ShowingNext.h"
#include "platform/ValueAnimator.h"
#include "platform/World.h"

namespace quindle {

// How scene loads finish: repeatable runs (the headless driver, tests) wait for a background
// load at the end of the frame it was asked in; the window lets frames go on until it is ready.
// The browser's page prepares it at the end of the frame it was asked in, on the frame's own
// thread: the page's files live on that thread, and a loader thread's every file call would wait
// for it.
enum class LoadTiming { Deterministic, WhenReady, InFrame };

// The running engine: the world, the frame loop, game time, the debug log and the platform
// facilities. One engine is current at a time; the engine's registries are reached through it.
class Engine {
 public:
  explicit Engine(LoadTiming loadTiming = LoadTiming::Deterministic);
  ~Engine();
  // How the loads asked from now on finish.
  void SetLoadTiming(LoadTiming loadTiming) { loadTiming_ = loadTiming; }
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static Engine* CurrentOrNull();

  World& GetWorld() { return *world_; }
  DebugLog& Log() { return log_; }
  const FrameTime& Time() const { return time_; }
  SequenceRunner& Sequences() { return sequences_; }
  ValueAnimator& Animations() { return animations_; }
  PictureLibrary& Pictures() { return pictures_; }
  // What the game may show next, for a renderer that prepares pictures ahead.
  ShowingNext& Next() { return next_; }
  ServiceRegistry& Services() { return services_; }
  SceneList& Scenes() { return scenes_; }

  // Facilities that must act every frame before the scripts (the ads SDK's event delivery).
  void AddBeforeScriptsHook(std::function<void()> hook) {
    beforeScripts_.push_back(std::move(hook));
  }
  // Facilities that must follow what the scripts did this frame, before it is drawn (the
  // sample ads' overlay covering an ad that was just shown).
  void AddEndOfFrameHook(std::function<void()> hook) { endOfFrame_.push_back(std::move(hook)); }
  // The writes that make a frame's changes durable (FrameCommit adds and removes itself). They
  // run last in every frame, after a scene load placed at its end, and after a scene loaded at
  // once, so that at most one write of each goes out per frame.
  void AddFrameCommit(FrameCommit& commit) { frameCommits_.push_back(&commit); }
  void RemoveFrameCommit(FrameCommit& commit) { std::erase(frameCommits_, &commit); }
  // Runs the durable writes asked for since the last frame ended, now: for changes made outside
  // the frame loop (a scene placed at start-up, a tool, a test).
  void CommitFrameChanges();

  // Loads a scene at once, replacing the current one (start-up).
  void LoadScene(int buildIndex);
  // Starts loading a scene in the background; it replaces the current scene at the end of a
  // frame once ready.
  std::shared_ptr<SceneLoad> LoadSceneAsync(int buildIndex);
  // The build index of the scene placed last; -1 before any.
  int CurrentSceneIndex() const { return currentScene_; }
  bool LoadPending() const { return !pendingLoads_.empty(); }

  // Input for the next frame. Taps are in canvas coordinates (origin at the canvas centre).
  void QueueTap(const Vec2& canvasPoint) { taps_.push_back(canvasPoint); }
  void QueueBackKey() { backKeyQueued_ = true; }
  // True during the frame in which the device back key went down.
  bool BackKeyDown() const { return backKeyDown_; }
  // For a facility that covers the game (a full-screen ad) and answers the back key itself, from
  // a before-scripts hook: the scripts do not see the key this frame.
  void TakeBackKey() { backKeyDown_ = false; }
  // The desktop's Escape key, which closes what lies on top; the device back key exists only
  // on Android. Taken like the back key by whatever answers it first.
  void QueueEscapeKey() { escapeQueued_ = true; }
  bool EscapeKeyDown() const { return escapeDown_; }
  void TakeEscapeKey() { escapeDown_ = false; }

  // One frame: first runs, facilities, input, every-frame hooks, sequences, value animations,
  // end-of-frame facilities, end-of-frame destruction, a finished scene load, then the frame's
  // durable writes.
  void RunFrame(std::int64_t deltaMicros);

  // The game time at which the next frame has work to do if no input comes: a fade, a scene
  // load, queued input or a sequence waiting for a frame or a condition want the very next
  // frame (the answer is then at most the present time); a sequence waiting some seconds wants
  // the end of its wait. nullopt when nothing is waiting. The window sleeps until then.
  std::optional<std::int64_t> NextStepMicros() const;

  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

 private:
  struct PendingLoad {
    std::shared_ptr<SceneLoad> load;
    int buildIndex = -1;
    std::future<std::unique_ptr<ScenePlan>> plan;
  };

  void DeliverTaps();
  void FinishPendingLoad();
  void PlaceScene(ScenePlan& plan, int buildIndex);

  LoadTiming loadTiming_;
  FrameTime time_;
  DebugLog log_;
  PictureLibrary pictures_;
  ShowingNext next_;
  ServiceRegistry services_;
  SceneList scenes_;
  SequenceRunner sequences_{*this};
  ValueAnimator animations_{time_};
  std::unique_ptr<World> world_;
  std::vector<std::function<void()>> beforeScripts_;
  std::vector<std::function<void()>> endOfFrame_;
  std::vector<FrameCommit*> frameCommits_;
  std::vector<Vec2> taps_;
  bool backKeyQueued_ = false;
  bool backKeyDown_ = false;
  bool escapeQueued_ = false;
  bool escapeDown_ = false;
  bool quitRequested_ = false;
  std::vector<PendingLoad> pendingLoads_;
  int currentScene_ = -1;
  Engine* previous_ = nullptr;
};

}  // namespace quindle
