/*
 * Stores each save entry as one file in a folder, under a file name derived from its identifier.
 * Typed values become short texts in Store and lists become bytes in ListWriter; both go through
 * WriteBytes to Publish, which writes a temporary file and renames it over the entry. Reads go
 * through TryRead and ReadOpen, and Load or ListReader then checks the bytes. Disk operations get
 * the folder descriptor from Fd(), which may open the folder again and so change the descriptor,
 * the lock and the set of unreadable entries. That set links the two directions: a failed read
 * puts an identifier in it, and Publish refuses to write such an entry.
 */
#include "platform/save/SaveFolder.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <system_error>
#include <utility>

#include "platform/FileKind.h"

namespace quindle {
namespace {

constexpr char kHex[] = "0123456789ABCDEF";
// First byte of every list: WriteList puts it there and ReadList refuses a list that starts with
// anything else, which catches a reader that is out of step.
constexpr std::byte kListMarker{0};

std::string ErrnoText(int error) {
  return std::generic_category().message(error);
}

// A text for a message: printable ASCII as is, every other byte as \xNN, at most `limit` bytes.
std::string Quote(std::string_view text, std::size_t limit = 64) {
  // The limit counts bytes of the input, not of the result: an escaped byte takes four characters,
  // so a newline becomes \x0A. Quotes and backslashes are escaped too, so the closing quote is
  // unambiguous, and dots after it mean the text was cut.
  std::string out = "\"";
  for (std::size_t i = 0; i < text.size() && i < limit; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
      out += static_cast<char>(c);
    } else {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  out += text.size() > limit ? "\"..." : "\"";
  return out;
}

// '%' must stay out of this set, because EncodeFileName uses it to start an escape. The identifier
// "a/b" is stored as "a%2Fb", while the identifier "a%2Fb" becomes "a%252Fb", so two identifiers
// never share a file.
bool IsPlain(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
         c == '_' || c == '-';
}

// Shifts give the low byte first whatever the machine's own byte order: 258 becomes 02 01 00 00
// and -1 becomes FF FF FF FF.
void AppendInt32(std::vector<std::byte>& out, std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) {
    out.push_back(static_cast<std::byte>((bits >> shift) & 0xFF));
  }
}

// The inverse of AppendInt32, starting from the high byte. The caller must have checked that four
// bytes are there; they need no alignment.
std::int32_t ReadInt32(const std::byte* p) {
  std::uint32_t bits = 0;
  for (int i = 3; i >= 0; --i) {
    bits = (bits << 8) | std::to_integer<std::uint32_t>(p[i]);
  }
  return static_cast<std::int32_t>(bits);
}

// ---- The typed single values: "<type> <value>\n" (a string: "string <length>\n<bytes>\n").

template <SaveValue T>
constexpr std::string_view TypeName() {
  if constexpr (std::same_as<T, bool>) {
    return "bool";
  } else if constexpr (std::same_as<T, std::int32_t>) {
    return "int";
  } else if constexpr (std::same_as<T, float>) {
    return "float";
  } else {
    return "string";
  }
}

// The longest text a value of the type is stored as; reading stops one byte after it.
template <SaveValue T>
constexpr std::size_t MaxEncodedSize() {
  if constexpr (std::same_as<T, bool>) {
    // The -1 drops the literal's terminating NUL, here and below: 11 bytes for a bool, 16 for an
    // int.
    return sizeof "bool false\n" - 1;
  } else if constexpr (std::same_as<T, std::int32_t>) {
    return sizeof "int -2147483648\n" - 1;
  } else if constexpr (std::same_as<T, float>) {
    return sizeof "float " - 1 + 32;  // far more than the shortest text of any float
  } else {
    // 9 bytes of fixed text, 20 digits and 1048576 bytes of contents: 1048605 in all.
    return sizeof "string \n\n" - 1 + 20 + kMaxStringValue;  // 20: the longest decimal count
  }
}

template <SaveValue T>
std::string EncodeValue(const T& value) {
  // Gives "bool true\n", "int -7\n" or, for the string hi, "string 2\nhi\n". The length in front
  // lets a string hold newlines of its own.
  std::string out(TypeName<T>());
  out += ' ';
  if constexpr (std::same_as<T, bool>) {
    out += value ? "true" : "false";
  } else if constexpr (std::same_as<T, std::string>) {
    out += std::to_string(value.size());
    out += '\n';
    out += value;
  } else {
    char buffer[32];
    // The shortest text that reads back as the same value.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating NUL, so the end comes from result.ptr. Its error code needs
    // no look: 32 characters hold any int or shortest float.
    out.append(buffer, result.ptr);
  }
  out += '\n';
  return out;
}

// The whole text must be the number: "12x", an empty text and a value out of N's range all give
// nullopt. from_chars ignores the locale and skips no leading space.
template <typename N>
std::optional<N> ParseNumber(std::string_view text) {
  N value{};
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

// The value in `text`, or nullopt when `text` is not a well-formed value of type T.
template <SaveValue T>
std::optional<T> DecodeValue(std::string_view text) {
  const std::string prefix = std::string(TypeName<T>()) + ' ';
  if (!text.starts_with(prefix) || !text.ends_with('\n')) {
    return std::nullopt;
  }
  // The prefix ends in a space, so the final newline lies beyond it and the subtraction cannot go
  // below zero.
  std::string_view body = text.substr(prefix.size(), text.size() - prefix.size() - 1);
  if constexpr (std::same_as<T, bool>) {
    if (body == "true") {
      return true;
    }
    if (body == "false") {
      return false;
    }
    return std::nullopt;
  } else if constexpr (std::same_as<T, std::string>) {
    const auto newline = body.find('\n');
    if (newline == std::string_view::npos) {
      return std::nullopt;
    }
    const auto length = ParseNumber<std::size_t>(body.substr(0, newline));
    // For "string 2\nhi\n" the body is "2\nhi": 4 bytes, less 1 digit and 1 newline, leaves the 2
    // announced. A cut string or one with extra bytes fails here.
    if (!length || *length != body.size() - newline - 1) {
      return std::nullopt;
    }
    return std::string(body.substr(newline + 1));
  } else {
    if (body.empty() || body.front() == '+' || body.front() == ' ') {
      return std::nullopt;
    }
    return ParseNumber<T>(body);
  }
}

template <SaveValue T>
std::string ExpectedForm() {
  if constexpr (std::same_as<T, bool>) {
    return "\"bool true\" or \"bool false\"";
  } else if constexpr (std::same_as<T, std::int32_t>) {
    return "\"int <32-bit decimal>\"";
  } else if constexpr (std::same_as<T, float>) {
    return "\"float <decimal>\"";
  } else {
    return "\"string <length>\" and that many bytes";
  }
}

// The type word an entry starts with, when it is one of ours.
std::optional<std::string_view> StoredType(std::string_view text) {
  // Serves only to word Load's error, so what follows the type word is not checked. The space is
  // required, so "integer" does not pass for "int".
  for (std::string_view name : {"bool", "int", "float", "string"}) {
    if (text.starts_with(name) && text.size() > name.size() && text[name.size()] == ' ') {
      return name;
    }
  }
  return std::nullopt;
}

}  // namespace

std::string EncodeFileName(std::string_view id) {
  if (id.empty()) {
    throw SaveError("save identifier is empty");
  }
  std::string name;
  name.reserve(id.size());
  for (std::size_t i = 0; i < id.size(); ++i) {
    const auto c = static_cast<unsigned char>(id[i]);
    if (IsPlain(c) && !(i == 0 && c == '.')) {
      name += static_cast<char>(c);
    } else {
      name += '%';
      name += kHex[c >> 4];
      name += kHex[c & 0xF];
    }
  }
  return name;
}

// ---- SaveFolder

SaveFolder::SaveFolder(const std::filesystem::path& folder, SaveFileOps& ops)
    : folder_(std::filesystem::absolute(folder)), ops_(ops) {
  // The path has been made absolute, so a later change of the working directory does not lead Fd()
  // to another folder. locking_ is still false, so no lock is taken here.
  Open();
}

SaveFolder::~SaveFolder() {
  ::close(folder_fd_);
}

// The new descriptor and lock are held in locals until every step that can throw is over, so a
// failure leaves the members on the folder they had. It is const because readers reach it through
// Fd().
void SaveFolder::Open() const {
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  if (error) {
    throw SaveError("cannot create save folder \"" + folder_.string() + "\": " + error.message());
  }
  const int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    throw SaveError("cannot open save folder \"" + folder_.string() + "\": " + ErrnoText(error));
  }
  SaveFolderLock lock;
  if (locking_) {
    try {
      lock = SaveFolderLock(fd, folder_);
    } catch (...) {
      ::close(fd);
      throw;
    }
  }
  // Negative only on the first opening, from the constructor.
  if (folder_fd_ >= 0) {
    ::close(folder_fd_);
    unreadable_.clear();  // those were the entries of the folder that is gone
  }
  folder_fd_ = fd;
  lock_ = std::move(lock);
}

// A folder is recognised by its device and inode, not its path: one moved away and replaced by
// another of the same name is noticed. Since the answer can change between calls, and a call can
// throw, an operation of several steps should fetch it once and keep it.
int SaveFolder::Fd() const {
  struct stat named;
  if (::stat(folder_.c_str(), &named) != 0) {
    // Removed: made again. Any other failure (a parent that cannot be searched) leaves the
    // open folder in use.
    if (errno == ENOENT || errno == ENOTDIR) {
      Open();
    }
    return folder_fd_;
  }
  struct stat opened;
  if (::fstat(folder_fd_, &opened) != 0 || opened.st_dev != named.st_dev ||
      opened.st_ino != named.st_ino) {
    Open();
  }
  return folder_fd_;
}

std::optional<std::string> SaveFolder::Lock() {
  // Set before Fd() is called, so that an opening of the folder inside that call, or at any later
  // time, takes the lock as well.
  locking_ = true;
  lock_ = SaveFolderLock(Fd(), folder_);
  return lock_.problem();
}

std::filesystem::path SaveFolder::PathOf(std::string_view id) const {
  return folder_ / EncodeFileName(id);
}

std::string SaveFolder::Describe(std::string_view id) const {
  return "save entry " + Quote(id) + " (" + PathOf(id).string() + ")";
}

bool SaveFolder::Has(std::string_view id) const {
  // Not following a link: a link to nothing is an entry (that cannot be read), not a missing one.
  struct stat status;
  if (::fstatat(Fd(), EncodeFileName(id).c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) {
    return true;
  }
  // Only ENOENT means a missing entry. Answering false for other errors would let a caller take an
  // entry it cannot reach for one that was never saved.
  const int error = errno;
  if (error == ENOENT) {
    return false;
  }
  throw SaveError(Describe(id) + ": cannot look it up: " + ErrnoText(error));
}

// Records the identifier before throwing, so that even a caller that swallows the error cannot
// overwrite the entry: Publish looks in this set.
void SaveFolder::Unreadable(std::string_view id, const std::string& why) const {
  unreadable_.emplace(id);
  throw SaveError(Describe(id) + ": " + why);
}

std::optional<std::vector<std::byte>> SaveFolder::TryRead(std::string_view id,
                                                          std::size_t limit) const {
  // A failed read throws here and leaves the mark in place. The lines below run only when the
  // bytes were read or there is no entry, so a later successful read makes the entry writable
  // again.
  auto bytes = ReadOpen(id, limit);
  if (auto it = unreadable_.find(id); it != unreadable_.end()) {
    unreadable_.erase(it);  // read now, so replacing it loses nothing
  }
  return bytes;
}

std::optional<std::vector<std::byte>> SaveFolder::ReadOpen(std::string_view id,
                                                           std::size_t limit) const {
  const int folder = Fd();
  const std::string name = EncodeFileName(id);
  // O_NONBLOCK, so that a FIFO in the entry's place cannot hold the open; it is refused below.
  const int fd = ::openat(folder, name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    const int error = errno;
    if (error != ENOENT) {
      Unreadable(id, "cannot open it: " + ErrnoText(error));
    }
    char target[4096];
    // openat reports ENOENT both for no entry and for a link whose target is missing. Reading the
    // link tells them apart: if that fails, nothing is there to protect. readlinkat adds no NUL,
    // so the length bounds the text.
    const auto length = ::readlinkat(folder, name.c_str(), target, sizeof target);
    if (length < 0) {
      return std::nullopt;
    }
    Unreadable(id, "cannot read it: it is a symbolic link to " +
                       Quote({target, static_cast<std::size_t>(length)}, 256) +
                       ", which does not exist (a drive that is not mounted?)");
  }
  struct stat status;
  const bool statted = ::fstat(fd, &status) == 0;
  if (!statted || !S_ISREG(status.st_mode)) {
    // Built before the close, which could change errno.
    const std::string why = statted ? std::string("it is ") + FileKindOf(status.st_mode) +
                                          ", and only a regular file is read"
                                    : ErrnoText(errno);
    ::close(fd);
    Unreadable(id, "cannot read it: " + why);
  }
  std::vector<std::byte> bytes;
  // The file's size is only a hint for the allocation, capped by the limit so that a huge file
  // reserves no more than will be read. The loop below decides how much is really taken.
  bytes.reserve(std::min(limit, static_cast<std::size_t>(std::max<off_t>(status.st_size, 0))));
  std::byte chunk[4096];
  while (bytes.size() < limit) {
    // Never asks for more than the limit still allows: for an int, Load passes 17, so at most 17
    // bytes are read however long the file is.
    const auto count = ::read(fd, chunk, std::min(sizeof chunk, limit - bytes.size()));
    if (count > 0) {
      bytes.insert(bytes.end(), chunk, chunk + count);
    } else if (count == 0) {
      break;
    } else if (errno != EINTR) {
      const int error = errno;
      ::close(fd);
      Unreadable(id, "cannot read it: " + ErrnoText(error));
    }
  }
  ::close(fd);
  return bytes;
}

std::vector<std::byte> SaveFolder::ReadBytes(std::string_view id, std::size_t limit) const {
  auto bytes = TryRead(id, limit);
  if (!bytes) {
    throw SaveError(Describe(id) + ": there is no such entry");
  }
  return std::move(*bytes);
}

void SaveFolder::WriteBytes(std::string_view id, std::span<const std::byte> bytes) {
  Publish(id, bytes);
}

// A second name for the entry's file, so the kept bytes are whole whatever their size and are
// never read; the entry itself is only ever replaced by a rename, which leaves that file alone.
void SaveFolder::KeepAside(std::string_view id, std::string_view new_id) {
  const std::string entry = EncodeFileName(id);
  const std::string kept = EncodeFileName(new_id);
  const int folder_fd = Fd();
  // Link fails with EEXIST by itself, so checking for new_id and creating it are one step, with no
  // gap in which another file could appear and be overwritten.
  if (ops_.Link(folder_fd, entry.c_str(), kept.c_str()) != 0) {
    const int error = errno;
    if (error == ENOENT) {
      throw SaveError(Describe(id) + ": there is no such entry");
    }
    throw SaveError(Describe(new_id) + ": keeping " + Quote(id) +
                    " aside failed: " + ErrnoText(error) +
                    (error == EEXIST ? "; the entry exists already and is left as it was" : ""));
  }
  if (ops_.FlushFolder(folder_fd) != 0) {
    // Saved before Remove, which may change errno. The new name is taken away again so that a
    // failed call does not leave a kept entry behind.
    const int error = errno;
    ops_.Remove(folder_fd, kept.c_str());
    throw SaveError(Describe(new_id) + ": keeping " + Quote(id) +
                    " aside failed: fsync of the folder failed: " + ErrnoText(error));
  }
}

namespace {

// The process id in a temporary file's name ".tmp-<pid>-<n>", or nothing for another name.
std::optional<pid_t> TemporaryOwner(std::string_view name) {
  constexpr std::string_view kPrefix = ".tmp-";
  if (!name.starts_with(kPrefix)) {
    return std::nullopt;
  }
  name.remove_prefix(kPrefix.size());
  const auto dash = name.find('-');
  if (dash == std::string_view::npos) {
    return std::nullopt;
  }
  const auto pid = ParseNumber<pid_t>(name.substr(0, dash));
  const auto counter = ParseNumber<unsigned>(name.substr(dash + 1));
  // kill gives zero and negative ids a meaning other than a single process, so they must not reach
  // Stale. ".tmp-123-4" gives 123; ".tmp-123" has no second dash and gives nothing.
  if (!pid || !counter || *pid <= 0) {
    return std::nullopt;
  }
  return pid;
}

// Whether a temporary file of that process can be removed: the process is gone. One named with
// this process's id is an earlier process's, since this one tidies up before it writes.
bool Stale(pid_t owner) {
  // Signal 0 sends nothing and only asks whether the process exists. Only ESRCH counts as gone:
  // EPERM means it runs under another user, and its file stays.
  return owner == ::getpid() || (::kill(owner, 0) != 0 && errno == ESRCH);
}

}  // namespace

int SaveFolder::RemoveLeftoverTemporaries() {
  int removed = 0;
  const int folder_fd = Fd();
  std::error_code error;
  // With the error code, a folder that cannot be listed gives an empty loop and a count of 0
  // instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
    const std::string name = entry.path().filename().string();
    const auto owner = TemporaryOwner(name);
    if (owner && Stale(*owner) && ops_.Remove(folder_fd, name.c_str()) == 0) {
      ++removed;
    }
  }
  return removed;
}

// Writes a temporary file, flushes it, renames it over the entry and flushes the folder.
void SaveFolder::Publish(std::string_view id, std::span<const std::byte> bytes) {
  const std::string entry = EncodeFileName(id);
  const int folder_fd = Fd();
  // Must come after Fd(): if that opened a new folder, the set was emptied, and marks from the old
  // one no longer apply.
  if (unreadable_.contains(id)) {
    throw SaveError(Describe(id) +
                    ": it could not be read, so it is left as it is and nothing was written");
  }
  auto failure = [&](const char* step, int error) {
    return SaveError(Describe(id) + ": " + step + " failed: " + ErrnoText(error) +
                     "; the previous entry is left as it was");
  };
  // Entry names never start with '.', so a temporary name cannot be an entry's.
  std::string temp;
  int fd = -1;
  // Only a name already taken is retried, each time with the next counter value, up to 101
  // attempts. Any other error ends the save at once.
  for (int attempt = 0; fd < 0; ++attempt) {
    temp = ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(temp_counter_++);
    fd = ops_.CreateTemp(folder_fd, temp.c_str());
    const int error = errno;
    if (fd < 0 && (error != EEXIST || attempt == 100)) {
      throw failure("creating a temporary file", error);
    }
  }
  // Cleans up after a step that failed before the rename took effect. errno is copied first
  // because Close and Remove may change it, and fd is -1 once the file has been closed, so it is
  // not closed twice.
  auto fail = [&](const char* step) {
    const int error = errno;
    if (fd >= 0) {
      ops_.Close(fd);
    }
    ops_.Remove(folder_fd, temp.c_str());
    return failure(step, error);
  };

  // Each round continues where the last one stopped: if 4 of 10 bytes are taken, the next call
  // gets the remaining 6. An interrupted call is simply repeated, and an empty span skips the loop
  // and makes an empty entry.
  for (std::size_t done = 0; done < bytes.size();) {
    const auto count = ops_.Write(fd, bytes.data() + done, bytes.size() - done);
    if (count > 0) {
      done += static_cast<std::size_t>(count);
    } else if (count == 0) {
      errno = EIO;  // A regular file never takes zero bytes; do not spin.
      throw fail("write");
    } else if (errno != EINTR) {
      throw fail("write");
    }
  }
  // Has to precede the rename. Otherwise a power loss could leave the entry's name on a file whose
  // contents never reached the disk.
  if (ops_.Flush(fd) != 0) {
    throw fail("fsync");
  }
  const int closed = ops_.Close(fd);
  // Cleared whether or not the close worked, since a descriptor must not be closed again once its
  // number may belong to another file. EINTR is let pass because the contents are already flushed.
  fd = -1;
  if (closed != 0 && errno != EINTR) {
    throw fail("close");
  }
  if (ops_.Rename(folder_fd, temp.c_str(), entry.c_str()) != 0) {
    throw fail("rename");
  }
  if (ops_.FlushFolder(folder_fd) != 0) {
    // Neither fail nor failure fits here: the temporary name is gone, and the entry already has
    // its new contents.
    const int error = errno;
    throw SaveError(Describe(id) + ": fsync of the folder failed: " + ErrnoText(error) +
                    "; the entry holds the new contents but may not survive a power loss");
  }
}

template <SaveValue T>
void SaveFolder::Store(std::string_view id, const T& value) {
  if constexpr (std::same_as<T, std::string>) {
    // Checked before encoding, because Load would refuse a longer string as oversized. Exactly
    // 1048576 bytes are still accepted.
    if (value.size() > kMaxStringValue) {
      throw SaveError(Describe(id) + ": a string of " + std::to_string(value.size()) +
                      " bytes is longer than the " + std::to_string(kMaxStringValue) +
                      " a value may hold; nothing was written");
    }
  }
  const std::string text = EncodeValue(value);
  WriteBytes(id, std::as_bytes(std::span(text)));
}

template <SaveValue T>
std::optional<T> SaveFolder::Load(std::string_view id) const {
  // One byte more than any value of the type can take, to tell an oversized entry.
  const auto bytes = TryRead(id, MaxEncodedSize<T>() + 1);
  if (!bytes) {
    return std::nullopt;
  }
  // An int takes at most 16 bytes, so a 17th proves the entry is too long. The bytes were read, so
  // this error and those below do not mark the entry unreadable, and Store may still replace it.
  if (bytes->size() > MaxEncodedSize<T>()) {
    throw DamagedValueError(Describe(id) + ": expected " + ExpectedForm<T>() +
                            ", found more than " + std::to_string(MaxEncodedSize<T>()) + " bytes");
  }
  const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  if (auto value = DecodeValue<T>(text)) {
    return value;
  }
  // Looked at only once decoding has failed. "float 1.5\n" loaded as an int is reported as another
  // type, while "int x\n" falls through to the message about the expected form.
  const auto stored = StoredType(text);
  if (stored && *stored != TypeName<T>()) {
    throw DamagedValueError(Describe(id) + ": expected a value of type " +
                            std::string(TypeName<T>()) + ", found one of type " +
                            std::string(*stored) + ": " + Quote(text));
  }
  throw DamagedValueError(Describe(id) + ": expected " + ExpectedForm<T>() + ", found " +
                          Quote(text));
}

// The template bodies live in this file, so other files can link only to the instances listed
// here. A type added to SaveValue needs its own pair, and its own branch in the helpers above,
// whose last case is taken as a string or a number.
template void SaveFolder::Store<bool>(std::string_view, const bool&);
template void SaveFolder::Store<std::int32_t>(std::string_view, const std::int32_t&);
template void SaveFolder::Store<float>(std::string_view, const float&);
template void SaveFolder::Store<std::string>(std::string_view, const std::string&);
template std::optional<bool> SaveFolder::Load<bool>(std::string_view) const;
template std::optional<std::int32_t> SaveFolder::Load<std::int32_t>(std::string_view) const;
template std::optional<float> SaveFolder::Load<float>(std::string_view) const;
template std::optional<std::string> SaveFolder::Load<std::string>(std::string_view) const;

ListWriter SaveFolder::OpenWriter(std::string_view id) {
  EncodeFileName(id);  // Refuses a bad identifier now rather than at Commit.
  return ListWriter(*this, std::string(id));
}

ListReader SaveFolder::OpenReader(std::string_view id, std::size_t limit) const {
  // The description and the bytes are handed over complete, so the reader does not need the folder
  // afterwards. A missing entry throws here, not at the first ReadList.
  return ListReader(Describe(id), ReadBytes(id, limit));
}

// ---- ListWriter

ListWriter::ListWriter(SaveFolder& folder, std::string id) : folder_(&folder), id_(std::move(id)) {}

// A null folder_ is the mark of a finished writer, so the source of the move refuses further use
// through CheckOpen.
ListWriter::ListWriter(ListWriter&& other) noexcept
    : folder_(std::exchange(other.folder_, nullptr)),
      id_(std::move(other.id_)),
      bytes_(std::move(other.bytes_)) {}

// Lists collected in the target but not committed are dropped.
ListWriter& ListWriter::operator=(ListWriter&& other) noexcept {
  folder_ = std::exchange(other.folder_, nullptr);
  id_ = std::move(other.id_);
  bytes_ = std::move(other.bytes_);
  return *this;
}

void ListWriter::CheckOpen() const {
  if (folder_ == nullptr) {
    throw SaveError("save writer" + (id_.empty() ? "" : " on " + Quote(id_)) +
                    " is finished (committed or moved from)");
  }
}

void ListWriter::WriteList(std::span<const std::int32_t> values) {
  CheckOpen();
  if (values.size() > static_cast<std::size_t>(INT32_MAX)) {
    throw SaveError("save writer on " + Quote(id_) + ": a list of " +
                    std::to_string(values.size()) + " elements does not fit a 32-bit count");
  }
  // Reserves the exact size first: if memory runs out it happens here, before anything is
  // appended, and no half-written list stays in the buffer.
  bytes_.reserve(bytes_.size() + ListBytes(values.size()));
  // The list {1, -1} becomes 00, then 02 00 00 00, 01 00 00 00 and FF FF FF FF: 13 bytes, which is
  // 5 + 4 * 2.
  bytes_.push_back(kListMarker);
  AppendInt32(bytes_, static_cast<std::int32_t>(values.size()));
  for (const std::int32_t value : values) {
    AppendInt32(bytes_, value);
  }
}

void ListWriter::Commit() {
  CheckOpen();
  // A failure throws out of this call before the lines below, so the folder and the collected
  // bytes are kept for another try.
  folder_->WriteBytes(id_, bytes_);
  folder_ = nullptr;
  bytes_.clear();
}

// ---- ListReader

ListReader::ListReader(std::string description, std::vector<std::byte> bytes)
    : description_(std::move(description)), bytes_(std::move(bytes)) {}

void ListReader::Fail(std::size_t offset, const std::string& what) const {
  throw SaveError(description_ + ": at offset " + std::to_string(offset) + ": " + what);
}

std::vector<std::int32_t> ListReader::ReadList() {
  // offset_ moves only at the very end, so a list that fails to read leaves the reader where it
  // was.
  const std::size_t start = offset_;
  const std::size_t remaining = bytes_.size() - start;
  if (remaining == 0) {
    Fail(start, "expected a list (marker byte 0), found the end of the entry");
  }
  if (bytes_[start] != kListMarker) {
    Fail(start, "expected the list marker byte 0, found " +
                    std::to_string(std::to_integer<int>(bytes_[start])));
  }
  if (remaining < 5) {
    Fail(start + 1, "expected a 4-byte list count, found " + std::to_string(remaining - 1) +
                        " bytes (truncated entry)");
  }
  const std::int32_t count = ReadInt32(&bytes_[start + 1]);
  // Must come before the conversion to size_t, which would turn a negative count into a huge one.
  if (count < 0) {
    Fail(start + 1, "expected a list count of 0 or more, found " + std::to_string(count));
  }
  const std::size_t needed = 4 * static_cast<std::size_t>(count);
  // Compared before the vector is made, so a damaged count cannot cause a large allocation. For
  // the 13 bytes of a two-element list, 8 are needed and 13 - 5 = 8 are there; the next list would
  // start at offset 13.
  if (needed > remaining - 5) {
    Fail(start + 5, "expected " + std::to_string(count) + " elements (" + std::to_string(needed) +
                        " bytes), found " + std::to_string(remaining - 5) +
                        " bytes (truncated entry or bad count)");
  }
  std::vector<std::int32_t> values(static_cast<std::size_t>(count));
  for (std::size_t i = 0; i < values.size(); ++i) {
    values[i] = ReadInt32(&bytes_[start + 5 + 4 * i]);
  }
  offset_ = start + 5 + needed;
  return values;
}

}  // namespace quindle
