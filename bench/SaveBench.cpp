// The cost of one durable save: bare system calls against the save folder's commit, in the same
// run and the same folder. The folder is made under the temporary directory (set TMPDIR to
// measure another disk); fsync dominates, so the numbers depend on the disk, not the CPU.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "platform/save/SaveFolder.h"

namespace quindle::bench {

// A fresh folder for one benchmark, removed afterwards.
class BenchFolder {
 public:
  BenchFolder()
      : path_(std::filesystem::temp_directory_path() /
              ("quindle-bench-" + std::to_string(::getpid()) + "-" + std::to_string(count_++))) {
    std::filesystem::create_directories(path_);
  }
  ~BenchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  static inline int count_ = 0;
  std::filesystem::path path_;
};

[[noreturn]] void Fail(const char* step) {
  throw std::system_error(errno, std::generic_category(), step);
}

// The durable replacement of `name` in the open folder `folder_fd` with bare system calls: a new
// temporary file, every byte written, fsync, rename over the entry, fsync of the folder. The
// floor any save path is measured against.
void BareDurableWrite(int folder_fd, const char* name, std::span<const std::byte> bytes) {
  const char* temp = ".bench-tmp";
  const int fd = ::openat(folder_fd, temp, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) {
    Fail("open");
  }
  for (std::size_t done = 0; done < bytes.size();) {
    const auto count = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (count < 0 && errno != EINTR) {
      Fail("write");
    }
    done += count > 0 ? static_cast<std::size_t>(count) : 0;
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    Fail("fsync");
  }
  if (::renameat(folder_fd, temp, folder_fd, name) != 0) {
    Fail("rename");
  }
  if (::fsync(folder_fd) != 0) {
    Fail("fsync folder");
  }
}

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
