#include "platform/scene/SceneSources.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <optional>
#include <thread>

#include "platform/scene/NameSuggestion.h"
#include "platform/scene/ReadAhead.h"
#include "platform/scene/YamlReader.h"

namespace quindle {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kIncludeKey = "include";
constexpr std::string_view kNodesKey = "nodes";
constexpr std::string_view kChildrenKey = "children";

bool IsInclude(const SceneValue& item) {
  return item.IsMap() && item.Find(kIncludeKey) != nullptr;
}

// Stamps the file number on the value, its keys and everything below it. This must happen before a
// mark from an included file is reported, because Report finds the file name by this number.
void MarkFile(SceneValue& value, int file) {
  value.mark.file = file;
  for (SceneValue& item : value.items) {
    MarkFile(item, file);
  }
  for (SceneValue::Entry& e : value.entries) {
    e.keyMark.file = file;
    MarkFile(e.value, file);
  }
}

fs::path Absolute(const fs::path& path) {
  std::error_code ignored;
  return fs::absolute(path, ignored).lexically_normal();
}

// `path` relative to `folder`, or nothing when it is not inside it.
std::optional<fs::path> RelativeInside(const fs::path& path, const fs::path& folder) {
  // For the folder "/c/scenes", "/c/scenes/a.yaml" gives "a.yaml" and is accepted, while
  // "/c/b.yaml" gives "../b.yaml" and is refused. The folder itself gives "." and is refused too.
  fs::path relative = Absolute(path).lexically_relative(Absolute(folder));
  if (relative.empty() || relative == "." || *relative.begin() == "..") {
    return std::nullopt;
  }
  return relative;
}

// How many values (maps, lists, texts) a value holds, itself included.
std::size_t ValueCount(const SceneValue& value) {
  std::size_t count = 1;
  for (const SceneValue& item : value.items) {
    count += ValueCount(item);
  }
  for (const SceneValue::Entry& e : value.entries) {
    count += ValueCount(e.value);
  }
  return count;
}

// Reads the scene file and the files it includes, each file once, and puts the included nodes
// in place of their include entries.
class IncludeReader {
 public:
  IncludeReader(const ContentPaths& content, std::vector<Problem>& problems)
      : content_(content),
        problems_(problems),
        ahead_(std::max(1u, std::thread::hardware_concurrency()), content.Scenes()) {}

  SceneSources Read(std::string_view text, const std::string& file) {
    std::optional<SceneValue> document = ReadYaml(text, file, problems_);
    // The scene must be entered as number 0 before anything is reported against it. Its document
    // is left empty because that slot is never read: the scene stays in chain_ throughout, so an
    // include of it is refused as a cycle first.
    sources_.push_back({file, Absolute(file), std::nullopt});
    chain_.push_back(0);
    SceneSources read;
    if (document && !document->IsMap()) {
      Report(document->mark,
             "expected a scene: a map with a 'nodes' list, found " + document->Describe());
    } else if (document) {
      ReportTopKeys(*document);
      if (SceneValue* nodes = document->Find(kNodesKey)) {
        // Requested before the list is moved away and before expansion, so files can be parsed
        // while earlier ones are put in place.
        ReadIncludesAhead(*nodes, 0);
        read.nodes = std::move(*nodes);
        ExpandList(read.nodes);
      } else {
        Report(document->mark, "a scene needs a 'nodes' list");
      }
    }
    // The names are moved out last, since Report needs them until expansion is done.
    for (Source& source : sources_) {
      read.files.push_back(std::move(source.name));
    }
    return read;
  }

 private:
  struct Source {
    std::string name;
    fs::path absolute;
    std::optional<SceneValue> document;  // nothing when it could not be read as YAML
  };

  void Report(SourceMark at, const std::string& message) {
    problems_.push_back(
        {sources_.at(static_cast<std::size_t>(at.file)).name, {at.line, at.column}, message});
  }

  void ReportTopKeys(const SceneValue& document) {
    for (const SceneValue::Entry& e : document.entries) {
      if (e.key != kNodesKey) {
        Report(e.keyMark, "unknown key '" + e.key + "' at the top of a scene file" +
                              SuggestionHint(e.key, {std::string(kNodesKey)}));
      }
    }
  }

  // Rebuilds the list, since one include may stand for no node or for many: [a, include, b] with a
  // file holding x and y becomes [a, x, y, b]. An include that fails drops out after its problem
  // is reported.
  void ExpandList(SceneValue& list) {
    if (!list.IsList()) {
      return;  // the builder reports it
    }
    std::vector<SceneValue> items;
    for (SceneValue& item : list.items) {
      if (IsInclude(item)) {
        std::vector<SceneValue> included = Include(item);
        std::move(included.begin(), included.end(), std::back_inserter(items));
        continue;
      }
      if (SceneValue* children = item.Find(kChildrenKey)) {
        ExpandList(*children);
      }
      items.push_back(std::move(item));
    }
    list.items = std::move(items);
  }

  // The nodes an include entry stands for, their own includes in place.
  std::vector<SceneValue> Include(const SceneValue& entry) {
    for (const SceneValue::Entry& e : entry.entries) {
      if (e.key != kIncludeKey) {
        Report(e.keyMark, "unknown key '" + e.key + "' of an include; an include holds only '" +
                              std::string(kIncludeKey) + "'");
      }
    }
    if (expansionOverflowed_) {
      return {};
    }
    const SceneValue& path = *entry.Find(kIncludeKey);
    std::optional<int> number = Open(entry.mark, path);
    if (!number) {
      return {};
    }
    const std::optional<SceneValue>& document =
        sources_[static_cast<std::size_t>(*number)].document;
    if (!document) {
      return {};  // its own problems are reported in it
    }
    const SceneValue* nodes = document->IsMap() ? document->Find(kNodesKey) : nullptr;
    if (nodes == nullptr || !(nodes->IsList() || nodes->IsNull())) {
      std::string found = nodes != nullptr    ? "'nodes' holding " + nodes->Describe()
                          : document->IsMap() ? std::string("no 'nodes'")
                                              : document->Describe();
      Report(entry.mark, "cannot include '" + path.text +
                             "': expected a file of nodes (a map with a 'nodes' list), found " +
                             found);
      return {};
    }
    // Each include copies the file's nodes, so one repeated inside includes would multiply
    // them: ten of ten of ten... The scene's size is bounded where the copies are made.
    expandedValues_ += ValueCount(*nodes);
    if (expandedValues_ > kMaxExpandedValues) {
      expansionOverflowed_ = true;
      Report(entry.mark, "cannot include '" + path.text + "': the scene would grow past " +
                             std::to_string(kMaxExpandedValues) +
                             " values through its includes (is a file included many times "
                             "inside files that are themselves included many times?); the "
                             "includes after this one are left out");
      return {};
    }
    SceneValue list = *nodes;
    chain_.push_back(*number);
    ExpandList(list);
    chain_.pop_back();
    return std::move(list.items);
  }

  // Starts parsing the files that the includes of a list of nodes of file `file` name, where
  // they may be included, so that they are ready when the reader comes to them.
  void ReadIncludesAhead(const SceneValue& list, int file) {
    for (const SceneValue& item : list.items) {
      if (IsInclude(item)) {
        const SceneValue& path = *item.Find(kIncludeKey);
        std::optional<fs::path> target;
        if (path.IsScalar() && !path.text.empty() && (target = Target(file, path))) {
          // Open takes the file under this same string, built by the same Target call. A refused
          // path is skipped silently here, as Open reports it later.
          ahead_.Request(target->string());
        }
      } else if (const SceneValue* children = item.Find(kChildrenKey)) {
        ReadIncludesAhead(*children, file);
      }
    }
  }

  // The file an include's path names from file `file`, or why it may not be included.
  std::optional<fs::path> Target(int file, const SceneValue& path, std::string* why = nullptr) {
    auto cannot = [&](const std::string& reason) {
      if (why != nullptr) {
        *why = reason;
      }
      return std::nullopt;
    };
    fs::path relative(path.text);
    if (path.text.find('\0') != std::string::npos) {
      return cannot("the path holds a NUL character");
    }
    // Must be tested before the join below, where an absolute right-hand side would replace the
    // folder.
    if (relative.has_root_path()) {
      return cannot("the path is absolute; write it relative to this file's folder");
    }
    const Source& from = sources_.at(static_cast<std::size_t>(file));
    // Paths count from the including file's folder: "../b.yaml" in "scenes/rooms/a.yaml" names
    // "scenes/b.yaml". Normalising comes before the folder test, so ".." is allowed as long as the
    // result stays inside.
    fs::path target = (fs::path(from.name).parent_path() / relative).lexically_normal();
    if (!RelativeInside(target, content_.Scenes())) {
      return cannot("the path leaves the scenes folder " + content_.Scenes().string());
    }
    return target;
  }

  // The number of the file an include names, read when it is first named; nothing after
  // reporting at the include why it cannot be included.
  std::optional<int> Open(SourceMark at, const SceneValue& path) {
    auto cannot = [&](const std::string& why) {
      Report(at, "cannot include '" + path.text + "': " + why);
      return std::nullopt;
    };
    if (!path.IsScalar() || path.text.empty()) {
      Report(at, "expected the path of a file of nodes after 'include', found " + path.Describe());
      return std::nullopt;
    }
    std::string why;
    std::optional<fs::path> found = Target(at.file, path, &why);
    if (!found) {
      return cannot(why);
    }
    const fs::path& target = *found;
    fs::path absolute = Absolute(target);
    auto named = [&](int n) { return sources_[static_cast<std::size_t>(n)].absolute == absolute; };
    // This must come before the search of sources_: a file on the chain is already stored there,
    // and returning its number would make the expansion recurse without end. If the scene includes
    // a, a includes b and b includes a, the message shows a -> b -> a.
    if (auto first = std::find_if(chain_.begin(), chain_.end(), named); first != chain_.end()) {
      std::string cycle;
      for (auto it = first; it != chain_.end(); ++it) {
        cycle += Display(sources_[static_cast<std::size_t>(*it)].name) + " -> ";
      }
      return cannot("the includes form a cycle: " + cycle + Display(target));
    }
    // The chain counts the scene file too, hence ">" and not ">=". With a limit of 2, the scene
    // and two nested files make a size of 3, and a third level is refused.
    if (chain_.size() > kMaxIncludeDepth) {
      return cannot("includes nest more than " + std::to_string(kMaxIncludeDepth) + " deep");
    }
    // A file already read is reused by number, so it is parsed once and its own YAML problems are
    // listed once, however many includes name it.
    for (std::size_t n = 0; n < sources_.size(); ++n) {
      if (sources_[n].absolute == absolute) {
        return static_cast<int>(n);
      }
    }
    ParsedSceneFile parsed = ahead_.Take(target.string());
    if (parsed.readError) {
      return cannot(target.string() + ": " + *parsed.readError);
    }
    return Add(target.string(), std::move(parsed));
  }

  // The number is the index the file is about to get, so nothing may be added to sources_ before
  // the push below.
  int Add(std::string name, ParsedSceneFile parsed) {
    int number = static_cast<int>(sources_.size());
    std::move(parsed.problems.begin(), parsed.problems.end(), std::back_inserter(problems_));
    if (parsed.document) {
      MarkFile(*parsed.document, number);
    }
    // Worked out on its own line because the next statement moves `name` away.
    fs::path absolute = Absolute(name);
    sources_.push_back({std::move(name), std::move(absolute), std::move(parsed.document)});
    const std::optional<SceneValue>& read = sources_.back().document;
    if (read && read->IsMap()) {
      // Runs after the push, since Report looks the file up in sources_. The reference `read`
      // stays valid, as neither call below adds a source.
      ReportTopKeys(*read);
      if (const SceneValue* nodes = read->Find(kNodesKey); nodes != nullptr && nodes->IsList()) {
        ReadIncludesAhead(*nodes, number);
      }
    }
    return number;
  }

  // A file's name in messages: its path inside the scenes folder.
  std::string Display(const fs::path& file) const {
    std::optional<fs::path> inside = RelativeInside(file, content_.Scenes());
    return (inside ? *inside : file).generic_string();
  }

  const ContentPaths& content_;
  std::vector<Problem>& problems_;
  std::size_t expandedValues_ = 0;  // what the includes have copied into the scene so far
  bool expansionOverflowed_ = false;
  std::vector<Source> sources_;  // by file number
  std::vector<int> chain_;       // the files being read, the scene file first
  ReadAhead ahead_;
};

}  // namespace

// Each call uses a fresh reader, because numbering and chain must start empty for the scene to
// become file 0.
SceneSources ReadSceneSources(std::string_view text, const std::string& file,
                              const ContentPaths& content, std::vector<Problem>& problems) {
  return IncludeReader(content, problems).Read(text, file);
}

}  // namespace quindle
