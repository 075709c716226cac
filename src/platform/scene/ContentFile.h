#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <unordered_map>

namespace quindle {

// The most bytes a content file of each kind may take. Far above what the stage needs (its
// largest scene file is a few tens of kilobytes, a picture or a sound a few hundred), and low
// enough that a file of garbage cannot exhaust memory.
inline constexpr std::size_t kMaxSceneFileBytes = std::size_t{4} << 20;
inline constexpr std::size_t kMaxPictureFileBytes = std::size_t{16} << 20;
inline constexpr std::size_t kMaxSoundFileBytes = std::size_t{64} << 20;

// A content file that may not be read: the message says why ("it is a FIFO, ..."), without the
// file's name, which the caller gives, and without any of its contents.
class ContentFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Folders with their links resolved, kept by a caller that checks many files in few folders:
// each file's own links are still resolved as it is checked, its folder's only once. Where the
// file system is slow to resolve a path (the web build's, one call per part of it), that is most
// of a check's cost.
class ResolvedFolders {
 public:
  // `folder` with every link resolved, as std::filesystem::canonical gives it; an error is not
  // kept, so that it is reported again for the next file.
  std::filesystem::path Resolve(const std::filesystem::path& folder, std::error_code& error);

 private:
  std::unordered_map<std::string, std::filesystem::path> resolved_;
};

// Which files may be read as content, and how much of them.
struct ContentFileRule {
  // When given, the file must lie inside this folder once every symbolic link of both is
  // resolved, so that a link inside the content cannot lead the game to read any file.
  std::optional<std::filesystem::path> inside;
  std::size_t limit = kMaxSceneFileBytes;
  // "scene file", "picture", "sound": what messages call the file.
  const char* kind = "file";
  // The folders' links resolved once, by a caller that checks many files; not owned.
  ResolvedFolders* folders = nullptr;
};

// Why `file` may not be read under `rule` (a reason, as ContentFileError's), or nothing: it is
// missing, is no regular file (a
// folder, a FIFO, a device: opened without waiting and never read), is larger than the limit, or
// lies outside the folder. Nothing is read.
std::optional<std::string> ContentFileProblem(const std::filesystem::path& file,
                                              const ContentFileRule& rule);

// The whole file; throws ContentFileError for a file ContentFileProblem refuses, or one that
// grows past the limit while it is read (an endless file) or cannot be read.
std::string ReadContentFile(const std::filesystem::path& file, const ContentFileRule& rule);

}  // namespace quindle
