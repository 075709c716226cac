#include "platform/scene/YamlReader.h"

#include <yaml-cpp/depthguard.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/mark.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <future>
#include <iterator>
#include <sstream>
#include <thread>

#include "platform/scene/YamlSplit.h"

namespace quindle {

namespace {

SourceMark MarkOf(const YAML::Mark& m) {
  if (m.is_null()) {
    return {};
  }
  return {m.line + 1, m.column + 1};
}

bool IsPlainNull(const std::string& tag, const std::string& text) {
  // yaml-cpp gives plain untagged scalars the tag "?" and quoted ones "!", so a quoted 'null'
  // stays text.
  return tag == "?" && (text == "~" || text == "null" || text == "Null" || text == "NULL");
}

// Builds the value tree from the parser's events, checking map keys as they come.
class TreeBuilder final : public YAML::EventHandler {
 public:
  TreeBuilder(const std::string& file, std::vector<Problem>& problems)
      : file_(file), problems_(problems) {}

  std::optional<SceneValue> TakeDocument() { return std::move(document_); }

  void OnDocumentStart(const YAML::Mark&) override {}
  void OnDocumentEnd() override {}

  void OnNull(const YAML::Mark& mark, YAML::anchor_t) override {
    Emit(Leaf(SceneValue::Kind::Null, mark, ""));
  }
  void OnAlias(const YAML::Mark& mark, YAML::anchor_t) override {
    Report(MarkOf(mark), "aliases (*name) are not supported in scene files; write the value out");
    // A null still goes out in its place: without it, a map would pair the waiting key with the
    // next key.
    Emit(Leaf(SceneValue::Kind::Null, mark, ""));
  }
  void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t,
                const std::string& value) override {
    // A written null keeps its text, such as ~, and so its own mark; Emit and TakeValue replace
    // the mark only of nulls with empty text.
    auto kind = IsPlainNull(tag, value) ? SceneValue::Kind::Null : SceneValue::Kind::Scalar;
    Emit(Leaf(kind, mark, value));
  }
  void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t,
                       YAML::EmitterStyle::value) override {
    Open(SceneValue::Kind::List, mark);
  }
  void OnSequenceEnd() override { Close(); }
  void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t,
                  YAML::EmitterStyle::value) override {
    Open(SceneValue::Kind::Map, mark);
  }
  void OnMapEnd() override { Close(); }

 private:
  // A list or map being read, with the key waiting for its value.
  struct Container {
    SceneValue value;
    bool haveKey = false;
    // Set when the key was not a scalar: its value still arrives and has to be swallowed, so that
    // the one after it is read as a key.
    bool keyRejected = false;
    std::string key;
    SourceMark keyMark;
  };

  static SceneValue Leaf(SceneValue::Kind kind, const YAML::Mark& mark, const std::string& text) {
    SceneValue v;
    v.kind = kind;
    v.mark = MarkOf(mark);
    v.text = text;
    return v;
  }

  void Open(SceneValue::Kind kind, const YAML::Mark& mark) {
    Container frame;
    frame.value.kind = kind;
    frame.value.mark = MarkOf(mark);
    open_.push_back(std::move(frame));
  }

  void Close() {
    // The container leaves the stack before Emit runs, so that Emit sees the one around it, or an
    // empty stack for the document's root.
    SceneValue done = std::move(open_.back().value);
    open_.pop_back();
    Emit(std::move(done));
  }

  void Emit(SceneValue v) {
    if (open_.empty()) {
      document_ = std::move(v);
      return;
    }
    Container& top = open_.back();
    if (top.value.IsList()) {
      if (v.IsNull() && v.text.empty()) {
        v.mark = top.value.mark;  // an empty item has no place of its own; its list has
      }
      top.value.items.push_back(std::move(v));
    } else if (!top.haveKey) {
      TakeKey(top, std::move(v));
    } else {
      TakeValue(top, std::move(v));
    }
  }

  // In a map, values arrive in turn as key and value, and haveKey tells which is due. For `a: 1`
  // the scalar a comes here and sets it; 1 goes to TakeValue, which clears it.
  void TakeKey(Container& map, SceneValue key) {
    map.haveKey = true;
    map.keyRejected = !key.IsScalar();
    if (map.keyRejected) {
      Report(key.mark, "a key must be a plain name, not " + key.Describe());
      return;
    }
    map.key = std::move(key.text);
    map.keyMark = key.mark;
  }

  void TakeValue(Container& map, SceneValue value) {
    map.haveKey = false;
    if (map.keyRejected) {
      return;
    }
    // The first of two equal keys stays, and the later value is dropped with a problem at its key.
    if (const SceneValue::Entry* first = FindEntry(map.value, map.key)) {
      Report(map.keyMark, "duplicate key '" + map.key + "' (first given at line " +
                              std::to_string(first->keyMark.line) + "); remove one of them");
      return;
    }
    if (value.IsNull() && value.text.empty()) {
      value.mark = map.keyMark;  // an empty value has no place of its own; its key has
    }
    map.value.entries.push_back({std::move(map.key), map.keyMark, std::move(value)});
  }

  static const SceneValue::Entry* FindEntry(const SceneValue& map, const std::string& key) {
    for (const SceneValue::Entry& e : map.entries) {
      if (e.key == key) {
        return &e;
      }
    }
    return nullptr;
  }

  void Report(SourceMark at, std::string message) {
    problems_.push_back({file_, at, std::move(message)});
  }

  const std::string& file_;
  std::vector<Problem>& problems_;
  std::vector<Container> open_;
  std::optional<SceneValue> document_;
};

// Notes where a second document starts, without reading it.
class DocumentFinder final : public YAML::EventHandler {
 public:
  SourceMark start;
  void OnDocumentStart(const YAML::Mark& mark) override { start = MarkOf(mark); }
  void OnDocumentEnd() override {}
  void OnNull(const YAML::Mark&, YAML::anchor_t) override {}
  void OnAlias(const YAML::Mark&, YAML::anchor_t) override {}
  void OnScalar(const YAML::Mark&, const std::string&, YAML::anchor_t,
                const std::string&) override {}
  void OnSequenceStart(const YAML::Mark&, const std::string&, YAML::anchor_t,
                       YAML::EmitterStyle::value) override {}
  void OnSequenceEnd() override {}
  void OnMapStart(const YAML::Mark&, const std::string&, YAML::anchor_t,
                  YAML::EmitterStyle::value) override {}
  void OnMapEnd() override {}
};

}  // namespace

namespace {

// The least text worth a thread of its own: yaml-cpp reads it in about 1.5 ms, a thread starts
// in well under a tenth of that. Shorter texts are read on the calling thread.
constexpr std::size_t kBytesPerPiece = std::size_t{16} * 1024;

Problem SyntaxProblem(const std::string& file, const YAML::Exception& e) {
  if (dynamic_cast<const YAML::DeepRecursion*>(&e) != nullptr) {
    return {file, MarkOf(e.mark),
            "lists and maps nest deeper here than the scene loader allows; nest the nodes less "
            "deeply"};
  }
  return {file, MarkOf(e.mark), "YAML syntax error: " + e.msg};
}

std::optional<SceneValue> ReadWhole(std::string_view text, const std::string& file,
                                    std::vector<Problem>& problems) {
  std::istringstream in{std::string(text)};
  YAML::Parser parser(in);
  TreeBuilder builder(file, problems);
  try {
    if (!parser.HandleNextDocument(builder)) {
      problems.push_back({file, {}, "the file is empty; a scene is a map with a 'nodes' list"});
      return std::nullopt;
    }
  } catch (const YAML::Exception& e) {
    problems.push_back(SyntaxProblem(file, e));
    return std::nullopt;
  }
  // A syntax error past the first document is noted too, yet the tree already built is still
  // returned, so a result alone does not mean there were no problems.
  try {
    DocumentFinder next;
    if (parser.HandleNextDocument(next)) {
      problems.push_back(
          {file, next.start, "a scene file holds one YAML document; remove this second one"});
    }
  } catch (const YAML::Exception& e) {
    problems.push_back(SyntaxProblem(file, e));
  }
  return builder.TakeDocument();
}

// A piece read on its own; nothing when it has any problem.
std::optional<SceneValue> ReadPiece(std::string_view text, const std::string& file) {
  std::vector<Problem> problems;
  std::optional<SceneValue> value = ReadWhole(text, file, problems);
  return problems.empty() ? std::move(value) : std::nullopt;
}

// Moves every mark below line `after` down by `lines` lines.
void ShiftLines(SceneValue& value, int lines, int after) {
  auto shift = [&](SourceMark& mark) {
    if (mark.line > after) {
      mark.line += lines;
    }
  };
  shift(value.mark);
  for (SceneValue& item : value.items) {
    ShiftLines(item, lines, after);
  }
  for (SceneValue::Entry& e : value.entries) {
    shift(e.keyMark);
    ShiftLines(e.value, lines, after);
  }
}

// Puts `items` where the skeleton's placeholder item stands; false when it is not found.
bool Splice(SceneValue& value, int line, std::vector<SceneValue>& items) {
  for (std::size_t i = 0; i < value.items.size(); ++i) {
    const SceneValue& item = value.items[i];
    // Line and text must both match, so a scene's own text that equals the placeholder on another
    // line is left alone.
    if (item.IsScalar() && item.mark.line == line && item.text == YamlSplit::kPlaceholder) {
      value.items.erase(value.items.begin() + static_cast<std::ptrdiff_t>(i));
      value.items.insert(value.items.begin() + static_cast<std::ptrdiff_t>(i),
                         std::make_move_iterator(items.begin()),
                         std::make_move_iterator(items.end()));
      return true;
    }
    if (Splice(value.items[i], line, items)) {
      return true;
    }
  }
  for (SceneValue::Entry& e : value.entries) {
    if (Splice(e.value, line, items)) {
      return true;
    }
  }
  return false;
}

// Reads a long sequence's items on several threads. Nothing when the text cannot be cut or any
// piece has a problem: the whole text is then read again, for the exact messages.
std::optional<SceneValue> ReadSplit(std::string_view text, const std::string& file) {
  // hardware_concurrency may return 0, hence the max. With 8 threads, a text of 100 KiB gives 100
  // / 16 = 6 parts, and one of 20 KiB gives 1 and is not split.
  std::size_t threads = std::max(1u, std::thread::hardware_concurrency());
  std::size_t parts = std::min<std::size_t>(threads, text.size() / kBytesPerPiece);
  if (parts < 2) {
    return std::nullopt;
  }
  std::optional<YamlSplit> split = SplitLongSequence(text, 2, parts);
  if (!split) {
    return std::nullopt;
  }
  std::vector<std::future<std::optional<SceneValue>>> pieces;
  for (const YamlSplit::Chunk& chunk : split->chunks) {
    // `file` is captured by reference, which holds on an early exit too: the future of an async
    // task waits for it in its destructor.
    pieces.push_back(std::async(std::launch::async, [&file, chunk] {
      std::optional<SceneValue> piece = ReadPiece(chunk.text, file);
      if (piece && piece->IsList()) {
        ShiftLines(*piece, chunk.firstLine, 0);
        return piece;
      }
      return std::optional<SceneValue>();
    }));
  }
  std::optional<SceneValue> document = ReadPiece(split->skeleton, file);
  if (document) {
    ShiftLines(*document, split->linesAfter, split->placeholderLine);
  }
  std::vector<SceneValue> items;
  bool whole = document.has_value();
  // Pieces are taken in chunk order, whichever finishes first, so the items keep the order of the
  // file.
  for (auto& piece : pieces) {
    std::optional<SceneValue> value = piece.get();
    whole = whole && value.has_value();
    if (whole) {
      std::move(value->items.begin(), value->items.end(), std::back_inserter(items));
    }
  }
  // `whole` is tested first, as `document` may be empty and is dereferenced here.
  if (!whole || !Splice(*document, split->placeholderLine, items)) {
    return std::nullopt;
  }
  return document;
}

}  // namespace

std::optional<SceneValue> ReadYaml(std::string_view text, const std::string& file,
                                   std::vector<Problem>& problems, bool parallel) {
#ifdef __EMSCRIPTEN__
  // Read whole in the browser: a thread started on a worker waits for the page's main thread's
  // next turn, and one started on the main thread for a free worker of the pool, which the
  // scene's other files may hold; a main thread waiting for the pieces would wait for ever.
  parallel = false;
#endif
  if (parallel) {
    if (std::optional<SceneValue> document = ReadSplit(text, file)) {
      return document;
    }
  }
  return ReadWhole(text, file, problems);
}

}  // namespace quindle
