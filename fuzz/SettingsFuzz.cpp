// The settings values: whatever bytes a setting's file holds, reading it as any type either
// gives a value that stores and reads back the same, or reports damage; it never crashes.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "FuzzFolder.h"
#include "platform/save/SaveFolder.h"

using namespace quindle;

namespace {

struct Setup {
  fuzz::UnflushedFileOps ops;
  std::filesystem::path folder = fuzz::ScratchFolder("settings");
  SaveFolder save{folder, ops};
};

template <typename T>
bool Same(const T& a, const T& b) {
  if constexpr (std::is_same_v<T, float>) {
    return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b));
  } else {
    return a == b;
  }
}

template <typename T>
void ReadBack(SaveFolder& save) {
  std::optional<T> value;
  try {
    value = save.Load<T>("Value");
  } catch (const DamagedValueError&) {
    return;
  }
  if (!value) {
    __builtin_trap();  // the entry is there
  }
  save.Store<T>("Copy", *value);
  if (!Same(*save.Load<T>("Copy"), *value)) {
    __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Never destroyed: the process ends without tearing the engine down after the statics it uses.
  static Setup& setup = *new Setup;
  fuzz::ReplaceFolderContents(setup.folder, "Value", data, size);
  ReadBack<bool>(setup.save);
  ReadBack<std::int32_t>(setup.save);
  ReadBack<float>(setup.save);
  ReadBack<std::string>(setup.save);
  return 0;
}
