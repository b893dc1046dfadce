/*
 * Turns parsed JSON node trees into live GameObjects and finds nodes in them by path or name.
 * Instantiate takes a tree from the cache or the disk, then BuildNode handles a node in fixed
 * order: object, rect, components through the registered readers, children, active flag. Readers
 * queue work that needs other nodes in the BuildState's deferred list, which runs once the tree
 * stands. An included template gets its own BuildState, so its root, references and queue stay
 * apart from the outer ones. The parsed cache and the reader registry are shared by the whole
 * process.
 */
#include "engine/ui/template/Template.h"

// Index: 1. registry and cache  2. building nodes  3. references  4. binding

#include <fstream>
#include <map>
#include <sstream>

#include "engine/platform/Paths.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace UI {

void RegisterBuiltInComponents();  // TemplateComponents.cpp

namespace {

// ---- 1. registry and cache ----------------------------------------------------------------

std::map<std::string, Template::Reader>& Readers() {
  static std::map<std::string, Template::Reader> readers;
  static bool builtIns = false;
  if (!builtIns) {
    // Set before the call, because RegisterComponent comes back through Readers(); with the flag
    // still false that would recurse without end.
    builtIns = true;
    RegisterBuiltInComponents();
  }
  return readers;
}

std::map<std::string, std::shared_ptr<const TemplateJson>>& Cache() {
  static std::map<std::string, std::shared_ptr<const TemplateJson>> cache;
  return cache;
}

// Parsed files are kept under the path as the caller wrote it. Failures are not stored, so a file
// added or corrected later is found by the next call without ClearCache.
std::shared_ptr<const TemplateJson> LoadParsed(const std::string& path) {
  auto& cache = Cache();
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  auto file = Engine::Paths::ResolveResource(path, {".json"}, true);
  if (!file) {
    Engine::Log::Error("Template ", path, ": no file ", path, ".json under the resource folders");
    return nullptr;
  }
  std::ifstream in(*file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  std::string error;
  auto parsed = TemplateJson::Parse(text.str(), error);
  if (!parsed) {
    Engine::Log::Error("Template ", path, ": ", error);
    return nullptr;
  }
  auto shared = std::make_shared<const TemplateJson>(std::move(*parsed));
  cache[path] = shared;
  return shared;
}

// ---- 2. building nodes --------------------------------------------------------------------

struct BuildState {
  std::string path;
  Engine::GameObject* root = nullptr;
  // These closures may hold pointers into the parsed JSON, so they must run before the build lets
  // go of it.
  std::vector<std::function<void()>> deferred;
  int depth = 0;
};

Engine::GameObject* BuildNode(const TemplateJson& node, Engine::GameObject* parent,
                              BuildState& state);

// Properties the template leaves out keep the value the rect already has. That matters for an
// included template: a node giving only "pos" moves the included root and leaves its size alone.
void ApplyRect(const TemplateJson& node, Engine::GameObject* object) {
  auto* rect = object->GetComponent<RectTransform>();
  if (!rect) rect = object->AddComponent<RectTransform>();
  const TemplateJson& r = node["rect"];
  if (r.IsObject()) {
    rect->anchorMin = r["anchorMin"].Vec2(rect->anchorMin);
    rect->anchorMax = r["anchorMax"].Vec2(rect->anchorMax);
    rect->pivot = r["pivot"].Vec2(rect->pivot);
    rect->anchoredPosition = r["pos"].Vec2(rect->anchoredPosition);
    rect->sizeDelta = r["size"].Vec2(rect->sizeDelta);
  }
  const TemplateJson& stretch = node["stretch"];
  if (stretch.IsArray() && stretch.Items().size() == 4) {
    rect->Stretch(static_cast<float>(stretch.Items()[0].Number()),
                  static_cast<float>(stretch.Items()[1].Number()),
                  static_cast<float>(stretch.Items()[2].Number()),
                  static_cast<float>(stretch.Items()[3].Number()));
  }
}

void AddComponents(const TemplateJson& node, Engine::GameObject* object, BuildState& state) {
  for (const TemplateJson& component : node["components"].Items()) {
    std::string type = component["type"].String("");
    TemplateContext context;
    context.object = object;
    context.props = &component;
    context.templatePath = state.path;
    context.root = state.root;
    context.deferred = &state.deferred;
    auto& readers = Readers();
    auto it = readers.find(type);
    if (it == readers.end()) {
      context.Error("unknown component type '" + type + "'");
      continue;
    }
    it->second(context);
  }
}

Engine::GameObject* BuildNode(const TemplateJson& node, Engine::GameObject* parent,
                              BuildState& state) {
  // The root counts as 1, so 64 levels are built and the 65th is refused. Each return below has to
  // undo the increment, or siblings would use up the limit.
  if (++state.depth > 64) {
    Engine::Log::Error("Template ", state.path, ": nodes nested deeper than 64 (a template that "
                       "includes itself?)");
    --state.depth;
    return nullptr;
  }
  Engine::GameObject* object = nullptr;
  std::string included = node["template"].String("");
  if (!included.empty()) {
    auto parsed = LoadParsed(included);
    if (parsed) {
      // Starting from the current depth makes a self-including template reach the limit; starting
      // at 0 would recurse without end. The null root lets the included template's own top node
      // become the start of its "/" references.
      BuildState inner{included, nullptr, {}, state.depth};
      object = BuildNode(*parsed, parent, inner);
      // Run here, while `parsed` is alive and before the rename below, so "/RootName/..." still
      // matches the name in the included file.
      for (auto& action : inner.deferred) action();
    }
    if (!object) {
      Engine::Log::Error("Template ", state.path, ": included template ", included, " failed");
      --state.depth;
      return nullptr;
    }
    if (node.Has("name")) object->SetName(node["name"].String(object->Name()));
  } else {
    object = Engine::GameObject::Create(node["name"].String("Node"), parent);
  }
  if (!state.root) state.root = object;
  ApplyRect(node, object);
  AddComponents(node, object, state);
  for (const TemplateJson& child : node["children"].Items()) BuildNode(child, object, state);
  if (node.Has("active") && !node["active"].Bool(true)) object->SetActive(false);
  --state.depth;
  return object;
}

Engine::GameObject* Build(const TemplateJson& root, const std::string& path,
                          Engine::GameObject* parent) {
  BuildState state{path, nullptr, {}, 0};
  Engine::GameObject* object = BuildNode(root, parent, state);
  for (auto& action : state.deferred) action();
  return object;
}

}  // namespace

Engine::GameObject* Template::Instantiate(const std::string& path, Engine::GameObject* parent) {
  auto parsed = LoadParsed(path);
  return parsed ? Build(*parsed, path, parent) : nullptr;
}

Engine::GameObject* Template::InstantiateText(const std::string& json,
                                              const std::string& pathForLog,
                                              Engine::GameObject* parent) {
  std::string error;
  auto parsed = TemplateJson::Parse(json, error);
  if (!parsed) {
    Engine::Log::Error("Template ", pathForLog, ": ", error);
    return nullptr;
  }
  return Build(*parsed, pathForLog, parent);
}

bool Template::Exists(const std::string& path) {
  return Engine::Paths::ResolveResource(path, {".json"}, true).has_value();
}

void Template::ClearCache() { Cache().clear(); }

// Going through Readers() puts the built-ins in first, so a custom reader of the same name
// replaces the built-in one even when it is registered before the first template is built.
void Template::RegisterComponent(const std::string& type, Reader reader) {
  Readers()[type] = std::move(reader);
}

bool Template::HasComponentType(const std::string& type) { return Readers().count(type) != 0; }

// ---- 3. references ------------------------------------------------------------------------

std::string ObjectPath(const Engine::GameObject* object) {
  // Names are put in front while walking up: "BtnOk", "Panel/BtnOk", "Gallery/Panel/BtnOk". The
  // walk ends at the topmost parent, so objects above the template's root appear too.
  std::string path;
  for (const Engine::GameObject* o = object; o; o = o->Parent()) {
    path = path.empty() ? o->Name() : o->Name() + "/" + path;
  }
  return path;
}

void TemplateContext::Error(const std::string& message) const {
  Engine::Log::Error(templatePath, ": node '", ObjectPath(object), "': ", message);
}

Engine::GameObject* TemplateContext::Resolve(const std::string& path) const {
  if (path.empty()) return object;
  Engine::GameObject* from = object;
  std::string_view rest = path;
  if (rest.front() == '/') {
    from = root;
    rest.remove_prefix(1);
    // "/RootName/..." may name the root itself.
    if (root && rest.substr(0, root->Name().size()) == root->Name() &&
        (rest.size() == root->Name().size() || rest[root->Name().size()] == '/')) {
      // With root "Panel", "/Panel/Tabs" becomes "Tabs" and "/Panel" becomes empty, which means
      // the root. The min covers the second case, where there is no slash to drop and size + 1
      // would run past the end.
      rest.remove_prefix(std::min(rest.size(), root->Name().size() + 1));
    }
  }
  // Leading steps up are taken one by one; going above the top leaves `from` null, which ends in
  // the error below. "../.." loses its "../" here and the last ".." in the next test.
  while (rest.substr(0, 3) == "../") {
    from = from ? from->Parent() : nullptr;
    rest.remove_prefix(3);
  }
  if (rest == "..") {
    from = from ? from->Parent() : nullptr;
    rest = {};
  }
  Engine::GameObject* found = !from ? nullptr : rest.empty() ? from : from->Find(rest);
  if (!found) Error("reference '" + path + "' names no node");
  return found;
}

// ---- 4. binding ---------------------------------------------------------------------------

namespace {
// A child is tested before its descendants, and its whole subtree before the next sibling: with
// A/X listed ahead of a sibling X, A/X is found. `object` itself is not compared.
Engine::GameObject* FindDepthFirst(Engine::GameObject* object, std::string_view name) {
  for (int i = 0; i < object->ChildCount(); ++i) {
    Engine::GameObject* child = object->GetChild(i);
    if (child->Name() == name) return child;
    if (Engine::GameObject* found = FindDepthFirst(child, name)) return found;
  }
  return nullptr;
}
}  // namespace

Engine::GameObject* Binder::FindChild(std::string_view name) const {
  if (!root_) return nullptr;
  if (name == ".") return root_;
  if (lookup_ == Lookup::Path || name.find('/') != std::string_view::npos) return root_->Find(name);
  return FindDepthFirst(root_, name);
}

bool Binder::OnClick(std::string_view name, std::function<void()> action) {
  Button* button = Get<Button>(name);
  if (button) button->onClick.AddListener(std::move(action));
  return button != nullptr;
}

// Adding to missing_ is what makes Ok() false, and it stays so for this binder.
void Binder::Missing(std::string_view name, const std::string& type, bool hasObject) {
  missing_.emplace_back(name);
  std::string where = root_ ? ObjectPath(root_) : std::string("(no root)");
  if (hasObject) {
    Engine::Log::Error(screen_, ": child '", name, "' under ", where, " has no ", type);
  } else {
    Engine::Log::Error(screen_, ": missing child '", name, "' under ", where, " (expected ", type,
                       ")");
  }
}

}  // namespace UI
