#pragma once
// Screen templates: JSON files under resources/ ("UI/MainBoard" is resources/UI/MainBoard.json)
// describing a node tree. Each node:
//
//   { "name": "BtnStart",
//     "active": true,                                   // default true
//     "rect": { "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
//               "pos": [0, -40], "size": [360, 120] },  // or "stretch": [l, t, r, b]
//     "components": [ { "type": "Image", "sprite": "Atlas/Common/ButtonGreen",
//                       "imageType": "Sliced" },
//                     { "type": "Button" } ],
//     "children": [ ... ],
//     "template": "UI/Parts/RewardItem" }               // optional: this node is that template
//
// Component properties are listed in docs/ui.md. References to other nodes ("content",
// "graphic", "group", ...) are paths relative to the node: "Viewport/Content" (below it),
// "../Tabs" (a sibling), "/Panel/Tabs" (from the template's root); they resolve after the
// whole tree is built. Other layers add component types with Template::RegisterComponent.
//
//   Engine::GameObject* screen = UI::Template::Instantiate("UI/Gallery", canvas);
//   UI::Binder bind(screen, "UI/Gallery");
//   bind.Bind(txtTitle_, "TxtTitle");      // UI::Text* txtTitle_
//   if (!bind.Ok()) ...;                   // each missing child was logged with path and type

#include <cxxabi.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/template/TemplateJson.h"

namespace UI {

// What a component reader gets: the node's object, the component's JSON, and helpers.
class TemplateContext {
 public:
  Engine::GameObject* object = nullptr;
  const TemplateJson* props = nullptr;
  std::string templatePath;

  const TemplateJson& operator[](const std::string& key) const { return (*props)[key]; }
  // Runs after the whole tree is built (for references to other nodes).
  void Defer(std::function<void()> action) { deferred->push_back(std::move(action)); }
  // The node at a path relative to `object` (see above); null and an error log when missing.
  Engine::GameObject* Resolve(const std::string& path) const;
  // Logs "UI/Gallery: node 'Path/To/Node': message".
  void Error(const std::string& message) const;

  Engine::GameObject* root = nullptr;
  std::vector<std::function<void()>>* deferred = nullptr;
};

class Template {
 public:
  using Reader = std::function<void(TemplateContext&)>;

  // Builds the template's tree under `parent` (null: a scene root). Null, with the error
  // logged, when the file is missing or unreadable.
  static Engine::GameObject* Instantiate(const std::string& path,
                                         Engine::GameObject* parent = nullptr);
  // Builds from JSON text (tests, tools); `pathForLog` names it in messages.
  static Engine::GameObject* InstantiateText(const std::string& json, const std::string& pathForLog,
                                             Engine::GameObject* parent = nullptr);
  // Whether a template file exists (for checks that every referenced template is present).
  static bool Exists(const std::string& path);
  // Drops the parsed files (after editing them).
  static void ClearCache();

  // Adds a component type readable from templates ("AutoWrapText", ...). The built-in types
  // are registered on first use; a second registration of a name replaces the first.
  static void RegisterComponent(const std::string& type, Reader reader);
  static bool HasComponentType(const std::string& type);
};

// The full path of an object from its template root ("Gallery/Panel/BtnOk").
std::string ObjectPath(const Engine::GameObject* object);
// The readable name of a type ("UI::Text").
template <typename T>
std::string TypeName() {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? name.get() : typeid(T).name();
}

// Binds a screen's fields to children by name, once, when the screen opens: every part that is
// missing is logged with the screen, the path and the parent, so a mistyped template path is
// named at once instead of making a button that does nothing. A name with '/' is a path from the
// root; a plain name is searched depth first below the root (the first match wins), or, with
// Lookup::Path, is a direct child as GameObject::Find reads it; "." is the root itself.
class Binder {
 public:
  enum class Lookup { Search, Path };
  Binder(Engine::GameObject* root, std::string screenName, Lookup lookup = Lookup::Search)
      : root_(root), screen_(std::move(screenName)), lookup_(lookup) {}
  // A binder for the parts of `root` (a list item, a section) that names the same screen.
  Binder Under(Engine::GameObject* root) const { return Binder(root, screen_, lookup_); }

  Engine::GameObject* FindChild(std::string_view name) const;

  template <typename T>
  T* Get(std::string_view name) {
    Engine::GameObject* child = FindChild(name);
    if (!child) {
      Missing(name, TypeName<T>(), false);
      return nullptr;
    }
    if constexpr (std::is_same_v<T, Engine::GameObject>) {
      return child;
    } else {
      T* component = child->GetComponent<T>();
      if (!component) Missing(name, TypeName<T>(), true);
      return component;
    }
  }
  template <typename T>
  bool Bind(T*& field, std::string_view name) {
    field = Get<T>(name);
    return field != nullptr;
  }
  template <typename T>
  bool Bind(Engine::Handle<T>& field, std::string_view name) {
    T* found = Get<T>(name);
    field = found;
    return found != nullptr;
  }

  // The button at `name` runs `action` after its other listeners; false, logged, when missing.
  bool OnClick(std::string_view name, std::function<void()> action);

  const std::string& ScreenName() const { return screen_; }
  bool Ok() const { return missing_.empty(); }
  const std::vector<std::string>& MissingNames() const { return missing_; }

 private:
  void Missing(std::string_view name, const std::string& type, bool hasObject);
  Engine::GameObject* root_;
  std::string screen_;
  Lookup lookup_;
  std::vector<std::string> missing_;
};

}  // namespace UI
