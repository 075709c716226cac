#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/FrameTime.h"
#include "platform/save/SaveFileOps.h"
#include "platform/save/SaveFolder.h"
#include "support/TempFolder.h"

namespace quindle::testing {

// The bytes of a record of three lists, encoded here by hand (marker 0, count, elements, all
// 32-bit little-endian) so that tests check the stored layout independently of the writer.
inline std::vector<std::byte> RecordBytes(const std::vector<std::vector<std::int32_t>>& lists) {
  std::vector<std::byte> out;
  auto put = [&out](std::int32_t v) {
    const auto bits = static_cast<std::uint32_t>(v);
    for (int shift = 0; shift < 32; shift += 8) {
      out.push_back(static_cast<std::byte>((bits >> shift) & 0xFFu));
    }
  };
  for (const auto& list : lists) {
    out.push_back(std::byte{0});
    put(static_cast<std::int32_t>(list.size()));
    for (std::int32_t v : list) {
      put(v);
    }
  }
  return out;
}

// The 32-bit little-endian integer stored at `offset`.
inline std::int32_t StoredInt(const std::vector<std::byte>& bytes, std::size_t offset) {
  std::uint32_t bits = 0;
  for (int i = 3; i >= 0; --i) {
    bits = (bits << 8) |
           std::to_integer<std::uint32_t>(bytes.at(offset + static_cast<std::size_t>(i)));
  }
  return static_cast<std::int32_t>(bits);
}

// The record a first start stores: 6 empty slots, 100 and 200 zero states.
inline std::vector<std::byte> FreshRecordBytes() {
  return RecordBytes({std::vector<std::int32_t>(6, -1), std::vector<std::int32_t>(100, 0),
                      std::vector<std::int32_t>(200, 0)});
}

// An engine on the virtual clock whose save folder is a fresh temporary folder. Its file
// operations go through FaultyFileOps, so a test can make the next write fail.
class SaveFolderFixture : public ::testing::Test {
 protected:
  SaveFolderFixture() { engine.Services().Provide<SaveFolder>(folder); }

  World& world() { return engine.GetWorld(); }
  Node& Root(const std::string& name) { return world().CreateRootNode(name); }
  void Frame() { engine.RunFrame(clock.NextDelta()); }

  std::vector<std::byte> Stored(std::string_view id = "Quindle") const {
    return folder->ReadBytes(id);
  }

  // Declared before the engine so that they outlive the folder the engine holds.
  TempFolder temp;
  FaultyFileOps ops;
  Engine engine;
  VirtualClock clock;
  std::shared_ptr<SaveFolder> folder = std::make_shared<SaveFolder>(temp.path(), ops);
};

}  // namespace quindle::testing
