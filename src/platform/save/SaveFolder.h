#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/save/SaveError.h"
#include "platform/save/SaveFileOps.h"
#include "platform/save/SaveFolderLock.h"

namespace quindle {

// The types a single value can be stored as; docs/save-format.md gives their encoding.
// The most bytes a stored string value may hold, and the most bytes of an entry that are read
// unless the reader asks for fewer: an entry is never read past them, so a huge or endless file in
// the folder cannot exhaust memory.
inline constexpr std::size_t kMaxStringValue = std::size_t{1} << 20;
inline constexpr std::size_t kReadLimit = std::size_t{16} << 20;

template <typename T>
concept SaveValue = std::same_as<T, bool> || std::same_as<T, std::int32_t> ||
    std::same_as<T, float> || std::same_as<T, std::string>;

// The file name an identifier is stored under: every byte outside [A-Za-z0-9._-], and a leading
// '.', becomes %XX (upper-case hex), so a name can never leave the folder or be hidden. Throws
// SaveError for an empty identifier.
std::string EncodeFileName(std::string_view id);

class ListWriter;
class ListReader;

// One file per identifier in a folder. Every write replaces the whole entry atomically and
// durably: a temporary file in the folder is written, flushed, renamed over the entry and the
// folder flushed; a failure leaves the previous entry byte for byte as it was and throws
// SaveError. An entry that could not be read is never replaced in the same run, so what could not
// be read is never lost. When the folder's path comes to name another folder (the folder was
// removed and made again while the game ran), or none, the next use opens it again, making it
// when it is missing, so later saves do not go to a folder that is gone. Not thread-safe: use it
// from one thread. It must outlive its writers.
class SaveFolder {
 public:
  // Creates the folder (and its parents) when missing; throws SaveError when it cannot.
  explicit SaveFolder(const std::filesystem::path& folder, SaveFileOps& ops = PosixFileOps());
  ~SaveFolder();
  SaveFolder(const SaveFolder&) = delete;
  SaveFolder& operator=(const SaveFolder&) = delete;

  const std::filesystem::path& folder() const { return folder_; }

  // Takes the folder for this game alone (see SaveFolderLock), until the folder is destroyed; the
  // lock is taken again whenever the folder is opened again. Call it before anything else. Throws
  // SaveFolderInUseError, having changed nothing, when another game holds the folder. Answers
  // why there is no lock when it cannot be taken otherwise (a folder that cannot be written), or
  // nothing.
  std::optional<std::string> Lock();
  std::filesystem::path PathOf(std::string_view id) const;

  bool Has(std::string_view id) const;

  // A single value: Store replaces the entry; Load answers nullopt when there is no entry and
  // throws DamagedValueError when the entry holds another type or is damaged (also when it is
  // longer than any value of the type), SaveError when it cannot be read. Only a regular file is
  // read, and only up to one byte past the longest value of the type. A string longer than
  // kMaxStringValue is refused by Store.
  template <SaveValue T>
  void Store(std::string_view id, const T& value);
  template <SaveValue T>
  std::optional<T> Load(std::string_view id) const;

  // Lists of 32-bit integers written and read in sequence (see ListWriter, ListReader). The
  // reader sees at most the first `limit` bytes of the entry.
  ListWriter OpenWriter(std::string_view id);
  ListReader OpenReader(std::string_view id, std::size_t limit = kReadLimit) const;

  // The entry's bytes, at most the first `limit` of them. Throws SaveError when there is no
  // entry, or when it cannot be read: an I/O error, anything but a regular file (a folder, a
  // FIFO, a device), which is never opened for more than a look at its kind, or a symbolic link
  // to nothing (a drive that is not mounted), which is not taken for a missing entry.
  std::vector<std::byte> ReadBytes(std::string_view id, std::size_t limit = kReadLimit) const;
  // Replaces the entry with exactly these bytes. Throws SaveError, writing nothing, for an entry
  // that could not be read in this run.
  void WriteBytes(std::string_view id, std::span<const std::byte> bytes);
  // Removes the temporary files that interrupted writes left behind (a process killed between
  // creating and renaming one): those of processes that no longer run, and any named with this
  // process's id. Call it before the first write. Returns how many.
  int RemoveLeftoverTemporaries();

  // Keeps the entry's file, whole, under new_id as well, durably: a second name (a hard link),
  // so that replacing the entry later leaves the kept file as it is. Never overwrites: throws
  // SaveError when new_id exists (or id does not), and then changes nothing.
  void KeepAside(std::string_view id, std::string_view new_id);

 private:
  std::optional<std::vector<std::byte>> TryRead(std::string_view id, std::size_t limit) const;
  std::optional<std::vector<std::byte>> ReadOpen(std::string_view id, std::size_t limit) const;
  [[noreturn]] void Unreadable(std::string_view id, const std::string& why) const;
  void Publish(std::string_view id, std::span<const std::byte> bytes);
  std::string Describe(std::string_view id) const;
  // The open folder, opened again first when its path no longer names it.
  int Fd() const;
  void Open() const;

  std::filesystem::path folder_;
  SaveFileOps& ops_;
  bool locking_ = false;
  // Opened again by Fd(), from const readers too.
  mutable int folder_fd_ = -1;
  mutable SaveFolderLock lock_;
  // The entries that could not be read in this run, which are therefore never replaced.
  mutable std::set<std::string, std::less<>> unreadable_;
  unsigned temp_counter_ = 0;
};

// The bytes a list of `count` values takes in an entry: a marker byte, its count and the values,
// each four bytes.
constexpr std::size_t ListBytes(std::size_t count) {
  return 5 + 4 * count;
}

// Collects lists and commits them as one whole entry. Nothing touches the disk before Commit, so
// a writer dropped without Commit (by an exception or otherwise) leaves the entry as it was.
class ListWriter {
 public:
  ListWriter(ListWriter&& other) noexcept;
  ListWriter& operator=(ListWriter&& other) noexcept;
  ~ListWriter() = default;

  // Appends one list: a byte 0, the count as int32 little-endian, each element int32 LE.
  void WriteList(std::span<const std::int32_t> values);
  // Replaces the entry with everything written so far (see SaveFolder). After a successful
  // commit the writer is finished; after a failed one it may commit again.
  void Commit();

 private:
  friend class SaveFolder;
  ListWriter(SaveFolder& folder, std::string id);
  void CheckOpen() const;

  SaveFolder* folder_;
  std::string id_;
  std::vector<std::byte> bytes_;
};

// Reads the lists of an entry in order. The entry is read whole when the reader opens, so the
// reader holds no file.
class ListReader {
 public:
  // The next list. Throws SaveError naming the identifier, the file and the offset, and saying
  // what was expected, at the end of the entry, a wrong marker byte, a negative count or one
  // larger than the rest of the entry, or a truncated list.
  std::vector<std::int32_t> ReadList();

  std::size_t offset() const { return offset_; }
  bool AtEnd() const { return offset_ == bytes_.size(); }

 private:
  friend class SaveFolder;
  ListReader(std::string description, std::vector<std::byte> bytes);
  [[noreturn]] void Fail(std::size_t offset, const std::string& what) const;

  std::string description_;
  std::vector<std::byte> bytes_;
  std::size_t offset_ = 0;
};

}  // namespace quindle
