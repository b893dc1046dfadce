/*
 * Keeps a static map from scene names to factories and swaps scenes by destroying the old roots
 * and running the new factory. A load asked for inside a frame is only noted in the Runtime's
 * scene state; ApplyPendingSceneLoad later hands it to LoadNow, which a load outside a frame calls
 * directly. The active name, the pending request and the load count live in the Runtime, so the
 * queries fall back to defaults when there is none.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <exception>
#include <map>

#include "engine/app/Runtime.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

struct Registration {
  SceneFactory factory;
  int priority = 0;
};

// Function-local so registrars in other translation units may run in any order.
std::map<std::string, Registration, std::less<>>& Registry() {
  static std::map<std::string, Registration, std::less<>> registry;
  return registry;
}

void LoadNow(Runtime& runtime, const std::string& name) {
  // Find returns a copy, so a registration made while the factory runs cannot replace the function
  // being executed.
  SceneFactory factory = SceneRegistry::Find(name);
  if (!factory) return;
  Runtime::SceneState& scenes = runtime.Scenes();
  // Cleared before hooks and the factory run, so a request that one of them records is kept
  // instead of wiped.
  scenes.pending = false;
  scenes.pendingName.clear();
  runtime.GetWorld().DestroySceneObjects();
  scenes.activeName = name;
  Log::Info("scene '", name, "' loading");
  try {
    factory();
  } catch (const std::exception& e) {
    Log::Error("scene '", name, "' failed to build: ", e.what());
  } catch (...) {
    Log::Error("scene '", name, "' failed to build: unknown exception");
  }
  // A factory that threw is counted too, and activeName already holds its name.
  ++scenes.loadCount;
}

}  // namespace

// Called by Runtime at the end of a frame.
void ApplyPendingSceneLoad(Runtime& runtime) {
  Runtime::SceneState& scenes = runtime.Scenes();
  if (!scenes.pending) return;
  // A copy, because LoadNow clears pendingName while still using the name it got by reference.
  const std::string name = scenes.pendingName;
  LoadNow(runtime, name);
}

bool SceneRegistry::Register(std::string name, SceneFactory factory, int priority) {
  if (name.empty() || !factory) {
    Log::Error("SceneRegistry::Register: scene '", name, "' needs a name and a factory");
    return false;
  }
  auto& registry = Registry();
  auto it = registry.find(name);
  if (it != registry.end()) {
    // A placeholder at -100 gives way to a later 0; in the opposite order 0 > -100 holds and the
    // placeholder is turned down.
    if (it->second.priority > priority) return false;
    if (it->second.priority == priority) {
      Log::Warning("SceneRegistry: scene '", name, "' registered twice with priority ", priority,
                   "; the later registration wins");
    }
    it->second = {std::move(factory), priority};
    return true;
  }
  registry.emplace(std::move(name), Registration{std::move(factory), priority});
  return true;
}

bool SceneRegistry::Contains(std::string_view name) { return Registry().find(name) != Registry().end(); }

std::vector<std::string> SceneRegistry::Names() {
  std::vector<std::string> names;
  for (const auto& [name, registration] : Registry()) names.push_back(name);
  return names;
}

SceneFactory SceneRegistry::Find(std::string_view name) {
  auto it = Registry().find(name);
  return it == Registry().end() ? SceneFactory{} : it->second.factory;
}

bool SceneManager::LoadScene(std::string_view name) {
  if (!SceneRegistry::Contains(name)) {
    Log::Error("LoadScene: no scene named '", name, "' is registered");
    return false;
  }
  Runtime& runtime = Runtime::Get();
  if (runtime.InFrame()) {
    Runtime::SceneState& scenes = runtime.Scenes();
    scenes.pending = true;
    // A second request in the same frame overwrites the first, so only the last scene named is
    // loaded.
    scenes.pendingName = std::string(name);
  } else {
    LoadNow(runtime, std::string(name));
  }
  return true;
}

const std::string& SceneManager::ActiveSceneName() {
  static const std::string kNone;
  Runtime* runtime = Runtime::Current();
  return runtime ? runtime->Scenes().activeName : kNone;
}

bool SceneManager::IsLoadPending() {
  Runtime* runtime = Runtime::Current();
  return runtime && runtime->Scenes().pending;
}

int SceneManager::LoadCount() {
  Runtime* runtime = Runtime::Current();
  return runtime ? runtime->Scenes().loadCount : 0;
}

}  // namespace Engine
