#include "platform/scene/ContentFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include "platform/FileKind.h"

namespace quindle {

namespace {

namespace fs = std::filesystem;

std::string ErrnoText(int error) {
  return std::generic_category().message(error);
}

// An open file descriptor, closed when it goes.
class OpenFile {
 public:
  explicit OpenFile(int fd) : fd_(fd) {}
  ~OpenFile() {
    if (fd_ >= 0) {
      ::close(fd_);
    }
  }
  OpenFile(OpenFile&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  OpenFile& operator=(OpenFile&&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

// `path` with every link resolved, its folder's through `folders` when given. A file that is
// itself a link, or a name that is no plain file name, is resolved whole.
fs::path Resolve(const fs::path& path, ResolvedFolders* folders, std::error_code& error) {
  const fs::path name = path.filename();
  struct stat own;
  if (folders == nullptr || name.empty() || name == "." || name == ".." ||
      path.parent_path().empty() || ::lstat(path.c_str(), &own) != 0 || S_ISLNK(own.st_mode)) {
    return fs::canonical(path, error);
  }
  fs::path folder = folders->Resolve(path.parent_path(), error);
  return error ? fs::path() : folder / name;
}

// Whether the opened file is the one `resolved` names inside the resolved folder.
std::optional<std::string> OutsideProblem(const fs::path& file, const ContentFileRule& rule,
                                          const struct stat& opened) {
  const fs::path& folder = *rule.inside;
  std::error_code error;
  const fs::path resolvedFolder =
      rule.folders != nullptr ? rule.folders->Resolve(folder, error) : fs::canonical(folder, error);
  if (error) {
    return "its folder " + folder.string() + " cannot be resolved: " + error.message();
  }
  const fs::path resolved = Resolve(file, rule.folders, error);
  if (error) {
    return "it cannot be resolved: " + error.message();
  }
  const fs::path relative = resolved.lexically_relative(resolvedFolder);
  if (relative.empty() || *relative.begin() == "..") {
    return "it lies outside " + folder.string() + " once its links are resolved";
  }
  struct stat named;
  if (::stat(resolved.c_str(), &named) != 0 || named.st_dev != opened.st_dev ||
      named.st_ino != opened.st_ino) {
    return "it changed while it was opened";
  }
  return std::nullopt;
}

// The file opened for reading once it passes every check of the rule, or why it does not.
std::pair<std::optional<OpenFile>, std::string> Open(const fs::path& file,
                                                     const ContentFileRule& rule) {
  // O_NONBLOCK, so that a FIFO cannot hold the open; it is refused below.
  OpenFile opened(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (opened.fd() < 0) {
    const int error = errno;
    return {std::nullopt, ErrnoText(error)};
  }
  struct stat status;
  if (::fstat(opened.fd(), &status) != 0) {
    return {std::nullopt, ErrnoText(errno)};
  }
  if (!S_ISREG(status.st_mode)) {
    return {std::nullopt, std::string("it is ") + FileKindOf(status.st_mode) +
                              ", and only a regular file is read"};
  }
  if (static_cast<std::uintmax_t>(status.st_size) > rule.limit) {
    return {std::nullopt, "it is " + std::to_string(status.st_size) + " bytes, more than the " +
                              std::to_string(rule.limit) + " a " + rule.kind + " may take"};
  }
  if (rule.inside) {
    if (auto outside = OutsideProblem(file, rule, status)) {
      return {std::nullopt, *outside};
    }
  }
  return {std::optional<OpenFile>(std::move(opened)), std::string()};
}

}  // namespace

fs::path ResolvedFolders::Resolve(const fs::path& folder, std::error_code& error) {
  error.clear();
  if (auto it = resolved_.find(folder.string()); it != resolved_.end()) {
    return it->second;
  }
  fs::path resolved = fs::canonical(folder, error);
  if (error) {
    return {};
  }
  return resolved_.emplace(folder.string(), std::move(resolved)).first->second;
}

std::optional<std::string> ContentFileProblem(const fs::path& file, const ContentFileRule& rule) {
  auto [opened, why] = Open(file, rule);
  if (!opened) {
    return why;
  }
  return std::nullopt;
}

std::string ReadContentFile(const fs::path& file, const ContentFileRule& rule) {
  auto [opened, why] = Open(file, rule);
  if (!opened) {
    throw ContentFileError(why);
  }
  std::string bytes;
  char chunk[16384];
  for (;;) {
    const auto count = ::read(opened->fd(), chunk, sizeof chunk);
    if (count > 0) {
      bytes.append(chunk, static_cast<std::size_t>(count));
      // A file whose size said otherwise: one that is endless or grows as it is read.
      if (bytes.size() > rule.limit) {
        throw ContentFileError("it holds more than the " + std::to_string(rule.limit) +
                               " bytes a " + rule.kind + " may take");
      }
    } else if (count == 0) {
      return bytes;
    } else if (errno != EINTR) {
      throw ContentFileError(ErrnoText(errno));
    }
  }
}

}  // namespace quindle
