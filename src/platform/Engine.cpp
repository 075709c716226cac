/*
 * Runs the game one frame at a time and replaces scenes between the scripts' work and the frame's
 * durable writes. Input and scene loads are queued by other code and taken up at fixed points of
 * RunFrame, so their effects come in the same order in every frame. Hooks and commits run behind
 * GuardDispatch, so an exception in one is logged and the rest of the frame goes on. Both ways of
 * loading a scene meet in PlaceScene.
 */
#include "platform/Engine.h"

#include <algorithm>
#include <iostream>
#include <stdexcept>

#include "platform/Button.h"
#include "platform/DispatchGuard.h"
#include "platform/HitTest.h"
#include "platform/Node.h"
#include "platform/Script.h"

namespace quindle {

namespace {
// The innermost living engine. Each engine remembers the one before it and puts it back when
// destroyed, so nested engines must end in reverse order of creation.
Engine* current = nullptr;
}  // namespace

// Rethrowing is how the exception's type is recovered from the pointer. With no current engine the
// line goes to standard error instead of the log.
void ReportDispatchError(const Object* where, std::string_view what, const std::exception_ptr& e) {
  std::string message;
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    message = ex.what();
  } catch (...) {
    message = "an exception that is not a std::exception";
  }
  std::string line = "exception in " + std::string(what);
  if (where != nullptr) {
    line += " of " + where->Describe();
  }
  line += ": " + message;
  if (Engine* engine = Engine::CurrentOrNull()) {
    engine->Log().Error(line);
  } else {
    std::cerr << "[error] " << line << '\n';
  }
}

Engine::Engine(LoadTiming loadTiming)
    : loadTiming_(loadTiming), world_(std::make_unique<World>(*this)), previous_(current) {
  // Set after the world is built, so during the World constructor Current() still gives the
  // previous engine, if any.
  current = this;
}

Engine::~Engine() {
  CommitFrameChanges();   // a change made outside a frame (a test, a tool) is not lost
  pendingLoads_.clear();  // waits for any loader thread still preparing a plan
  // The world goes while this engine is still current and its commit list still exists, so
  // whatever is torn down with it can use both.
  world_.reset();
  current = previous_;
}

Engine& Engine::Current() {
  if (current == nullptr) {
    throw std::logic_error("no engine is running");
  }
  return *current;
}

Engine* Engine::CurrentOrNull() {
  return current;
}

void Engine::LoadScene(int buildIndex) {
  auto plan = scenes_.At(buildIndex).prepare();
  PlaceScene(*plan, buildIndex);
  CommitFrameChanges();
}

void Engine::PlaceScene(ScenePlan& plan, int buildIndex) {
  // Built before the old scene is cleared: if Build throws, the old scene and its index stay in
  // place.
  auto roots = plan.Build(*this);
  world_->ClearScene();
  currentScene_ = buildIndex;
  world_->AttachScene(std::move(roots));
  // Nodes that destroyed themselves while the scene was placed (duplicate singletons) go now,
  // before they could get a first run or a frame.
  world_->FlushDestruction();
}

std::shared_ptr<SceneLoad> Engine::LoadSceneAsync(int buildIndex) {
  auto load = std::make_shared<SceneLoad>();
  const SceneEntry& entry = scenes_.At(buildIndex);
  log_.Info("loading scene " + std::to_string(buildIndex) + " (" + entry.name + ")");
  // A deferred load does nothing until its get() in FinishPendingLoad, which runs it on the
  // frame's thread.
  const auto where =
      loadTiming_ == LoadTiming::InFrame ? std::launch::deferred : std::launch::async;
  pendingLoads_.push_back({load, buildIndex, std::async(where, entry.prepare)});
  return load;
}

void Engine::RunFrame(std::int64_t deltaMicros) {
  time_.frame += 1;
  time_.deltaMicros = deltaMicros < 0 ? 0 : deltaMicros;
  time_.nowMicros += time_.deltaMicros;
  // Moving the queued flag into the frame's flag means a key queued while this frame runs is seen
  // in the next one, for one frame.
  backKeyDown_ = std::exchange(backKeyQueued_, false);
  escapeDown_ = std::exchange(escapeQueued_, false);

  world_->RunFirstRuns();
  for (auto& hook : beforeScripts_) {
    GuardDispatch(nullptr, "a platform facility's frame step", hook);
  }
  DeliverTaps();
  world_->RunEveryFrame();
  sequences_.Step();
  animations_.Step();
  for (auto& hook : endOfFrame_) {
    GuardDispatch(nullptr, "a platform facility's end-of-frame step", hook);
  }
  world_->FlushDestruction();
  FinishPendingLoad();
  CommitFrameChanges();
  backKeyDown_ = false;
  escapeDown_ = false;
}

std::optional<std::int64_t> Engine::NextStepMicros() const {
  if (animations_.Running() > 0 || !pendingLoads_.empty() || !taps_.empty() || backKeyQueued_ ||
      escapeQueued_ || world_->FirstRunsPending()) {
    // The present time means "at once". Pending loads are polled once per frame, so frames must
    // keep coming for a finished load to be noticed.
    return time_.nowMicros;
  }
  return sequences_.NextStepMicros();
}

void Engine::CommitFrameChanges() {
  // A copy, so that a commit that leaves the list while it runs (its owner gone) is never called.
  const auto commits = frameCommits_;
  for (FrameCommit* commit : commits) {
    if (std::find(frameCommits_.begin(), frameCommits_.end(), commit) != frameCommits_.end()) {
      GuardDispatch(nullptr, "a frame's durable write", [commit] { commit->RunIfRequested(); });
    }
  }
}

void Engine::DeliverTaps() {
  // Taken out first, so a tap queued by a click waits for the next frame. Each hit test runs after
  // the previous click and sees what it changed.
  auto taps = std::move(taps_);
  taps_.clear();
  for (const Vec2& p : taps) {
    Button* button = ButtonReachedFrom(HitTest(*world_, p));
    if (button != nullptr && button->Pressable()) {
      button->Click();
    }
  }
}

void Engine::FinishPendingLoad() {
  std::vector<PendingLoad> still;
  // Emptying the member first lets placing a scene ask for another load, which then waits for a
  // later frame.
  auto pending = std::move(pendingLoads_);
  pendingLoads_.clear();
  for (auto& p : pending) {
    // A load prepared in the frame is ready now: its plan is made by the get() below.
    bool ready = loadTiming_ == LoadTiming::Deterministic ||
                 p.plan.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
    if (!ready) {
      still.push_back(std::move(p));
      continue;
    }
    try {
      // For a deterministic load get() blocks until the plan is ready. It also rethrows what the
      // preparation threw, so both failures end in the handler below.
      auto plan = p.plan.get();
      PlaceScene(*plan, p.buildIndex);
    } catch (const std::exception& e) {
      p.load->error_ = e.what();
      log_.Error(std::string("scene load failed: ") + e.what());
    }
    // Set after a failure too, so code waiting for the load is released and can look at the error.
    p.load->done_ = true;
  }
  for (auto& p : still) {
    pendingLoads_.push_back(std::move(p));
  }
}

}  // namespace quindle
