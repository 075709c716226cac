#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/Node.h"
#include "platform/Picture.h"
#include "platform/TypeName.h"
#include "platform/scene/Problem.h"
#include "platform/scene/SceneValue.h"

namespace quindle {

class AssetFiles;
class Component;
class NodeLocator;
class TypeRegistry;
struct SceneTypeInfo;

// What reading one scene shares: the problems found so far, which field is being read
// (so that every message names it), the node holding it, the registered types, the asset
// files, and the work left until the whole tree exists (references, button calls).
class ReadContext {
 public:
  // `files` names the scene's files by number (SourceMark::file).
  ReadContext(std::vector<std::string> files, const TypeRegistry& types, AssetFiles& assets,
              std::vector<Problem>& problems);
  ~ReadContext();
  ReadContext(const ReadContext&) = delete;
  ReadContext& operator=(const ReadContext&) = delete;

  const TypeRegistry& Types() const { return types_; }

  // Adds a problem, prefixed with the field being read ("UseRoomManager.useParam.ItemType: ").
  void Report(SourceMark at, const std::string& message);
  void Report(const SceneValue& at, const std::string& message) { Report(at.mark, message); }
  // "expected <expected>, found <what the value is>".
  void WrongKind(const SceneValue& value, std::string_view expected);

  // Names the field being read for as long as it lives: `part`, then ".<field>" when a field is
  // given ("UseRoomManager" + "useParam", "" + "ItemType"), or a list position ("[2]").
  class Scope {
   public:
    Scope(ReadContext& context, std::string_view part, std::string_view field = {});
    Scope(ReadContext& context, std::size_t index);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    ReadContext& context_;
    std::size_t restore_;
  };

  // The node whose component is being read; relative paths start there.
  Node& Holder() const { return *holder_; }
  void SetHolder(Node& node) { holder_ = &node; }

  // Runs `step` once the whole tree exists, with the same field and holder as now.
  void Defer(std::function<void(ReadContext&)> step);
  // Runs every deferred step against the finished tree.
  void Link(const std::vector<std::unique_ptr<Node>>& roots);

  // The value of an enumerator name of a registered enum, or nothing after reporting why.
  std::optional<long long> Enumerator(std::type_index type, const SceneValue& value);
  // Reads a map of fields into a registered record or component; `skipKey` is left alone.
  void ReadFields(const SceneTypeInfo& type, void* object, const SceneValue& map,
                  std::string_view skipKey = {});
  void ReadRecord(std::type_index type, void* object, const SceneValue& value);
  // The picture a name stands for; nullptr for no picture or after reporting why.
  PictureHandle Picture(const SceneValue& value);
  void CheckSound(const SceneValue& at, const std::string& name);

  // While linking: the node a path names, from the holder; nullptr after reporting why.
  Node* FindNode(const SceneValue& path);
  // While linking: the one T on the node a path names; nullptr after reporting why.
  template <class T>
  T* FindComponent(const SceneValue& path) {
    Node* node = FindNode(path);
    if (node == nullptr) {
      return nullptr;
    }
    std::vector<T*> found = node->GetAll<T>();
    if (found.size() != 1) {
      ReportComponentCount(path, *node, ReadableTypeName<T>(),
                           std::vector<const Component*>(found.begin(), found.end()));
      return nullptr;
    }
    return found.front();
  }
  void ReportComponentCount(const SceneValue& at, const Node& node, const std::string& typeName,
                            const std::vector<const Component*>& matches);
  // "ImageView, Button": the components a node carries besides its transform, for messages.
  std::string CarriedComponents(const Node& node) const;
  std::string TypeNameOf(const Component& component) const;

 private:
  // Reports each field of `type` (inherited ones included) that must be written and is not.
  void ReportMissingFields(const SceneTypeInfo& type, const SceneValue& map);

  struct DeferredStep {
    std::string label;
    Node* holder;
    std::function<void(ReadContext&)> run;
  };

  std::vector<std::string> files_;
  const TypeRegistry& types_;
  AssetFiles& assets_;
  std::vector<Problem>& problems_;
  std::string label_;
  Node* holder_ = nullptr;
  std::vector<DeferredStep> deferred_;
  std::unique_ptr<NodeLocator> locator_;
};

}  // namespace quindle
