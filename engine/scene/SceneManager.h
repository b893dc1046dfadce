#pragma once
// Scenes by name. A scene is a factory function that creates the scene's objects; the registry
// maps names to factories and the manager swaps scenes.
//
//   // app/scenes/GalleryScene.cpp (compiled into the game executable)
//   #include "engine/scene/SceneManager.h"
//   #include "framework/ui/Gallery.h"
//   static Engine::SceneRegistrar gallery("Gallery", [] { UI::Gallery::Build(); });
//
//   Engine::SceneManager::LoadScene("Menu");
//
// LoadScene inside a frame takes effect at the end of that frame (after the deferred
// destroys); outside a frame (start-up, tests) at once. Loading destroys every root object not
// kept by GameObject::DontDestroyOnLoad (OnDisable, OnDestroy), then runs the factory; the new
// objects wake at once and Start in the next frame. Any scene, "Menu" included, may be loaded
// again; each load runs its factory anew.
//
// Priorities: when two registrars name the same scene, the higher priority wins whatever the
// static initialisation order; equal priorities: the later one wins and a warning is logged.
// The engine's placeholder "Menu" registers with kPlaceholderPriority, so the real menu
// registered with the default priority replaces it.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

using SceneFactory = std::function<void()>;

class SceneRegistry {
 public:
  static constexpr int kPlaceholderPriority = -100;

  // Returns false (logged) for an empty name or a null factory, or when a registration of
  // higher priority already holds the name.
  static bool Register(std::string name, SceneFactory factory, int priority = 0);
  static bool Contains(std::string_view name);
  static std::vector<std::string> Names();  // sorted
  // The factory for `name`, or an empty function.
  static SceneFactory Find(std::string_view name);
};

struct SceneRegistrar {
  SceneRegistrar(std::string name, SceneFactory factory, int priority = 0) {
    SceneRegistry::Register(std::move(name), std::move(factory), priority);
  }
};

class SceneManager {
 public:
  // Returns false (logged, nothing changes) when no scene has that name.
  static bool LoadScene(std::string_view name);
  // The name of the last scene loaded ("" before the first load).
  static const std::string& ActiveSceneName();
  // True between LoadScene inside a frame and the end of that frame.
  static bool IsLoadPending();
  // Number of scene loads completed in the current Runtime.
  static int LoadCount();
};

}  // namespace Engine
