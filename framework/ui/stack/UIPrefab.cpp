/*
 * Resolves a template name to a shared prefab by trying code registrations first, then the cache,
 * then the loader or the JSON files. All state sits in one registry created on first use; nothing
 * here locks, so calls belong on one thread.
 */
#include "framework/ui/stack/UIPrefab.h"

#include <map>

#include "engine/ui/template/Template.h"
#include "framework/localization/Localization.h"
#include "framework/ui/stack/UITypeRegistry.h"

namespace UI {
namespace {

struct Registry {
  std::map<std::string, UIPrefabPtr> code;
  std::map<std::string, UIPrefabPtr> loaded;
  UIPrefabs::Loader loader;
};

Registry& Prefabs() {
  static Registry registry;
  return registry;
}

// The screen templates of resources/UI (JSON files of the UI toolkit), localised like every
// language-dependent resource: the current language's folder, then "en/", then the bare path.
UIPrefabPtr LoadTemplateFile(const std::string& name) {
  EnsureScreenComponentTypes();
  const std::string candidates[] = {
      Framework::Localization::CurrentPath() + name,
      Framework::LanguagePath(Framework::LanguageEnum::en) + name, name};
  for (const std::string& file : candidates) {
    if (!Template::Exists(file)) continue;
    // Only the path is captured: each call instantiates from that file again, while the prefab
    // keeps the name without its language folder.
    return std::make_shared<UIPrefab>(UIPrefab{name, [file](Engine::GameObject* parent) {
                                                 return Template::Instantiate(file, parent);
                                               }});
  }
  return nullptr;
}

}  // namespace

void UIPrefabs::Register(const std::string& name, Factory factory) {
  Prefabs().code[name] = std::make_shared<UIPrefab>(UIPrefab{name, std::move(factory)});
}

void UIPrefabs::Unregister(const std::string& name) { Prefabs().code.erase(name); }

UIPrefabPtr UIPrefabs::Find(const std::string& name) {
  Registry& registry = Prefabs();
  if (auto found = registry.code.find(name); found != registry.code.end()) return found->second;
  if (auto found = registry.loaded.find(name); found != registry.loaded.end()) return found->second;
  UIPrefabPtr prefab = registry.loader ? registry.loader(name) : LoadTemplateFile(name);
  // The key is the bare name, so the language folder picked at the first lookup stays in use until
  // ClearCache or SetLoader empties the cache. A null result is not stored, so the next Find tries
  // again.
  if (prefab) registry.loaded[name] = prefab;
  return prefab;
}

void UIPrefabs::SetLoader(Loader loader) {
  Prefabs().loader = std::move(loader);
  // Templates cached from the previous loader would otherwise be found before the new loader is
  // asked.
  Prefabs().loaded.clear();
}

void UIPrefabs::ClearCache() { Prefabs().loaded.clear(); }

}  // namespace UI
