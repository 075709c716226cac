#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "state/ItemTypes.h"

namespace quindle::testing {

// The lengths of the record's lists before the last (the flag states): the bar's slots and the
// item states.
inline constexpr std::size_t kSlots = 6;
inline constexpr std::size_t kItemStates = static_cast<std::size_t>(ItemTypes::MAX);

// Where each list starts in the record: its marker byte, then its count, then its elements.
inline constexpr std::size_t kSlotList = 0;
inline constexpr std::size_t kItemList = kSlotList + 5 + 4 * kSlots;
inline constexpr std::size_t kFlagList = kItemList + 5 + 4 * kItemStates;

// Where one element of a list is stored.
constexpr std::size_t SlotOffset(std::size_t slot) {
  return kSlotList + 5 + 4 * slot;
}
constexpr std::size_t ItemOffset(std::size_t id) {
  return kItemList + 5 + 4 * id;
}
constexpr std::size_t FlagOffset(std::size_t flag) {
  return kFlagList + 5 + 4 * flag;
}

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

}  // namespace quindle::testing
