#include <benchmark/benchmark.h>

#include "platform/Engine.h"
#include "platform/Event.h"
#include "platform/FrameTime.h"
#include "platform/ImageView.h"
#include "platform/Script.h"

namespace quindle {
namespace {

class Spot : public Script {
 public:
  Event<Spot&> Clicked;
};

class RoomBase : public Script {
 public:
  virtual void OnSpot(Spot&) {}
};

class Room final : public RoomBase {
 public:
  int taps = 0;
  void OnSpot(Spot&) override { ++taps; }
};

// One tap on a hot spot: its event raised to a virtual handler of the room script.
void BM_RaiseClickToVirtualHandler(benchmark::State& state) {
  Engine engine;
  Node& node = engine.GetWorld().CreateRootNode("Room");
  auto& room = node.Add<Room>();
  auto& spot = node.AddChild("Spot").Add<Spot>();
  spot.Clicked.Subscribe<RoomBase>(room, &RoomBase::OnSpot);
  for (auto _ : state) {
    spot.Clicked.Raise(spot);
  }
  benchmark::DoNotOptimize(room.taps);
}
BENCHMARK(BM_RaiseClickToVirtualHandler);

class Ticker : public Script {
 public:
  int frames = 0;

 protected:
  void OnEveryFrame() override { ++frames; }
};

// One frame of the loop over a tree of 10,000 nodes: 100 rooms of 99 pictures each, one script
// per room.
void BM_FrameOver10000Nodes(benchmark::State& state) {
  Engine engine;
  VirtualClock clock;
  for (int r = 0; r < 100; ++r) {
    Node& room = engine.GetWorld().CreateRootNode("Room" + std::to_string(r));
    room.Add<Ticker>();
    for (int i = 0; i < 99; ++i) {
      room.AddChild("Picture" + std::to_string(i)).Add<ImageView>();
    }
  }
  for (auto _ : state) {
    engine.RunFrame(clock.NextDelta());
  }
  state.counters["nodes"] = 10'000;
}
BENCHMARK(BM_FrameOver10000Nodes);

}  // namespace
}  // namespace quindle
