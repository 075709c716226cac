// The cost of one durable save: bare system calls against the save folder's commit, in the same
// run and the same folder. The folder is made under the temporary directory (set TMPDIR to
// measure another disk); fsync dominates, so the numbers depend on the disk, not the CPU.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

#include "DurableWrite.h"
#include "platform/save/SaveFolder.h"

namespace quindle::bench {

// The three lists of the standard progress record: 6 slots, 100 items, 200 flags.
struct StandardRecord {
  std::vector<std::int32_t> slots = std::vector<std::int32_t>(6, -1);
  std::vector<std::int32_t> items = std::vector<std::int32_t>(100, 0);
  std::vector<std::int32_t> flags = std::vector<std::int32_t>(200, 0);
  static constexpr std::size_t kBytes = 1239;
};

void BM_BareDurableWrite(benchmark::State& state) {
  BenchFolder folder;
  const int folder_fd = ::open(folder.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const std::vector<std::byte> bytes(StandardRecord::kBytes, std::byte{1});
  for (auto _ : state) {
    BareDurableWrite(folder_fd, "Quindle", bytes);
  }
  ::close(folder_fd);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_BareDurableWrite)->UseRealTime();

void BM_SaveFolderCommit(benchmark::State& state) {
  BenchFolder temp;
  SaveFolder folder(temp.path());
  const StandardRecord record;
  for (auto _ : state) {
    ListWriter writer = folder.OpenWriter("Quindle");
    writer.WriteList(record.slots);
    writer.WriteList(record.items);
    writer.WriteList(record.flags);
    writer.Commit();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * StandardRecord::kBytes));
}
BENCHMARK(BM_SaveFolderCommit)->UseRealTime();

}  // namespace quindle::bench
