#pragma once
// Screen templates by resource name ("UI/MainBoard", "UI/BlackBg").
//
// A template makes a fresh object tree under a parent. Templates come from two places:
// code (Register, for screens built in C++ and for tests) and the loader: by default the UI
// toolkit's JSON templates ("UI/BlackBg" is resources/UI/BlackBg.json), or one set with
// SetLoader. Find looks in that order and caches what the loader gave.

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class GameObject;
}

namespace UI {

struct UIPrefab {
  std::string name;
  // Makes the object tree under `parent` and returns its root (never nullptr for a template
  // that loaded).
  std::function<Engine::GameObject*(Engine::GameObject* parent)> instantiate;
};

using UIPrefabPtr = std::shared_ptr<const UIPrefab>;

class UIPrefabs {
 public:
  using Factory = std::function<Engine::GameObject*(Engine::GameObject* parent)>;
  using Loader = std::function<UIPrefabPtr(const std::string& name)>;

  static void Register(const std::string& name, Factory factory);
  static void Unregister(const std::string& name);
  // The template of `name`, or nullptr (logged by the caller, which knows who asked).
  static UIPrefabPtr Find(const std::string& name);
  // nullptr restores the default (JSON templates).
  static void SetLoader(Loader loader);
  // Drops the loader's cached templates (code templates stay).
  static void ClearCache();
};

}  // namespace UI
