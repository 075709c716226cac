// The cost of one durable progress save through the store (SaveFlagStatus, and the end of the
// frame that writes it) against the bare
// durable write of the same 1239 bytes (write, fsync, rename, folder fsync). Both run alternately
// in one loop and one folder, so that they meet the same disk state; the order flips every
// iteration. `ratio` is the store's time over the bare write's.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <memory>

#include "DurableWrite.h"
#include "platform/Engine.h"
#include "platform/save/SaveFolder.h"
#include "state/DataManager.h"

namespace quindle::bench {

namespace {

using Clock = std::chrono::steady_clock;

template <class F>
double SecondsOf(F&& f) {
  const auto start = Clock::now();
  f();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

void BM_SaveFlagStatusAgainstBareWrite(benchmark::State& state) {
  BenchFolder temp;
  Engine engine;
  auto folder = std::make_shared<SaveFolder>(temp.path());
  engine.Services().Provide(folder);
  DataManager& data = engine.GetWorld().CreateRootNode("DataManager").Add<DataManager>();
  const auto record = folder->ReadBytes("Quindle");
  const int folder_fd = ::open(temp.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);

  double storeSeconds = 0;
  double bareSeconds = 0;
  bool clear = false;
  for (auto _ : state) {
    clear = !clear;
    auto store = [&] {
      data.SaveFlagStatus(LogicFlags::LogicFlag001, clear ? LogicStatus::Clear : LogicStatus::None);
      engine.CommitFrameChanges();
    };
    auto bare = [&] { BareDurableWrite(folder_fd, "Bare", record); };
    if (clear) {
      storeSeconds += SecondsOf(store);
      bareSeconds += SecondsOf(bare);
    } else {
      bareSeconds += SecondsOf(bare);
      storeSeconds += SecondsOf(store);
    }
  }
  ::close(folder_fd);

  const auto n = static_cast<double>(state.iterations());
  state.counters["store_us"] = storeSeconds / n * 1e6;
  state.counters["bare_us"] = bareSeconds / n * 1e6;
  state.counters["ratio"] = storeSeconds / bareSeconds;
}
BENCHMARK(BM_SaveFlagStatusAgainstBareWrite)->UseRealTime();

}  // namespace quindle::bench
